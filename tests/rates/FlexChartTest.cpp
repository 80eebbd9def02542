/*
 * Checks a rate chart held as a text grid: built from a base rate and two steps, cut to its
 * ranges, changed by a new step and saved. Row 0 holds the SNF headings and row 1 their steps,
 * column 0 the fats and column 1 their steps, with rates from cell 2,2 on. A built grid has two
 * fat rows more than its ranges, so cutToChart runs before the edits and the save.
 */
#include "RatesFixture.h"

#include "core/Numbers.h"
#include "rates/FlexChart.h"

namespace {

using namespace kovrel;
using namespace kovrel::rates;
using FlexChartTest = kovrel::test::RatesTest;

// Both row bounds are included. The default first column skips the fat and its step; 1 shows the
// step too.
QStringList rowTexts(const TextGrid& g, int from, int to, int col0 = 2)
{
    QStringList out;
    for (int r = from; r <= to; ++r) {
        QStringList cells;
        for (int c = col0; c < g.cols; ++c)
            cells << g.at(r, c);
        out << cells.join(QLatin1Char(' '));
    }
    return out;
}

// The build: a base rate at the lowest fat and SNF, a fat step down and an SNF step across, two decimals shown.
TEST(FlexChart, BuildsFromTheBaseAndSteps)
{
    const GridRanges r{3.0, 3.2, 8.0, 8.2};
    TextGrid g = buildRateGrid(r, 20, 0.5, 0.25);
    EXPECT_EQ(g.rows, 7);
    EXPECT_EQ(g.cols, 5);
    // Each rate is the base plus the steps down and across: fat 3.2 and SNF 8.2 give 20 + 1.00 +
    // 0.50 = 21.50.
    EXPECT_EQ(rowTexts(g, 2, 4), (QStringList{"20.00 20.25 20.50", "20.50 20.75 21.00", "21.00 21.25 21.50"}));
    EXPECT_EQ(rowTexts(g, 0, 1), (QStringList{"8.0 8.1 8.2", "0.25 0.25 0.25"}));
    EXPECT_EQ(g.at(5, 0), QStringLiteral("3.30"));
    EXPECT_EQ(g.at(6, 0), QStringLiteral("3.40"));
    EXPECT_EQ(g.at(6, 2), QString());
    EXPECT_EQ(g.at(3, 1), QStringLiteral("0.50"));
    cutToChart(g, r);
    EXPECT_EQ(g.rows, 5);

    // Rows are the fats plus 4, columns the SNFs plus 2: 3.0 to 6.0 is 31 fats, so 35. In binary
    // 9.2 - 7.5 falls just short of 1.7, so a truncated count would lose the last of 18 SNFs.
    struct Size {
        GridRanges r;
        int rows, cols;
    } sizes[] = {{{3.0, 6.0, 8.0, 9.0}, 35, 13}, {{3.5, 3.5, 8.5, 8.5}, 5, 3}, {{3.0, 6.0, 7.5, 9.2}, 35, 20}};
    for (const Size& s : sizes) {
        const TextGrid b = buildRateGrid(s.r, 20, 0.1, 0.1);
        EXPECT_EQ(b.rows, s.rows);
        EXPECT_EQ(b.cols, s.cols);
        EXPECT_FALSE(b.at(2, s.cols - 1).isEmpty()); // the first fat row has rates in every SNF column
        EXPECT_EQ(b.at(0, s.cols - 1), numbers::format(s.r.snfTo, 1));
    }
}

// A new step from a column or row on re-derives only the cells from there, the rest untouched.
TEST(FlexChart, StepEditsReDeriveFromTheirAnchor)
{
    const GridRanges r{3.0, 3.6, 8.0, 8.5};
    const TextGrid built = buildRateGrid(r, 20, 0.5, 0.1);
    TextGrid snf = built;
    cutToChart(snf, r);
    // Column 5 is SNF 8.3. Its rate builds on the untouched column before it: 20.20 + 0.30 =
    // 20.50, then 20.80.
    deriveSnfStep(snf, r, 5, 0.3);
    for (int row = 1; row < snf.rows; ++row)
        for (int c = 1; c < 5; ++c)
            EXPECT_EQ(snf.at(row, c), built.at(row, c)) << row << "," << c;
    EXPECT_EQ(rowTexts(snf, 1, 2),
              (QStringList{"0.10 0.10 0.10 0.30 0.30 0.30", "20.00 20.10 20.20 20.50 20.80 21.10"}));

    TextGrid fat = built;
    cutToChart(fat, r);
    // Row 6 is fat 3.4. Its step stays as typed, while the rows below get 1.00.
    fat.set(6, 1, QStringLiteral("1"));
    deriveFatStep(fat, r, 6, 1);
    for (int row = 1; row < 6; ++row)
        for (int c = 1; c < fat.cols; ++c)
            EXPECT_EQ(fat.at(row, c), built.at(row, c)) << row << "," << c;
    EXPECT_EQ(rowTexts(fat, 5, 8, 1),
              (QStringList{"0.50 21.50 21.60 21.70 21.80 21.90 22.00", "1 22.50 22.60 22.70 22.80 22.90 23.00",
                           "1.00 23.50 23.60 23.70 23.80 23.90 24.00", "1.00 24.50 24.60 24.70 24.80 24.90 25.00"}));
}

// Saving 31 fats by 11 SNF values writes 341 rows, the 31 of SNF 8.0 first.
TEST_F(FlexChartTest, SavesAWholeChart)
{
    const GridRanges r{3.0, 6.0, 8.0, 9.0};
    TextGrid g = buildRateGrid(r, 20, 0.1, 0.1);
    cutToChart(g, r);
    EXPECT_EQ(saveRateGrid(db(), kCowChart, QDate(2026, 6, 1), gaava, g, r), 341);
    EXPECT_EQ(count(kCowChart), 341);
    EXPECT_EQ(value("SELECT COUNT(*) FROM (SELECT Snf FROM FatSnfRateEnglishCow ORDER BY rowid LIMIT 31) WHERE Snf = 8")
                  .toInt(),
              31);
    // Cell 2,2 is fat 3.0 at SNF 8.0. Text that is no number is saved as rate 0, not refused, and
    // the re-save replaces the rows, so the count stays 341.
    g.set(2, 2, QStringLiteral("abc"));
    saveRateGrid(db(), kCowChart, QDate(2026, 6, 1), gaava, g, r);
    EXPECT_EQ(count(kCowChart), 341);
    EXPECT_DOUBLE_EQ(*FindChartRate(db(), kCowChart, gaava, QDate(2026, 6, 1), 3.0, 8.0), 0);
}

} // namespace
