#include "ChartsFixture.h"

#include "collection/Repricing.h"
#include "rates/DatedCharts.h"
#include "rates/OverRateCharts.h"
#include "rates/UnionChart.h"
#include "sales/Repricing.h"
#include "support/QueryPlan.h"

using namespace kovrel;

namespace {

// The re-ratings and the fat-only lookup run over a season of pourings or per pouring: their
// statements must reach the pourings, the sales and the version tables through an index.
class RatesQueryPlan : public test::ChartsTest {};

TEST_F(RatesQueryPlan, HotPathsUseIndexes)
{
    using namespace datedcharts;
    saveFatRow(db(), QStringLiteral("Aasra"), Cow, 4.5, 30);
    saveVersion(db(), fatOnly(), QStringLiteral("Aasra"), QDate(2015, 4, 1));
    saveFatSnfRow(db(), QStringLiteral("Aasra"), Cow, 4.5, 8.5, 30);
    pouring(QStringLiteral("02/04/2015"), 1, QStringLiteral("Aasra"), Cow, 10, 4.5, 8.5, 20);
    const QDate from(2015, 4, 1);
    const QList<test::HotPath> paths{
        // The list of version dates is read whole by design: a few rows a year.
        {"fat-only rate of a pouring",
         [&] { GetFatRate(db(), from, 4.5, Cow, QStringLiteral("Aasra")); },
         {QStringLiteral("FatDates")}},
        {"re-rating from a fat-only version",
         [&] { collection::reRateFromWorkingRows(db(), fatOnly(), company, QStringLiteral("Aasra"), from); }},
        {"re-rating from a fat-and-SNF version",
         [&] { collection::reRateFromWorkingRows(db(), fatSnf(), company, QStringLiteral("Aasra"), from); }},
        {"re-rating union sales", [&] { sales::reRateUnionSales(db(), company, from); }},
        {"applying an over-rate chart",
         [&] {
             collection::applyOverRateChart(db(), overratecharts::kCowTable, company, Cow, QStringLiteral("Aasra"),
                                            from);
         }},
    };
    const QStringList scans = test::fullScansOf(db(), paths);
    EXPECT_TRUE(scans.isEmpty()) << scans.join(QLatin1Char('\n')).toStdString();
}

// The check sees the index the union sales re-rating needs: without it, its sales are read by company.
TEST_F(RatesQueryPlan, TheUnionSalesIndexIsMissedWhenDropped)
{
    const QDate from(2015, 4, 1);
    const test::HotPath path{"re-rating union sales", [&] { sales::reRateUnionSales(db(), company, from); }};
    Transaction t(db());
    db().exec(QStringLiteral("DROP INDEX MilkSales_SaleType"));
    EXPECT_FALSE(test::fullScansOf(db(), {path}).isEmpty());
    // The drop is undone.
}

} // namespace
