#include "SalesFixture.h"

#include "sales/PartyLists.h"
#include "support/QueryPlan.h"

namespace kovrel::test {
namespace {

using namespace sales;

// A sale's save, delete and totals, and the debtors list, find their rows through indexes: sales and the
// journal grow all year. The working copy and the receipt hold one shift and may be read whole.
class SalesQueryPlanTest : public SalesTest {};

TEST_F(SalesQueryPlanTest, SaleWorkReadsNoSalesOrJournalInFull)
{
    MilkSaleStore s = store();
    const QSet<QString> working{QStringLiteral("MilkSalesTemp"), QStringLiteral("MilkSalesReceipt"),
                                QStringLiteral("CustomersMaster")};
    const QList<HotPath> paths = {
        {"save, change and totals",
         [&] {
             s.save(sale(1, 101, 10, 30));
             s.save(sale(1, 101, 11, 30, CashSale));
             s.totals(day, Morning);
             s.nextNumber(day, Morning);
             s.refillWorkingCopy(day, Morning);
         },
         working},
        {"delete", [&] { s.remove(day, Morning, 1); }, working},
        {"previous edition's save, change, totals and delete",
         [&] {
             MilkSale older = sale(2, 0, 10, 30, QString());
             older.customerName = QStringLiteral("paTIla");
             s.saveOlder(older);
             older.liters = 12;
             s.saveOlder(older);
             s.totals(day, Morning, TotalsBy::SaleType);
             s.refillWorkingCopy(day, Morning, true);
             s.removeOlder(day, Morning, 2);
         },
         working},
        {"debtors list",
         [&] {
             partyBalances(db(), PartyList::Debtors, day, QStringLiteral("Sundry Debtors"),
                           QStringLiteral("Sundry Creditors"));
         },
         {QStringLiteral("AccountMaster"), QStringLiteral("GroupMaster")}},
    };
    const QStringList scans = fullScansOf(db(), paths);
    EXPECT_TRUE(scans.isEmpty()) << scans.join(QLatin1Char('\n')).toStdString();
}

} // namespace
} // namespace kovrel::test
