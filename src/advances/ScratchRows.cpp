/*
 * Deletes by company number alone, so UchalMaster rows of other companies stay.
 */
#include "advances/ScratchRows.h"

namespace kovrel::advances {

void dropScratchAdvances(Database& db)
{
    db.execute(QStringLiteral("DELETE FROM UchalMaster WHERE CompanyId = 0"));
}

} // namespace kovrel::advances
