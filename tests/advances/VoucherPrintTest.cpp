/*
 * Checks the amount in words and the printing of a stored payment voucher. Vouchers are stored
 * through SaveAdvanceGiven(), printed, and then looked at in three places: the voucher's row, the
 * print copy table and the report data handed back. Two companies share one date and number, so a
 * statement that missed the company would show up.
 */
#include "AdvancesFixture.h"

#include "advances/OlderVouchers.h"
#include "advances/VoucherPrint.h"

namespace kovrel::test {

namespace {

using namespace advances;

const QDate kDay(2026, 12, 19);

class VoucherPrintTest : public AdvancesTest {
protected:
    void SetUp() override
    {
        AdvancesTest::SetUp();
        member(1, QStringLiteral("gaNaoSa"));
    }
    // An ASSERT in a helper leaves only the helper, so after a failed save the test is marked
    // failed but still runs on.
    void give(int company, int n, double amount)
    {
        WorkingLines lines;
        lines.put(kAdvanceMark, amount);
        ASSERT_EQ(SaveAdvanceGiven(db(), company, {kDay, n, 1, QStringLiteral("gaNaoSa"), 0, lines}),
                  VoucherOutcome::Done);
    }
    // Table and column names cannot be bound as parameters, so they are put into the text; the
    // company is bound. It suits tests with one voucher per company.
    QString column(const QString& table, const QString& name, int company = 1)
    {
        return value(QStringLiteral("SELECT %1 FROM %2 WHERE CompanyId = ?").arg(name, table), {company}).toString();
    }
};

// Rupees, the rupee word, then the paise and their word only when there are paise.
TEST_F(VoucherPrintTest, WordsOfTheAmount)
{
    // The comparison is exact, blanks included: 1250.00 keeps the two blanks after the rupee word
    // though no paise follow, and 12.05 reads as 5 paise, not 50.
    struct Case {
        double amount;
        const char* words;
    } cases[] = {
        {1250.50, "ek hjaar daonaSao pnnaasa $pyao  pnnaasa pOsao"},
        {1250.00, "ek hjaar daonaSao pnnaasa $pyao  "},
        {12.05, "baara $pyao  paca pOsao"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(voucherWords(db(), c.amount), QString::fromUtf8(c.words)) << c.amount;
}

// The words of the stored amount and the name go into the voucher's row, and that row alone into the print copy;
// another company's voucher of the same date and number is left as it was.
TEST_F(VoucherPrintTest, WritesTheStoredVoucherAndItsPrintCopy)
{
    give(1, 1, 1250.50);
    give(2, 1, 70);
    // Leftover rows of both companies: the count of 1 after printing shows that the copy is
    // emptied whole, not just for the printing company.
    db().exec(QStringLiteral("INSERT INTO TransactionsMasterTemp (CompanyId, Amount) VALUES (1, 5), (2, 6)"));

    const auto data = PrintPaymentVoucher(db(), 1, kDay, 1, QStringLiteral("rmaoSa"), QStringLiteral("saMsqaa"));
    ASSERT_TRUE(data);
    const QString words = QStringLiteral("ek hjaar daonaSao pnnaasa $pyao  pnnaasa pOsao");
    EXPECT_EQ(column(QStringLiteral("TransactionsMaster"), QStringLiteral("RsInWords")), words);
    EXPECT_EQ(column(QStringLiteral("TransactionsMaster"), QStringLiteral("Printname")), "rmaoSa");
    EXPECT_EQ(column(QStringLiteral("TransactionsMaster"), QStringLiteral("RsInWords"), 2), "");
    EXPECT_EQ(count(QStringLiteral("TransactionsMasterTemp")), 1);
    // Joining the columns lets one comparison cover the row. The copy needs no company condition,
    // as it was just found to hold a single row.
    const QString all = QStringLiteral("CompanyId||TranDate||TranId||TranType||DAccountName||CAccountName||Amount||"
                                       "BillNo||Narration||RsInWords||Printname");
    EXPECT_EQ(value(QStringLiteral("SELECT %1 FROM TransactionsMasterTemp").arg(all)).toString(),
              value(QStringLiteral("SELECT %1 FROM TransactionsMaster WHERE CompanyId = 1").arg(all)).toString());

    // value(0) gives an empty map when there are no rows, so a missing row fails the checks below
    // instead of stopping the run.
    const QVariantMap row = data->rows().value(0);
    EXPECT_EQ(data->rows().size(), 1);
    EXPECT_EQ(row.value("number").toString(), "1");
    EXPECT_EQ(row.value("date").toString(), "19/12/2026");
    EXPECT_EQ(row.value("memberName").toString(), "gaNaoSa");
    EXPECT_EQ(row.value("amount").toString(), "1250.50");
    EXPECT_EQ(row.value("inWords").toString(), words);
    EXPECT_EQ(row.value("printName").toString(), "rmaoSa");
    EXPECT_EQ(data->parameter(ReportData::SocietyName), "saMsqaa");
}

// A voucher that is not stored prints nothing and writes nothing.
TEST_F(VoucherPrintTest, NothingForAVoucherNotStored)
{
    // Only company 2 has voucher 1 of that day, while the print asks for company 1.
    give(2, 1, 70);
    db().exec(QStringLiteral("INSERT INTO TransactionsMasterTemp (CompanyId, Amount) VALUES (1, 5)"));
    EXPECT_FALSE(PrintPaymentVoucher(db(), 1, kDay, 1, QStringLiteral("rmaoSa"), {}));
    // The leftover row survives, so the copy must not be emptied until the voucher has been found.
    EXPECT_EQ(count(QStringLiteral("TransactionsMasterTemp")), 1);
    EXPECT_EQ(column(QStringLiteral("TransactionsMaster"), QStringLiteral("Printname"), 2), "");
}

} // namespace

} // namespace kovrel::test
