/*
 * Produces the rows of five period reports: daily sales against purchases, milk purchases, milk
 * sales, and feed purchases or sales. summaryOf and summaryReportFile turn a report code into a
 * kind and the kind into its file. Each builder works in one transaction, preparing the tables its
 * report depends on before it selects and formats the rows. The daily and milk reports read from
 * working copies that are refilled on every run, so the refill must come before the select.
 */
#include "reports/PurchaseSalesSummary.h"

#include "advances/TransactionsCopy.h"
#include "billing/ReportLists.h"
#include "collection/WorkingCopies.h"
#include "core/DateText.h"
#include "core/Numbers.h"
#include "feed/ScratchBills.h"
#include "sales/SalesCopy.h"

#include <QHash>
#include <limits>

namespace kovrel::reports {

namespace {

// The voucher types of the older advance table the daily summary adds up.
const QString kCashSale = QStringLiteral("raoK iva\u00CBI");
const QString kCreditSale = QStringLiteral("]Qaar iva\u00CBI");
const QString kCashPurchase = QStringLiteral("raoK KrodI");
const QString kCreditPurchase = QStringLiteral("]Qaar KrodI");

QString money(double v)
{
    return numbers::format(v, 2);
}

// Dates become display text here, after the queries have sorted by the stored form.
QString dateOf(const QVariant& iso)
{
    return dates::dateText(dates::fromIsoDate(iso.toString()));
}

} // namespace

// The codes are matched exactly, including case, and any other text gives no kind.
std::optional<Summary> summaryOf(const QString& reportType)
{
    if (reportType == QLatin1String("PS"))
        return Summary::PurchaseSales;
    if (reportType == QLatin1String("MP"))
        return Summary::MilkPurchase;
    if (reportType == QLatin1String("MS"))
        return Summary::MilkSale;
    if (reportType == QLatin1String("KhadyaPur"))
        return Summary::FeedPurchase;
    if (reportType == QLatin1String("KhadyaSale"))
        return Summary::FeedSale;
    return std::nullopt;
}

// The switch has no default case, so a new kind needs its own case here as well as a code in
// summaryOf; otherwise it ends in the empty name below.
QString summaryReportFile(Summary s)
{
    switch (s) {
    case Summary::PurchaseSales:
        return QStringLiteral("PurchaseSalesReport.rpt");
    case Summary::MilkPurchase:
        return QStringLiteral("MilkPurchaseReport.rpt");
    case Summary::MilkSale:
        return QStringLiteral("MilkSalesReport.rpt");
    case Summary::FeedPurchase:
        return QStringLiteral("DailyPurchaseNew.rpt");
    case Summary::FeedSale:
        return QStringLiteral("DailySalesNew.rpt");
    }
    return {};
}

// Both callbacks are optional and run while the transaction is still open, so slow work in them
// prolongs it.
QList<QVariantMap> buildPurchaseSalesSummary(Database& db, int companyId, const QDate& from, const QDate& to,
                                             const SummaryProgress& copying, const SummaryProgress& days)
{
    Transaction t(db);
    db.execute(QStringLiteral("DELETE FROM LedgersMaster"));
    // The sums below read the copy, so it has to be refilled for this company and period first.
    const int copied = advances::refillTransactionsCopy(db, companyId, from, to,
                                                        {kCashSale, kCreditSale, kCashPurchase, kCreditPurchase});
    // The copy is reported once, as already complete, and not at all when nothing was copied.
    if (copying && copied > 0)
        copying(copied, copied);
    // The days' sums in one grouped read, in place of two sums a day.
    QHash<QString, std::pair<double, double>> sums;
    // The first pair of types makes up the sales and the second the purchases, in the order of the
    // bound values. TOTAL skips the NULLs of the unmatched CASE and gives 0.0 where a day has
    // vouchers of one side alone.
    auto q =
        db.exec(QStringLiteral("SELECT TranDate, TOTAL(CASE WHEN TranType IN (?, ?) THEN Amount END), "
                               "TOTAL(CASE WHEN TranType IN (?, ?) THEN Amount END) FROM TransactionsMasterTemp WHERE "
                               "CompanyId = ? GROUP BY TranDate"),
                {kCashSale, kCreditSale, kCashPurchase, kCreditPurchase, companyId});
    // The key is the stored date text, so the lookup below finds a day only if isoDate writes it
    // in the same form.
    while (q.next())
        sums.insert(q.value(0).toString(), {q.value(1).toDouble(), q.value(2).toDouble()});
    QList<QVariantMap> rows;
    // Both ends count: from the 1st to the 3rd is daysTo 2 plus 1, so 3 days. A reversed period
    // gives 0, and the loop below does not run.
    const int total = from <= to ? int(from.daysTo(to)) + 1 : 0;
    int done = 0;
    // Walking the calendar and not the sums gives a day without vouchers its own row, with 0.00 on
    // both sides.
    for (QDate d = from; d.isValid() && d <= to; d = d.addDays(1)) {
        const auto [sales, purchases] = sums.value(dates::isoDate(d), {0.0, 0.0});
        db.execute(QStringLiteral("INSERT INTO LedgersMaster (CompanyId, TranDate, CAmount, DAmount, FromDate, ToDate) "
                                  "VALUES (?, ?, ?, ?, ?, ?)"),
                   {companyId, d, sales, purchases, from, to});
        rows.append({{QStringLiteral("date"), dates::dateText(d)},
                     {QStringLiteral("sales"), money(sales)},
                     {QStringLiteral("purchases"), money(purchases)}});
        if (days)
            days(++done, total);
    }
    db.execute(QStringLiteral("DELETE FROM LedgersMaster WHERE CompanyId = 0"));
    t.commit();
    // The stored rows of company 0 were deleted above, so the returned list is emptied to agree
    // with the table.
    if (companyId == 0)
        rows.clear();
    return rows;
}

// The select has no company or date condition, so it relies on the copy being cleared, refilled
// for this request and rid of its scratch rows beforehand.
QList<QVariantMap> buildMilkPurchaseReport(Database& db, int companyId, const QDate& from, const QDate& to)
{
    Transaction t(db);
    collection::clearPouringsCopy(db);
    // The last two arguments run from 0 to the largest qint64, so that the member range leaves out
    // no number from 0 upwards.
    collection::copyPouringsOfMembers(db, false, companyId, from, to, 0, std::numeric_limits<qint64>::max());
    billing::writeReportDates(db, companyId, from, to);
    collection::dropScratchCopyRows(db);
    QList<QVariantMap> rows;
    // The shift sorts descending to put the morning first: in byte order "sakaL" comes after
    // "saMQyaakaL", since k follows M.
    auto q =
        db.exec(QStringLiteral("SELECT CollectionDate, CollectionTime, CollectionNo, MemberNo, MemberName, Animal, "
                               "Liters, Fat, Rate, Amount FROM MilkCollectionsTemp ORDER BY CollectionDate, "
                               "CollectionTime DESC, CollectionNo"));
    while (q.next())
        rows.append({{QStringLiteral("date"), dateOf(q.value(0))},
                     {QStringLiteral("shift"), q.value(1)},
                     {QStringLiteral("no"), q.value(2)},
                     {QStringLiteral("code"), q.value(3)},
                     {QStringLiteral("name"), q.value(4)},
                     {QStringLiteral("animal"), q.value(5)},
                     {QStringLiteral("liters"), numbers::format(q.value(6).toDouble(), 2)},
                     {QStringLiteral("fat"), numbers::format(q.value(7).toDouble(), 1)},
                     {QStringLiteral("rate"), money(q.value(8).toDouble())},
                     {QStringLiteral("amount"), money(q.value(9).toDouble())}});
    t.commit();
    return rows;
}

// Follows the same pattern as the milk purchase report, with the refilled sales copy as its
// source. The select again has no conditions of its own, so the refill alone settles which company
// and period appear.
QList<QVariantMap> buildMilkSaleReport(Database& db, int companyId, const QDate& from, const QDate& to)
{
    Transaction t(db);
    sales::refillSalesCopy(db, companyId, from, to);
    billing::writeReportDates(db, companyId, from, to);
    QList<QVariantMap> rows;
    auto q =
        db.exec(QStringLiteral("SELECT SalesDate, SalesTime, SalesNo, CustomerNo, CustomerName, Animal, Liters, Fat, "
                               "Rate, Amount FROM MilkSalesTemp ORDER BY SalesDate, SalesTime DESC, SalesNo"));
    while (q.next())
        rows.append({{QStringLiteral("date"), dateOf(q.value(0))},
                     {QStringLiteral("shift"), q.value(1)},
                     {QStringLiteral("no"), q.value(2)},
                     {QStringLiteral("code"), q.value(3)},
                     {QStringLiteral("name"), q.value(4)},
                     {QStringLiteral("animal"), q.value(5)},
                     {QStringLiteral("liters"), numbers::format(q.value(6).toDouble(), 2)},
                     {QStringLiteral("fat"), numbers::format(q.value(7).toDouble(), 1)},
                     {QStringLiteral("rate"), money(q.value(8).toDouble())},
                     {QStringLiteral("amount"), money(q.value(9).toDouble())}});
    t.commit();
    return rows;
}

// Purchases come from InwardMaster and sales from OutwardMaster. Both tables use the same Out_
// column names, so one loop formats either result.
QList<QVariantMap> buildFeedReport(Database& db, int companyId, const QDate& from, const QDate& to, bool purchases)
{
    Transaction t(db);
    billing::writeReportDates(db, companyId, from, to);
    // This comes before the select, so that bills it removes don't appear in the list.
    feed::dropScratchBills(db, purchases);
    // The bills of the period by their date, bound, whatever their company, as the report selected them.
    auto q = db.exec(purchases
                         ? QStringLiteral("SELECT Out_Sales_Date, Out_Bill_No, Out_Party_Name, Out_Total_Amt FROM "
                                          "InwardMaster WHERE Out_Sales_Date >= ? AND Out_Sales_Date <= ? ORDER BY "
                                          "Out_Sales_Date, Out_Bill_No")
                         : QStringLiteral("SELECT Out_Sales_Date, Out_Bill_No, Out_Party_Name, Out_Total_Amt FROM "
                                          "OutwardMaster WHERE Out_Sales_Date >= ? AND Out_Sales_Date <= ? ORDER BY "
                                          "Out_Sales_Date, Out_Bill_No"),
                     {from, to});
    QList<QVariantMap> rows;
    while (q.next())
        rows.append({{QStringLiteral("date"), dateOf(q.value(0))},
                     {QStringLiteral("no"), q.value(1)},
                     {QStringLiteral("name"), q.value(2)},
                     {QStringLiteral("amount"), money(q.value(3).toDouble())}});
    // The commit waits until the rows have been read, so the cleanup, the period and the listing
    // belong to one transaction.
    t.commit();
    return rows;
}

} // namespace kovrel::reports
