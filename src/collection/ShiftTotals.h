#pragma once

#include "platform/db/Database.h"

#include <QDate>
#include <QList>
#include <QString>

namespace kovrel::collection {

// One pouring as the totals see it.
struct TotalsRow {
    QString animal;
    double liters = 0;
    double fat = 0;
    double snf = 0;
};

// The shift's summary texts: litres with two decimals, litre-weighted averages with one.
struct ShiftTotals {
    QString cowLiters = QStringLiteral("0");
    QString buffLiters = QStringLiteral("0");
    QString totalLiters = QStringLiteral("0");
    QString cowFat = QStringLiteral("0");
    QString cowSnf = QStringLiteral("0");
    QString buffFat = QStringLiteral("0");
    QString buffSnf = QStringLiteral("0");
    QString totalFat = QStringLiteral("0");
};

// What the totals are made from, summed per animal in the order the pourings came: litres, and fat and SNF
// weighted by litres. A screen keeps them and adds each saved pouring instead of reading the shift again.
struct ShiftSums {
    struct Animal {
        double liters = 0, fat = 0, snf = 0;
    } cow, buff;
};
// Adds one pouring to sums made before; a pouring of neither animal counts for nothing.
void addPouring(ShiftSums& sums, const TotalsRow& row);
ShiftSums shiftSums(const QList<TotalsRow>& rows);

// The litres; the total is the sum of the two figures shown, not of the raw litres.
void CalShiftLitres(const ShiftSums& sums, ShiftTotals& totals);
void CalShiftLitres(const QList<TotalsRow>& rows, ShiftTotals& totals);
// The averages, from the litre figures already shown; run after CalShiftLitres.
void CalShiftAvg(const ShiftSums& sums, ShiftTotals& totals);
void CalShiftAvg(const QList<TotalsRow>& rows, ShiftTotals& totals);

// The company's rows of the shift's working copy.
QList<TotalsRow> shiftRows(Database& db, int companyId);

} // namespace kovrel::collection
