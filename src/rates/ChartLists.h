#pragma once

#include "platform/db/Database.h"
#include "platform/reportdata/ReportData.h"

#include <QString>

namespace kovrel::chartlists {

// The lists of the dated charts: the cow list holds the centre's rows of fat above 0, the other
// list every row of the working chart.
inline const QString kCowList = QStringLiteral("FatRateListCow.rpt");
inline const QString kOtherList = QStringLiteral("FatRateList.rpt");
// The union chart's lists.
inline const QString kUnionCowList = QStringLiteral("CowRateListSangh.rpt");
inline const QString kUnionBuffList = QStringLiteral("BuffRateListSangh.rpt");

// Rows of a dated working chart (FatRates or NewFatSnfRates) for its list.
ReportData datedChartList(Database& db, const QString& workTable, bool withSnf, bool cow, const QString& centre,
                          const QString& societyName);
// The union chart's rows with a rate above 0 for the animal.
ReportData unionChartList(Database& db, bool cow, const QString& societyName);

} // namespace kovrel::chartlists
