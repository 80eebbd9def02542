#pragma once

#include "platform/db/Database.h"

#include <QDate>

namespace kovrel::reports {

// Makes the report period row the period, replacing what was there. The table belongs to the milk bills; until
// their routine is here this does nothing, and the reports take the period from their own data.
void writeReportPeriod(Database& db, int companyId, const QDate& from, const QDate& to);

} // namespace kovrel::reports
