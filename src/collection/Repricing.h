#pragma once

#include "platform/db/Database.h"
#include "rates/ApplyChart.h"
#include "rates/DatedCharts.h"
#include "rates/OverRateCharts.h"

#include <QDate>
#include <QString>
#include <functional>

// The saved pourings re-priced from the rate charts: rates gives the prices, collection writes them.
namespace kovrel::collection {

// The chart of the date on the company's pourings of the centre and animal, as rates::priceRateChart prices
// them, in one transaction; nothing changes when it stops. progress, when given, is told the count as it grows.
rates::ApplyResult applyRateChart(Database& db, int companyId, const QString& animal, const QString& group,
                                  const QDate& date, const std::function<void(int)>& progress = {});

// The over-rate chart of the date, as overratecharts::price prices the pourings, in one transaction.
overratecharts::Applied applyOverRateChart(Database& db, const QString& table, int companyId, const QString& animal,
                                           const QString& group, const QDate& date);

// Each pouring of the centre from the date takes the rate the working rows give its animal (one without
// keeps its rate); every pouring of the centre from the date then has Amount = Liters x Rate. One transaction.
void reRateFromWorkingRows(Database& db, const datedcharts::Kind& kind, int companyId, const QString& centre,
                           const QDate& date);

// The same from the previous edition's one chart of the whole society: every pouring from the date,
// whatever its centre. One transaction.
void reRateFromWholeChart(Database& db, int companyId, const QDate& date);

} // namespace kovrel::collection
