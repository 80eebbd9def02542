/*
 * Prepares the data of the collection report, the day's vouchers and the advance statement. The
 * collection report takes two calls in order: fillCollectionReport copies the wanted pourings into
 * MilkCollectionsTemp and picks the report file, then collectionReportData reads that table alone,
 * so it shows whatever the last fill left. The other two read their tables directly, after
 * removing scratch rows that their queries would otherwise include. Values go out as formatted
 * text, while sums are taken from the unformatted numbers.
 */
#include "reports/CollectionReport.h"

#include "accounts/Journal.h"
#include "advances/ScratchRows.h"
#include "collection/WorkingCopies.h"
#include "collection/Words.h"
#include "core/DateText.h"
#include "core/Numbers.h"
#include "reports/Words.h"

#include <QSqlRecord>

namespace kovrel::reports {

namespace n = numbers;

namespace {

// Sets the heading parameters shared by the reports here; the rows and totals are added by the
// caller.
ReportData base(const QString& title, const QDate& date, const QString& societyName)
{
    ReportData data;
    data.setParameter(ReportData::SocietyName, societyName);
    data.setParameter(ReportData::Title, title);
    data.setParameter(ReportData::Period, dates::dateText(date));
    return data;
}

QString money(double v)
{
    return n::format(v, 2);
}

// Litres print with two decimals like money, while fat and SNF are formatted with one where they
// are used.
QString litres(double v)
{
    return n::format(v, 2);
}

} // namespace

QString fillCollectionReport(Database& db, int companyId, const CollectionReportRequest& request)
{
    if (companyId == 0)
        return {};
    const QString trimmed = request.animal.trimmed();
    // An animal that is neither empty, both, cow nor buffalo leaves both flags false. Nothing is
    // then copied, and the report comes out with an empty table rather than with every animal.
    const bool anyAnimal = trimmed.isEmpty() || trimmed == collection::BothAnimals;
    const bool oneAnimal = trimmed == collection::Cow || trimmed == collection::Buffalo;
    const bool anyShift = request.shift == ShiftChoice::Both;
    // For Both this falls through to Evening, but the value is then unused because anyShift passes
    // no shift to the copy.
    const QString shift = request.shift == ShiftChoice::Morning ? collection::Morning : collection::Evening;

    Transaction t(db);
    // Must come before the copy, and runs even when no animal matches, so pourings of an earlier
    // request cannot reach this report.
    collection::clearPouringsCopy(db);
    if (anyAnimal || oneAnimal)
        collection::copyPouringsOfDay(db, request.date, anyShift ? std::nullopt : std::optional<QString>(shift),
                                      anyAnimal ? std::nullopt : std::optional<QString>(request.animal));
    QString report = CollectionReportFile;
    // previousEdition is tested first and wins over routeWise, and summary counts only within a
    // route-wise request. With previousEdition and routeWise both set, the older file is returned
    // and no route is touched.
    if (request.previousEdition) {
        report = OlderCollectionReportFile;
    } else if (request.routeWise) {
        if (!db.scalar(QStringLiteral("SELECT EXISTS (SELECT 1 FROM MembersMaster)")).toBool())
            return {};
        // Pourings of unknown members keep what they hold.
        collection::markCopyRoutes(db, NoRoute);
        if (request.summary)
            report = CollectionSummaryFile;
    } else {
        // With the routes emptied, collectionReportData gathers all the pourings into one group
        // with an empty name.
        collection::clearCopyRoutes(db);
    }
    collection::dropScratchCopyRows(db);
    t.commit();
    return report;
}

// Builds two row sets from the copy: "shifts", always two rows summed in SQL, and "routes", nested
// lists gathered in one ordered pass.
ReportData collectionReportData(Database& db, const QString& title, const QDate& date, const QString& societyName)
{
    ReportData data = base(title, date, societyName);
    // The shift by animal table.
    QList<QVariantMap> table;
    // Holds cow litres, cow amount, other litres and other amount, in the column order of the
    // query below; v uses the same order.
    double all[4] = {0, 0, 0, 0};
    for (const QString& shift : {collection::Morning, collection::Evening}) {
        // TOTAL gives 0 rather than NULL when no row matches, so a shift without pourings still
        // yields a row of zeros. Whatever is not the cow word counts as buffalo.
        const auto r = db.values(
            QStringLiteral("SELECT TOTAL(CASE WHEN Animal = ? THEN Liters END), TOTAL(CASE WHEN Animal = ? THEN Amount "
                           "END), TOTAL(CASE WHEN Animal <> ? THEN Liters END), TOTAL(CASE WHEN Animal <> ? THEN "
                           "Amount END) FROM MilkCollectionsTemp WHERE CollectionTime = ?"),
            {collection::Cow, collection::Cow, collection::Cow, collection::Cow, shift});
        double v[4];
        for (int i = 0; i < 4; ++i) {
            v[i] = r ? r->at(i).toDouble() : 0;
            all[i] += v[i];
        }
        table.append({{QStringLiteral("shift"), shift},
                      {QStringLiteral("cowLiters"), litres(v[0])},
                      {QStringLiteral("cowAmount"), money(v[1])},
                      {QStringLiteral("buffLiters"), litres(v[2])},
                      {QStringLiteral("buffAmount"), money(v[3])},
                      {QStringLiteral("liters"), litres(v[0] + v[2])},
                      {QStringLiteral("amount"), money(v[1] + v[3])}});
    }
    data.setRows(QStringLiteral("shifts"), table);
    // These come from the raw sums in all, not from the formatted shift rows, so no rounding error
    // is carried over from the texts.
    data.setTotal(QStringLiteral("cowLiters"), litres(all[0]));
    data.setTotal(QStringLiteral("cowAmount"), money(all[1]));
    data.setTotal(QStringLiteral("buffLiters"), litres(all[2]));
    data.setTotal(QStringLiteral("buffAmount"), money(all[3]));
    data.setTotal(QStringLiteral("liters"), litres(all[0] + all[2]));
    data.setTotal(QStringLiteral("amount"), money(all[1] + all[3]));

    // The pourings by route, each route with its totals.
    QList<QVariantMap> routes;
    QVariantList pourings;
    QString route;
    double routeLiters = 0;
    double routeAmount = 0;
    double routeFatLiters = 0;
    // Ends the current group and resets the sums for the next. It captures by reference, so it has
    // to run before route takes the new name; with no pourings gathered, as at the first row, it
    // does nothing.
    auto closeRoute = [&] {
        if (pourings.isEmpty())
            return;
        routes.append({{QStringLiteral("route"), route},
                       {QStringLiteral("pourings"), pourings},
                       {QStringLiteral("count"), QString::number(pourings.size())},
                       {QStringLiteral("liters"), litres(routeLiters)},
                       {QStringLiteral("fat"), n::format(routeLiters > 0 ? routeFatLiters / routeLiters : 0, 1)},
                       {QStringLiteral("amount"), money(routeAmount)}});
        pourings.clear();
        routeLiters = routeAmount = routeFatLiters = 0;
    };
    // A group ends when the route changes, so the rows of a route must be adjacent. The COALESCE
    // is repeated in ORDER BY so that NULL and empty routes sort together as one group.
    for (const QSqlRecord& r : db.records(QStringLiteral(
             "SELECT COALESCE(ActualCollectionTime, ''), CollectionTime, CollectionNo, MemberNo, MemberName, Animal, "
             "Liters, Fat, SNF, Rate, Amount FROM MilkCollectionsTemp ORDER BY COALESCE(ActualCollectionTime, ''), "
             "CollectionTime DESC, CollectionNo"))) {
        if (r.value(0).toString() != route || pourings.isEmpty()) {
            closeRoute();
            route = r.value(0).toString();
        }
        const double l = r.value(6).toDouble();
        routeLiters += l;
        // Weights the fat by litres for the route's average: 10 litres at 4.0 and 30 at 6.0 give
        // 220 / 40 = 5.5, where a plain mean would give 5.0.
        routeFatLiters += l * r.value(7).toDouble();
        routeAmount += r.value(10).toDouble();
        pourings.append(QVariantMap{{QStringLiteral("shift"), r.value(1).toString()},
                                    {QStringLiteral("collectionNo"), r.value(2).toString()},
                                    {QStringLiteral("memberNo"), r.value(3).toString()},
                                    {QStringLiteral("memberName"), r.value(4).toString()},
                                    {QStringLiteral("animal"), r.value(5).toString()},
                                    {QStringLiteral("liters"), litres(l)},
                                    {QStringLiteral("fat"), n::format(r.value(7).toDouble(), 1)},
                                    {QStringLiteral("snf"), n::format(r.value(8).toDouble(), 1)},
                                    {QStringLiteral("rate"), money(r.value(9).toDouble())},
                                    {QStringLiteral("amount"), money(r.value(10).toDouble())}});
    }
    // The last route has no following row to close it.
    closeRoute();
    data.setRows(QStringLiteral("routes"), routes);
    return data;
}

ReportData dailyReportData(Database& db, const QString& title, const QDate& date, const QString& societyName)
{
    // Has to precede the read, since the query below filters by date and voucher type but not by
    // company.
    Journal::deleteScratchRows(db, 0);
    ReportData data = base(title, date, societyName);
    QList<QVariantMap> rows;
    double receipts = 0;
    double payments = 0;
    // Serves both as query parameter and to tell the two kinds apart below, so it must match the
    // stored voucher type exactly.
    const QString receipt = QStringLiteral("irsaIT");
    for (const QSqlRecord& r : db.records(
             QStringLiteral("SELECT OPR_TransactionID, OPR_VoucherType, OPR_DR_Code, OPR_DR_Name, OPR_CR_Code, "
                            "OPR_CR_Name, OPR_Amount, OPR_Narration FROM OtherPaymentReceipt WHERE OPR_Date = ? AND "
                            "OPR_VoucherType IN (?, ?) ORDER BY OPR_TransactionID"),
             {date, receipt, QStringLiteral("pomaoMT")})) {
        // An amount goes into one sum and one column only: a receipt of 250 adds to receipts,
        // fills the receipt cell and leaves the payment cell empty.
        const double amount = r.value(6).toDouble();
        const bool isReceipt = r.value(1).toString() == receipt;
        (isReceipt ? receipts : payments) += amount;
        rows.append({{QStringLiteral("voucherNo"), r.value(0).toString()},
                     {QStringLiteral("type"), r.value(1).toString()},
                     {QStringLiteral("drCode"), r.value(2).toString()},
                     {QStringLiteral("drName"), r.value(3).toString()},
                     {QStringLiteral("crCode"), r.value(4).toString()},
                     {QStringLiteral("crName"), r.value(5).toString()},
                     {QStringLiteral("receipt"), isReceipt ? money(amount) : QString()},
                     {QStringLiteral("payment"), isReceipt ? QString() : money(amount)},
                     {QStringLiteral("narration"), r.value(7).toString()}});
    }
    data.setRows(ReportData::DefaultRows, rows);
    data.setTotal(QStringLiteral("receipts"), money(receipts));
    data.setTotal(QStringLiteral("payments"), money(payments));
    return data;
}

// There is no lower date bound, so the statement runs from the earliest sheet up to the date.
// Sorting by member first keeps the sheets of a member together in date order.
ReportData advanceStatementData(Database& db, const QString& title, const QDate& date, const QString& societyName)
{
    advances::dropScratchAdvances(db);
    ReportData data = base(title, date, societyName);
    QList<QVariantMap> rows;
    double total = 0;
    for (const QSqlRecord& r : db.records(
             QStringLiteral("SELECT TranDate, TranId, MemberNo, MemberName, Uchal2, Uchal3, Uchal4, TotalUchal FROM "
                            "UchalMaster WHERE TranDate <= ? ORDER BY MemberNo, TranDate, TranId"),
             {date})) {
        // Adds up the stored TotalUchal, not the three part columns, so the total agrees with the
        // last column shown.
        total += r.value(7).toDouble();
        rows.append({{QStringLiteral("date"), dates::dateText(dates::fromIsoDate(r.value(0).toString()))},
                     {QStringLiteral("tranId"), r.value(1).toString()},
                     {QStringLiteral("memberNo"), r.value(2).toString()},
                     {QStringLiteral("memberName"), r.value(3).toString()},
                     {QStringLiteral("feed"), money(r.value(4).toDouble())},
                     {QStringLiteral("advance"), money(r.value(5).toDouble())},
                     {QStringLiteral("chaffCutter"), money(r.value(6).toDouble())},
                     {QStringLiteral("total"), money(r.value(7).toDouble())}});
    }
    data.setRows(ReportData::DefaultRows, rows);
    data.setTotal(QStringLiteral("total"), money(total));
    return data;
}

} // namespace kovrel::reports
