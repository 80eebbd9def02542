#pragma once

#include "platform/db/Database.h"

#include <QDate>
#include <QString>

namespace kovrel::reports {

inline const QString AreaWise = QStringLiteral("AREAWISE");
inline const QString Grand = QStringLiteral("GRAND");

// Empties DudhQualityLiterAmtTable and writes the litres and amounts of the company's pourings of the period by
// animal and quality class: one row per zone of ZoneMaster (by name) in the mode "AREAWISE", one row over all
// pourings in the mode "GRAND"; any other mode leaves the table empty.
void FillQualityLiterAmtTable(Database& db, int companyId, const QDate& from, const QDate& to, const QString& mode);

} // namespace kovrel::reports
