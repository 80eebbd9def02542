#pragma once

#include "platform/db/Database.h"

#include <QDate>
#include <QString>
#include <QVector>

namespace kovrel::rates {

// The texts of the grid chart generator: row 0 the SNF headings from column 2, row 1 the SNF step of each column,
// column 0 the fat headings from row 2, column 1 the fat step of each row, rates from row 2 and column 2. The rate
// at row 2 + i and column 2 + j is for fat from + 0.1 i and SNF from + 0.1 j.
struct TextGrid {
    int rows = 0;
    int cols = 0;
    QVector<QString> cells;

    TextGrid() = default;
    TextGrid(int r, int c) : rows(r), cols(c), cells(r * c) {}
    QString at(int r, int c) const { return r < rows && c < cols ? cells[r * cols + c] : QString(); }
    void set(int r, int c, const QString& t) { cells[r * cols + c] = t; }
    double number(int r, int c) const;
    // Cuts or extends, keeping the texts that stay.
    void resize(int r, int c);
};

struct GridRanges {
    double fatFrom = 0, fatTo = 0, snfFrom = 0, snfTo = 0;
    int fatSteps() const; // tenths from the lowest to the highest fat
    int snfSteps() const;
    bool reversed() const { return fatSteps() < 0 || snfSteps() < 0; }
};

// The chart from a base rate at the lowest fat and SNF, a fat step per 0.1 fat down the grid and an SNF step per
// 0.1 SNF across it, with two more fat headings below the chart, as the build leaves it.
TextGrid buildRateGrid(const GridRanges& ranges, double base, double fatStep, double snfStep);
// Cuts the grid to the chart.
void cutToChart(TextGrid& grid, const GridRanges& ranges);
// A new SNF step from column `column` (3 or more) on: the steps of row 1 and every rate from that column rightward.
void deriveSnfStep(TextGrid& grid, const GridRanges& ranges, int column, double step);
// A new fat step from row `row` (3 or more) down: column 1 below the row, column 2 from the row, and every rate from
// the row downward from its left neighbour and its column's SNF step.
void deriveFatStep(TextGrid& grid, const GridRanges& ranges, int row, double step);

// Stores every cell of the chart into the animal's table, each cell replacing the cell of its key (date, centre,
// fat, SNF), SNF by SNF, in one transaction. The rate is the number the cell's text begins with (0 for none).
int saveRateGrid(Database& db, const QString& table, const QDate& date, const QString& group, const TextGrid& grid,
                 const GridRanges& ranges);

} // namespace kovrel::rates
