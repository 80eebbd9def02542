#pragma once

#include "platform/db/Database.h"

namespace kovrel::feed {

// Drops the bills of the scratch company 999 from the purchase bills (InwardMaster) or the sale bills
// (OutwardMaster), as the feed reports do before they print.
void dropScratchBills(Database& db, bool purchases);

} // namespace kovrel::feed
