/*
 * Checks the dealer list that dealerList() writes to its report table, for money due and for
 * crates, and the report file that goes with each.
 */
#include "SalesFixture.h"
#include "PackSalesData.h"

#include "sales/PackSales.h"

namespace kovrel::test {
namespace {

using namespace sales;

class PackSalesTest : public PackSalesData<SalesTest> {};

TEST_F(PackSalesTest, DealerListsCountUpToTheDateAndListEveryDealerWithAFigure)
{
    // The accounts are added out of code order, so the expected rows also show that the list runs
    // by code.
    dealer(204, QStringLiteral("receipts only"), 0);
    dealer(201, QStringLiteral("settled"), 0);
    dealer(203, QStringLiteral("nothing"), 0);
    dealer(202, QStringLiteral("opening"), 50);
    addAccount(205, QStringLiteral("no dealer"), QStringLiteral("Sundry Debtors"));
    book(204, billDay, 0, 300, 0, 10);
    book(201, billDay.addDays(-3), 500, 0, 10, 0);
    book(201, billDay, 0, 500, 0, 10);
    book(201, billDay.addDays(1), 900, 0, 9, 0); // after the date
    book(205, billDay, 70, 0, 0, 0);
    // A row of another company: it is absent from the lists below, so a run clears the whole table
    // and not just its own company's rows.
    db().execute(QStringLiteral("INSERT INTO CustomerRemainingPayment (CompanyId, Vd_Code) VALUES (3, 1)"));
    struct Case {
        const char* title;
        QStringList rows;
    };
    // Of these titles, the one without the trailing blank selects crates. Dealer 201 is listed
    // though 500 - 500 leaves 0, 203 has no figure at all, and 202 drops out of the crate list
    // because its opening 50 is money.
    const Case cases[] = {
        {"",
         {"1|201|settled||gaava||0|500|500|0|<null>", "1|202|opening||gaava||50|0|0|50|<null>",
          "1|204|receipts only||gaava||0|0|300|-300|<null>"}},
        {"Balance Crate Report ",
         {"1|201|settled||gaava||0|500|500|0|<null>", "1|202|opening||gaava||50|0|0|50|<null>",
          "1|204|receipts only||gaava||0|0|300|-300|<null>"}},
        {"Balance Crate Report",
         {"1|201|settled||gaava||0|10|10|0|<null>", "1|204|receipts only||gaava||0|0|10|-10|<null>"}},
    };
    for (const Case& c : cases) {
        const DealerList kind = dealerListOf(QString::fromLatin1(c.title));
        dealerList(db(), 1, kind, billDay);
        EXPECT_EQ(remaining(), c.rows) << c.title;
    }
    EXPECT_EQ(dealerReportFile(DealerList::Crates), "RemainingCrateReport.rpt");
    EXPECT_EQ(dealerReportFile(DealerList::Dues), "RemainingPaymentReport.rpt");
    // Written with company 0, the rows go before the report.
    dealerList(db(), 0, DealerList::Dues, billDay);
    EXPECT_TRUE(remaining().isEmpty());
}

} // namespace
} // namespace kovrel::test
