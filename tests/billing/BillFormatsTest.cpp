#include "BillingFixture.h"
#include "accounts/AccountBalances.h"
#include "billing/BillRun.h"
#include "billing/BillStore.h"
#include "collection/Words.h"

#include <gtest/gtest.h>

namespace kovrel::test {
namespace {

using namespace billing;

constexpr PaymentFormat kOne = PaymentFormat::One;
constexpr PaymentFormat kTwo = PaymentFormat::Two;
constexpr PaymentFormat kThree = PaymentFormat::Three;

// Heads 1 to 7 of a bill: previous balance, added, deducted.
struct HeadFigures {
    double previous = 0, added = 0, deducted = 0;
};

Bill billOf(PaymentFormat format, double credit, std::array<HeadFigures, 7> heads = {})
{
    Bill b;
    b.format = format;
    b.ekunJama = credit;
    for (int k = 1; k <= 7; ++k) {
        const HeadFigures& h = heads[size_t(k - 1)];
        b.head(k) = {h.previous, h.added, h.deducted, 0};
    }
    return b;
}

std::array<double, 7> deductions(const Bill& b)
{
    std::array<double, 7> out{};
    for (int k = 1; k <= 7; ++k)
        out[size_t(k - 1)] = b.head(k).deducted;
    return out;
}

// The automatic deductions by format: format 2 takes heads 1, 4, 2, 3 and lets heads 4, 2, 3 without an
// instalment collect what they owe, as far as the bill goes; a head in credit takes nothing.
TEST(BillFormats, AutoDeductionsFollowTheFormat)
{
    struct Case {
        const char* rule;
        PaymentFormat format;
        double credit;
        std::array<double, 7> instalments;
        std::array<HeadFigures, 7> owed;
        std::array<double, 7> expected;
        double left;
    };
    // Bill 1000, deposit 100 on 200 cow litres at 0.5; head 4 owes 300, head 2 800, head 3 1000.
    const std::array<HeadFigures, 7> worked{{{}, {800, 0, 0}, {600, 400, 0}, {250, 50, 0}}};
    const Case cases[] = {
        {"worked example, format 2", kTwo, 1000, {20, 500}, worked, {20, 500, 80, 300}, 0},
        {"worked example, format 3", kThree, 1000, {20, 500}, worked, {20, 500}, 380},
        {"worked example, format 1", kOne, 1000, {20, 500}, worked, {20, 500}, 380},
        {"owed below what is left", kTwo, 300, {}, {{{}, {}, {}, {150, 0, 0}}}, {0, 0, 0, 150}, 50},
        {"owed above what is left", kTwo, 300, {}, {{{}, {}, {}, {300, 0, 0}}}, {0, 0, 0, 200}, 0},
        {"a credit takes nothing", kTwo, 300, {}, {{{}, {}, {}, {-40, 0, 0}, {}}}, {0, 0, 0, 0}, 200},
        {"nothing left after head 4", kTwo, 300, {}, {{{}, {90, 0, 0}, {}, {200, 0, 0}}}, {0, 0, 0, 200}, 0},
        {"an instalment stays plain", kTwo, 300, {0, 0, 0, 30}, {{{}, {}, {}, {900, 0, 0}}}, {0, 0, 0, 30}, 170},
        {"deposit above the bill", kTwo, 50, {0, 10}, {{{}, {500, 0, 0}}}, {0, 0, 0, 0}, -50},
        {"format 3 never collects the owed", kThree, 300, {}, {{{}, {}, {}, {150, 0, 0}}}, {0, 0, 0, 0}, 200},
    };
    for (const Case& c : cases) {
        Bill b = billOf(c.format, c.credit, c.owed);
        b.cowLiters = 200;
        MemberBillSettings s;
        s.cowThevPerLtr = 0.5;
        s.cowDepoFatCondition = kPerLitre;
        s.instalments = c.instalments;
        CalAutoDeductions(b, s, {});
        EXPECT_EQ(deductions(b), c.expected) << c.rule;
        EXPECT_EQ(b.reducingBill, c.left) << c.rule;
    }
}

// Formats 2 and 3 have no "Round up Calculation": a deposit stays as worked out whatever the switch says.
TEST(BillFormats, OnlyFormatOneRoundsUp)
{
    for (const PaymentFormat f : {kOne, kTwo, kThree}) {
        Bill b = billOf(f, 1000);
        b.cowLiters = 245.5;
        MemberBillSettings s;
        s.cowThevPerLtr = 0.5;
        s.cowDepoFatCondition = kPerLitre;
        BillOptions o;
        o.roundUp = true;
        CalAutoDeductions(b, s, o);
        EXPECT_EQ(b.cowDeposit, f == kOne ? 123 : 122.75) << int(f);
    }
}

// The totals by format: format 3 deducts head 7 and the previous difference as well; heads 5 and 6 never
// count; halves go to the even rupee.
TEST(BillFormats, TotalsByFormat)
{
    struct Case {
        PaymentFormat format;
        double deposit;
        std::array<double, 7> heads;
        double magilFarakNave;
        double credit;
        double ekunNave;
        double grossBill;
    };
    const Case cases[] = {
        {kThree, 50, {10, 20, 30, 40, 0, 0, 25}, 5.5, 1000, 180, 820},
        {kTwo, 50, {10, 20, 30, 40, 0, 0, 25}, 5.5, 1000, 150, 850},
        {kOne, 50, {10, 20, 30, 40, 0, 0, 25}, 5.5, 1000, 150, 850},
        {kThree, 0, {}, 4.5, 1000, 4, 996},
        {kThree, 0, {}, 5.5, 1000, 6, 994},
        {kThree, 0, {0, 0, 0, 0, 70, 80, 0}, 0, 1000, 0, 1000},
        {kThree, 1000, {}, 0, 1000, 1000, 0},
    };
    for (const Case& c : cases) {
        Bill b = billOf(c.format, c.credit);
        b.depositPlus = c.deposit;
        for (int k = 1; k <= 7; ++k)
            b.head(k).deducted = c.heads[size_t(k - 1)];
        b.magilFarakNave = c.magilFarakNave;
        b.discount = 7;
        ASSERT_TRUE(CalBillTotals(b)) << c.ekunNave;
        EXPECT_EQ(b.ekunNave, c.ekunNave);
        EXPECT_EQ(b.grossBill, c.grossBill);
        EXPECT_EQ(b.discount, 0);
        EXPECT_EQ(b.netBill, c.grossBill);
        // The running total the screen shows before the totals agrees with them, to the rupee.
        CalTotalDeductions(b, {});
        EXPECT_EQ(toRupees(b.ekunNave), c.ekunNave);
    }
}

// Format 3's deductions above the credit leave the totals as they were; head 7 counts in the shortfall.
TEST(BillFormats, FormatThreeShortfallKeepsTheTotals)
{
    Bill b = billOf(kThree, 999);
    b.head(1).deducted = 975;
    b.head(7).deducted = 25;
    b.grossBill = 11;
    b.netBill = 11;
    b.currentBalance = 12;
    EXPECT_FALSE(CalBillTotals(b));
    EXPECT_EQ(b.grossBill, 11);
    EXPECT_EQ(b.netBill, 11);
    EXPECT_EQ(b.currentBalance, 12);
    b.format = kTwo; // format 2 leaves head 7 out: the bill forms
    EXPECT_TRUE(CalBillTotals(b));
    EXPECT_EQ(b.grossBill, 24);
}

// Format 3's current balance: previous 500, head 2 adds 200 and deducts 150, head 7 deducts 25.
TEST(BillFormats, FormatThreeCurrentBalance)
{
    Bill b = billOf(kThree, 1000, {{{}, {0, 200, 150}, {}, {}, {}, {}, {0, 0, 25}}});
    b.previousBalance = 500;
    ASSERT_TRUE(CalBillTotals(b));
    EXPECT_EQ(b.currentBalance, 525);
}

// "Auto Deduction" clears heads 2 to 4 on formats 1 and 3 (the screen says whether format 3's box
// counts); format 2 has no such box.
TEST(BillFormats, AutoDeductionSwitchByFormat)
{
    for (const PaymentFormat f : {kOne, kTwo, kThree}) {
        Bill b = billOf(f, 1000, {{{0, 0, 5}, {100, 0, 20}, {100, 0, 30}, {100, 0, 40}}});
        BillOptions o;
        o.autoDeduction = false;
        CalTotalDeductions(b, o);
        const bool cleared = f != kTwo;
        EXPECT_EQ(b.head(2).deducted, cleared ? 0 : 20) << int(f);
        EXPECT_EQ(b.head(4).deducted, cleared ? 0 : 40) << int(f);
        EXPECT_EQ(b.ekunNave, cleared ? 5 : 95) << int(f);
    }
}

// The many-members run caps heads 2 to 4 against what is left: format 2 serves head 4 first.
TEST(BillFormats, RunCapsInTheFormatsOrder)
{
    struct Case {
        PaymentFormat format;
        std::array<double, 7> expected;
    };
    const Case cases[] = {
        {kOne, {0, 400, 100, 0}},
        {kThree, {0, 400, 100, 0}},
        {kTwo, {0, 300, 0, 200}},
    };
    for (const Case& c : cases) {
        Bill b = billOf(c.format, 500, {{{}, {400, 0, 400}, {300, 0, 300}, {200, 0, 200}}});
        BillOptions o;
        o.multiRun = true;
        AllocateDeductions(b, o);
        EXPECT_EQ(deductions(b), c.expected) << int(c.format);
        EXPECT_EQ(b.reducingBill, 0) << int(c.format);
    }
}

class BillFormatsDbTest : public BillingTest {
protected:
    Prepared prepare(const BillMember& m, PaymentFormat format, Bill& bill, BillOptions options = {})
    {
        options.format = format;
        return PrepareMemberBill(db(), 1, m, from, to, options, bill);
    }
    // Member 8: cow pourings of 4.9 l at fat 4.4, 5 l at 4.5 and 12 l at 5.0 for 300 in all, transport 1 a
    // litre under his "haoya"; his feed account owes 250 and his milk-sale account 200 before the period.
    BillMember tightMember()
    {
        const BillMember m = addMember(8, QStringLiteral("ivaSNau"), members::ProducerAndCustomer, members::Yes);
        addPouring(8, from, collection::Morning, 1, collection::Cow, 4.9, 4.4, 30, 100);
        addPouring(8, from.addDays(1), collection::Morning, 1, collection::Cow, 5, 4.5, 30, 100);
        addPouring(8, from.addDays(2), collection::Evening, 1, collection::Cow, 12, 5.0, 30, 100);
        db().execute(QStringLiteral("UPDATE AccountMaster SET Ac_Op_Bal = 250 WHERE Ac_Code = ?"),
                     {m.khadyaSaleAccount});
        db().execute(QStringLiteral("UPDATE AccountMaster SET Ac_Op_Bal = 200 WHERE Ac_Code = ?"), {m.dudhSaleAccount});
        return m;
    }
};

// Per-litre transport counts the pourings of at least the threshold: litres in format 2, fat in formats 1
// and 3; a threshold of "0" or empty takes every litre, and "0.0" still goes by the threshold.
TEST_F(BillFormatsDbTest, QualifyingTransportLitresByFormat)
{
    const BillMember m = tightMember();
    struct Case {
        PaymentFormat format;
        QString threshold;
        double transport;
    };
    const Case cases[] = {
        {kTwo, QStringLiteral("5"), 17},     // 5 + 12 litres
        {kThree, QStringLiteral("4.5"), 17}, // fat 4.5 and 5.0
        {kThree, QStringLiteral("5"), 12},   {kOne, QStringLiteral("5"), 12},
        {kTwo, QStringLiteral("6"), 12},     {kTwo, QString(), 21.9},
        {kTwo, QStringLiteral("0.0"), 21.9},
    };
    for (const Case& c : cases) {
        settings(8, QStringLiteral("CowTransport = ?, CowVikasNidhiFatCondition = ?"), {1.0, c.threshold});
        Bill b;
        ASSERT_EQ(prepare(m, c.format, b), Prepared::Bill);
        EXPECT_DOUBLE_EQ(b.cowTransport, c.transport) << int(c.format) << ' ' << c.threshold.toStdString();
        EXPECT_DOUBLE_EQ(b.grossKharediAmount, 300 + c.transport);
    }
}

// Over-rate transports are never rounded up on formats 2 and 3.
TEST_F(BillFormatsDbTest, OverRatesNotRoundedOnTheFormats)
{
    handWorkedSociety();
    BillOptions o;
    o.roundUp = true;
    for (const PaymentFormat f : {kOne, kTwo, kThree}) {
        Bill b;
        prepare(ramaAccounts, f, b, o);
        EXPECT_EQ(b.format, f);
        EXPECT_DOUBLE_EQ(b.cowTransport, f == kOne ? 5 : 5.23) << int(f);
    }
}

// Previous balances that end in half a paisa: format 1 takes the ledger's balances as before, format 2 the
// sums as they stand, format 3 heads 2 to 4 to the paisa with a half to the even digit; the deposit is taken
// as it stands on both.
TEST_F(BillFormatsDbTest, PreviousBalancesInHalfAPaisaByFormat)
{
    const BillMember m = tightMember();
    const struct {
        qint64 code;
        double opening;
    } openings[] = {
        {m.khadyaSaleAccount, 37.345}, {m.advanceAccount, 10.125}, {m.dudhSaleAccount, 10.375}, {m.thevAccount, 5.005}};
    for (const auto& o : openings)
        db().execute(QStringLiteral("UPDATE AccountMaster SET Ac_Op_Bal = ? WHERE Ac_Code = ?"), {o.opening, o.code});
    struct Case {
        PaymentFormat format;
        double heads[3]; // previous balances of heads 2, 3 and 4
        double deposit;
    };
    const Case cases[] = {
        {kOne, {37.35, 10.13, 10.38}, 5.01},
        {kTwo, {37.345, 10.125, 10.375}, 5.005},
        {kThree, {37.34, 10.12, 10.38}, 5.005},
    };
    for (const Case& c : cases) {
        Bill b;
        ASSERT_EQ(prepare(m, c.format, b), Prepared::Bill) << int(c.format);
        for (int k = 2; k <= 4; ++k)
            EXPECT_DOUBLE_EQ(b.head(k).previous, c.heads[k - 2]) << int(c.format) << " head " << k;
        EXPECT_DOUBLE_EQ(b.previousBalance, c.heads[0] + c.heads[1] + c.heads[2]) << int(c.format);
        EXPECT_DOUBLE_EQ(b.preDepoBal, c.deposit) << int(c.format);
    }
    // The books keep their balances to the paisa.
    EXPECT_DOUBLE_EQ(AccountBalanceBefore(db(), m.khadyaSaleAccount, from, QString()).balance, 37.35);
    EXPECT_DOUBLE_EQ(AccountBalanceBefore(db(), m.khadyaSaleAccount, from, QString()).exact, 37.345);
}

// A member without a milk-supplier account gets no bill on any format.
TEST_F(BillFormatsDbTest, NoSupplierAccountRefused)
{
    BillMember m = tightMember();
    m.dudhPurchaseAccount = 0;
    for (const PaymentFormat f : {kOne, kTwo, kThree}) {
        Bill b;
        EXPECT_EQ(prepare(m, f, b), Prepared::NoSupplierAccount) << int(f);
    }
}

// Saved with postings, formats 2 and 3 keep head 7 as the bill shows it; format 1 records the period
// credits there. A posting under one rupee has no words of its own.
TEST_F(BillFormatsDbTest, HeadSevenSavedAsShown)
{
    handWorkedSociety();
    struct Case {
        PaymentFormat format;
        QString head7; // UchalPlus7|UchalMinus7|CurrUchal7
    };
    const Case cases[] = {
        {kOne, QStringLiteral("50|40|260")},
        {kTwo, QStringLiteral("100|40|260")},
        {kThree, QStringLiteral("100|40|260")},
    };
    for (const Case& c : cases) {
        Transaction t(db()); // each format's save is undone for the next
        Bill b;
        ASSERT_EQ(prepare(ramaAccounts, c.format, b), Prepared::Bill);
        b.head(7) = {200, 100, 40, 260};
        b.depositPlus = 0.4;
        ASSERT_EQ(saveBill(db(), b, ramaAccounts, true).outcome, SaveOutcome::Saved) << int(c.format);
        EXPECT_EQ(fields(QStringLiteral("SELECT UchalPlus7, UchalMinus7, CurrUchal7 FROM DudhBillNaveTable WHERE "
                                        "TranId = ?"),
                         {b.key.tranId}),
                  c.head7);
        EXPECT_EQ(value(QStringLiteral("SELECT OPR_Inword FROM OtherPaymentReceipt WHERE OPR_Purchase_ID = ? AND "
                                       "OPR_Amount = 0.4"),
                        {b.key.tranId})
                      .toString(),
                  QString());
        EXPECT_FALSE(value(QStringLiteral("SELECT OPR_Inword FROM OtherPaymentReceipt WHERE OPR_Purchase_ID = ? AND "
                                          "OPR_DR_Code = 7"),
                           {b.key.tranId})
                         .toString()
                         .isEmpty());
        // the transaction ends here, undone
    }
}

// The run with postings on each format: the tight member's bill takes head 4 before head 2 on format 2,
// and its postings follow the bill date's own vouchers.
TEST_F(BillFormatsDbTest, RunServesTheFormatsHeadsInOrder)
{
    const BillMember m = tightMember();
    voucher(to, 1, 2, 5); // the bill date's first voucher
    struct Case {
        PaymentFormat format;
        QString deducted; // UchalMinus2|UchalMinus3|UchalMinus4
        QString postings; // number:credit:amount of heads 2 and 4
    };
    const QString feed = QString::number(m.khadyaSaleAccount), sale = QString::number(m.dudhSaleAccount);
    const Case cases[] = {
        {kOne, QStringLiteral("250|0|50"), QStringLiteral("3:%1:250,4:%2:50").arg(feed, sale)},
        {kTwo, QStringLiteral("100|0|200"), QStringLiteral("3:%1:100,4:%2:200").arg(feed, sale)},
        {kThree, QStringLiteral("250|0|50"), QStringLiteral("3:%1:250,4:%2:50").arg(feed, sale)},
    };
    for (const Case& c : cases) {
        Transaction t(db());
        BillOptions o;
        o.format = c.format;
        const RunReport r = runBills(db(), 1, from, to, 1, 100, RunKind::WithPostings, o);
        ASSERT_EQ(r.billed, QList<qint64>{8}) << int(c.format);
        EXPECT_EQ(fields(QStringLiteral("SELECT UchalMinus2, UchalMinus3, UchalMinus4 FROM DudhBillNaveTable WHERE "
                                        "MemberNo = 8")),
                  c.deducted)
            << int(c.format);
        QStringList got;
        auto q = db().exec(QStringLiteral("SELECT OPR_TransactionID, OPR_CR_Code, OPR_Amount FROM OtherPaymentReceipt "
                                          "WHERE OPR_Purchase_ID > 0 AND OPR_Date = ? AND OPR_CR_Code IN (?, ?) "
                                          "ORDER BY OPR_TransactionID"),
                           {to, m.khadyaSaleAccount, m.dudhSaleAccount});
        while (q.next())
            got << QStringLiteral("%1:%2:%3").arg(q.value(0).toString(), q.value(1).toString(), q.value(2).toString());
        EXPECT_EQ(got.join(','), c.postings) << int(c.format);
        EXPECT_EQ(
            value(QStringLiteral("SELECT MIN(OPR_TransactionID) FROM OtherPaymentReceipt WHERE OPR_Purchase_ID > 0")),
            2);
        // the transaction ends here, undone
    }
}

} // namespace
} // namespace kovrel::test
