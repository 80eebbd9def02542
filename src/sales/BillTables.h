#pragma once

#include "platform/db/Database.h"
#include "sales/PartyLists.h"

#include <QList>

namespace kovrel::sales {

// The bill subsystem's scratch table of account balances, which the debtors and creditors list fills for
// its report. Written through that subsystem's functions; until they are wired in this does nothing and the
// list is printed from the rows themselves.
void writeVendorRemainingPayment(Database& db, int companyId, const QList<PartyBalance>& rows);

} // namespace kovrel::sales
