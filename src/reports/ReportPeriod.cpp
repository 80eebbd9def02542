/*
 * Accepts a period and leaves the database untouched, whatever the arguments hold.
 */
#include "reports/ReportPeriod.h"

namespace kovrel::reports {

void writeReportPeriod(Database& db, int companyId, const QDate& from, const QDate& to)
{
    Q_UNUSED(db);
    Q_UNUSED(companyId);
    Q_UNUSED(from);
    Q_UNUSED(to);
}

} // namespace kovrel::reports
