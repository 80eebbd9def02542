/*
 * Brings collections, cities, settings, the port row and members from the previous edition's
 * database into the working one, and makes new member accounts. Each import opens the old file
 * through OtherDatabase, which refuses it unless the listed tables and columns are there, reads
 * over that connection and writes to cy.db() inside one Transaction. A DbError on the way ends in
 * failure(), so the caller gets either a finished ToolResult or a refusal. Pourings may come over
 * before their member does: both imports have MemberLitres work out closing litres before the
 * commit. recreateMemberAccounts uses the working database alone.
 */
#include "tools/Migration.h"

#include "accounts/LedgerAccounts.h"
#include "accounts/MemberAccounts.h"
#include "collection/Admission.h"
#include "collection/MemberLitres.h"
#include "collection/PouringImports.h"
#include "core/DateText.h"
#include "core/Numbers.h"
#include "members/MemberRows.h"
#include "members/Members.h"
#include "settings/CompanySettings.h"
#include "settings/MemberSettings.h"
#include "tools/OtherDatabase.h"

#include <QHash>
#include <QSet>
#include <limits>

namespace kovrel::tools::migration {

namespace {

// Passed to OtherDatabase::open as the name of the file, so it starts the sentence of every
// refusal given there.
const QString kOld = QStringLiteral("The previous edition's database");

const QStringList& oldSettingColumns()
{
    // The first 19 migrated columns come from the old row; the last four are fixed.
    static const QStringList columns = CompanySettings::migratedColumns().mid(0, 19);
    return columns;
}

// Which of the old settings columns are copied as numbers (the rest as text).
bool numberColumn(const QString& column)
{
    return column == QLatin1String("ThevKapatCow") || column == QLatin1String("ThevKapatBuff") ||
           column == QLatin1String("FixedKapat");
}

// The five member accounts the migration makes, in their order.
QList<const MemberAccountKind*> migrationKinds()
{
    // The order is a contract: importMembers appends the codes made from this list to the member
    // row by position, and it is also the order in which recreateMemberAccounts reads the account
    // columns. Callers dereference the pointers, so each name must be one that
    // findMemberAccountKind knows.
    QList<const MemberAccountKind*> kinds;
    for (const char* k : {"Thev", "DudhPurchase", "Advance", "KhadyaSale", "DudhSale"})
        kinds << findMemberAccountKind(QString::fromLatin1(k));
    return kinds;
}

QString text(const QVariant& v)
{
    // An empty string that is not a null one, so a NULL cell of the old database does not travel
    // on as a null QString.
    return v.isNull() ? QString("") : v.toString();
}

// A figure of an old row; a value that is no number (text, empty or NULL) is none, as an infinity is.
double figure(const QVariant& v)
{
    if (v.isNull())
        return std::numeric_limits<double>::quiet_NaN();
    if (v.typeId() == QMetaType::QString || v.typeId() == QMetaType::QByteArray)
        return numbers::isNumeric(v.toString()) ? numbers::val(v.toString()) : std::numeric_limits<double>::quiet_NaN();
    return v.toDouble();
}

// A member number the member number box takes.
bool boxedMemberNo(qint64 memberNo)
{
    // Both ends are allowed. Callers get the number through toLongLong, which gives 0 for NULL or
    // for text that is no number, so such rows fall out here as well.
    return memberNo >= 1 && memberNo <= members::kLargestMemberNo;
}

// Builds a new refusal, so messages and counts gathered before the error are dropped with the
// half-filled result. "Nothing was changed" holds because callers write inside one Transaction and
// make the commit their last database step; a write placed outside it would make the sentence
// untrue.
ToolResult failure(const char* what, const DbError& e)
{
    return refusal(QStringLiteral("%1 could not be done; nothing was changed (%2).")
                       .arg(QString::fromLatin1(what), QString::fromUtf8(e.what())));
}

// Copies the old settings row's migrated columns onto the company's row; false when the old database has none.
bool copySettings(Database& old, Database& db, int companyId)
{
    // The column list both builds the SELECT and is walked by index below, so value i of the row
    // belongs to column i. The row with the lowest rowid is taken, whatever company it was for.
    const auto row = old.record(QStringLiteral("SELECT ") + oldSettingColumns().join(QStringLiteral(", ")) +
                                QStringLiteral(" FROM AutoSettings ORDER BY rowid LIMIT 1"));
    // Nothing has been written at this point; the callers add a message and carry on with the rest
    // of their work.
    if (!row)
        return false;
    QVariantList values;
    // A NULL becomes 0 in a number column and an empty string in a text column.
    for (int i = 0; i < oldSettingColumns().size(); ++i)
        values << (numberColumn(oldSettingColumns()[i]) ? QVariant(row->value(i).toDouble())
                                                        : QVariant(text(row->value(i))));
    // These four follow the 19 copied values, at positions 19 to 22, and pair with the last
    // migrated columns by position alone. A change to the order or length of migratedColumns has
    // to be matched here and in oldSettingColumns.
    values << members::Yes << members::Yes << members::No << members::Yes;
    CompanySettings::copyMigratedRow(db, companyId, values);
    return true;
}

// This and the next text are notes on a run that still succeeds, not refusals.
const QString kNoOldSettings =
    QStringLiteral("The previous edition's database has no settings row; the settings here are kept.");
const QString kNoOldPort =
    QStringLiteral("The previous edition's database has no port row; the port settings here are kept.");

} // namespace

// The checks run from the cheapest to the one that needs the database, and the first that fails
// gives the answer. The caller's period is written only when all of them pass.
QString collectionImportProblem(const CompanyYear& cy, const QString& fromText, const QString& toText,
                                const QString& choice, Period* period)
{
    // Text that is no valid date leaves a null QDate, so one isValid test below covers empty,
    // malformed and impossible dates alike.
    const QDate from = dates::isValidDateText(fromText.trimmed()) ? dates::parseDateText(fromText.trimmed()) : QDate();
    const QDate to = dates::isValidDateText(toText.trimmed()) ? dates::parseDateText(toText.trimmed()) : QDate();
    if (!from.isValid() || !to.isValid())
        return QStringLiteral("Enter both dates of the period as dd/mm/yyyy.");
    // Equal dates pass: a period of a single day is allowed.
    if (from > to)
        return QStringLiteral("The first date of the period is after the last.");
    if (choice.trimmed() != kWithoutSnf && choice.trimmed() != kWithSnf)
        return QStringLiteral("Select the previous version: %1 or %2.").arg(kWithoutSnf, kWithSnf);
    // Two periods overlap when each starts no later than the other ends. For an import of the 11th
    // to the 20th, a bill for the 1st to the 11th blocks it (1 <= 20 and 11 >= 11), while one for
    // the 1st to the 10th does not (10 >= 11 fails). The second EXISTS names ToDate first, so its
    // two dates are bound in the opposite order to the first.
    const bool paid =
        cy.db()
            .scalar(
                QStringLiteral("SELECT EXISTS (SELECT 1 FROM MilkPayments WHERE CompanyId = ? AND FromDate <= ? AND "
                               "ToDate >= ?) OR EXISTS (SELECT 1 FROM DudhBillTable WHERE CompanyId = ? AND "
                               "ToDate >= ? AND FromDate <= ?)"),
                {cy.companyId, to, from, cy.companyId, from, to})
            .toBool();
    if (paid)
        return QStringLiteral("Milk bills are made for pourings of this period; its collections cannot be replaced.");
    // A caller that wants only the verdict may pass a null pointer.
    if (period)
        *period = {from, to};
    return {};
}

bool periodHasPourings(const CompanyYear& cy, const Period& period)
{
    // BETWEEN takes in both end dates, as the import's own reading of the period does.
    return cy.db()
        .scalar(QStringLiteral("SELECT EXISTS (SELECT 1 FROM MilkCollections WHERE CollectionDate BETWEEN ? AND ? AND "
                               "CompanyId = ?)"),
                {period.from, period.to, cy.companyId})
        .toBool();
}

namespace {

// Must name each column that importCollections reads or filters on. A column added to its SELECT
// but not here would show up as a failed query instead of a refusal that names it.
QList<TableNeed> collectionNeeds(const QString& choice)
{
    QStringList columns = {"CompanyId",
                           "CollectionDate",
                           "CollectionTime",
                           "CollectionNo",
                           "MemberNo",
                           "MemberName",
                           "Animal",
                           "Liters",
                           "Fat",
                           "Rate",
                           "Amount",
                           "TranId",
                           "ActualCollectionTime"};
    // Asked for only with this choice, so that a database without these two columns is still
    // accepted under the other one.
    if (choice.trimmed() == kWithSnf)
        columns << QStringLiteral("CLR") << QStringLiteral("Snf");
    return {{QStringLiteral("MilkCollections"), columns},
            {QStringLiteral("MembersMaster"), {QStringLiteral("MemberNo"), QStringLiteral("City")}}};
}

} // namespace

QString collectionSourceProblem(const QString& oldDatabase, const QString& choice)
{
    // The connection serves this check alone. importCollections opens the file again and repeats
    // the check, so the two calls share no state.
    OtherDatabase old;
    return old.open(oldDatabase, true, collectionNeeds(choice), kOld);
}

// Reads the old rows in order, sorts out those that cannot be taken, and writes the others in
// place of the period's present pourings. The bill check of collectionImportProblem is not
// repeated here, so that call has to come first, and the period it filled in is the one to pass.
ToolResult importCollections(const CompanyYear& cy, const QString& oldDatabase, const Period& period,
                             const QString& choice, const Progress& progress)
{
    const bool withSnf = choice.trimmed() == kWithSnf;
    if (!withSnf && choice.trimmed() != kWithoutSnf)
        return refusal(QStringLiteral("Select the previous version: %1 or %2.").arg(kWithoutSnf, kWithSnf));
    OtherDatabase old;
    if (const QString problem = old.open(oldDatabase, true, collectionNeeds(choice), kOld); !problem.isEmpty())
        return refusal(problem);
    Database& db = cy.db();
    ToolResult r;
    try {
        // The old member list is read once: every pouring looks up its member's city.
        QHash<qint64, QString> cities;
        {
            // When a number occurs more than once in the old list, the first row read gives the
            // city. A NULL city is stored as an empty one, so that its member still counts as
            // found.
            QSqlQuery q = old.db().exec(QStringLiteral("SELECT MemberNo, City FROM MembersMaster"));
            while (q.next())
                if (!cities.contains(q.value(0).toLongLong()))
                    cities.insert(q.value(0).toLongLong(), text(q.value(1)));
        }
        // Uses the same conditions as the SELECT below. They have to stay alike, since the loop
        // knows its last row by read reaching this total.
        const int total = old.db()
                              .scalar(QStringLiteral("SELECT COUNT(*) FROM MilkCollections WHERE CompanyId = ? AND "
                                                     "CollectionDate BETWEEN ? AND ?"),
                                      {cy.companyId, period.from, period.to})
                              .toInt();
        // The loop reads these columns by position: 0 to 11 are there with either choice, while
        // CLR and Snf, at 12 and 13, exist only when withSnf is set.
        QSqlQuery q = old.db().exec(
            QStringLiteral("SELECT CollectionDate, CollectionTime, CollectionNo, MemberNo, MemberName, Animal, Liters, "
                           "Fat, Rate, Amount, TranId, ActualCollectionTime%1 FROM MilkCollections WHERE CompanyId = ? "
                           "AND CollectionDate BETWEEN ? AND ? ORDER BY CollectionDate, CollectionTime, CollectionNo")
                .arg(withSnf ? QStringLiteral(", CLR, Snf") : QString()),
            {cy.companyId, period.from, period.to});
        Transaction t(db);
        collection::MemberLitres litres(cy.companyId);
        // Runs inside the transaction, so a later error keeps the old pourings. litres is handed
        // over so that members who only lose pourings are worked out again too.
        collection::deletePeriodPourings(db, cy.companyId, period.from, period.to, litres);
        QList<qint64> missing;
        int read = 0;
        int unwritable = 0;
        // The rows come as they stand; only a row no screen could have written is left out.
        collection::PouringAdmission admission(db, cy.companyId, collection::PouringPath::Migration);
        while (q.next()) {
            // Counted before any row is left out: zero means that the old database had nothing for
            // the period, not that everything was turned down.
            ++read;
            const qint64 memberNo = q.value(3).toLongLong();
            const double liters = figure(q.value(6));
            const double fat = figure(q.value(7));
            const double rate = figure(q.value(8));
            const double amount = figure(q.value(9));
            // Comes before the city lookup, so a row that is unwritable and also belongs to an
            // unknown member is counted once, as unwritable. The number is tested first, and
            // admission.check is not called for one out of range.
            if (!boxedMemberNo(memberNo) || admission.check(memberNo, dates::fromIsoDate(q.value(0).toString()), liters,
                                                            fat, rate, amount) != collection::Refusal::None) {
                ++unwritable;
                continue;
            }
            // The old member list decides whether a pouring is taken, because the pouring carries
            // its member's city.
            const auto city = cities.constFind(memberNo);
            if (city == cities.constEnd()) {
                // Named once however many pourings are dropped, in the order in which the numbers
                // first turn up.
                if (!missing.contains(memberNo))
                    missing << memberNo;
                continue;
            }
            collection::Pouring p;
            p.companyId = cy.companyId;
            p.date = dates::fromIsoDate(q.value(0).toString());
            p.shift = text(q.value(1));
            p.number = q.value(2).toInt();
            p.memberNo = memberNo;
            p.memberName = text(q.value(4));
            p.animal = text(q.value(5));
            p.liters = liters;
            p.fat = fat;
            p.rate = rate;
            p.amount = amount;
            p.tranId = q.value(10).toInt();
            p.time = text(q.value(11));
            p.city = *city;
            p.clr = withSnf ? numbers::roundHalfEven(q.value(12).toDouble(), 2) : 0;
            p.snf = withSnf ? numbers::roundHalfEven(q.value(13).toDouble(), 1) : 0;
            p.entryMode = QStringLiteral("Mannual");
            collection::insertImportedPouring(db, p);
            litres.recompute(memberNo);
            ++r.count;
            // Counts imported rows for the interval but reports rows read as the progress. With
            // 600 rows, all imported, it is called at 256, 512 and 600. Rows left out above never
            // get this far, so the final figure is given by r.counter.
            if (progress && (r.count % 256 == 0 || read == total))
                progress(read, total, QStringLiteral("%1.. Records imported.").arg(r.count));
        }
        // Each member whose pourings went or came, once, at the end.
        litres.apply(db);
        // Comes after the closing litres are applied, so that pourings and litres change together
        // or not at all.
        t.commit();
        // Still a success: the working database's pourings of the period have been deleted and
        // committed by now, ok becomes true and the counter stays empty.
        if (read == 0)
            r.messages << QString::fromLatin1(kNoOldRecords);
        // One message for the whole period, not one box per pouring.
        if (!missing.isEmpty())
            r.messages << QStringLiteral("Member not found: the pourings of member %1 were not imported.")
                              .arg(numberList(missing));
        if (unwritable > 0)
            r.messages << QStringLiteral("%1 pourings with figures no screen could have written (not a finite number, "
                                         "negative litres or a member number below 1 or above %2) were not imported.")
                              .arg(unwritable)
                              .arg(members::kLargestMemberNo);
        r.counter = read == 0 ? QString() : QStringLiteral("%1.. Records imported.").arg(r.count);
        r.ok = true;
    } catch (const DbError& e) {
        return failure("The collection import", e);
    }
    return r;
}

// Reads all it needs from both databases first, then writes cities, settings and members in one
// transaction. For each member the accounts are made before the row, because the row holds their
// codes.
ToolResult importMembers(const CompanyYear& cy, const QString& oldDatabase, const QString& snfMode,
                         const std::function<void()>& starting, const Progress& progress)
{
    OtherDatabase old;
    const QList<TableNeed> needs = {{QStringLiteral("CityMaster"), {QStringLiteral("CityName")}},
                                    {QStringLiteral("AutoSettings"), oldSettingColumns()},
                                    {QStringLiteral("MembersMaster"),
                                     {"MemberNo", "MemberName", "AccountId", "Address", "City", "Animal", "PaymentType",
                                      "BankName", "BankAccountNo"}}};
    if (const QString problem = old.open(oldDatabase, true, needs, kOld); !problem.isEmpty())
        return refusal(problem);
    Database& db = cy.db();
    ToolResult r;
    try {
        // Kept in rowid order, the order in which the old list was entered into its table.
        QStringList cityNames;
        {
            QSqlQuery q = old.db().exec(QStringLiteral("SELECT CityName FROM CityMaster ORDER BY rowid"));
            while (q.next())
                cityNames << text(q.value(0));
        }
        // Loaded whole, because the number of rows is needed for the progress total and an empty
        // list ends the import early.
        const QList<QSqlRecord> oldMembers = old.db().records(
            QStringLiteral("SELECT MemberNo, MemberName, AccountId, Address, City, Animal, PaymentType, BankName, "
                           "BankAccountNo FROM MembersMaster ORDER BY MemberNo"));
        // Starts with the company's present numbers and grows with each member imported. A number
        // that occurs twice in the old list is therefore imported the first time and reported as
        // already present the second.
        QSet<qint64> present;
        {
            QSqlQuery q =
                db.exec(QStringLiteral("SELECT MemberNo FROM MembersMaster WHERE CompanyId = ?"), {cy.companyId});
            while (q.next())
                present.insert(q.value(0).toLongLong());
        }

        Transaction t(db);
        // Cities and settings are written even when every member is skipped later on.
        Cities::replaceCompanyCities(db, cy.companyId, cityNames);
        if (!copySettings(old.db(), db, cy.companyId))
            r.messages << kNoOldSettings;
        // Follows copySettings so that the caller's choice has the last word. Any mode other than
        // YESSNF means fat only.
        CompanySettings::setFatRateType(
            db, cy.companyId, snfMode == QLatin1String("YESSNF") ? settingwords::FatAndSnf : settingwords::FatOnly);
        // An old database without members still hands over its cities and settings, hence the
        // commit before returning. The counter stays empty and starting is not called.
        if (oldMembers.isEmpty()) {
            t.commit();
            r.messages << QString::fromLatin1(kNoOldMembers);
            r.ok = true;
            return r;
        }
        // Runs, like progress, while the transaction is open. An empty function is allowed for
        // both.
        if (starting)
            starting();
        const QList<const MemberAccountKind*> kinds = migrationKinds();
        QList<qint64> skipped, outOfRange;
        collection::MemberLitres litres(cy.companyId);
        int done = 0;
        for (const QSqlRecord& m : oldMembers) {
            ++done;
            const qint64 memberNo = m.value(0).toLongLong();
            // No screen could have given the member that number.
            if (!boxedMemberNo(memberNo)) {
                // A member whose number is NULL is listed as 0 in the message.
                outOfRange << memberNo;
                continue;
            }
            if (present.contains(memberNo)) {
                skipped << memberNo;
                continue;
            }
            // Noted before the writes; if one of them throws, the whole import is given up and the
            // set goes with it.
            present.insert(memberNo);
            const QString name = text(m.value(1));
            const QList<qint64> codes = CreateNewMemberAccounts(db, cy.companyId, name, kinds, memberNo);
            // A bare list in which position alone ties a value to its column: these 14, then 14
            // zeros, 4 single blanks, the member type, the account codes and a closing Yes, 39
            // values when each of the five kinds gives one code. The AccountId goes in as it was
            // read, so a NULL stays NULL, while the text fields turn NULL into an empty string.
            QVariantList row = {cy.companyId,
                                memberNo,
                                name,
                                m.value(2),
                                text(m.value(3)),
                                text(m.value(4)),
                                text(m.value(5)),
                                text(m.value(6)),
                                text(m.value(7)),
                                text(m.value(8)),
                                0.0,
                                QStringLiteral("C"),
                                0.0,
                                QStringLiteral("C")};
            for (int i = 0; i < 14; ++i)
                row << 0.0;
            for (int i = 0; i < 4; ++i)
                row << QStringLiteral(" ");
            row << members::ProducerAndCustomer;
            // In the order of migrationKinds, since nothing here says which code belongs to which
            // account.
            for (qint64 code : codes)
                row << code;
            row << members::Yes;
            members::insertMemberRow(db, row);
            MemberSettings::writeImportedMemberDefaults(db, cy.companyId, memberNo);
            // Pourings of the number may have come over before the member did.
            litres.recompute(memberNo);
            ++r.count;
            // done counts the rows walked, skipped ones included, so the bar can jump ahead: with
            // members 1 to 4 already here, the first call for member 5 reports 5.
            if (progress)
                progress(done, int(oldMembers.size()), QStringLiteral("Importing Member No. %1").arg(memberNo));
        }
        litres.apply(db);
        t.commit();
        if (!skipped.isEmpty())
            r.messages
                << QStringLiteral("Members already present were not imported again: %1.").arg(numberList(skipped));
        if (!outOfRange.isEmpty())
            r.messages << QStringLiteral("Members numbered below 1 or above %1 were not imported: %2.")
                              .arg(members::kLargestMemberNo)
                              .arg(numberList(outOfRange));
        r.counter = QString::fromLatin1(kMembersImported);
        r.ok = true;
    } catch (const DbError& e) {
        return failure("The member import", e);
    }
    return r;
}

// The two halves do not depend on each other: a missing settings row or port row adds its message
// and the other is still copied. With neither there, the result is ok with two messages.
ToolResult copySettingsAndPort(const CompanyYear& cy, const QString& oldDatabase)
{
    OtherDatabase old;
    const QList<TableNeed> needs = {{QStringLiteral("AutoSettings"), oldSettingColumns()},
                                    {QStringLiteral("PortTable"), CompanySettings::migratedPortColumns()}};
    if (const QString problem = old.open(oldDatabase, true, needs, kOld); !problem.isEmpty())
        return refusal(problem);
    Database& db = cy.db();
    ToolResult r;
    try {
        // The column list also sets the order of the values below, so both uses have to come from
        // migratedPortColumns.
        const auto port = old.db().record(QStringLiteral("SELECT ") +
                                          CompanySettings::migratedPortColumns().join(QStringLiteral(", ")) +
                                          QStringLiteral(" FROM PortTable ORDER BY rowid LIMIT 1"));
        Transaction t(db);
        if (!copySettings(old.db(), db, cy.companyId))
            r.messages << kNoOldSettings;
        if (port) {
            // Values are passed on as read, with no change of type or of NULL, unlike those of the
            // settings row. No company number goes with them.
            QVariantList values;
            for (int i = 0; i < CompanySettings::migratedPortColumns().size(); ++i)
                values << port->value(i);
            CompanySettings::copyMigratedPort(db, values);
        } else {
            r.messages << kNoOldPort;
        }
        t.commit();
        r.ok = true;
    } catch (const DbError& e) {
        return failure("The settings and port copy", e);
    }
    return r;
}

// Works through the company's members by number and makes all five accounts for each one, or none:
// a single posting on any of the five keeps the whole set.
ToolResult recreateMemberAccounts(const CompanyYear& cy, const std::function<void()>& starting,
                                  const Progress& progress)
{
    Database& db = cy.db();
    ToolResult r;
    try {
        const QList<QSqlRecord> list = db.records(
            QStringLiteral("SELECT MemberNo, MemberName, AccThevNo, AccDudhPurchaseNo, AccAdvanceNo, AccKhadyaSaleNo, "
                           "AccDudhSaleNo FROM MembersMaster WHERE CompanyId = ? ORDER BY MemberNo"),
            {cy.companyId});
        // Refused before starting is called and before the transaction opens.
        if (list.isEmpty())
            return refusal(QString::fromLatin1(kNoMembers));
        if (starting)
            starting();
        const QList<const MemberAccountKind*> kinds = migrationKinds();
        QList<qint64> skipped;
        Transaction t(db);
        int done = 0;
        for (const QSqlRecord& m : list) {
            ++done;
            const qint64 memberNo = m.value(0).toLongLong();
            // Holds the five present codes, columns 2 to 6 of the query. A code that is NULL, 0 or
            // negative becomes -1, so that a journal row with 0 in an account column is not taken
            // for a posting of this member: 101, 0, NULL, 104, 105 is searched as 101, -1, -1,
            // 104, 105. The list is bound twice, once for the debit side and once for the credit
            // side.
            QVariantList codes;
            for (int i = 2; i < 7; ++i)
                codes << (m.value(i).toLongLong() > 0 ? m.value(i).toLongLong() : -1);
            // Accounts with postings keep their member: new accounts would leave those postings behind.
            const bool posted =
                db.scalar(QStringLiteral("SELECT EXISTS (SELECT 1 FROM OtherPaymentReceipt WHERE OPR_DR_Code IN (?, ?, "
                                         "?, ?, ?)) OR EXISTS (SELECT 1 FROM OtherPaymentReceipt WHERE OPR_CR_Code IN "
                                         "(?, ?, ?, ?, ?))"),
                          codes + codes)
                    .toBool();
            if (posted) {
                skipped << memberNo;
                continue;
            }
            // Trimmed so that the suffix follows the name directly, without blanks left over at
            // its end.
            const QString name = m.value(1).toString().trimmed();
            // importMembers puts the codes into a row it is still building. Here the row exists
            // already, so the member number and the kind go along with each call.
            for (const MemberAccountKind* k : kinds)
                members::CreateMemberAccounts(db, cy.companyId, name + QString::fromUtf16(k->suffix),
                                              QString::fromUtf16(k->kind), memberNo);
            ++r.count;
            if (progress)
                progress(done, int(list.size()), QStringLiteral("Importing Member No. %1").arg(memberNo));
        }
        t.commit();
        if (!skipped.isEmpty())
            r.messages
                << QStringLiteral("The accounts of members with postings were kept: %1.").arg(numberList(skipped));
        // The list cannot be empty here, as that case was refused above, so last() has a row. When
        // every member was skipped, the count is 0 and the line stays empty.
        r.counter = r.count > 0 ? QStringLiteral("Importing Member No. %1").arg(list.last().value(0).toLongLong())
                                : QString();
        r.ok = true;
    } catch (const DbError& e) {
        return failure("The account re-creation", e);
    }
    return r;
}

} // namespace kovrel::tools::migration
