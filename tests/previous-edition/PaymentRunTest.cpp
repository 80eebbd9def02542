#include "PaymentFixture.h"

#include "previous-edition/PaymentRun.h"
#include "support/QueryPlan.h"

namespace kovrel::test {

namespace {

using namespace previous;

// Members 1, 2, 3, 5 and 7 (4 and 6 not in the list); 3 pours nothing in the period.
class PaymentRunTest : public PaymentTest {
protected:
    void SetUp() override
    {
        PaymentTest::SetUp();
        settings(0.5, 0.5, 0, QStringLiteral("PayIt"));
        for (qint64 n : {1, 2, 3, 5, 7})
            member(n, QStringLiteral("maombar %1").arg(n));
        for (qint64 n : {1, 2, 5, 7})
            pourings(n, day(1), day(10), n, 1);
        pourings(3, day(11), day(12), 3, 0);
        advance(2, day(20, 11), words::kAdvance, 100);
    }
    RunRequest range(qint64 first = 1, qint64 last = 8)
    {
        return {1, day(1), day(10), day(10), first, last, false, false, 0};
    }
};

TEST_F(PaymentRunTest, PaysEachMemberWithConsecutiveBillNumbersAndListsThoseWithoutMilk)
{
    QList<qint64> seen;
    const RunResult r = runPayments(db(), range(), [&](qint64 n, bool) { seen << n; });
    ASSERT_TRUE(r.ok()) << r.failure.toStdString();
    EXPECT_EQ(r.saved, 4);
    EXPECT_EQ(seen, (QList<qint64>{1, 2, 3, 4, 5, 6, 7, 8}));
    QList<qint64> bills;
    for (const QSqlRecord& row :
         db().records(QStringLiteral("SELECT MemberNo, TranId FROM MilkPayments ORDER BY MemberNo")))
        bills << row.value(0).toLongLong() * 100 + row.value(1).toLongLong();
    EXPECT_EQ(bills, (QList<qint64>{101, 202, 503, 704}));
    EXPECT_EQ(r.withoutMilk, (QList<qint64>{3}));
    EXPECT_EQ(count(QStringLiteral("ShortMemberList")), 1);
    EXPECT_DOUBLE_EQ(value(QStringLiteral("SELECT Kapat FROM MilkPayments WHERE MemberNo = 2")).toDouble(), 100 + 15);

    // Totals of the bill date in the range: 10 days of n + 1 litres for members 1, 2, 5 and 7.
    const RunTotals t = CalRunTotals(db(), 1, day(10), 1, 8);
    EXPECT_DOUBLE_EQ(t.litres, 10 * (2 + 3 + 6 + 8));
    EXPECT_DOUBLE_EQ(t.amount, 10 * (30 * (1 + 2 + 5 + 7) + 45 * 4));
    const RunTotals none = CalRunTotals(db(), 1, day(11), 1, 8);
    EXPECT_DOUBLE_EQ(none.litres + none.amount + none.kapat + none.net, 0);
}

TEST_F(PaymentRunTest, ASecondRunSavesNothingAndNamesEachPaidMemberOnce)
{
    ASSERT_TRUE(runPayments(db(), range()).ok());
    const QStringList before = snapshot();
    const RunResult again = runPayments(db(), range());
    EXPECT_EQ(again.saved, 0);
    EXPECT_EQ(again.alreadyPaid, (QList<qint64>{1, 2, 5, 7}));
    EXPECT_EQ(snapshot(), before);
    EXPECT_EQ(
        runMessage(again),
        QStringLiteral("Milk Payments for this member and milk collection period already exist  MemberNo:1, 2, 5, 7"));
    EXPECT_EQ(count(QStringLiteral("ShortMemberList")), 1); // emptied at the start of each run
}

// A member whose payment fails stops the run there; those before him stay saved.
TEST_F(PaymentRunTest, AFailureStopsTheRunNamingTheMember)
{
    db().exec(QStringLiteral("CREATE TRIGGER fail_five BEFORE INSERT ON MilkPayments WHEN NEW.MemberNo = 5 BEGIN "
                             "SELECT RAISE(ABORT, 'disk full'); END"));
    const RunResult r = runPayments(db(), range());
    EXPECT_FALSE(r.ok());
    EXPECT_EQ(r.failedMember, 5);
    EXPECT_TRUE(r.failure.contains(QStringLiteral("member 5")));
    EXPECT_EQ(count(QStringLiteral("MilkPayments")), 2);
    EXPECT_EQ(count(QStringLiteral("AdvanceReceipt"), QStringLiteral("MemberNo = 5")), 0);
}

// The payment's reads find their rows through an index; a payment's lines are found by their bill date.
TEST_F(PaymentRunTest, StatementsUseTheirIndexes)
{
    const QList<HotPath> paths = {
        {"one member worked out and saved",
         [this] {
             const auto s = readPaymentSettings(db());
             PaymentRequest r = request(2);
             r.installmentCap = r.depositByList = true;
             const Payment p = CalMemberPayment(db(), r, s);
             SavePayment(db(), r, p, s);
             const LoadOutcome l = loadPayment(db(), 1, 2, day(1), day(10));
             DeletePayment(db(), 1, l.payment.billNo, day(1), day(10), 2);
             CalRunTotals(db(), 1, day(10), 1, 8);
         },
         // The pourings copy is scratch: it holds what the last screen copied, given way to by company.
         {QStringLiteral("MilkCollectionsTemp")}},
    };
    const QStringList scans = fullScansOf(db(), paths);
    EXPECT_TRUE(scans.isEmpty()) << scans.join(u'\n').toStdString();
    const QStringList lines =
        readsNotBy(db(), paths, QStringLiteral("MilkPaymentsDetails"), QStringLiteral("TranDate"));
    EXPECT_TRUE(lines.isEmpty()) << lines.join(u'\n').toStdString();
}

} // namespace

} // namespace kovrel::test
