/*
 * Checks that a fat and SNF range is walked in tenths and that a generated chart holds one rate
 * for each pair. The step lists are tested alone first, then a whole buffalo chart is written to
 * the fixture's database and read back.
 */
#include "RatesFixture.h"

#include "rates/ChartGenerator.h"

namespace {

using namespace kovrel;
using namespace kovrel::rates;

const QDate june1(2026, 6, 1);

using ChartGeneratorTest = kovrel::test::RatesTest;

// The loops count whole tenths, so both ends are always written.
TEST_F(ChartGeneratorTest, RangesIncludeBothEnds)
{
    // Binary fractions make 0.1 + 0.2 slightly over 0.3 and 0.3 + 0.6 slightly under 0.9, yet
    // tenths 3 to 9 must give 7 values; a reversed range gives none.
    struct Case {
        double from, to;
        int values;
    } cases[] = {{3.0, 4.2, 13}, {7.5, 9.2, 18}, {8.0, 8.9, 10}, {3.0, 3.0, 1}, {0.1 + 0.2, 0.3 + 0.6, 7},
                 {8.2, 8.0, 0}};
    for (const Case& c : cases)
        EXPECT_EQ(tenthSteps(c.from, c.to).size(), c.values) << c.from << " " << c.to;
    EXPECT_EQ(tenthSteps(3.0, 4.2).last(), 4.2);

    Generation g;
    g.table = kBuffaloChart;
    g.date = june1;
    g.group = gaava;
    g.fatFrom = 3.0;
    g.fatTo = 4.2;
    g.snfFrom = 7.5;
    g.snfTo = 9.2;
    // Fat 3 with SNF 7.6 is one SNF step above the start, so 25.3 + 0.007 = 25.307.
    g.startRate = 25.3f;
    g.fatStep = 0.3f;
    g.snfStep = 0.007f;
    const GenerationResult r = generateChart(db(), g);
    EXPECT_EQ(r.cells, 13 * 18);
    EXPECT_EQ(count(kBuffaloChart), 13 * 18);
    // Rates are carried in single precision and stored with seven significant digits.
    EXPECT_EQ(value("SELECT Rate FROM FatSnfRateEnglishBuff WHERE Fat = 3 AND Snf = 7.6").toString(),
              QStringLiteral("25.307"));
    // Eight characters are seven digits and the decimal point.
    EXPECT_EQ(value("SELECT MAX(length(CAST(Rate AS TEXT))) <= 8 FROM FatSnfRateEnglishBuff").toInt(), 1);
}

} // namespace
