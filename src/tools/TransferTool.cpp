/*
 * Sends members and rate charts to a station's transfer file, takes its pourings in, and repairs
 * columns in the working database that follow from the member list. The transfers first open the
 * other file through OtherDatabase, naming the tables and columns they need, and turn a problem
 * text into a refusal. Writes sit inside a Transaction, and a DbError caught at the end of the
 * function becomes a refusal through failure, which drops the counts and messages gathered so far.
 * Finding nothing to transfer is not an error: the result is ok and carries a message.
 */
#include "tools/TransferTool.h"

#include "accounts/MemberAccounts.h"
#include "billing/MemberCity.h"
#include "collection/Admission.h"
#include "collection/MemberLitres.h"
#include "collection/MemberCopies.h"
#include "collection/PouringImports.h"
#include "collection/PouringStore.h"
#include "core/DateText.h"
#include "core/Numbers.h"
#include "members/MemberRows.h"
#include "tools/OtherDatabase.h"
#include "members/StationCopy.h"
#include "rates/StationCharts.h"

namespace kovrel::tools::transfer {

namespace {

const QString kTransfer = QStringLiteral("The transfer file");

// The promise that nothing was changed holds only while the caller's writes sit in a transaction
// not yet committed when the error arrives, so new writes belong before the commit. what opens the
// sentence, as in "The member export could not be done".
ToolResult failure(const char* what, const DbError& e)
{
    return refusal(QStringLiteral("%1 could not be done; nothing was changed (%2).")
                       .arg(QString::fromLatin1(what), QString::fromUtf8(e.what())));
}

const QStringList kChartColumns = {"FromDate", "ToDate", "RateGrp", "Fat", "Snf", "Rate"};

} // namespace

// A company without centres gives an empty list. No DbError is caught here, unlike in the
// transfers and repairs below, so one would go on to the caller.
QStringList centres(const CompanyYear& cy)
{
    QStringList names;
    QSqlQuery q = cy.db().exec(QStringLiteral("SELECT CityName FROM CityMaster WHERE CompanyId = ? ORDER BY CityName"),
                               {cy.companyId});
    while (q.next())
        names << q.value(0).toString();
    return names;
}

ToolResult exportMembers(const CompanyYear& cy, const QString& transferFile, const QString& centre)
{
    OtherDatabase transfer;
    if (const QString problem = transfer.open(
            transferFile, false, {{QStringLiteral("MembersMaster"), members::stationcopy::memberColumns()}}, kTransfer);
        !problem.isEmpty())
        return refusal(problem);
    ToolResult r;
    try {
        // The select list is the joined column list, so field i of a record is column i of that
        // list and a row can be filled by position.
        const QList<QSqlRecord> members = cy.db().records(
            QStringLiteral("SELECT ") + members::stationcopy::memberColumns().join(QStringLiteral(", ")) +
                QStringLiteral(" FROM MembersMaster WHERE trim(City) = ? AND CompanyId = ? ORDER BY MemberNo"),
            {centre.trimmed(), cy.companyId});
        // Returning before the replace call leaves the transfer file's members of this centre
        // untouched when the company has none there.
        if (members.isEmpty()) {
            r.messages << QString::fromLatin1(kNoMembersToExport);
            r.ok = true;
            return r;
        }
        QList<QVariantList> rows;
        for (const QSqlRecord& m : members) {
            QVariantList row;
            for (int i = 0; i < m.count(); ++i)
                row << m.value(i);
            // The first value is set from cy, so the column list has to keep the company's column
            // in first place.
            row[0] = cy.companyId;
            rows << row;
        }
        members::stationcopy::replaceCentreMembers(transfer.db(), centre, rows);
        r.count = int(rows.size());
        r.messages << QString::fromLatin1(kMembersExported);
        r.ok = true;
    } catch (const DbError& e) {
        return failure("The member export", e);
    }
    return r;
}

// Surrounding spaces are ignored here, and importCollections trims the text the same way before
// parsing, so the text judged is the text parsed.
bool importDateAccepted(const QString& dateText)
{
    return dates::isValidDateText(dateText.trimmed());
}

// Goes over the same rows three times: check all of them, clear the earlier imports, then insert.
// The check pass writes nothing, so each refusal can simply return and leave the transaction
// uncommitted. The clearing pass has to finish before the first insert, or a second equal pouring
// in the file could remove the one just inserted.
ToolResult importCollections(const CompanyYear& cy, const QString& transferFile, const QString& dateText,
                             const QString& shift, const Progress& progress)
{
    if (!importDateAccepted(dateText))
        return refusal(QStringLiteral("Enter the date as dd/mm/yyyy."));
    const QDate date = dates::parseDateText(dateText.trimmed());
    OtherDatabase transfer;
    const QList<TableNeed> needs = {{QStringLiteral("MilkCollections"),
                                     {"CollectionDate", "CollectionTime", "MemberNo", "MemberName", "Animal", "Liters",
                                      "Fat", "CLR", "SNF", "Rate", "Amount", "City"}}};
    if (const QString problem = transfer.open(transferFile, true, needs, kTransfer); !problem.isEmpty())
        return refusal(problem);
    Database& db = cy.db();
    ToolResult r;
    try {
        // The loops below read these fields by position: 0 member, 1 name, 2 animal, 3 litres, 4
        // fat, 5 CLR, 6 SNF, 7 rate, 8 amount, 9 city. A change to the list has to be carried into
        // all three. The rowid order settles which pouring gets which number.
        const QList<QSqlRecord> rows = transfer.db().records(
            QStringLiteral("SELECT MemberNo, MemberName, Animal, Liters, Fat, CLR, SNF, Rate, Amount, City FROM "
                           "MilkCollections WHERE CollectionDate = ? AND CollectionTime = ? ORDER BY rowid"),
            {date, shift});
        // Nothing found ends the import before any deletion, so an earlier import of the same
        // shift stays in place.
        if (rows.isEmpty()) {
            r.messages << QString::fromLatin1(kNoCollection);
            r.ok = true;
            return r;
        }
        // Every pouring is checked before anything is written, in the import's own transaction.
        Transaction t(db);
        collection::PouringStore store(db, cy.companyId);
        collection::PouringAdmission admission(db, cy.companyId, collection::PouringPath::Transfer);
        if (!admission.inYear(date))
            return refusal(QStringLiteral("The date %1 lies outside the open year; nothing was imported.")
                               .arg(dates::dateText(date)));
        // Offending members are collected instead of refusing at the first one, so a message can
        // name all members of its kind. Only the first list that is not empty is reported: with
        // both strangers and billed members in the file, the strangers are named, and the billed
        // ones come up on the next try.
        QList<qint64> strangers, dry, paid, odd;
        // Keeps each number once, in order of first appearance, so a member with two bad pourings
        // is named once.
        auto note = [](QList<qint64>& list, qint64 memberNo) {
            if (!list.contains(memberNo))
                list << memberNo;
        };
        for (const QSqlRecord& p : rows) {
            const qint64 memberNo = p.value(0).toLongLong();
            const double litres = p.value(3).toDouble();
            switch (admission.check(memberNo, date, litres, p.value(4).toDouble(), p.value(7).toDouble(),
                                    p.value(8).toDouble())) {
            case collection::Refusal::None:
                // An admitted pouring must still have more than zero litres here. With 0 litres
                // the member joins the same list as one with negative litres, and the negated test
                // also catches a value that is not a number.
                if (!(litres > 0))
                    note(dry, memberNo);
                break;
            case collection::Refusal::NotAMember:
                note(strangers, memberNo);
                break;
            case collection::Refusal::NegativeLitres:
                note(dry, memberNo);
                break;
            case collection::Refusal::Billed:
                note(paid, memberNo);
                break;
            // A refusal without a case of its own is reported as a fat or rate out of bounds, so a
            // new Refusal value needs its own case to get its own wording.
            default:
                note(odd, memberNo);
                break;
            }
        }
        if (!strangers.isEmpty())
            return refusal(QStringLiteral("Members %1 of the transfer file are not members of this company; nothing "
                                          "was imported.")
                               .arg(numberList(strangers)));
        if (!dry.isEmpty())
            return refusal(QStringLiteral("Pourings of members %1 in the transfer file have no litres; nothing was "
                                          "imported.")
                               .arg(numberList(dry)));
        if (!paid.isEmpty())
            return refusal(QStringLiteral("Milk bills of members %1 cover this date; nothing was imported.")
                               .arg(numberList(paid)));
        if (!odd.isEmpty())
            return refusal(QStringLiteral("Pourings of members %1 in the transfer file have a fat or rate no pouring "
                                          "may have; nothing was imported.")
                               .arg(numberList(odd)));

        const bool numbered = !shift.isEmpty();
        // Read once and then counted up in the insert loop: if the store answers 13, the first
        // pouring takes 13 and the next ones 14 and 15. It is read before the earlier imports are
        // deleted, so it is worked out with those rows still in place.
        int number = numbered ? store.nextSavedNumber(date, shift) : 0;
        // The earlier import of every pouring goes first, so two pourings of one animal in the shift both stay. A
        // pouring saved at the counter is never replaced: it stays beside the station's and is named.
        QStringList kept;
        for (const QSqlRecord& p : rows) {
            const qint64 memberNo = p.value(0).toLongLong();
            for (const int no : collection::counterMatches(db, cy.companyId, date, shift, memberNo,
                                                           p.value(2).toString(), p.value(3).toDouble())) {
                // Gives texts such as "12 (member 7)". Two equal pourings in the file match the
                // same counter pouring, and the contains test keeps it from being named twice.
                const QString which = QStringLiteral("%1 (member %2)").arg(no).arg(memberNo);
                if (!kept.contains(which))
                    kept << which;
            }
            collection::deleteImportedMatch(db, cy.companyId, date, shift, memberNo, p.value(2).toString(),
                                            p.value(3).toDouble());
        }
        int done = 0;
        // Gathers the members touched by the import. recompute gets just a member number; apply
        // gets the database and runs after the last insert but before the commit, so its work
        // belongs to the same transaction as the pourings.
        collection::MemberLitres litres(cy.companyId);
        for (const QSqlRecord& p : rows) {
            collection::Pouring in;
            in.companyId = cy.companyId;
            in.date = date;
            in.shift = shift;
            in.number = number;
            in.memberNo = p.value(0).toLongLong();
            in.memberName = p.value(1).toString();
            in.animal = p.value(2).toString();
            in.liters = p.value(3).toDouble();
            in.fat = p.value(4).toDouble();
            in.clr = p.value(5).toDouble();
            in.snf = p.value(6).toDouble();
            in.rate = p.value(7).toDouble();
            in.amount = p.value(8).toDouble();
            in.city = p.value(9).toString();
            // These three values are the same for each imported pouring and are not read from the
            // transfer file.
            in.tranId = 0;
            in.time = QStringLiteral("NA");
            in.entryMode = QStringLiteral("Mannual");
            collection::insertImportedPouring(db, in);
            // The earlier imports it replaced were the same members'.
            litres.recompute(in.memberNo);
            ++number;
            ++done;
            // progress may be left out by the caller, so it is tested before each call.
            if (progress)
                progress(done, int(rows.size()), {});
        }
        litres.apply(db);
        t.commit();
        r.count = done;
        r.messages << QString::fromLatin1(kCollectionImported);
        if (!kept.isEmpty())
            r.messages << QStringLiteral("Pourings saved at the counter with the same member, animal and litres were "
                                         "kept beside the imported ones: No. %1.")
                              .arg(kept.join(QStringLiteral(", ")));
        r.ok = true;
    } catch (const DbError& e) {
        return failure("The collection import", e);
    }
    return r;
}

ToolResult exportRateCharts(const CompanyYear& cy, const QString& transferFile, const QString& group,
                            const Progress& progress)
{
    // One entry per chart: the table to replace, the query on the working database, and the three
    // texts shown. The query takes the group twice, for the rows themselves and for the newest
    // FromDate. If a group has charts from 1 April and 1 June, just the June rows are read.
    struct Chart {
        const char* table;
        const char* working;
        const char* progress;
        const char* notFound;
        const char* done;
    };
    static const Chart charts[] = {
        {"FatSnfRateEnglishCow",
         "SELECT FromDate, ToDate, RateGrp, Fat, Snf, Rate FROM FatSnfRateEnglishCow WHERE "
         "RateGrp = ? AND FromDate = (SELECT MAX(FromDate) FROM FatSnfRateEnglishCow WHERE "
         "RateGrp = ?) ORDER BY rowid",
         "Exporting Cow Rate-chart...", "No Cow Rate chart found to export!", "Cow Rate Chart exported successfully!"},
        {"FatSnfRateEnglishBuff",
         "SELECT FromDate, ToDate, RateGrp, Fat, Snf, Rate FROM FatSnfRateEnglishBuff WHERE "
         "RateGrp = ? AND FromDate = (SELECT MAX(FromDate) FROM FatSnfRateEnglishBuff WHERE "
         "RateGrp = ?) ORDER BY rowid",
         "Exporting Buff Rate-chart...", "No Buff Rate chart found to export!",
         "Buff Rate Chart exported successfully!"},
    };
    OtherDatabase transfer;
    const QList<TableNeed> needs = {{QStringLiteral("FatSnfRateEnglishCow"), kChartColumns},
                                    {QStringLiteral("FatSnfRateEnglishBuff"), kChartColumns}};
    if (const QString problem = transfer.open(transferFile, false, needs, kTransfer); !problem.isEmpty())
        return refusal(problem);
    const QString g = group.trimmed();
    ToolResult r;
    try {
        // Both charts are read before the station's are replaced, in one transaction.
        QList<QVariantList> read[2];
        // Index 0 is the cow chart and 1 the buffalo chart, in read as in charts; the counter test
        // after the commit relies on that order.
        for (int c = 0; c < 2; ++c) {
            QSqlQuery q = cy.db().exec(QString::fromLatin1(charts[c].working), {g, g});
            // The six values keep the order FromDate, ToDate, RateGrp, Fat, Snf, Rate, the same as
            // in kChartColumns.
            while (q.next())
                read[c] << QVariantList{q.value(0), q.value(1), q.value(2), q.value(3), q.value(4), q.value(5)};
        }
        Transaction t(transfer.db());
        for (int c = 0; c < 2; ++c) {
            if (progress)
                progress(0, int(read[c].size()), QString::fromLatin1(charts[c].progress));
            // A missing chart is reported and skipped, so the other one can still go out. If both
            // are missing, the result is still ok, with two messages.
            if (read[c].isEmpty()) {
                r.messages << QString::fromLatin1(charts[c].notFound);
                continue;
            }
            rates::stationcharts::replaceGroupChart(transfer.db(), QString::fromLatin1(charts[c].table), g, read[c]);
            r.counter = QString::number(read[c].size());
            if (progress)
                progress(int(read[c].size()), int(read[c].size()), r.counter);
            r.messages << QString::fromLatin1(charts[c].done);
        }
        t.commit();
        // counter holds the row count of the last chart written. With 500 cow rows and no buffalo
        // chart it would still say 500, so the buffalo progress line takes its place; with both
        // charts present it keeps the buffalo count.
        if (read[1].isEmpty())
            r.counter = QString::fromLatin1(charts[1].progress);
        r.ok = true;
    } catch (const DbError& e) {
        return failure("The rate chart export", e);
    }
    return r;
}

ToolResult repairPlaces(const CompanyYear& cy, const Progress& progress)
{
    Database& db = cy.db();
    ToolResult r;
    try {
        const QList<QSqlRecord> members =
            db.records(QStringLiteral("SELECT MemberNo, City FROM MembersMaster WHERE CompanyId = ? ORDER BY MemberNo"),
                       {cy.companyId});
        Transaction t(db);
        int done = 0;
        for (const QSqlRecord& m : members) {
            // A null City is not passed on as null: the pourings and bills get a QString that is
            // not null, so both copies receive a text value.
            const QString city = m.value(1).isNull() ? QString("") : m.value(1).toString();
            collection::copyMemberCity(db, cy.companyId, m.value(0).toLongLong(), city);
            billing::copyMemberCityToBills(db, cy.companyId, m.value(0).toLongLong(), city);
            ++done;
            // Reports at each 64th member and at the last one, so 150 members give calls at 64,
            // 128 and 150. Without members there is no call.
            if (progress && (done % 64 == 0 || done == members.size()))
                progress(done, int(members.size()), {});
        }
        t.commit();
        r.count = done;
        r.ok = true;
    } catch (const DbError& e) {
        return failure("The place repair", e);
    }
    return r;
}

// Text that is not a number is overwritten with "0" and then refused: "abc" leaves "0" and gives
// false, while "5" stays and gives true. A number of zero or less stays as typed but is refused
// too. addText is read at once, so it must not be null.
bool salesRepairAccepted(QString* addText)
{
    if (!numbers::isNumeric(addText->trimmed()))
        *addText = QStringLiteral("0");
    return numbers::val(*addText) > 0;
}

ToolResult repairSalesAccounts(const CompanyYear& cy, const Progress& progress)
{
    Database& db = cy.db();
    const MemberAccountKind* sale = findMemberAccountKind(QStringLiteral("DudhSale"));
    ToolResult r;
    try {
        const QList<QSqlRecord> members = db.records(
            QStringLiteral("SELECT MemberNo FROM MembersMaster WHERE CompanyId = ? ORDER BY MemberNo"), {cy.companyId});
        QList<qint64> without;
        Transaction t(db);
        int done = 0;
        for (const QSqlRecord& m : members) {
            const qint64 memberNo = m.value(0).toLongLong();
            // The member's newest milk-sale account, when it has any.
            const QVariant code = db.scalar(
                QStringLiteral("SELECT MAX(Ac_Code) FROM AccountMaster WHERE MemberNo = ? AND CompanyID = ? AND "
                               "Ac_Gr_Name = ?"),
                {memberNo, cy.companyId, QString::fromUtf16(sale->group)});
            // MAX over no matching rows yields a null value, not an empty result, so null here
            // means the member has no such account. Its column is then left alone instead of being
            // cleared.
            if (code.isNull())
                without << memberNo;
            else
                members::setMilkSaleAccount(db, cy.companyId, memberNo, code.toLongLong());
            ++done;
            if (progress && (done % 64 == 0 || done == members.size()))
                progress(done, int(members.size()), {});
        }
        t.commit();
        if (!without.isEmpty())
            r.messages << QStringLiteral("Members without a milk sale account were left as they were: %1.")
                              .arg(numberList(without));
        // done counts all members looked at, so those left alone are taken off: 10 members with 3
        // lacking an account give 7.
        r.count = done - int(without.size());
        r.ok = true;
    } catch (const DbError& e) {
        return failure("The sales account repair", e);
    }
    return r;
}

} // namespace kovrel::tools::transfer
