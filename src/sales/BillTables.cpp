/*
 * Takes the balance rows and returns without touching the database.
 */
#include "sales/BillTables.h"

namespace kovrel::sales {

void writeVendorRemainingPayment(Database&, int, const QList<PartyBalance>&)
{
}

} // namespace kovrel::sales
