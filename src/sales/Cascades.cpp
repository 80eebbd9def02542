/*
 * Hooks the milk sales into customer changes by adding one step to the rename list and one to the
 * delete list.
 */
#include "sales/Cascades.h"

#include "members/MemberCascades.h"

namespace kovrel::sales {

namespace {

// A database without the sales table has no sales to follow.
bool hasSales(Database& db)
{
    return db.tableExists(QStringLiteral("MilkSales"));
}

} // namespace

void registerCascades()
{
    using namespace members;
    // A rename goes by the old name, so an empty previous name is skipped.
    customerChanged().add(QStringLiteral("sales"), [](Database& db, const CustomerChange& c) {
        if (hasSales(db) && !c.previousName.isEmpty())
            db.exec(QStringLiteral("UPDATE MilkSales SET CustomerName = ? WHERE trim(CustomerName) = ?"),
                    {c.name, c.previousName});
    });
    // Removal goes by company and number, so a namesake's sales stay.
    customerDeleted().add(QStringLiteral("sales"), [](Database& db, const CustomerRemoval& r) {
        if (hasSales(db))
            db.exec(QStringLiteral("DELETE FROM MilkSales WHERE CompanyId = ? AND CustomerNo = ?"),
                    {r.companyId, r.customerNo});
    });
}

} // namespace kovrel::sales
