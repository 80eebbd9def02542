#include "sales/SalesCopy.h"

namespace kovrel::sales {

int refillSalesCopy(Database& db, int companyId, const QDate& from, const QDate& to)
{
    Transaction t(db);
    db.execute(QStringLiteral("DELETE FROM MilkSalesTemp"));
    // By the dates' index: the company's index would walk every sale of the year.
    const int copied =
        db.execute(QStringLiteral("INSERT INTO MilkSalesTemp SELECT * FROM MilkSales WHERE +CompanyId = ? "
                                  "AND SalesDate >= ? AND SalesDate <= ?"),
                   {companyId, from, to});
    db.execute(QStringLiteral("DELETE FROM MilkSalesTemp WHERE CompanyId = 0"));
    t.commit();
    return copied;
}

} // namespace kovrel::sales
