/*
 * Adds, changes and deletes members in MembersMaster for two editions that share the table, and
 * answers the number, name, city and bank lookups around them. A save or delete first checks what
 * was typed or shown, then opens a Transaction, checks the table, writes the row and what hangs on
 * it, and commits last. A return or a DbError before the commit ends the operation without it, and
 * a DbError comes back as a Failed result. The two editions' adds share one helper and differ in
 * the required fields and the columns written. Their modifies and deletes run in parallel, with
 * the older one leaving ledger accounts and vouchers alone.
 */
#include "members/Members.h"

#include "accounts/Journal.h"
#include "accounts/LedgerAccounts.h"
#include "accounts/MemberAccounts.h"
#include "core/Numbers.h"
#include "members/MemberCascades.h"
#include "members/MemberLookup.h"
#include "members/MemberRows.h"
#include "members/MemberTextFonts.h"
#include "members/MemberTotals.h"
#include "settings/MemberSettings.h"

#include <cmath>
#include <functional>

namespace kovrel::members {

namespace {

// Account names are the member's name plus this suffix, both when an account is created and when
// it is renamed, so both paths have to go through here. An unknown kind gives an empty suffix,
// which would leave the bare member name.
QString suffixOf(const QString& kind)
{
    const MemberAccountKind* k = findMemberAccountKind(kind);
    return k ? QString::fromUtf16(k->suffix) : QString();
}

// The codes of a member's linked accounts, as its row keeps them (0 for none).
struct AccountCodes {
    qint64 thev = 0;
    qint64 dudhPurchase = 0;
    qint64 advance = 0;
    qint64 khadyaSale = 0;
    // Stays 0 for a member whose type has no milk-sale account.
    qint64 dudhSale = 0;
};

// The four linked kinds the modify makes sure of, with their member columns.
struct Linked {
    const char* kind;
    const char* column;
    // A pointer to a field of AccountCodes, so that one loop in modifyMember can fill the right
    // code through a.*(l.code).
    qint64 AccountCodes::*code;
};
// The milk-sale account is left out because it depends on the member type and is looked up in
// AccountMaster instead of in the member's column.
const Linked kLinked[] = {
    {"Thev", "AccThevNo", &AccountCodes::thev},
    {"DudhPurchase", "AccDudhPurchaseNo", &AccountCodes::dudhPurchase},
    {"Advance", "AccAdvanceNo", &AccountCodes::advance},
    {"KhadyaSale", "AccKhadyaSaleNo", &AccountCodes::khadyaSale},
};

// Compared with Ac_Gr_Name by plain equality in modifyMember, so it has to match the stored text
// character for character; otherwise an existing milk-sale account is not found and another is
// created.
const QString kMilkSaleGroup = QStringLiteral("dUQa iva\u00cbI \u00b3yaoNao\u00b4");

// Every word other than Producer counts, compared as typed without trimming.
bool takesMilkSale(const MemberEntry& e)
{
    return e.memberType != Producer;
}

// Puts one of the two stored words in the column whatever the entry holds: an empty or unknown
// word becomes Yes.
QString fixTransportOf(const MemberEntry& e)
{
    return (e.fixTransport == Yes || e.fixTransport == No) ? e.fixTransport : Yes;
}

// The fonts the entry was typed in, each one not given taken from base.
TextFonts fontsOf(const MemberEntry& e, TextFonts base)
{
    // base is a copy, so the caller's fonts are untouched. With base.payTo true, an unset
    // payToMarathi leaves true, while one set to false gives false.
    base.bankName = e.bankNameMarathi.value_or(base.bankName);
    base.branchName = e.branchNameMarathi.value_or(base.branchName);
    base.payTo = e.payToMarathi.value_or(base.payTo);
    base.ifsc = e.ifscMarathi.value_or(base.ifsc);
    return base;
}

// No field is named, because a failed statement cannot be traced to one box of the screen. The
// exception text is read as UTF-8.
Result failed(const std::exception& ex)
{
    return {Outcome::Failed, Field::None, QString::fromUtf8(ex.what())};
}

// The query has no company condition, so a number used in another company is taken here too.
bool numberTaken(Database& db, qint64 memberNo)
{
    return db.record(QStringLiteral("SELECT 1 FROM MembersMaster WHERE MemberNo = ? LIMIT 1"), {memberNo}).has_value();
}

// The stored name is trimmed in the query but the parameter is not, so the caller must pass a
// trimmed name. Like numbers, names are compared across companies.
bool nameTaken(Database& db, const QString& name)
{
    return db.record(QStringLiteral("SELECT 1 FROM MembersMaster WHERE trim(MemberName) = ? LIMIT 1"), {name})
        .has_value();
}

// Leaves the member's own row out of the count, or saving him with an unchanged name would be
// refused. The name must come in trimmed.
bool nameTakenByOther(Database& db, const QString& name, qint64 memberNo)
{
    return db.scalar(QStringLiteral("SELECT COUNT(*) FROM MembersMaster WHERE trim(MemberName) = ? AND MemberNo <> ?"),
                     {name, memberNo})
               .toInt() > 0;
}

// The first 24 columns both editions write for a new member, in table order: the entry's details, its
// opening balance reckoned, no deposit or advance yet, and closing litres equal to the opening typed.
QVariantList newMemberColumns(Database& db, int companyId, const MemberEntry& e, const QString& name)
{
    const auto balance =
        membertotals::CalClosingBalance(db, companyId, e.memberNo, e.openingBalanceText, e.openingWord);
    // The zeros stand where modifyMember passes the stored opening and closing litres; a new
    // member has none.
    const auto cow = membertotals::CalMemberLits(e.cowOpeningLits, 0, 0);
    const auto buff = membertotals::CalMemberLits(e.buffOpeningLits, 0, 0);
    // The values carry no column names, so their order is the contract with insertMemberRow. The
    // six 0.0 values are the deposit and advance columns: opening deposits or an opening advance
    // typed in the entry are not used on an add.
    return {companyId,
            e.memberNo,
            name,
            0,
            e.address,
            e.city.trimmed(),
            e.animal,
            e.paymentType,
            e.bankName.trimmed(),
            e.bankAccountNo,
            balance.openingBalance,
            balance.openingSide,
            balance.closingBalance,
            balance.closingSide,
            0.0,
            0.0,
            0.0,
            0.0,
            0.0,
            0.0,
            cow.opening,
            cow.closing,
            buff.opening,
            buff.closing};
}

// What both editions do to add a member: the entry's fields and number checked, the number and name
// free, then `write` with the trimmed name and the first columns, all in one transaction.
Result addNewMember(Database& db, int companyId, const MemberEntry& e, Field missing,
                    const std::function<void(const QString& name, QVariantList& columns)>& write)
{
    // The caller works out the missing field, since each edition has its own list. This comes
    // before the range check, so number 0 is reported as Missing and not as out of range.
    if (missing != Field::None)
        return {Outcome::Missing, missing, {}};
    // A negative number passes the missing-field check, which looks for 0, and is stopped here
    // before the database is touched.
    if (e.memberNo < 1 || e.memberNo > numbers::kLargestCode)
        return {Outcome::Failed, Field::MemberNo, numbers::codeLimitMessage("A member number")};
    const QString name = e.memberName.trimmed();
    try {
        // Opened before the two lookups so that the checks and the insert belong to one
        // transaction. The early returns below leave it uncommitted, with nothing written yet.
        Transaction t(db);
        if (numberTaken(db, e.memberNo))
            return {Outcome::NumberTaken, Field::MemberNo, {}};
        if (nameTaken(db, name))
            return {Outcome::NameTaken, Field::MemberName, {}};
        // Passed on as a modifiable list: the current edition appends its further columns before
        // inserting, while the older one inserts it as it is.
        QVariantList columns = newMemberColumns(db, companyId, e, name);
        // A DbError thrown in here skips the commit, so accounts, row and settings are kept
        // together or not at all.
        write(name, columns);
        t.commit();
    } catch (const DbError& ex) {
        return failed(ex);
    }
    // A default Result means Saved.
    return {};
}

} // namespace

// The order of the tests decides which box is reported when several are empty. Texts of blanks
// alone count as empty.
Field firstMissingField(const MemberEntry& e)
{
    // Only 0 means not filled in. A negative number goes through here and is refused later, by the
    // range check on an add or the shown-number check on a modify.
    if (e.memberNo == 0)
        return Field::MemberNo;
    if (e.memberName.trimmed().isEmpty())
        return Field::MemberName;
    if (e.animal.trimmed().isEmpty())
        return Field::Animal;
    if (e.paymentType.trimmed().isEmpty())
        return Field::PaymentType;
    if (e.memberType.trimmed().isEmpty())
        return Field::MemberType;
    // RTGS is required for bank payment alone: BankPayment with a blank RTGS returns Rtgs, while
    // Cash with a blank RTGS returns None.
    if (e.paymentType.trimmed() == BankPayment && e.rtgs.trimmed().isEmpty())
        return Field::Rtgs;
    return Field::None;
}

qint64 nextMemberNo(Database& db)
{
    // Looks across companies because numberTaken does too; the largest of one company plus 1 could
    // already belong to another. An empty table is passed on as a null QVariant.
    const std::optional<qint64> largest = largestMemberNo(db, Company::Any());
    return numbers::nextCode(largest ? QVariant(*largest) : QVariant(), "member");
}

bool anyMember(Database& db)
{
    return db.record(QStringLiteral("SELECT 1 FROM MembersMaster LIMIT 1")).has_value();
}

std::optional<QSqlRecord> findByNumber(Database& db, qint64 memberNo)
{
    // Reads across companies, unlike modifyMember, which limits the same search to its own
    // company. A member found here may therefore not be one that can be modified.
    return findMemberRecord(db, By::Number(memberNo), Company::Any(), Order::RowId);
}

std::optional<QSqlRecord> findByName(Database& db, const QString& name)
{
    return findMemberRecord(db, By::TrimmedName(name.trimmed()), Company::Any(), Order::RowId);
}

QStringList memberNames(Database& db)
{
    QStringList names;
    // The database sorts by the stored text, and the trimming afterwards does not reorder the
    // list.
    for (const QSqlRecord& r : db.records(QStringLiteral("SELECT MemberName FROM MembersMaster ORDER BY MemberName")))
        names.append(r.value(0).toString().trimmed());
    return names;
}

Result addMember(Database& db, int companyId, const MemberEntry& e)
{
    // The function passed in runs inside addNewMember's transaction, after the number and name are
    // found free.
    return addNewMember(db, companyId, e, firstMissingField(e), [&](const QString& name, QVariantList& columns) {
        // The member's row is written after its accounts, with their codes: there is no row to link yet.
        QList<const MemberAccountKind*> kinds;
        // The positions matter: the codes are read back by index below. A new kind put in the
        // middle would shift the codes into the wrong columns.
        for (const char* kind : {"Thev", "DudhPurchase", "Advance", "KhadyaSale", "Kirana Udhari"})
            kinds.append(findMemberAccountKind(QString::fromLatin1(kind)));
        // Appended last so that the five fixed kinds keep indexes 0 to 4 whether or not this one
        // is present.
        if (takesMilkSale(e))
            kinds.append(findMemberAccountKind(QStringLiteral("DudhSale")));
        const QList<qint64> codes = CreateNewMemberAccounts(db, companyId, name, kinds, e.memberNo);
        // In the order of the kinds; grocery credit (the fifth) has no column of the member.
        AccountCodes a;
        a.thev = codes.value(0);
        a.dudhPurchase = codes.value(1);
        a.advance = codes.value(2);
        a.khadyaSale = codes.value(3);
        // For a Producer the list ends at index 4, and QList::value gives 0 for a missing index,
        // which is the code for no account.
        a.dudhSale = codes.value(5);

        // Adds 15 values to the first 24, making 39 in table order. The milk-sale code comes last
        // of the accounts here, but first of them in modifyMember's UPDATE.
        columns << numbers::val(e.fixFatCow) << numbers::val(e.fixSnfCow) << numbers::val(e.fixFatBuff)
                << numbers::val(e.fixSnfBuff) << e.branchName << e.payTo << e.rtgs << e.ifsc << e.memberType << a.thev
                << a.dudhPurchase << a.advance << a.khadyaSale << a.dudhSale << fixTransportOf(e);
        insertMemberRow(db, columns);

        TextFonts defaults;
        // The default font of the pay-to text depends on whether it is the member's name; a font
        // given in the entry still wins through fontsOf.
        defaults.payTo = payToIsName(e.payTo, name);
        writeTextFonts(db, companyId, e.memberNo, fontsOf(e, defaults));
        MemberSettings::writeNewMemberDefaults(db, companyId, e.memberNo);
    });
}

// Works in a fixed order: read what depends on the old state, make sure of the accounts, rewrite
// the row, then carry the new name to the copies and the accounts.
Result modifyMember(Database& db, int companyId, const MemberEntry& e, qint64 shownMemberNo, const QString& oldName)
{
    // The number is the key of the row and cannot be changed here. If the box was retyped after
    // the member was shown, the save stops instead of overwriting another member.
    if (shownMemberNo <= 0 || e.memberNo != shownMemberNo)
        return {Outcome::NotShown, Field::MemberNo, {}};
    if (const Field f = firstMissingField(e); f != Field::None)
        return {Outcome::Missing, f, {}};
    const QString name = e.memberName.trimmed();
    // Handed on with the new name so that the areas holding copies know both.
    const QString previous = oldName.trimmed();
    const QString city = e.city.trimmed();
    const qint64 n = e.memberNo;
    AccountCodes a;
    try {
        Transaction t(db);
        // The row is kept, not just tested, because the linked account codes are read from it
        // below.
        const auto row = findMemberRecord(db, By::Number(n), Company::Open(companyId), Order::RowId);
        if (!row)
            return {Outcome::NotShown, Field::MemberNo, {}};
        if (nameTakenByOther(db, name, n))
            return {Outcome::NameTaken, Field::MemberName, {}};

        // Read before the row is rewritten: a pay-to left at the old name keeps its font.
        const TextFonts fonts = fontsOf(e, textFonts(db, companyId, n));
        const auto balance = membertotals::CalClosingBalance(db, companyId, n, e.openingBalanceText, e.openingWord);
        // The stored litres come from the entry and not from the row just read, so the screen must
        // fill them when it shows the member; left at 0, they would be treated as those of a new
        // member.
        const auto cowLits =
            membertotals::CalMemberLits(e.cowOpeningLits, e.storedCowOpeningLits, e.storedCowClosingLits);
        const auto buffLits =
            membertotals::CalMemberLits(e.buffOpeningLits, e.storedBuffOpeningLits, e.storedBuffClosingLits);
        const auto cowThev = membertotals::CalClosingThev(db, companyId, n, QStringLiteral("Cow"), e.cowOpeningThev);
        const auto buffThev = membertotals::CalClosingThev(db, companyId, n, QStringLiteral("Buff"), e.buffOpeningThev);
        const auto uchal = membertotals::CalClosingUchal(db, companyId, n, e.openingUchal);

        for (const Linked& l : kLinked) {
            const QVariant stored = row->value(QLatin1String(l.column));
            const QString kind = QString::fromLatin1(l.kind);
            // Null, 0 or a negative code means no account yet. For example, a null AccThevNo gets
            // an account created under the new name, and its code reaches the column through the
            // UPDATE below; a stored 57 is kept as 57.
            if (stored.isNull() || stored.toLongLong() <= 0)
                a.*(l.code) = CreateMemberAccounts(db, companyId, name + suffixOf(kind), kind, n);
            else
                a.*(l.code) = stored.toLongLong();
        }
        // For a Producer the code stays 0 and the UPDATE clears AccDudhSaleNo, but the account
        // itself is not removed. If he later becomes a customer again, this search by member
        // number and group can find it, so no second one is made.
        if (takesMilkSale(e)) {
            // If there are several such accounts, the one with the lowest rowid is taken, so
            // repeated saves settle on the same one.
            const QVariant sale = db.scalar(QStringLiteral("SELECT Ac_Code FROM AccountMaster WHERE MemberNo = ? AND "
                                                           "Ac_Gr_Name = ? ORDER BY rowid LIMIT 1"),
                                            {n, kMilkSaleGroup});
            if (sale.isNull())
                a.dudhSale = CreateMemberAccounts(db, companyId, name + suffixOf(QStringLiteral("DudhSale")),
                                                  QStringLiteral("DudhSale"), n);
            else
                a.dudhSale = sale.toLongLong();
        }

        // The 38 values are bound by position: 36 columns and then the two of the key. A column
        // added to the text needs its value at the same place in the list.
        db.exec(QStringLiteral("UPDATE MembersMaster SET MemberName = ?, Address = ?, City = ?, Animal = ?, "
                               "PaymentType = ?, BankName = ?, BankAccountNo = ?, OpeningBalance = ?, OpeningDorC = ?, "
                               "ClosingBalance = ?, ClosingDorC = ?, CowOpeningThev = ?, CowClosingThev = ?, "
                               "BuffOpeningThev = ?, BuffClosingThev = ?, OpeningUchal = ?, ClosingUchal = ?, "
                               "CowOpeningLits = ?, CowClosingLits = ?, BuffOpeningLits = ?, BuffClosingLits = ?, "
                               "FixFatCow = ?, FixSnfCow = ?, FixFatBuff = ?, FixSnfBuff = ?, BranchName = ?, "
                               "PayTo = ?, RTGS = ?, IFSC = ?, MemberType = ?, AccDudhSaleNo = ?, AccThevNo = ?, "
                               "AccDudhPurchaseNo = ?, AccAdvanceNo = ?, AccKhadyaSaleNo = ?, FixTransport = ? "
                               "WHERE CompanyId = ? AND MemberNo = ?"),
                {name,
                 e.address,
                 city,
                 e.animal,
                 e.paymentType,
                 e.bankName.trimmed(),
                 e.bankAccountNo,
                 balance.openingBalance,
                 balance.openingSide,
                 balance.closingBalance,
                 balance.closingSide,
                 cowThev.opening,
                 cowThev.closing,
                 buffThev.opening,
                 buffThev.closing,
                 uchal.opening,
                 uchal.closing,
                 cowLits.opening,
                 cowLits.closing,
                 buffLits.opening,
                 buffLits.closing,
                 numbers::val(e.fixFatCow),
                 numbers::val(e.fixSnfCow),
                 numbers::val(e.fixFatBuff),
                 numbers::val(e.fixSnfBuff),
                 e.branchName,
                 e.payTo,
                 e.rtgs,
                 e.ifsc,
                 e.memberType,
                 a.dudhSale,
                 a.thev,
                 a.dudhPurchase,
                 a.advance,
                 a.khadyaSale,
                 fixTransportOf(e),
                 companyId,
                 n});

        writeTextFonts(db, companyId, n, fonts);
        // Runs inside the transaction, so a DbError in one area's update also undoes the row.
        memberChanged().run(db, MemberChange{companyId, n, previous, name, city});

        const std::pair<const char*, qint64> accounts[] = {{"Thev", a.thev},
                                                           {"DudhPurchase", a.dudhPurchase},
                                                           {"Advance", a.advance},
                                                           {"KhadyaSale", a.khadyaSale},
                                                           {"DudhSale", a.dudhSale}};
        // Goes through accounts that existed before as well as those just created, so that their
        // names follow the member's.
        for (const auto& [kind, code] : accounts) {
            // This is the Producer's case, where no milk-sale account was looked up or made.
            if (code == 0)
                continue;
            const QString accountName = name + suffixOf(QString::fromLatin1(kind));
            Journal::renameMemberAccount(db, code, accountName, name, n);
            LedgerAccounts::rename(db, code, accountName);
        }
        // Nothing may be written after this point, or it would fall outside the save.
        t.commit();
    } catch (const DbError& ex) {
        return failed(ex);
    }
    return {};
}

Result deleteMember(Database& db, int companyId, qint64 shownMemberNo, const QString& shownName)
{
    const QString name = shownName.trimmed();
    if (shownMemberNo <= 0 || name.isEmpty())
        return {Outcome::NotShown, Field::MemberNo, {}};
    try {
        Transaction t(db);
        // Read before the delete, since the account codes needed for the vouchers go with the row.
        const auto row =
            db.record(QStringLiteral("SELECT MemberName, AccThevNo, AccDudhPurchaseNo, AccAdvanceNo, "
                                     "AccKhadyaSaleNo, AccDudhSaleNo FROM MembersMaster WHERE CompanyId = ? "
                                     "AND MemberNo = ?"),
                      {companyId, shownMemberNo});
        // The name has to match as well as the number. If 12 was shown under one name and now
        // belongs to a member of another, the delete is refused.
        if (!row || row->value(0).toString().trimmed() != name)
            return {Outcome::NotShown, Field::MemberNo, {}};
        QList<qint64> ownAccounts;
        // Columns 1 to 5 are the account codes after MemberName in the SELECT; a null one becomes
        // 0.
        for (int i = 1; i <= 5; ++i)
            ownAccounts.append(row->value(i).toLongLong());
        const QVariantList key = {companyId, shownMemberNo};
        db.exec(QStringLiteral("DELETE FROM MembersMaster WHERE CompanyId = ? AND MemberNo = ?"), key);
        deleteTextFonts(db, companyId, shownMemberNo);
        // The row has already gone when these handlers run, so the number and name they need
        // travel in MemberRemoval.
        memberDeleted().run(db, MemberRemoval{companyId, shownMemberNo, name});
        // Goes by number alone, without a company, which fits member numbers being checked across
        // companies.
        MemberSettings::deleteMemberSettings(db, shownMemberNo);
        // Only the member's own vouchers: those whose member side is one of his accounts.
        Journal::deleteMemberVouchers(db, companyId, ownAccounts);
        t.commit();
    } catch (const DbError& ex) {
        return failed(ex);
    }
    return {};
}

namespace previousedition {

namespace {

// The areas whose copies of a member's name follow a rename in the older register.
const QString kNameCopies[] = {QStringLiteral("collection"), QStringLiteral("previous-edition"),
                               QStringLiteral("advances")};

} // namespace

// A blank member type, or a bank payment without RTGS, does not stop a save here, because this
// edition does not write those columns.
Field firstMissingField(const MemberEntry& e)
{
    if (e.memberNo == 0)
        return Field::MemberNo;
    if (e.memberName.trimmed().isEmpty())
        return Field::MemberName;
    if (e.animal.trimmed().isEmpty())
        return Field::Animal;
    if (e.paymentType.trimmed().isEmpty())
        return Field::PaymentType;
    return Field::None;
}

// The helper has already put the name in the columns, so the function passed in ignores it. No
// text fonts are written either.
Result addMember(Database& db, int companyId, const MemberEntry& e)
{
    // The older table model keeps only the first columns; the rest take their defaults.
    return addNewMember(db, companyId, e, previousedition::firstMissingField(e),
                        [&db](const QString&, QVariantList& columns) { insertMemberRow(db, columns); });
}

Result modifyMember(Database& db, int companyId, const MemberEntry& e, qint64 shownMemberNo, const QString& oldName)
{
    if (shownMemberNo <= 0 || e.memberNo != shownMemberNo)
        return {Outcome::NotShown, Field::MemberNo, {}};
    // The qualifier is needed: MemberEntry belongs to the enclosing namespace, so
    // argument-dependent lookup would also find the function of the same name and parameters
    // there, and the call would be ambiguous.
    if (const Field f = previousedition::firstMissingField(e); f != Field::None)
        return {Outcome::Missing, f, {}};
    const QString name = e.memberName.trimmed();
    const QString city = e.city.trimmed();
    const qint64 n = e.memberNo;
    try {
        Transaction t(db);
        // Tests only that the row exists in this company; no account codes are needed from it.
        if (!findMemberRecord(db, By::Number(n), Company::Open(companyId), Order::RowId))
            return {Outcome::NotShown, Field::MemberNo, {}};
        if (nameTakenByOther(db, name, n))
            return {Outcome::NameTaken, Field::MemberName, {}};
        const auto balance = membertotals::CalClosingBalance(db, companyId, n, e.openingBalanceText, e.openingWord);
        const auto cowLits =
            membertotals::CalMemberLits(e.cowOpeningLits, e.storedCowOpeningLits, e.storedCowClosingLits);
        const auto buffLits =
            membertotals::CalMemberLits(e.buffOpeningLits, e.storedBuffOpeningLits, e.storedBuffClosingLits);
        const auto cowThev = membertotals::CalClosingThev(db, companyId, n, QStringLiteral("Cow"), e.cowOpeningThev);
        const auto buffThev = membertotals::CalClosingThev(db, companyId, n, QStringLiteral("Buff"), e.buffOpeningThev);
        const auto uchal = membertotals::CalClosingUchal(db, companyId, n, e.openingUchal);
        // Sets 21 columns and leaves the rest as the current edition stored them, such as pay-to,
        // member type and account codes.
        db.exec(QStringLiteral("UPDATE MembersMaster SET MemberName = ?, Address = ?, City = ?, Animal = ?, "
                               "PaymentType = ?, BankName = ?, BankAccountNo = ?, OpeningBalance = ?, OpeningDorC = ?, "
                               "ClosingBalance = ?, ClosingDorC = ?, CowOpeningThev = ?, CowClosingThev = ?, "
                               "BuffOpeningThev = ?, BuffClosingThev = ?, OpeningUchal = ?, ClosingUchal = ?, "
                               "CowOpeningLits = ?, CowClosingLits = ?, BuffOpeningLits = ?, BuffClosingLits = ? "
                               "WHERE CompanyId = ? AND MemberNo = ?"),
                {name,
                 e.address,
                 city,
                 e.animal,
                 e.paymentType,
                 e.bankName.trimmed(),
                 e.bankAccountNo,
                 balance.openingBalance,
                 balance.openingSide,
                 balance.closingBalance,
                 balance.closingSide,
                 cowThev.opening,
                 cowThev.closing,
                 buffThev.opening,
                 buffThev.closing,
                 uchal.opening,
                 uchal.closing,
                 cowLits.opening,
                 cowLits.closing,
                 buffLits.opening,
                 buffLits.closing,
                 companyId,
                 n});
        // Unlike the current edition's run, this reaches just the areas listed in kNameCopies. The
        // city still travels in the change.
        memberChanged().runOnly(db, MemberChange{companyId, n, oldName.trimmed(), name, city}, kNameCopies);
        t.commit();
    } catch (const DbError& ex) {
        return failed(ex);
    }
    return {};
}

Result deleteMember(Database& db, int companyId, qint64 shownMemberNo, const QString& shownName)
{
    const QString name = shownName.trimmed();
    if (shownMemberNo <= 0 || name.isEmpty())
        return {Outcome::NotShown, Field::MemberNo, {}};
    try {
        Transaction t(db);
        const QVariant stored =
            db.scalar(QStringLiteral("SELECT MemberName FROM MembersMaster WHERE CompanyId = ? AND MemberNo = ?"),
                      {companyId, shownMemberNo});
        // Null covers both a missing row and a row without a name; either way it is not the member
        // that was shown.
        if (stored.isNull() || stored.toString().trimmed() != name)
            return {Outcome::NotShown, Field::MemberNo, {}};
        db.exec(QStringLiteral("DELETE FROM MembersMaster WHERE CompanyId = ? AND MemberNo = ?"),
                {companyId, shownMemberNo});
        deleteTextFonts(db, companyId, shownMemberNo);
        // Runs the full list of handlers, with no choice of areas as the rename makes.
        memberDeleted().run(db, MemberRemoval{companyId, shownMemberNo, name});
        MemberSettings::deleteMemberSettings(db, shownMemberNo);
        t.commit();
    } catch (const DbError& ex) {
        return failed(ex);
    }
    return {};
}

} // namespace previousedition

// Blanks at either end are ignored on both sides, and the search stays within the company, unlike
// the member name checks.
bool cityExists(Database& db, int companyId, const QString& name)
{
    return db
        .record(QStringLiteral("SELECT 1 FROM CityMaster WHERE CompanyID = ? AND trim(CityName) = ? LIMIT 1"),
                {companyId, name.trimmed()})
        .has_value();
}

void addCity(Database& db, int companyId, const QString& name)
{
    Cities::insert(db, companyId, name);
}

bool bankExists(Database& db, int companyId, const QString& name)
{
    return db
        .record(QStringLiteral("SELECT 1 FROM BankMaster WHERE CompanyId = ? AND trim(BankName) = ? LIMIT 1"),
                {companyId, name.trimmed()})
        .has_value();
}

// Does not look for an existing bank of that name; bankExists answers that beforehand. A DbError
// goes out to the caller, as there is no Result to carry it.
void addBank(Database& db, int companyId, const QString& name)
{
    Transaction t(db);
    db.exec(QStringLiteral("INSERT INTO BankMaster (CompanyId, BankName) VALUES (?, ?)"), {companyId, name.trimmed()});
    t.commit();
}

} // namespace kovrel::members
