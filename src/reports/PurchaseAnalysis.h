#pragma once

#include "platform/db/Database.h"

#include <QDate>
#include <QList>
#include <QString>

namespace kovrel::reports {

// One line of the purchase view: a centre's date and shift, or a centre's total (date and shift empty).
struct PurchaseLine {
    QString center;
    QDate date;
    QString shift;
    double liters = 0;
    double fat = 0;
    double snf = 0;
    double basicAmt = 0;
    double basicRate = 0;
    double overRateAmt = 0;
    double grossAmt = 0;
    double grossRate = 0;
    double dailyExp = 0;
    double netAmt = 0;
    double netRate = 0;
};

// Rebuilds MilkPurchaseAnalysis for the period and the animal: for every centre of CityMaster (in stored order)
// and every date it has pourings of the animal, a morning row and an evening row, each with the shift's litres,
// weighted fat and SNF, amounts, over-rates (the cow column when the trimmed animal is "gaaya", else the
// buffalo one), the society's expenses of the date and shift, and the rates per litre. One transaction.
// False, with nothing changed, while no company is open.
bool BuildPurchaseAnalysis(Database& db, int companyId, const QDate& from, const QDate& to, const QString& animal);

// One total per centre of the analysis, in the order the centres were written; the rates are ratios of sums
// and fat and SNF are weighted by litres. A centre of 0 litres shows 0 for them.
QList<PurchaseLine> centreTotals(Database& db);
// The centre's rows of the analysis in stored order, and its total.
QList<PurchaseLine> centreRows(Database& db, const QString& center);
PurchaseLine centreTotal(Database& db, const QString& center);

} // namespace kovrel::reports
