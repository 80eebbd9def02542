#include "BillingFixture.h"
#include "billing/BillRun.h"
#include "billing/BillStore.h"
#include "reports/GainLossStatement.h"
#include "reports/PurchaseSalesSummary.h"
#include "support/QueryPlan.h"

namespace kovrel::test {
namespace {

using namespace billing;

// The statements of a bill run must find their rows through an index: bills, pourings and the journal grow
// with the society. The run reads the members of its range and the dues list whole; the closing balances
// read the company's accounts whole once per run.
class BillQueryPlanTest : public BillingTest {
protected:
    QList<HotPath> paths()
    {
        const QSet<QString> whole{QStringLiteral("VendorRemainingPayment"), QStringLiteral("AccountMaster")};
        BillOptions two, three;
        two.format = PaymentFormat::Two;
        three.format = PaymentFormat::Three;
        // The statement empties its own scratch table and the period row whole, and reads the short list of
        // customers once for the union's.
        const QSet<QString> scratch{QStringLiteral("VadhTootReport"), QStringLiteral("ReportDates"),
                                    QStringLiteral("CustomersMaster")};
        return {
            {"run with postings", [&] { runBills(db(), 1, from, to, 1, 100, RunKind::WithPostings, {}); }, whole},
            {"format 2 run", [this, two] { runBills(db(), 1, from, to, 1, 100, RunKind::WithPostings, two); }, whole},
            {"format 3 run", [this, three] { runBills(db(), 1, from, to, 1, 100, RunKind::WithPostings, three); },
             whole},
            {"gain and loss",
             [&] { reports::buildGainLossStatement(db(), 1, from, to, reports::GainLossKind::Combined); }, scratch},
            // The summaries empty their copies whole and read them whole (they hold the period only); the
            // feed reports drop the scratch company's bills in one pass over the bills, once a report.
            {"summaries",
             [&] {
                 reports::buildPurchaseSalesSummary(db(), 1, from, to);
                 reports::buildMilkPurchaseReport(db(), 1, from, to);
                 reports::buildMilkSaleReport(db(), 1, from, to);
                 reports::buildFeedReport(db(), 1, from, to, true);
                 reports::buildFeedReport(db(), 1, from, to, false);
             },
             {QStringLiteral("ReportDates"), QStringLiteral("LedgersMaster"), QStringLiteral("TransactionsMasterTemp"),
              QStringLiteral("MilkCollectionsTemp"), QStringLiteral("MilkSalesTemp"), QStringLiteral("InwardMaster"),
              QStringLiteral("OutwardMaster")}},
            {"batch", [&] { runBills(db(), 1, QDate(2026, 4, 11), QDate(2026, 4, 20), 1, 100, RunKind::Batch, {}); },
             whole},
            {"one delete",
             [&] {
                 deleteBill(db(), {1, from, to, to, 1, 5});
             },
             whole},
            {"period delete", [&] { deletePeriodBills(db(), 1, from, to, 1, 100, {}); }, whole},
        };
    }
};

TEST_F(BillQueryPlanTest, RunsAndDeletesReadNoDataTableInFull)
{
    handWorkedSociety();
    const QStringList scans = fullScansOf(db(), paths());
    EXPECT_TRUE(scans.isEmpty()) << scans.join(QLatin1Char('\n')).toStdString();
}

// The check sees the indexes the bill numbers and the postings of a deleted bill are found by.
TEST_F(BillQueryPlanTest, EachIndexTheRunsAndDeletesNeedIsMissedWhenDropped)
{
    handWorkedSociety();
    for (const char* index : {"DudhBillTable_Number", "OtherPaymentReceipt_Purchase"}) {
        Transaction t(db());
        db().exec(QStringLiteral("DROP INDEX %1").arg(QLatin1String(index)));
        EXPECT_FALSE(fullScansOf(db(), paths()).isEmpty()) << index;
        // The drop and whatever the paths wrote are undone.
    }
}

} // namespace
} // namespace kovrel::test
