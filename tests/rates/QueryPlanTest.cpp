#include "RatesFixture.h"

#include "collection/Repricing.h"
#include "rates/ApplyChart.h"
#include "rates/OverRates.h"
#include "rates/PurchaseCharts.h"
#include "support/QueryPlan.h"

namespace {

using namespace kovrel;
using namespace kovrel::rates;
using kovrel::test::RatesTest;

// The chart lookups run for every pouring and the re-pricing reads a centre's quarter: each must find its rows
// through an index, not by reading the charts or the pourings whole.
TEST_F(RatesTest, HotStatementsUseIndexes)
{
    const QDate d(2026, 6, 1);
    WriteChartCell(db(), kCowChart, d, gaava, 3.5, 8.5, 30);
    pour(d, morning, 1, kCow, gaava, 5, 3.5, 8.5);
    const QList<test::HotPath> paths = {
        {"pouring rate", [&] { GetFatSnfRate(db(), kCow, gaava, d, 3.5, 8.5); }},
        {"chart cell writes", [&] { WriteChartCell(db(), kCowChart, d, gaava, 3.5, 8.5, 31); }},
        {"chart version",
         [&] {
             ChartVersionExists(db(), kCowChart, d, gaava);
             NextChartDate(db(), kCowChart, gaava, d);
             ListChartDates(db(), kCowChart, gaava);
             FindChartRate(db(), kCowChart, gaava, d, 3.5, 8.5);
         }},
        {"applying a chart", [&] { collection::applyRateChart(db(), 1, kCow, gaava, d); }},
        {"member over-rate", [&] { overRateFor(db(), 12, 3.5, kCow); }},
    };
    EXPECT_EQ(test::fullScansOf(db(), paths), QStringList{});
}

// The check sees the index the paid-period check of applying a chart needs: without it, the payments are
// read by company.
TEST_F(RatesTest, ThePaymentsIndexIsMissedWhenDropped)
{
    const QDate d(2026, 6, 1);
    const test::HotPath path{"applying a chart", [&] { collection::applyRateChart(db(), 1, kCow, gaava, d); }};
    Transaction t(db());
    db().exec(QStringLiteral("DROP INDEX MilkPayments_ToDate"));
    EXPECT_NE(test::fullScansOf(db(), {path}), QStringList{});
    // The drop is undone.
}

} // namespace
