/*
 * Holds the fixed settings of the four member voucher screens and the look-ups and checks behind
 * them. A screen takes its setup once, finds a member by number or name, and gets from the member
 * the ledger account to put opposite cash. The typed boxes then go through one chain of tests that
 * stops at the first refusal and otherwise fills a journal row. Which side cash stands on decides
 * both the day list shown and the side from which the member is found again. Nothing here writes
 * to the database; the caller stores the row.
 */
#include "advances/MemberVoucher.h"

#include "core/Numbers.h"
#include "core/YearNotice.h"
#include "members/MemberLookup.h"
#include "members/MemberVouchers.h"

#include <QSqlRecord>

namespace kovrel {

namespace {

using namespace vouchertype;

// The values are positional and must follow the field order of the struct; several neighbouring
// flags are plain bools, so a swapped pair would still compile. Only the advance receipt has cash
// on the debit side. The first entry also serves as the fallback of the look-up below.
const MemberVoucherSetup kSetups[] = {
    {MemberVoucherScreen::AdvancePayment, "frmUchalPayment", "Member Uchal Payment", kPayment, false,
     QuickScreen::CashPayment, true, true, true, true, true, true, false, false, true, true,
     membervouchers::kAdvanceNarration, QString(), quickvoucher::kPaymentReport},
    {MemberVoucherScreen::AdvanceReceipt, "frmUchalReceipt", "Member Uchal Receipt", kReceipt, true,
     QuickScreen::CashReceipt, true, true, false, false, false, false, false, false, false, false, QString(), QString(),
     quickvoucher::kReceiptReport},
    {MemberVoucherScreen::DepositRefund, "frmThevNave", "Refund Deposit", kPayment, false, QuickScreen::CashPayment,
     false, false, false, false, true, false, true, true, true, true, QString(), QString(),
     quickvoucher::kPaymentReport},
    {MemberVoucherScreen::FeedDebit, "frmKhadyNaveOnly", "Form1", kPayment, false, QuickScreen::CashPayment, false,
     false, false, false, true, false, false, false, true, true, QString(), membervouchers::kFeedNarration,
     quickvoucher::kPaymentReport},
};

// No row gives no member. The three account links are copied as optionals, so a link that was
// never set stays distinguishable from a real code.
std::optional<membervouchers::Member> memberOf(const std::optional<members::MemberRow>& r)
{
    if (!r)
        return std::nullopt;
    membervouchers::Member m;
    m.number = r->number;
    m.name = r->name;
    m.mobile = r->address;
    m.advance = r->advanceAccount;
    m.deposit = r->depositAccount;
    m.feed = r->feedAccount;
    return m;
}

} // namespace

const MemberVoucherSetup& MemberVoucherSetup::of(MemberVoucherScreen screen)
{
    for (const MemberVoucherSetup& s : kSetups)
        if (s.screen == screen)
            return s;
    // Reached only when no entry carries the screen; since a reference is returned, some entry has
    // to be given.
    return kSetups[0];
}

namespace membervouchers {

std::optional<qint64> Member::account(MemberLink l) const
{
    switch (l) {
    case MemberLink::Advance:
        return advance;
    case MemberLink::Deposit:
        return deposit;
    case MemberLink::Feed:
        return feed;
    }
    // Reached only by a value outside the three links, and then answers like a link that was never
    // set.
    return std::nullopt;
}

std::optional<Member> memberByNumber(Database& db, int companyId, qint64 memberNo)
{
    return memberOf(members::findMember(db, members::By::Number(memberNo), members::Company::Open(companyId),
                                        members::Order::RowId));
}

std::optional<Member> memberByName(Database& db, int companyId, const QString& name)
{
    return memberOf(
        members::findMember(db, members::By::Name(name), members::Company::Open(companyId), members::Order::Number));
}

QStringList memberNames(Database& db, int companyId)
{
    QStringList names;
    for (const QSqlRecord& r : db.records(QStringLiteral("SELECT DISTINCT MemberName FROM MembersMaster WHERE "
                                                         "CompanyId = ? AND COALESCE(MemberName, '') <> ''"),
                                          {companyId}))
        names.append(r.value(0).toString());
    // The query has no ORDER BY, so the order of the list comes from this sort alone.
    sortIgnoringCase(names);
    return names;
}

std::optional<AccountChoice> accountByTrimmedName(Database& db, const QString& name)
{
    // Both sides are trimmed, so blanks stored around a name or typed around it do not prevent a
    // match. ORDER BY with LIMIT 1 makes the choice repeatable when several accounts share the
    // name.
    const auto r = db.record(QStringLiteral("SELECT Ac_Code, Ac_Name, Ac_Gr_Base_Group FROM AccountMaster WHERE "
                                            "trim(Ac_Name) = ? ORDER BY Ac_Code LIMIT 1"),
                             {name.trimmed()});
    if (!r)
        return std::nullopt;
    return AccountChoice{r->value(0).toLongLong(), r->value(1).toString(), r->value(2).toString()};
}

QStringList narrations(Database& db)
{
    QStringList list;
    for (const QSqlRecord& r : db.records(QStringLiteral("SELECT DISTINCT Narration FROM NarrationMaster WHERE "
                                                         "COALESCE(Narration, '') <> ''")))
        list.append(r.value(0).toString());
    return list;
}

// The side of cash picks the list, not the setup's list set. The result is dereferenced untested,
// which relies on both the cash receipt and the cash payment having a day list.
quickvoucher::DayList dayList(const MemberVoucherSetup& setup, const QString& typeWord, const QDate& date,
                              qint64 cashCode)
{
    // The cash receipt and cash payment lists of the quick vouchers are these lists.
    return *quickvoucher::dayList(setup.cashOnDebit ? QuickScreen::CashReceipt : QuickScreen::CashPayment, QString(),
                                  typeWord, date, cashCode);
}

// Box tests that need no database come first, the account look-ups last. The row is written only
// after every test has passed, so on a refusal the caller's row is left as it was.
Refusal checkSave(Database& db, const Entry& e, const OpenYear& year, JournalRow* row)
{
    using F = quickvoucher::Field;
    Refusal r;
    const quickvoucher::Entry boxes{e.number, e.typeWord, e.drCode, e.crCode, e.crName, e.drName, e.amount};
    // All four screens are tested as a cash receipt, whatever their own type, so the box rules are
    // the same for each of them.
    const F refusedBox = quickvoucher::refusedField(QuickScreen::CashReceipt, boxes, false);
    switch (refusedBox) {
    case F::None:
        break;
    case F::Number:
        r.field = Field::Number;
        break;
    case F::TypeWord:
        r.field = Field::TypeWord;
        break;
    case F::DrCode:
        r.field = Field::DrCode;
        break;
    case F::CrCode:
        r.field = Field::CrCode;
        break;
    case F::CrName:
        r.field = Field::CrName;
        break;
    case F::DrName:
        r.field = Field::DrName;
        break;
    case F::Amount:
        r.field = Field::Amount;
        r.clearAmount = true;
        break;
    }
    if (r) {
        r.message = MessageText().plain(quickvoucher::refusalText(refusedBox));
        return r;
    }
    // Parsed only after the box test has let the text through. Written as a negated comparison,
    // the test below also refuses a value that is not a number, which "amount <= 0" would let
    // pass.
    const double amount = numbers::amount(e.amount);
    // A negative amount would turn the posting round without a word: emptied as 0 is.
    if (!(amount > 0)) {
        r.field = Field::Amount;
        r.clearAmount = true;
        r.message = MessageText().plain(QStringLiteral("The voucher is not saved: the amount must be above 0."));
        return r;
    }
    if (year.companyId == 0) {
        r.field = Field::Company;
        r.message = MessageText().plain(QStringLiteral("No company-year is open; the voucher is not saved."));
        return r;
    }
    // Both ends of the year are allowed, and an end that is not set is not tested. In a year from
    // 1 April to 31 March, a voucher of 31 March passes and one of the following day is refused.
    if (!e.date.isValid() || (year.from.isValid() && e.date < year.from) || (year.to.isValid() && e.date > year.to)) {
        r.field = Field::Date;
        r.message = outOfYearMessage(year.accountingYear);
        return r;
    }
    // A type word can be filled in and still have no rules for its accounts; it is then refused
    // with the same text as a failed type box.
    const auto rules = codeConditions(e.typeWord);
    if (!rules) {
        r.field = Field::TypeWord;
        r.message = MessageText().plain(quickvoucher::refusalText(F::TypeWord));
        return r;
    }
    // A text that yields no code skips the look-up and ends in the same refusal as a code the
    // chart does not hold or the type does not allow on that side. The debit side is reported
    // first when both fail.
    const auto drCode = numbers::code(e.drCode);
    const auto crCode = numbers::code(e.crCode);
    const auto dr = drCode ? accountByCode(db, *drCode, rules->debit) : std::nullopt;
    const auto cr = crCode ? accountByCode(db, *crCode, rules->credit) : std::nullopt;
    const auto unknownCode = [&](Field f) {
        r.field = f;
        r.message = MessageText().plain(QStringLiteral("Records not available of this Account Code"));
        r.title = QStringLiteral("Account Code");
        return r;
    };
    if (!dr)
        return unknownCode(Field::DrCode);
    if (!cr)
        return unknownCode(Field::CrCode);
    // Compares the codes of the accounts found, not the typed texts.
    if (dr->code == cr->code) {
        r.field = Field::DrName;
        r.message = MessageText().plain(QStringLiteral("The same account cannot stand on both sides."));
        return r;
    }
    // Codes and names come from the accounts found, so a typed name that differs from the chart is
    // not stored.
    JournalRow out;
    out.companyId = year.companyId;
    out.number = numbers::wholeNumber(e.number);
    out.date = e.date;
    out.drCode = dr->code;
    out.drName = dr->name;
    out.crCode = cr->code;
    out.crName = cr->name;
    out.amount = amount;
    out.narration = e.narration.trimmed();
    out.voucherType = e.typeWord.trimmed();
    out.chequeNo = e.chequeNo;
    out.chequeDate = e.chequeDate;
    *row = out;
    return r;
}

// The member stands opposite cash: on the credit side when cash is debited, as in the advance
// receipt, else on the debit side.
std::optional<qint64> memberNoOf(Database& db, const MemberVoucherSetup& setup, const JournalRow& row)
{
    return membervoucher::memberOfAccount(db, setup.cashOnDebit ? row.crCode : row.drCode);
}

// One link other than 0 is enough: a bill number of 12 with the other three at 0 already ties the
// row to its document.
bool belongsToDocument(const JournalRow& row)
{
    return row.purchaseId != 0 || row.purchaseRId != 0 || row.billNo != 0 || row.billRNo != 0;
}

MessageText documentRowMessage()
{
    return MessageText().plain(
        QStringLiteral("This voucher belongs to a bill or a sale; it is changed or deleted through its bill."));
}

} // namespace membervouchers

} // namespace kovrel
