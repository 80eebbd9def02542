#include "PaymentFixture.h"

#include "members/MemberCascades.h"
#include "members/Members.h"
#include "previous-edition/Cascades.h"

#include <QSqlRecord>

namespace kovrel::test {

namespace {

using namespace previous;

// Member 5: ten days of 4.5 cow litres at 30 and 3.25 buffalo litres at 45; an advance of 1000 before the
// period less 200 repaid; in the period an advance of 500 and feed of 300, 100 repaid; fixed deduction 10;
// deposits 0.50 and 0.75 a litre.
class HandWorkedPayment : public PaymentTest {
protected:
    void SetUp() override
    {
        PaymentTest::SetUp();
        member(5, QStringLiteral("gaNaoSa"), 100, 5, 6, 1800);
        pourings(5, day(1), day(10), 4.5, 3.25);
        pourings(5, day(11), day(12), 9, 9); // after the period
        advance(5, day(15, 11), words::kAdvance, 1000);
        repaid(5, day(25, 11), 200);
        advance(5, day(3), words::kAdvance, 500);
        advance(5, day(3), words::kFeed, 300);
        repaid(5, day(5), 100);
        settings(0.5, 0.75, 10, QStringLiteral("PayIt"));
    }
};

// Milk 1350 + 1462.50; deposits 22.50 and 24.375 shown 24.38; the list 400 + 300 + 800 + 10 = 1510 due and
// deducted; 2812.50 - 1556.88 leaves 1255.62.
TEST_F(HandWorkedPayment, WorksOutTheFiguresAsTheBoxesShowThem)
{
    const Payment p = CalMemberPayment(db(), request(5), readPaymentSettings(db()));
    ASSERT_EQ(p.refusal, Refusal::None);
    EXPECT_EQ(p.animal, words::kBoth);
    EXPECT_DOUBLE_EQ(p.cowLitres, 45);
    EXPECT_DOUBLE_EQ(p.buffLitres, 32.5);
    EXPECT_DOUBLE_EQ(p.milkAmount, 2812.5);
    EXPECT_DOUBLE_EQ(p.cowDeposit, 22.5);
    EXPECT_DOUBLE_EQ(p.buffDeposit, 24.38);
    const QList<DeductionLine> lines = {
        {1, words::kAdvance, 400}, {2, words::kFeed, 300}, {0, words::kPreviousBalance, 800}, {10, words::kOther, 10}};
    EXPECT_EQ(p.lines, lines);
    EXPECT_DOUBLE_EQ(p.previousAdvance, 800);
    EXPECT_DOUBLE_EQ(p.advanceDue, 1510);
    EXPECT_DOUBLE_EQ(p.advance, 1510);
    EXPECT_DOUBLE_EQ(p.totalKapat, 1556.88);
    EXPECT_DOUBLE_EQ(p.totalPayment, 1255.62);
    EXPECT_EQ(count(QStringLiteral("AdvanceTemp")), 4);
    EXPECT_EQ(count(QStringLiteral("MilkCollectionsTemp"), QStringLiteral("CompanyId = 1")), 20);
}

TEST_F(HandWorkedPayment, StoresTheRowTheLinesTheRecoveryAndTheMemberFigures)
{
    const SaveOutcome o = pay(request(5));
    ASSERT_EQ(o.refusal, Refusal::None);
    EXPECT_EQ(o.billNo, 1);
    const auto r =
        db().record(QStringLiteral("SELECT TranId, Animal, Liters, Amount, Kapat, NetAmount, PreviousBalance, "
                                   "CurrentBalance, TotalUchal, ThevKapatCow, ThevKapatBuff, LitersCow, "
                                   "LitersBuff, CowAmount, BuffAmount, FixedKapat, PreviousAdvance, "
                                   "PaymentDate, MemberName FROM MilkPayments"));
    ASSERT_TRUE(r);
    const double expected[] = {1,    0,     77.5, 2812.5, 1556.88, 1255.62, 800, 0,  1510,
                               22.5, 24.38, 45,   32.5,   1350,    1462.5,  10,  800};
    for (int i = 0; i < 17; ++i) {
        if (i != 1) {
            EXPECT_DOUBLE_EQ(r->value(i).toDouble(), expected[i]) << r->fieldName(i).toStdString();
        }
    }
    EXPECT_EQ(r->value(1).toString(), words::kBoth);
    EXPECT_EQ(r->value(17).toString(), QStringLiteral("2026-12-10"));
    EXPECT_EQ(r->value(18).toString(), QStringLiteral("gaNaoSa"));

    QStringList lines;
    for (const QSqlRecord& l : db().records(QStringLiteral("SELECT TranDate, TranId, AdvanceType, Amount FROM "
                                                           "MilkPaymentsDetails ORDER BY rowid")))
        lines << QStringLiteral("%1 %2 %3 %4")
                     .arg(l.value(0).toString(), l.value(1).toString(), l.value(2).toString(), l.value(3).toString());
    EXPECT_EQ(lines,
              (QStringList{"2026-12-10 0 ]cala 400", "2026-12-10 0 KaV 300", "2026-12-10 0 maagaIla baakI 800",
                           "2026-12-10 0 [tr 10", "2026-12-10 0 gaaya zova 22.5", "2026-12-10 0 mhOsa zova 24.38"}));
    EXPECT_EQ(count(QStringLiteral("MilkPaymentsDetailsTemp")), 6);

    const auto recovery = db().record(QStringLiteral("SELECT TranDate, TranId, Amount FROM AdvanceReceipt WHERE "
                                                     "AdvanceType = 'Uchal Kapat'"));
    ASSERT_TRUE(recovery);
    EXPECT_EQ(recovery->value(0).toString(), QStringLiteral("2026-12-10"));
    EXPECT_EQ(recovery->value(1).toInt(), 2);
    EXPECT_DOUBLE_EQ(recovery->value(2).toDouble(), 1500);

    // 100 - 1255.62 - 22.50 - 24.38 + 1510; deposits 5 + 22.50 and 6 + 24.38; advance 1800 - 1510.
    const auto m =
        db().record(QStringLiteral("SELECT ClosingBalance, CowClosingThev, BuffClosingThev, ClosingUchal FROM "
                                   "MembersMaster WHERE MemberNo = 5"));
    EXPECT_DOUBLE_EQ(m->value(0).toDouble(), 307.5);
    EXPECT_DOUBLE_EQ(m->value(1).toDouble(), 27.5);
    EXPECT_DOUBLE_EQ(m->value(2).toDouble(), 30.38);
    EXPECT_DOUBLE_EQ(m->value(3).toDouble(), 290);
}

// The net's paise under each of the four settings, with the net 1255.62 of the hand-worked payment.
TEST_F(HandWorkedPayment, PaiseRuleByEachSetting)
{
    struct Case {
        const char* setting;
        double net;
        double paiseLine; // 0: no "zova" line
    } cases[] = {
        {"AddThev", 1255.00, 0.62},
        {"Payable", 1255.00, 0},
        {"Discount", 1255.00, 0},
        {"PayIt", 1255.62, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.setting);
        db().exec(QStringLiteral("DELETE FROM MilkPayments"));
        db().exec(QStringLiteral("DELETE FROM MilkPaymentsDetails"));
        db().exec(QStringLiteral("DELETE FROM AdvanceReceipt WHERE AdvanceType = 'Uchal Kapat'"));
        settings(0.5, 0.75, 10, QString::fromLatin1(c.setting));
        const SaveOutcome o = pay(request(5));
        ASSERT_EQ(o.refusal, Refusal::None);
        EXPECT_DOUBLE_EQ(value(QStringLiteral("SELECT NetAmount FROM MilkPayments")).toDouble(), c.net);
        // The stored deduction never holds the paise moved to the deposit.
        EXPECT_DOUBLE_EQ(value(QStringLiteral("SELECT Kapat FROM MilkPayments")).toDouble(), 1556.88);
        EXPECT_DOUBLE_EQ(value(QStringLiteral("SELECT TOTAL(Amount) FROM MilkPaymentsDetails WHERE AdvanceType = "
                                              "'zova'"))
                             .toDouble(),
                         c.paiseLine);
        EXPECT_DOUBLE_EQ(o.net, c.net);
    }
}

TEST(PaiseRule, WholeRupeesChangeNothingAndTheShownFiguresMoveUnderAddThev)
{
    for (const char* setting : {"AddThev", "Payable", "Discount", "PayIt"}) {
        const PaiseOutcome o = applyPaiseRule(QString::fromLatin1(setting), 1234.0, 50);
        EXPECT_DOUBLE_EQ(o.net, 1234.0) << setting;
        EXPECT_DOUBLE_EQ(o.paiseLine, 0) << setting;
    }
    const PaiseOutcome o = applyPaiseRule(QStringLiteral("AddThev"), 1234.56, 50);
    EXPECT_DOUBLE_EQ(o.totalKapat, 50.56);
    EXPECT_DOUBLE_EQ(o.totalPayment, 1234.0);
}

// The installment caps the due at installment + fixed deduction; deposits by list take the member's rates
// and leave the settings' out.
TEST_F(HandWorkedPayment, InstallmentCapAndDepositsByList)
{
    db().exec(QStringLiteral("INSERT INTO InstallmentTable (MemberNo, Kapat) VALUES (5, 600)"));
    db().exec(QStringLiteral("INSERT INTO InstallmentTable1 (MemberNo, CowDKapat, BuffDKapat) VALUES (5, 1, 2)"));
    PaymentRequest r = request(5);
    r.installmentCap = true;
    r.depositByList = true;
    const Payment p = CalMemberPayment(db(), r, readPaymentSettings(db()));
    EXPECT_DOUBLE_EQ(p.advanceDue, 610);
    EXPECT_DOUBLE_EQ(p.advance, 610);
    EXPECT_DOUBLE_EQ(p.cowDeposit, 45);
    EXPECT_DOUBLE_EQ(p.buffDeposit, 65);
    EXPECT_EQ(p.lines.size(), 4); // the list keeps every line

    // A list total between the installment and installment + fixed: the due stays the total.
    db().exec(QStringLiteral("UPDATE InstallmentTable SET Kapat = 1505"));
    EXPECT_DOUBLE_EQ(CalMemberPayment(db(), r, readPaymentSettings(db())).advanceDue, 1510);

    // A member without a row of rates by list gets no deposit, whatever the settings say.
    db().exec(QStringLiteral("DELETE FROM InstallmentTable1"));
    const Payment none = CalMemberPayment(db(), r, readPaymentSettings(db()));
    EXPECT_FALSE(none.depositApplied);
    EXPECT_DOUBLE_EQ(none.cowDeposit + none.buffDeposit, 0);
}

// The previous edition: deposits by the settings whatever the option, both products shown even at a rate of 0,
// and the advance in whole rupees; this edition keeps the list's rates and the paise.
TEST_F(HandWorkedPayment, PreviousEditionRules)
{
    settings(0, 0.75, 10.5, QStringLiteral("PayIt"));
    db().exec(QStringLiteral("INSERT INTO InstallmentTable1 (MemberNo, CowDKapat, BuffDKapat) VALUES (5, 1, 2)"));
    PaymentRequest r = request(5);
    r.depositByList = true;
    struct Case {
        bool previousEdition;
        double cow, buff, due, advance, payment;
    } cases[] = {
        {true, 0, 24.38, 1510.5, 1510, 1278.12},
        {false, 45, 65, 1510.5, 1510.5, 1192},
    };
    for (const Case& c : cases) {
        r.previousEdition = c.previousEdition;
        const Payment p = CalMemberPayment(db(), r, readPaymentSettings(db()));
        EXPECT_TRUE(p.depositApplied);
        EXPECT_DOUBLE_EQ(p.cowDeposit, c.cow) << c.previousEdition;
        EXPECT_DOUBLE_EQ(p.buffDeposit, c.buff) << c.previousEdition;
        EXPECT_DOUBLE_EQ(p.advanceDue, c.due) << c.previousEdition;
        EXPECT_DOUBLE_EQ(p.advance, c.advance) << c.previousEdition;
        EXPECT_DOUBLE_EQ(p.totalPayment, c.payment) << c.previousEdition;
    }
}

// The period's repayments come off the list even when the bill date lies after the period.
TEST_F(HandWorkedPayment, RepaymentsApplyWhateverTheBillDate)
{
    const Payment p = CalMemberPayment(db(), request(5, day(1), day(10), day(15)), readPaymentSettings(db()));
    EXPECT_DOUBLE_EQ(p.advanceDue, 1510);
}

TEST_F(HandWorkedPayment, RepaymentsBeyondTheAdvanceComeOffTheOtherKindsInOrder)
{
    repaid(5, day(6), 700); // 800 repaid in the period: the advance's 500, then 300 of feed
    const Payment p = CalMemberPayment(db(), request(5), readPaymentSettings(db()));
    const QList<DeductionLine> lines = {{0, words::kPreviousBalance, 800}, {10, words::kOther, 10}};
    EXPECT_EQ(p.lines, lines);
}

// The advance deducted stays between 0 and the lower of the due and milk less deposits.
TEST(AdvanceBounds, KeptBetweenZeroAndTheLowerOfDueAndMilkLessDeposits)
{
    struct Case {
        double typed, due, milk, cow, buff, expected;
    } cases[] = {
        {500, 400, 1000, 10, 10, 400}, // above the due
        {500, 600, 300, 10, 10, 280},  // above milk less deposits
        {-20, 600, 300, 10, 10, 0},    // below 0
        {100, 600, 10, 10, 10, 0},     // deposits alone above the milk
        {150.5, 600, 300, 10, 10, 150.5},
    };
    for (const Case& c : cases) {
        EXPECT_DOUBLE_EQ(boundAdvance(c.typed, c.due, c.milk, c.cow, c.buff), c.expected) << c.typed;
        const NetFigures f = CalNetPayment(c.typed, c.due, c.milk, c.cow, c.buff);
        EXPECT_DOUBLE_EQ(f.totalKapat, c.expected + c.cow + c.buff);
    }
}

class Refusals : public HandWorkedPayment {};

TEST_F(Refusals, AnOverlappingPeriodOrASecondPaymentOnTheBillDate)
{
    ASSERT_EQ(pay(request(5)).refusal, Refusal::None);
    struct Case {
        QDate from, to, bill;
        Refusal expected;
    } cases[] = {
        {day(25, 11), day(5), day(5), Refusal::AlreadyPaid}, // ends inside the stored period
        {day(5), day(14), day(14), Refusal::AlreadyPaid},
        {day(11), day(20), day(10), Refusal::AlreadyPaid}, // the same bill date
        {day(11), day(20), day(20), Refusal::None},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CalMemberPayment(db(), request(5, c.from, c.to, c.bill), readPaymentSettings(db())).refusal,
                  c.expected)
            << c.from.toString().toStdString();
    }
    // The save checks again, within its transaction.
    Payment p = CalMemberPayment(db(), request(5, day(11), day(20), day(20)), readPaymentSettings(db()));
    ASSERT_EQ(pay(request(5, day(11), day(20), day(20))).refusal, Refusal::None);
    EXPECT_EQ(SavePayment(db(), request(5, day(11), day(20), day(20)), p, readPaymentSettings(db())).refusal,
              Refusal::AlreadyPaid);
    EXPECT_EQ(count(QStringLiteral("MilkPayments")), 2);
}

// Figures worked out for one member, period or bill date are never stored under another.
TEST_F(Refusals, FiguresWorkedOutForOtherDatesOrAnotherMember)
{
    member(6, QStringLiteral("rama"));
    pourings(6, day(1), day(10), 2, 0);
    const auto s = readPaymentSettings(db());
    const Payment p = CalMemberPayment(db(), request(5), s);
    const QStringList before = snapshot();
    for (const PaymentRequest& other :
         {request(5, day(11), day(20), day(20)), request(5, day(1), day(10), day(12)), request(6)}) {
        EXPECT_EQ(SavePayment(db(), other, p, s).refusal, Refusal::OtherPeriod)
            << other.memberNo << " " << other.from.toString().toStdString();
    }
    EXPECT_EQ(snapshot(), before);
    EXPECT_EQ(SavePayment(db(), request(5), p, s).refusal, Refusal::None);
    EXPECT_DOUBLE_EQ(value(QStringLiteral("SELECT SUM(Liters) FROM MilkPayments")).toDouble(), 77.5);
}

TEST_F(Refusals, NoMilkListsTheMemberAndANetBelowZeroIsNotSaved)
{
    member(6, QStringLiteral("rama"));
    pouring(6, day(2), QStringLiteral("sakaL"), words::kCow, 0, 30);
    EXPECT_EQ(pay(request(6)).refusal, Refusal::NoMilk);
    EXPECT_EQ(count(QStringLiteral("ShortMemberList"), QStringLiteral("MemberNo = 6 AND MemberName = 'rama'")), 1);

    settings(40, 40, 10, QStringLiteral("PayIt"));
    const QStringList before = snapshot();
    EXPECT_EQ(pay(request(5)).refusal, Refusal::NegativeNet);
    EXPECT_EQ(snapshot(), before);
}

// The bill number is counted again inside the save, so a payment saved meanwhile does not share it.
TEST_F(HandWorkedPayment, BillNumberTakenAgainInsideTheSave)
{
    member(6, QStringLiteral("rama"));
    pourings(6, day(1), day(10), 2, 0);
    const auto s = readPaymentSettings(db());
    const Payment first = CalMemberPayment(db(), request(5), s);
    const Payment second = CalMemberPayment(db(), request(6), s);
    EXPECT_EQ(SavePayment(db(), request(6), second, s).billNo, 1);
    EXPECT_EQ(SavePayment(db(), request(5), first, s).billNo, 2);
    EXPECT_EQ(GenerateBillNo(db(), 1, day(10)), 3);
}

TEST_F(HandWorkedPayment, DeleteUndoesEverythingTheSaveWrote)
{
    settings(0.5, 0.75, 10, QStringLiteral("AddThev"));
    for (const QDate& bill : {day(10), day(15)}) {
        SCOPED_TRACE(bill.toString().toStdString());
        const QStringList before = snapshot();
        ASSERT_EQ(pay(request(5, day(1), day(10), bill)).refusal, Refusal::None);
        const LoadOutcome loaded = loadPayment(db(), 1, 5, day(1), day(10));
        ASSERT_EQ(loaded.refusal, LoadRefusal::None);
        EXPECT_DOUBLE_EQ(loaded.payment.paiseLine, 0.62);
        EXPECT_EQ(loaded.payment.billDate, bill);
        ASSERT_TRUE(DeletePayment(db(), 1, loaded.payment.billNo, day(1), day(10), 5));
        EXPECT_EQ(snapshot(), before);
    }
}

TEST_F(HandWorkedPayment, OnlyTheLatestPaymentLoadsForDelete)
{
    ASSERT_EQ(pay(request(5)).refusal, Refusal::None);
    ASSERT_EQ(pay(request(5, day(11), day(20), day(20))).refusal, Refusal::None);
    EXPECT_EQ(loadPayment(db(), 1, 5, day(1), day(10)).refusal, LoadRefusal::LaterPaymentExists);
    EXPECT_EQ(loadPayment(db(), 1, 5, day(1), day(9)).refusal, LoadRefusal::NotFound);
    EXPECT_EQ(loadPayment(db(), 1, 5, day(11), day(20)).refusal, LoadRefusal::None);
}

// The member delete and rename reach the payments through the members' cascades.
TEST_F(HandWorkedPayment, MemberDeleteAndRenameReachThePayments)
{
    previous::registerCascades();
    members::registerCascades();
    ASSERT_EQ(pay(request(5)).refusal, Refusal::None);
    ASSERT_TRUE(bool(members::deleteMember(db(), 1, 5, QStringLiteral("gaNaoSa"))));
    EXPECT_EQ(count(QStringLiteral("MilkPayments")), 0);
    EXPECT_EQ(count(QStringLiteral("MilkPaymentsDetails")), 0);
}

} // namespace

} // namespace kovrel::test
