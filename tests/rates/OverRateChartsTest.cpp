/*
 * Checks how over-rate charts are generated and how they are applied to stored pourings. The first
 * test feeds the running rate of one generation into the next and reads the table back. The other
 * two seed chart cells and pourings, apply the chart of 1 June 2015, and compare the rate and
 * amount of each pouring with what they were before.
 */
#include "OverRateChartsFixture.h"

#include "collection/Repricing.h"
#include "rates/OverRateCharts.h"

using namespace kovrel;
using namespace kovrel::overratecharts;

namespace {

using OverRates = test::OverRateChartsOn<test::EngineTest>;

TEST_F(OverRates, GenerationWritesBothEndsAndContinuesFromTheRunningRate)
{
    // Each fat row starts 0.5 above the start of the row before, and each SNF step adds 0.1 within
    // the row. So fat 3.1 begins at 20 + 0.5 = 20.5, not at 20.2 where the row of fat 3 ended.
    Generation g{QDate(2015, 6, 1),  QStringLiteral("Aasra"), 20, 3.0, 3.1, true, 0.5, 8.0, 8.2, 0.1,
                 QStringLiteral("0")};
    Generated out = generate(db(), kCowTable, g);
    EXPECT_EQ(cells(kCowTable),
              (QStringList{"3/8=20", "3/8.1=20.1", "3/8.2=20.2", "3.1/8=20.5", "3.1/8.1=20.6", "3.1/8.2=20.7"}));
    EXPECT_EQ(count(QStringLiteral("FatSnfRateEnglishCow")), 0);
    // The running rate is the start of the last fat row, while lastCell is the rate at that row's
    // end. Continuing from 20.7 would carry the SNF steps into the next fat.
    EXPECT_EQ(out.running, QLatin1String("20.5"));
    EXPECT_EQ(out.lastCell, QLatin1String("20.7"));
    // The next piece carries on from the running rate.
    g.fat1 = g.fat2 = 3.2;
    // A running rate of "0" starts at the given 20; any other gets the fat step first, so fat 3.2
    // starts at 20.5 + 0.5 = 21.
    g.running = out.running;
    out = generate(db(), kCowTable, g);
    EXPECT_EQ(out.running, QLatin1String("21"));
    // Small over-rates stepped through their shown text.
    g = Generation{QDate(2015, 6, 1),  QStringLiteral("Aasra"), 0.55, 4.0, 4.0, true, 0, 8.0, 8.2, 0.05,
                   QStringLiteral("0")};
    generate(db(), kBuffaloTable, g);
    EXPECT_EQ(cells(kBuffaloTable), (QStringList{"4/8=0.55", "4/8.1=0.6", "4/8.2=0.65"}));
    struct Range {
        double fat1, fat2;
        bool up;
        double snf1, snf2;
        int cells;
    };
    // Both ends count: 3.0 to 4.2 is 13 fats and 7.5 to 9.2 is 18 SNFs, 234 cells, so rounding in
    // the 0.1 steps must not lose the last one. The other two ranges write nothing.
    for (const Range& r : {Range{3.0, 4.2, true, 7.5, 9.2, 13 * 18}, Range{3.0, 3.0, false, 8, 8, 0},
                           Range{3.0, 3.5, true, 8.2, 8.0, 0}}) {
        g = Generation{QDate(2015, 7, 1),  QStringLiteral("Baner"), 20, r.fat1, r.fat2, r.up, 0.5, r.snf1, r.snf2, 0.1,
                       QStringLiteral("0")};
        EXPECT_EQ(generate(db(), kCowTable, g).cells, r.cells) << r.fat1 << "-" << r.fat2;
    }
    // g still holds the last range, which gives no cells, so it is the table name alone that is
    // refused.
    EXPECT_THROW(generate(db(), QStringLiteral("FatSnfRateEnglishCow"), g), DbError);
}

TEST_F(OverRates, ApplyRePricesFromTheDateWithTheChartOfExactlyThatDate)
{
    cell("OverRateCow", "01/06/2015", 4.5, 8.5, 31.7);
    // Were this later chart used for the pouring of 12 June, its amount would be 990 instead of
    // 317.
    cell("OverRateCow", "10/06/2015", 4.5, 8.5, 99);
    cell("OverRateCow", "01/06/2015", 4.0, 8.0, 30);
    pouring(QStringLiteral("01/06/2015"), 1, QStringLiteral("Aasra"), QStringLiteral("gaaya"), 3.333, 4.5, 8.5, 20);
    pouring(QStringLiteral("12/06/2015"), 2, QStringLiteral("Aasra"), QStringLiteral("gaaya"), 10, 4.5, 8.5, 20);
    // From here each pouring differs from no. 2 in one respect that must keep it out: a fat with
    // no cell, an empty SNF, the other animal, another centre, the day before the chart, and the
    // trailing 2.
    pouring(QStringLiteral("12/06/2015"), 3, QStringLiteral("Aasra"), QStringLiteral("gaaya"), 10, 4.6, 8.5, 20);
    pouring(QStringLiteral("12/06/2015"), 4, QStringLiteral("Aasra"), QStringLiteral("gaaya"), 10, 4.5, QVariant(), 20);
    pouring(QStringLiteral("12/06/2015"), 5, QStringLiteral("Aasra"), QStringLiteral("mhOsa"), 10, 4.5, 8.5, 20);
    pouring(QStringLiteral("12/06/2015"), 6, QStringLiteral("Baner"), QStringLiteral("gaaya"), 10, 4.5, 8.5, 20);
    pouring(QStringLiteral("31/05/2015"), 7, QStringLiteral("Aasra"), QStringLiteral("gaaya"), 10, 4.5, 8.5, 20);
    pouring(QStringLiteral("12/06/2015"), 8, QStringLiteral("Aasra"), QStringLiteral("gaaya"), 10, 4.5, 8.5, 20, 2);
    db().exec(QStringLiteral("UPDATE MilkCollections SET CowCommission = 1.5"));
    const Applied out = collection::applyOverRateChart(db(), kCowTable, company, QStringLiteral("gaaya"),
                                                       QStringLiteral("Aasra"), QDate(2015, 6, 1));
    EXPECT_TRUE(out.stoppedFor.isEmpty());
    EXPECT_EQ(out.repriced, 2);
    // 3.333 litres at 31.7 is 105.6561, kept without rounding to two decimals.
    EXPECT_EQ(rateAndAmount(1), QLatin1String("31.7/105.6561"));
    EXPECT_EQ(rateAndAmount(2), QLatin1String("31.7/317")) << "a later chart does not end the window";
    for (int kept : {3, 4, 5, 6, 7, 8})
        EXPECT_EQ(rateAndAmount(kept), QLatin1String("20/200")) << kept;
    EXPECT_EQ(count(QStringLiteral("MilkCollections"), QStringLiteral("CowCommission = 1.5")), 8);
}

TEST_F(OverRates, APouringWithSnfAndNoFatStopsTheApplyBeforeAnyChange)
{
    cell("OverRateCow", "01/06/2015", 4.5, 8.5, 31);
    pouring(QStringLiteral("01/06/2015"), 1, QStringLiteral("Aasra"), QStringLiteral("gaaya"), 10, 4.5, 8.5, 20);
    // Fat without SNF, as in no. 4 of the test above, is merely skipped; SNF without fat stops the
    // whole run.
    pouring(QStringLiteral("02/06/2015"), 2, QStringLiteral("Aasra"), QStringLiteral("gaaya"), 10, QVariant(), 8.5, 20);
    const Applied out = collection::applyOverRateChart(db(), kCowTable, company, QStringLiteral("gaaya"),
                                                       QStringLiteral("Aasra"), QDate(2015, 6, 1));
    EXPECT_TRUE(out.stoppedFor.contains(QLatin1String("no. 2 of 02/06/2015"))) << out.stoppedFor.toStdString();
    // No. 1 matches a cell and comes before the faulty pouring, so a run that wrote as it went
    // would have left 31/310 here.
    EXPECT_EQ(rateAndAmount(1), QLatin1String("20/200"));
}

} // namespace
