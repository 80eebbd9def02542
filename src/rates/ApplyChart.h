#pragma once

#include "platform/db/Database.h"
#include "rates/Prices.h"

#include <QDate>
#include <QList>
#include <QString>

namespace kovrel::rates {

struct ApplyResult {
    enum class Outcome { Done, PaidPeriod, SnfWithoutFat };
    Outcome outcome = Outcome::Done;
    int repriced = 0;
    // The pouring that stopped the run: "dd/MM/yyyy shift no".
    QString pouring;
    // The pourings to re-price, in table order; the saved pourings belong to collection, which writes them.
    QList<PouringPrice> prices;
};

// The new prices of the company's pourings of one centre and animal from the chart's date up to the centre's next
// chart (no end when there is none) from the cells of the version of exactly that date. A pouring without SNF, or
// whose fat and SNF have no cell, keeps its figures. Rate is the cell's rate in single precision; the amount is
// litres times that rate, in double. A paid period reaching the date, or a pouring with an SNF and no fat, gives
// no prices. Nothing is written.
ApplyResult priceRateChart(Database& db, int companyId, const QString& animal, const QString& group, const QDate& date);

} // namespace kovrel::rates
