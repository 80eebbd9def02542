/*
 * Empties company 999's rows from one of two master tables; the flag alone picks the table.
 */
#include "feed/ScratchBills.h"

namespace kovrel::feed {

void dropScratchBills(Database& db, bool purchases)
{
    if (purchases)
        db.execute(QStringLiteral("DELETE FROM InwardMaster WHERE CompanyID = 999"));
    else
        db.execute(QStringLiteral("DELETE FROM OutwardMaster WHERE CompanyID = 999"));
}

} // namespace kovrel::feed
