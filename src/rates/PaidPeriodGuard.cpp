/*
 * Asks in one query whether either payment table holds a row of the company whose ToDate is on or
 * after the given date.
 */
#include "rates/PaidPeriodGuard.h"

namespace kovrel::rates {

bool paidPeriodReaches(Database& db, int companyId, const QDate& from)
{
    return db
        .scalar(QStringLiteral("SELECT EXISTS (SELECT 1 FROM MilkPayments WHERE CompanyId = ? AND ToDate >= ?) "
                               "OR EXISTS (SELECT 1 FROM DudhBillTable WHERE CompanyId = ? AND ToDate >= ?)"),
                {companyId, from, companyId, from})
        .toBool();
}

} // namespace kovrel::rates
