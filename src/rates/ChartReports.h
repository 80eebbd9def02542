#pragma once

#include "platform/db/Database.h"
#include "platform/reportdata/ReportData.h"

#include <QDate>
#include <QString>

namespace kovrel::rates {

// The report names of the chart lists, by the animal's chart.
QString rateListReportFor(const QString& animal);

// The rows of one chart version (centre and date bound as filters), fat by fat, for the chart list layout. The
// table is one of the purchase or over-rate chart tables.
ReportData rateListData(Database& db, const QString& table, const QDate& date, const QString& group,
                        const QString& animal, const QString& societyName);

} // namespace kovrel::rates
