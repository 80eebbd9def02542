/*
 * Builds, re-derives and stores a rate chart by fat and SNF held as text in one grid.
 * buildRateGrid fills it, cutToChart drops the spare fat headings, the derive functions rewrite
 * rates after a step changes, and saveRateGrid writes the cells to a table. Later steps read the
 * rates back from the two-decimal texts. A grid must keep the ranges it was built with, since
 * TextGrid::set checks no bounds.
 */
#include "rates/FlexChart.h"

#include "core/Numbers.h"
#include "rates/PurchaseCharts.h"

#include <cmath>

namespace kovrel::rates {

namespace {

QString two(double v)
{
    return numbers::format(v, 2);
}

int tenthsBetween(double from, double to)
{
    // Both ends become whole counts of tenths before the subtraction, so a binary fraction cannot
    // lose a step: 3.0 to 4.5 gives 45 - 30 = 15.
    return int(std::llround(tenths(to) * 10) - std::llround(tenths(from) * 10));
}

double tenthValue(double from, int i)
{
    return double(std::llround(tenths(from) * 10) + i) / 10.0;
}

} // namespace

double TextGrid::number(int r, int c) const
{
    return numbers::val(at(r, c));
}

void TextGrid::resize(int r, int c)
{
    TextGrid g(r, c);
    for (int i = 0; i < std::min(r, rows); ++i)
        for (int j = 0; j < std::min(c, cols); ++j)
            g.set(i, j, at(i, j));
    *this = std::move(g);
}

int GridRanges::fatSteps() const
{
    return tenthsBetween(fatFrom, fatTo);
}

int GridRanges::snfSteps() const
{
    return tenthsBetween(snfFrom, snfTo);
}

TextGrid buildRateGrid(const GridRanges& ranges, double base, double fatStep, double snfStep)
{
    const int nF = ranges.fatSteps();
    const int nS = ranges.snfSteps();
    // Rows are two for headings and steps, nF + 1 of rates and two spare; columns are two for fat
    // heading and step, then nS + 1 of rates.
    TextGrid g(nF + 5, nS + 3);
    for (int j = 0; j <= nS; ++j) {
        g.set(0, 2 + j, numbers::format(tenthValue(ranges.snfFrom, j), 1));
        g.set(1, 2 + j, two(snfStep));
    }
    for (int i = 0; i <= nF + 2; ++i)
        g.set(2 + i, 0, two(tenthValue(ranges.fatFrom, i)));
    double run = base;
    for (int i = 0; i <= nF; ++i) {
        g.set(2 + i, 1, two(fatStep));
        g.set(2 + i, 2, two(run));
        // The sum keeps full precision while the cells hold its text: base 20 and step 0.333 show
        // 20.00, 20.33, 20.67.
        run += fatStep;
    }
    for (int i = 0; i <= nF; ++i) {
        // Each row starts from its shown two-decimal rate; the SNF steps then carry full precision.
        double rate = g.number(2 + i, 2);
        for (int j = 1; j <= nS; ++j) {
            rate += snfStep;
            g.set(2 + i, 2 + j, two(rate));
        }
    }
    return g;
}

void cutToChart(TextGrid& grid, const GridRanges& ranges)
{
    grid.resize(ranges.fatSteps() + 3, ranges.snfSteps() + 3);
}

void deriveSnfStep(TextGrid& grid, const GridRanges& ranges, int column, double step)
{
    const int lastCol = ranges.snfSteps() + 2;
    const int lastRow = ranges.fatSteps() + 2;
    // The new rates start from the column to the left, and column 2 has no rate there.
    if (column < 3 || column > lastCol)
        return;
    for (int c = column; c <= lastCol; ++c)
        grid.set(1, c, two(step));
    for (int r = 2; r <= lastRow; ++r) {
        double rate = grid.number(r, column - 1);
        for (int c = column; c <= lastCol; ++c) {
            rate += step;
            grid.set(r, c, two(rate));
        }
    }
}

void deriveFatStep(TextGrid& grid, const GridRanges& ranges, int row, double step)
{
    const int lastCol = ranges.snfSteps() + 2;
    const int lastRow = ranges.fatSteps() + 2;
    if (row < 3 || row > lastRow)
        return;
    for (int r = row + 1; r <= lastRow; ++r)
        grid.set(r, 1, two(step));
    double rate = grid.number(row - 1, 2);
    for (int r = row; r <= lastRow; ++r) {
        rate += step;
        grid.set(r, 2, two(rate));
    }
    // Columns go left to right because each cell adds its step to the neighbour just rewritten:
    // 20.50 in column 2 and a step of 0.10 give 20.60.
    for (int c = 3; c <= lastCol; ++c)
        for (int r = row; r <= lastRow; ++r)
            grid.set(r, c, two(grid.number(r, c - 1) + grid.number(1, c)));
}

int saveRateGrid(Database& db, const QString& table, const QDate& date, const QString& group, const TextGrid& grid,
                 const GridRanges& ranges)
{
    const int nF = ranges.fatSteps();
    const int nS = ranges.snfSteps();
    int written = 0;
    Transaction t(db);
    for (int j = 0; j <= nS; ++j)
        for (int i = 0; i <= nF; ++i) {
            WriteChartCell(db, table, date, group, tenthValue(ranges.fatFrom, i), tenthValue(ranges.snfFrom, j),
                           grid.number(2 + i, 2 + j));
            ++written;
        }
    t.commit();
    // Fat 3.0 to 3.2 with SNF 8.5 to 8.6 returns 3 x 2 = 6; a reversed range returns 0.
    return written;
}

} // namespace kovrel::rates
