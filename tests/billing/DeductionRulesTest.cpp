#include "billing/BillPreparation.h"
#include "billing/BillStore.h"

#include <gtest/gtest.h>

namespace kovrel::billing {
namespace {

// Instalments taken in order while what is left covers them; a skipped head does not stop later ones.
TEST(DeductionRules, AutoDeductionsInOrder)
{
    struct Case {
        double credit;
        double fixedDeposit;
        std::array<double, 7> instalments;
        std::array<double, 7> expected;
        double left;
    };
    const Case cases[] = {
        {650, 50, {50, 500, 300}, {50, 500, 0}, 50},
        {550, 50, {50, 500, 300}, {50, 0, 300}, 150},
        {80, 100, {10, 0, 5}, {0, 0, 0}, -20},
        {100, 0, {100}, {100}, 0},
        {0, 100, {10}, {0}, 0},
    };
    for (const auto& c : cases) {
        Bill b;
        b.ekunJama = c.credit;
        MemberBillSettings s;
        s.cowThevPerLtr = c.fixedDeposit;
        s.instalments = c.instalments;
        CalAutoDeductions(b, s, {});
        for (int k = 1; k <= 7; ++k)
            EXPECT_EQ(b.head(k).deducted, c.expected[size_t(k - 1)]) << c.credit << " head " << k;
        EXPECT_EQ(b.reducingBill, c.credit > 0 ? c.left : 0) << c.credit;
        EXPECT_EQ(b.depositPlus, c.credit > 0 ? c.fixedDeposit : 0);
    }
}

// Per-litre deposit on the litres, rounded only under "Round up Calculation".
TEST(DeductionRules, PerLitreDeposit)
{
    for (const bool roundUp : {false, true}) {
        Bill b;
        b.ekunJama = 1000;
        b.cowLiters = 245.5;
        b.preDepoBal = 10;
        MemberBillSettings s;
        s.cowThevPerLtr = 0.5;
        s.cowDepoFatCondition = kPerLitre;
        CalAutoDeductions(b, s, {roundUp, true, false});
        EXPECT_EQ(b.cowDeposit, roundUp ? 123 : 122.75);
        EXPECT_EQ(b.currDepoBal, 10 + b.depositPlus);
    }
}

// A retyped previous balance: heads 2 and 5 deduct nothing, and every head's balance after the bill
// follows its previous balance and final deduction.
TEST(DeductionRules, RetypedPreviousBalanceMovesTheBalanceAfter)
{
    struct Case {
        int head;
        double typed;
        double after;
    };
    const Case cases[] = {
        {1, 50, 60},    // head 1 runs on: previous + deducted
        {2, 400, 550},  // its deduction cleared
        {3, 200, 1150}, // 200 + 1000 - 50
        {4, -40, -10},  // -40 + 40 - 10
    };
    for (const Case& c : cases) {
        Bill b;
        const double previous[] = {20, 300, 0, 0};
        const double added[] = {0, 150, 1000, 40};
        const double deducted[] = {10, 500, 50, 10};
        for (int k = 1; k <= 4; ++k) {
            b.head(k) = {previous[k - 1], added[k - 1], deducted[k - 1], 0};
            CalHeadBalance(b, k);
        }
        b.head(c.head).previous = c.typed;
        PreviousBalanceLeft(b);
        EXPECT_EQ(b.head(c.head).current, c.after) << "head " << c.head;
        EXPECT_EQ(b.head(2).deducted, 0);
        EXPECT_EQ(b.head(2).current, b.head(2).previous + 150) << "head " << c.head;
    }
}

// Capping in the many-members run: owing O, left R, deduction M gives min(M or O, O, R), never below 0.
TEST(DeductionRules, CappingOfHeadsTwoToFour)
{
    struct Case {
        double owed, left, typed, expected;
    };
    const Case cases[] = {
        {800, 500, 0, 500},   {800, 500, 300, 300}, {800, 500, 900, 500}, {200, 500, 0, 200}, {200, 500, 150, 150},
        {200, 500, 300, 200}, {200, 500, -5, 200},  {-40, 500, 30, 0},    {0, 500, 10, 0},    {300, -20, 100, 0},
    };
    for (const auto& c : cases) {
        Bill b;
        b.ekunJama = c.left;
        b.head(2).previous = c.owed;
        b.head(2).deducted = c.typed;
        DeductionLeft(b, 2, {false, true, true});
        EXPECT_EQ(b.head(2).deducted, c.expected) << c.owed << " " << c.left << " " << c.typed;
        EXPECT_EQ(b.head(2).current, c.owed > 0 ? c.owed - c.expected : 0);
        EXPECT_EQ(b.ekunNave, c.expected);
    }
    // A single bill keeps a typed deduction whatever the head owes; heads 5 to 7 owe nothing and take 0.
    Bill b;
    b.ekunJama = 1000;
    b.head(2).previous = 100;
    b.head(2).deducted = 900;
    b.head(5).deducted = 40;
    DeductionLeft(b, 2, {});
    EXPECT_EQ(b.head(2).deducted, 900);
    EXPECT_EQ(b.head(2).current, -800);
    EXPECT_EQ(b.head(5).deducted, 0);
    EXPECT_EQ(b.reducingBill, 100);
}

// Head 1 is a running total; heads 2 and 3 that owe nothing deduct nothing; without "Auto Deduction"
// heads 2 to 4 deduct nothing and their balances follow.
TEST(DeductionRules, HeadBalancesAndTheAutoSwitch)
{
    Bill b;
    b.ekunJama = 5000;
    b.head(1) = {30, 0, 10, 0};
    b.head(3) = {-40, 0, 25, 0};
    b.head(4) = {100, 20, 50, 0};
    DeductionLeft(b, 1, {});
    EXPECT_EQ(b.head(1).current, 40);
    EXPECT_EQ(b.head(3).deducted, 0);
    EXPECT_EQ(b.head(3).current, 0);
    EXPECT_EQ(b.head(4).current, 70);
    EXPECT_EQ(b.ekunNave, 60);
    CalTotalDeductions(b, {false, false, false});
    EXPECT_EQ(b.head(4).deducted, 0);
    EXPECT_EQ(b.head(4).current, 120);
    EXPECT_EQ(b.ekunNave, 10);
}

// A deduction with no member account to post to is 0.
TEST(DeductionRules, NoMilkSaleAccountNoHeadFour)
{
    Bill b;
    b.ekunJama = 500;
    b.hasHeadAccount[3] = false;
    MemberBillSettings s;
    s.instalments = {0, 0, 0, 100};
    CalAutoDeductions(b, s, {});
    EXPECT_EQ(b.head(4).deducted, 0);
    b.head(4).deducted = 80;
    DeductionLeft(b, 4, {});
    EXPECT_EQ(b.head(4).deducted, 0);
}

// Totals: deductions to the rupee, half to even; refused above the credit; the current balance.
TEST(DeductionRules, Totals)
{
    Bill b;
    b.ekunJama = 1500;
    b.depositPlus = 45.5;
    b.head(1).deducted = 20;
    b.head(2).deducted = 300.25;
    ASSERT_TRUE(CalBillTotals(b));
    EXPECT_EQ(b.ekunNave, 366);
    EXPECT_EQ(b.grossBill, 1134);
    EXPECT_EQ(b.netBill, 1134);

    Bill c;
    c.previousBalance = 180;
    c.head(2) = {100, 200, 250, 0};
    c.head(3) = {50, 0, 50, 0};
    c.head(4) = {30, 20, 0, 0};
    c.head(6) = {0, 0, 9, 0};
    c.ekunJama = 1000;
    ASSERT_TRUE(CalBillTotals(c));
    EXPECT_EQ(c.currentBalance, 100);

    Bill d;
    d.ekunJama = 500;
    d.depositPlus = 600;
    d.grossBill = 7;
    EXPECT_FALSE(CalBillTotals(d));
    EXPECT_EQ(d.grossBill, 7);

    Bill e;
    e.ekunJama = 300;
    e.depositPlus = 300;
    ASSERT_TRUE(CalBillTotals(e));
    EXPECT_EQ(e.netBill, 0);
}

TEST(DeductionRules, RoundingHalfToEven)
{
    EXPECT_EQ(toRupees(150.5), 150);
    EXPECT_EQ(toRupees(151.5), 152);
    EXPECT_EQ(toRupees(1234.5), 1234);
    EXPECT_EQ(toPaise(12.125), 12.12);
    EXPECT_EQ(toPaise(12.375), 12.38);
}

} // namespace
} // namespace kovrel::billing
