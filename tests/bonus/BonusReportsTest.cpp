#include "BonusFixture.h"

#include "bonus/Advice.h"
#include "bonus/BonusReports.h"

namespace kovrel::test {

namespace {

using namespace bonus;

class BonusReportsTest : public BonusFixture {
protected:
    // The cell texts of each row of the report's table.
    static QStringList cells(const ReportData& data, int column)
    {
        QStringList out;
        for (const QVariantMap& row : data.rows())
            out << row.value(QStringLiteral("cells")).toList().at(column).toMap().value(QStringLiteral("v")).toString();
        return out;
    }
};

// Each list holds the bills of the payment date, whatever their company; the transfer list only those of
// members paid by transfer.
TEST_F(BonusReportsTest, PaymentListsHoldTheBillsOfTheDate)
{
    BankFields rtgs;
    rtgs.rtgs = QStringLiteral("haoya");
    rtgs.paymentType = QStringLiteral("ba^nk");
    member(1, QStringLiteral("ek"), 1, rtgs);
    member(2, QStringLiteral("daona"));
    const QDate paid(2024, 3, 7);
    bill(QDate(2024, 2, 21), QDate(2024, 2, 29), paid, 2, QStringLiteral("daona"), 200);
    bill(QDate(2024, 2, 21), QDate(2024, 2, 29), paid, 1, QStringLiteral("ek"), 100, 2);
    bill(QDate(2024, 2, 21), QDate(2024, 2, 29), paid.addDays(1), 1, QStringLiteral("ek"), 999);

    struct Case {
        PaymentList kind;
        QStringList members;
        int amountColumn;
        QStringList amounts;
        QString total;
    } cases[] = {
        {PaymentList::Cash, {"1", "2"}, 3, {"100.00", "200.00"}, "300.00"},
        {PaymentList::Bank, {"1", "2"}, 5, {"100.00", "200.00"}, "300.00"},
        {PaymentList::Rtgs, {"1"}, 7, {"100.00"}, "100.00"},
        {PaymentList::Cheque, {"1", "2"}, 7, {"100.00", "200.00"}, "300.00"},
        {PaymentList::Summary, {"1", "2"}, 2, {"0.00", "200.00"}, "200.00"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(paymentListFile(c.kind).toStdString());
        const ReportData data = paymentListData(db(), c.kind, paid, QStringLiteral("08/03/2024"), QStringLiteral("s"));
        EXPECT_EQ(cells(data, 0), c.members);
        EXPECT_EQ(cells(data, c.amountColumn), c.amounts);
        // The totals line adds the column up.
        const QVariantList totals = data.parameters.value(QStringLiteral("totalCells")).toList();
        ASSERT_GT(totals.size(), c.amountColumn);
        EXPECT_EQ(totals.at(c.amountColumn).toMap().value(QStringLiteral("v")).toString(), c.total);
    }
    EXPECT_TRUE(paymentListData(db(), PaymentList::Cash, QDate(), {}, {}).rows().isEmpty());
}

// The bonus tool's header rows are replaced, so they are there even when the table started empty.
TEST_F(BonusReportsTest, ToolHeadersReplaceTheHeaderRows)
{
    ASSERT_EQ(count(QStringLiteral("ReportDataTable")), 0);
    db().exec(QStringLiteral("INSERT INTO ReportDates (CompanyId, FromDate, ToDate) VALUES (5, 'x', 'y')"));
    writeToolHeaders(db(), 1, QDate(2024, 1, 1), QDate(2024, 3, 31), 1.5, 2, true);
    EXPECT_EQ(rowsOf(db(), QStringLiteral("ReportDataTable")).join(u'\n').toStdString(),
              "1|01/01/2024|31/03/2024||||1.5|2|0|0|0|0|0|0|0|||0");
    EXPECT_EQ(rowsOf(db(), QStringLiteral("ReportDates")), QStringList{"1|2024-01-01|2024-03-31"});
    writeToolHeaders(db(), 1, QDate(2024, 1, 1), QDate(2024, 1, 31), 0, 0, false);
    EXPECT_EQ(count(QStringLiteral("ReportDataTable")), 1);
    EXPECT_EQ(rowsOf(db(), QStringLiteral("ReportDates")), QStringList{"1|2024-01-01|2024-03-31"});
}

// The slips by payment date take the bills paid inside the period, priced at the rates per litre.
TEST_F(BonusReportsTest, ToolSlipsSelectBillsPaidInsideThePeriod)
{
    bill(QDate(2024, 1, 1), QDate(2024, 1, 10), QDate(2024, 1, 10), 3, QStringLiteral("tIna"), 50);
    bill(QDate(2024, 1, 1), QDate(2024, 1, 10), QDate(2024, 1, 10), 30, QStringLiteral("tIsa"), 60);
    bill(QDate(2023, 12, 21), QDate(2023, 12, 31), QDate(2023, 12, 31), 3, QStringLiteral("tIna"), 70);
    BillSlip s{1, 10, QDate(2024, 1, 1), QDate(2024, 1, 31), true, 1.5, 2};
    const ReportData byDate = billSlipData(db(), s, QStringLiteral("t"), QStringLiteral("s"));
    EXPECT_EQ(cells(byDate, 2), QStringList{"01/01/2024"});
    EXPECT_EQ(cells(byDate, 7), QStringList{"25.00"}); // 10 x 1.5 + 5 x 2
    s.byPaymentDate = false;
    EXPECT_EQ(cells(billSlipData(db(), s, QStringLiteral("t"), QStringLiteral("s")), 8),
              (QStringList{"70.00", "50.00"}));
}

} // namespace

} // namespace kovrel::test
