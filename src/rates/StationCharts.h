#pragma once

#include "platform/db/Database.h"

#include <QList>
#include <QString>
#include <QVariantList>

// The fat and SNF charts of a station's transfer file: another database, with the chart tables' own shape.
namespace kovrel::rates::stationcharts {

// A rate group's chart rows of one chart table (FromDate, ToDate, RateGrp, Fat, Snf, Rate) are
// replaced by rows; in the caller's transaction when there is one.
void replaceGroupChart(Database& transfer, const QString& table, const QString& group, const QList<QVariantList>& rows);

} // namespace kovrel::rates::stationcharts
