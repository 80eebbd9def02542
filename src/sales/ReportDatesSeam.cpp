#include "platform/db/Database.h"

namespace kovrel::sales {

// ReportDates belongs to the bill subsystem, which offers no way yet to empty it without writing a row;
// until it does the delivery note leaves the table as it is.
void clearReportDates(Database&)
{
}

} // namespace kovrel::sales
