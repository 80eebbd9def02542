/*
 * Stores, lists and reports the deduction sheets kept in UchalMaster. Saving and deleting change
 * the sheet and then run the registered feed stock step in the same transaction, so both are
 * committed together. That step is held in one shared slot and must be registered at start-up, or
 * saving and deleting throw. The list functions only build a query with its values, while the
 * statement reads its rows and adds them up itself.
 */
#include "advances/DeductionSheets.h"

#include "advances/ScratchRows.h"
#include "core/DateText.h"
#include "core/Numbers.h"
#include "platform/db/Database.h"

#include <QSqlQuery>
#include <QSqlRecord>

#include <algorithm>
#include <limits>
#include <stdexcept>

namespace kovrel::advances {

namespace {

// Holds the single step shared by registration, check and use. A local static is created at the
// first call, so registration works however early it runs.
FeedStockStep& feedStock()
{
    static FeedStockStep step;
    return step;
}

// A blank item means the sheet has no feed on it, and there is no stock to recompute.
void recomputeStock(Database& db, const QString& item)
{
    const QString name = item.trimmed();
    if (name.isEmpty())
        return;
    feedStock()(db, name);
}

// Called before a transaction is opened, so a missing step stops the work before any sheet is
// touched.
void requireFeedStock()
{
    if (!feedStock())
        throw std::logic_error("the feed stock routine is not registered");
}

// The three list queries share these columns, so their results have the same shape and order.
const QString kSheetColumns = QStringLiteral("TranDate, TranId, MemberNo, MemberName, TotalUchal");

QString money(double v)
{
    return numbers::format(v, 2);
}

} // namespace

// A later registration replaces the earlier step.
void registerFeedStock(FeedStockStep step)
{
    feedStock() = std::move(step);
}

bool feedStockRegistered()
{
    return bool(feedStock());
}

// The product is rounded to two decimals: 3 bags at 10.333 make 30.999, which becomes 31.00.
double feedAmount(double bags, double rate)
{
    return numbers::roundHalfAway(bags * rate, 2);
}

// Adds the heads but leaves out index 4, which is stored as Uchal5. Heads of 10, 20, 30, 40, 50,
// 60 and 70 give 230, not 280.
double sheetTotal(const std::array<double, kSheetHeads>& heads)
{
    double total = 0;
    for (int i = 0; i < kSheetHeads; ++i)
        if (i != 4)
            total += heads[size_t(i)];
    return total;
}

int nextSheetNo(Database& db, int companyId)
{
    // One seek at the end of the company's numbers in the (CompanyId, TranId) index.
    const qint64 largest = db.scalar(QStringLiteral("SELECT MAX(TranId) FROM UchalMaster WHERE CompanyId = ? AND "
                                                    "TranId IS NOT NULL"),
                                     {companyId})
                               .toLongLong();
    // A company without sheets has no maximum, which reads as 0 and gives 1; a largest number of
    // 41 gives 42. The clamp keeps the result positive and within int.
    return int(std::clamp<qint64>(largest + 1, 1, std::numeric_limits<int>::max()));
}

// No value means there is no such member. A member whose name is NULL still counts as found and
// returns an empty name.
std::optional<QString> memberName(Database& db, int companyId, qint64 memberNo)
{
    const auto r = db.record(QStringLiteral("SELECT MemberName FROM MembersMaster WHERE CompanyId = ? AND MemberNo = ? "
                                            "ORDER BY rowid LIMIT 1"),
                             {companyId, memberNo});
    if (!r)
        return std::nullopt;
    return r->value(0).toString();
}

// When several members of the company share the name, the lowest member number wins. The name is
// compared as passed in, without trimming.
std::optional<SheetMember> memberByName(Database& db, int companyId, const QString& name)
{
    const auto r = db.record(QStringLiteral("SELECT MemberNo, MemberName FROM MembersMaster WHERE CompanyId = ? AND "
                                            "MemberName = ? ORDER BY MemberNo LIMIT 1"),
                             {companyId, name});
    if (!r)
        return std::nullopt;
    return SheetMember{r->value(0).toLongLong(), r->value(1).toString()};
}

// The query sets no order, so a caller that needs sorted names has to sort them.
QStringList memberNames(Database& db, int companyId)
{
    QStringList names;
    QSqlQuery q = db.exec(QStringLiteral("SELECT DISTINCT MemberName FROM MembersMaster WHERE CompanyId = ? AND "
                                         "MemberName IS NOT NULL"),
                          {companyId});
    while (q.next())
        names << q.value(0).toString();
    return names;
}

// The comparison with the empty text also drops NULL names, as SQL does not treat that comparison
// as true.
QStringList feedItemNames(Database& db, int companyId)
{
    QStringList names;
    QSqlQuery q = db.exec(QStringLiteral("SELECT DISTINCT KhadyaName FROM KhadyaMaster WHERE CompanyID = ? AND "
                                         "KhadyaName <> ''"),
                          {companyId});
    while (q.next())
        names << q.value(0).toString();
    return names;
}

// Returns the name as stored rather than the text passed in, so the caller can take over the
// table's spelling.
std::optional<QString> feedItem(Database& db, int companyId, const QString& name)
{
    const auto r =
        db.record(QStringLiteral("SELECT KhadyaName FROM KhadyaMaster WHERE CompanyID = ? AND KhadyaName = ? "
                                 "LIMIT 1"),
                  {companyId, name});
    if (!r)
        return std::nullopt;
    return r->value(0).toString();
}

// Adds a new sheet; it never updates one. The sheet number, member name and total in the passed
// record are not used: the number is taken fresh, the name comes from the member table and the
// total is worked out from the heads. A refused date or member returns before anything is written.
SheetSave saveSheet(Database& db, int companyId, const DeductionSheet& s)
{
    if (!s.date.isValid())
        return {SheetOutcome::DateNotValid, 0};
    requireFeedStock();
    Transaction t(db);
    const auto name = memberName(db, companyId, s.memberNo);
    if (s.memberNo <= 0 || !name)
        return {SheetOutcome::MemberNotFound, 0};
    // The number is taken here, so two sheets saved one after the other never share one.
    const int number = nextSheetNo(db, companyId);
    const QString item = s.feedItem.trimmed();
    // The values are bound by position: 6 leading fields, 7 heads, the total and 3 feed fields
    // fill the 17 columns. Their order must match the insert statement.
    QVariantList values{companyId, s.date, number, kSheetType, s.memberNo, *name};
    for (double h : s.heads)
        values << h;
    // A missing item, bag count or rate is stored as NULL, which keeps it apart from an entered 0
    // when loadSheet reads it back.
    values << sheetTotal(s.heads) << (item.isEmpty() ? QVariant() : QVariant(item))
           << (s.bags ? QVariant(*s.bags) : QVariant()) << (s.rate ? QVariant(*s.rate) : QVariant());
    db.execute(
        QStringLiteral("INSERT INTO UchalMaster (CompanyId, TranDate, TranId, TranType, MemberNo, MemberName, "
                       "Uchal1, Uchal2, Uchal3, Uchal4, Uchal5, Uchal6, Uchal7, TotalUchal, KhadyaName, Qty, Rate) "
                       "VALUES (?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?)"),
        values);
    // The step runs after the insert, so it sees the new sheet, and before the commit, so an
    // exception from it leaves the sheet uncommitted.
    recomputeStock(db, item);
    t.commit();
    return {SheetOutcome::Saved, number};
}

bool deleteSheet(Database& db, int companyId, int sheetNo)
{
    requireFeedStock();
    Transaction t(db);
    // The feed items are collected before the delete, because afterwards no row is left to tell
    // which stocks need recomputing.
    QStringList items;
    for (const QSqlRecord& r :
         db.records(QStringLiteral("SELECT DISTINCT KhadyaName FROM UchalMaster WHERE CompanyId = ? AND TranId = ?"),
                    {companyId, sheetNo}))
        items << r.value(0).toString();
    const int deleted =
        db.execute(QStringLiteral("DELETE FROM UchalMaster WHERE CompanyId = ? AND TranId = ?"), {companyId, sheetNo});
    // No such sheet: nothing was changed, so the function leaves without a commit and no stock is
    // recomputed.
    if (deleted == 0)
        return false;
    for (const QString& item : items)
        recomputeStock(db, item);
    t.commit();
    return true;
}

// Reads one sheet back by the query's column positions: 4 to 10 are the heads, 11 the total and 12
// to 14 the feed fields. If several rows share the number, the first by rowid is taken.
std::optional<DeductionSheet> loadSheet(Database& db, int companyId, int sheetNo)
{
    const auto r = db.record(QStringLiteral("SELECT TranDate, TranId, MemberNo, MemberName, Uchal1, Uchal2, Uchal3, "
                                            "Uchal4, Uchal5, Uchal6, Uchal7, TotalUchal, KhadyaName, Qty, Rate FROM "
                                            "UchalMaster WHERE CompanyId = ? AND TranId = ? ORDER BY rowid LIMIT 1"),
                             {companyId, sheetNo});
    if (!r)
        return std::nullopt;
    DeductionSheet s;
    s.date = dates::fromIsoDate(r->value(0).toString());
    s.sheetNo = r->value(1).toInt();
    s.memberNo = r->value(2).toLongLong();
    s.memberName = r->value(3).toString();
    for (int i = 0; i < kSheetHeads; ++i)
        s.heads[size_t(i)] = r->value(4 + i).toDouble();
    // The total is taken as stored and not added up again from the heads.
    s.total = r->value(11).toDouble();
    s.feedItem = r->value(12).toString();
    // Bags and rate stay unset when the column is NULL, whereas a NULL head above simply reads as
    // 0.
    if (!r->value(13).isNull())
        s.bags = r->value(13).toDouble();
    if (!r->value(14).isNull())
        s.rate = r->value(14).toDouble();
    return s;
}

// Returns the query text with its bound value and runs nothing, so no database is needed here.
SheetList allSheets(int companyId)
{
    return {
        QStringLiteral("SELECT %1 FROM UchalMaster WHERE CompanyId = ? ORDER BY TranDate, TranId").arg(kSheetColumns),
        {companyId}};
}

SheetList sheetsOfDate(int companyId, const QDate& date)
{
    return {QStringLiteral("SELECT %1 FROM UchalMaster WHERE CompanyId = ? AND TranDate = ? ORDER BY TranDate, TranId")
                .arg(kSheetColumns),
            {companyId, date}};
}

// The same list narrowed to one member, still in date order and then by sheet number.
SheetList sheetsOfMember(int companyId, qint64 memberNo)
{
    return {QStringLiteral("SELECT %1 FROM UchalMaster WHERE CompanyId = ? AND MemberNo = ? ORDER BY TranDate, TranId")
                .arg(kSheetColumns),
            {companyId, memberNo}};
}

// Removes the rows of company number 9999 whichever company is open, so real sheets must not be
// kept under that number.
void dropScratchSheets(Database& db)
{
    db.execute(QStringLiteral("DELETE FROM UchalMaster WHERE CompanyId = 9999"));
}

// Builds the report of one member's sheets up to and including the given date. It also clears the
// scratch advances first, so calling it changes the database. A member without sheets gets an
// empty row list and a total of zero.
ReportData sheetStatement(Database& db, int companyId, qint64 memberNo, const QDate& upTo, const QString& title,
                          const QString& societyName)
{
    dropScratchAdvances(db);
    ReportData d;
    d.setParameter(ReportData::SocietyName, societyName);
    d.setParameter(ReportData::Title, title);
    d.setParameter(ReportData::Period, dates::dateText(upTo));
    QList<QVariantMap> rows;
    double total = 0;
    for (const QSqlRecord& r : db.records(
             QStringLiteral("SELECT TranDate, TranId, MemberNo, MemberName, Uchal2, Uchal3, Uchal4, TotalUchal FROM "
                            "UchalMaster WHERE CompanyId = ? AND MemberNo = ? AND TranDate <= ? ORDER BY TranDate, "
                            "TranId"),
             {companyId, memberNo, upTo})) {
        // The unrounded stored totals are added and only the sum is formatted, so it can differ
        // slightly from the printed rows: two totals of 0.004 print as 0.00 each but sum to 0.01.
        total += r.value(7).toDouble();
        // Three heads are shown beside the stored total, which can cover others as well. With 100,
        // 200 and 50 shown, a row may rightly print 400.
        rows.append({{QStringLiteral("date"), dates::dateText(dates::fromIsoDate(r.value(0).toString()))},
                     {QStringLiteral("tranId"), r.value(1).toString()},
                     {QStringLiteral("memberNo"), r.value(2).toString()},
                     {QStringLiteral("memberName"), r.value(3).toString()},
                     {QStringLiteral("feed"), money(r.value(4).toDouble())},
                     {QStringLiteral("advance"), money(r.value(5).toDouble())},
                     {QStringLiteral("chaffCutter"), money(r.value(6).toDouble())},
                     {QStringLiteral("total"), money(r.value(7).toDouble())}});
    }
    d.setRows(ReportData::DefaultRows, rows);
    d.setTotal(QStringLiteral("total"), money(total));
    return d;
}

} // namespace kovrel::advances
