#pragma once

#include "platform/db/Database.h"

#include <QDate>

namespace kovrel::sales {

// The working copy of the sales for a report: MilkSalesTemp emptied (every company) and given the company's
// whole sale rows of the period, then the scratch company 0's rows dropped. The rows copied.
int refillSalesCopy(Database& db, int companyId, const QDate& from, const QDate& to);

} // namespace kovrel::sales
