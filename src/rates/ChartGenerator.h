#pragma once

#include "platform/db/Database.h"

#include <QDate>
#include <QString>
#include <optional>

namespace kovrel::rates {

// One generation of a purchase chart from a starting rate and steps per 0.1 of fat and SNF. Rates are carried in
// single precision and written with at most seven significant digits.
struct Generation {
    QString table;
    QDate date;
    QString group;
    double fatFrom = 0, fatTo = 0; // one decimal, both ends written
    double snfFrom = 0, snfTo = 0;
    float startRate = 0;
    float fatStep = 0;
    float snfStep = 0;
    // The running rate the screen holds: not 0 continues the chart from it, so a chart is made in pieces.
    float running = 0;
    // False when the fat range does not run upwards: nothing is written.
    bool fatUpwards = true;
};

struct GenerationResult {
    // The running rate after the run: the rate of the last fat row, or what it was when no row was made.
    std::optional<float> running;
    // The last cell rate of the last fat row.
    std::optional<float> lastCell;
    int cells = 0;
};

// Writes every cell of the ranges in one transaction, each replacing the cell of its key.
GenerationResult generateChart(Database& db, const Generation& g);

// The whole tenths from one value to another, both ends included (none when `to` is below `from`).
QList<double> tenthSteps(double from, double to);

} // namespace kovrel::rates
