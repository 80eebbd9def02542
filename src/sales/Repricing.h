#pragma once

#include "platform/db/Database.h"
#include "rates/UnionChart.h"

#include <QDate>

// The saved sales re-priced from the rate charts: rates gives the prices, sales writes them.
namespace kovrel::sales {

// The union chart on the company's union sales from the date, as unionchart::priceUnionSales prices
// them, in one transaction; nothing changes when it stops.
unionchart::ReRateResult reRateUnionSales(Database& db, int companyId, const QDate& from);

} // namespace kovrel::sales
