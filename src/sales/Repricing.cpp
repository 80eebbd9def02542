/*
 * Takes new prices for saved union sales from the rates code and writes each to its MilkSales row
 * by rowid, in one transaction.
 */
#include "sales/Repricing.h"

namespace kovrel::sales {

unionchart::ReRateResult reRateUnionSales(Database& db, int companyId, const QDate& from)
{
    Transaction t(db);
    unionchart::ReRateResult result = unionchart::priceUnionSales(db, companyId, from);
    // Leaves before any UPDATE of this function and without a commit.
    if (!result.stoppedFor.isEmpty())
        return result;
    for (const rates::SalePrice& p : result.prices) {
        if (p.ours)
            db.exec(QStringLiteral("UPDATE MilkSales SET OurRate = ?, OurAmount = ? WHERE rowid = ?"),
                    {p.rate, p.amount, p.rowid});
        else
            db.exec(QStringLiteral("UPDATE MilkSales SET Rate = ?, Amount = ? WHERE rowid = ?"),
                    {p.rate, p.amount, p.rowid});
    }
    t.commit();
    return result;
}

} // namespace kovrel::sales
