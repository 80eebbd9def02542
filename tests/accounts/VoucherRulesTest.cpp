/*
 * Checks the voucher rules in two steps: first the rule functions by themselves, fed from tables
 * of cases, then the account lookups that apply the same conditions to a test database.
 * listConditions takes the screen and the type word and decides which accounts are offered;
 * codeConditions takes the word alone and decides which typed codes are accepted. Both give a
 * debit and a credit BaseGroupCondition, or nothing for an unknown word. The accepted() helper
 * turns a condition into text, so that a table row can state it whole.
 */
#include "AccountsFixture.h"

#include "accounts/Journal.h"
#include "accounts/VoucherRules.h"

namespace kovrel {
namespace {

using namespace vouchertype;
using test::AccountsTest;
using S = QuickScreen;

// The order counts: accepted() walks this list, so the expected strings name their groups in the
// same order. "Bank Loan Taken" begins with "Bank", so a condition that matched by prefix would
// show up as a different string.
const QStringList kBaseGroups = {"Cash",      "Bank",           "Bank Loan Taken",  "Sales",
                                 "Purchases", "Sundry Debtors", "Sundry Creditors", "Indirect Expenses"};

// Tries the condition on each base group, joins those it meets with commas and adds " once" when
// eachNameOnce is set. A condition for Cash alone with that flag reads "Cash once"; without the
// flag it reads "Cash".
QString accepted(const BaseGroupCondition& c)
{
    QStringList out;
    for (const QString& g : kBaseGroups)
        if (c.meets(g))
            out.append(g);
    return out.join(',') + (c.eachNameOnce ? " once" : "");
}

// "Bank Loan Taken" stays in although Bank is left out, since groups are told apart by their whole
// name.
const QString kAllButCashBank = "Bank Loan Taken,Sales,Purchases,Sundry Debtors,Sundry Creditors,Indirect Expenses";
const QString kAllButTrading = "Bank Loan Taken,Sundry Debtors,Sundry Creditors,Indirect Expenses";

TEST(VoucherRules, ListsFollowTheTypeWordAndTheScreen)
{
    // For a receipt, a payment or a contra the screen changes the lists: the receipt's debit side
    // offers Cash on CashReceipt, Cash and Bank on CashPayment, and Bank on Cheque. The " once"
    // mark is part of the rule too and differs between screens for the same word.
    const struct {
        S screen;
        QString word;
        QString debit;
        QString credit;
    } cases[] = {
        {S::CashReceipt, kReceipt, "Cash once", kAllButCashBank},
        {S::CashPayment, kReceipt, "Cash,Bank once", kAllButCashBank},
        {S::Cheque, kReceipt, "Bank once", kAllButCashBank},
        {S::CashReceipt, kPayment, kAllButTrading, "Cash,Bank"},
        {S::CashPayment, kPayment, kAllButTrading, "Cash once"},
        {S::Cheque, kPayment, kAllButTrading, "Bank"},
        {S::CashReceipt, kContra, "Cash", "Bank"},
        {S::CashPayment, kContra, "Bank once", "Cash once"},
        {S::Cheque, kContra, "Cash,Bank", "Cash,Bank"},
        {S::CashReceipt, kJournal, kAllButCashBank, kAllButCashBank},
        {S::Cheque, kJournal, kAllButCashBank, kAllButCashBank},
        {S::CashPayment, kCreditPurchase, "Purchases", "Sundry Creditors"},
        {S::Cheque, kCashPurchase, "Purchases", "Cash"},
        {S::CashReceipt, kCreditSale, "Sundry Debtors", "Sales"},
        {S::CashPayment, kCashSale, "Cash", "Sales"},
    };
    for (const auto& c : cases) {
        const auto sides = listConditions(c.screen, c.word);
        // ASSERT leaves the test here when there are no conditions, because the next lines
        // dereference sides.
        ASSERT_TRUE(sides) << c.word.toStdString();
        EXPECT_EQ(accepted(sides->debit), c.debit) << c.word.toStdString() << " screen " << int(c.screen);
        EXPECT_EQ(accepted(sides->credit), c.credit) << c.word.toStdString() << " screen " << int(c.screen);
    }
    // An unknown word, an empty one and one ending in a blank give no conditions, so a caller has
    // to test the result before using it.
    for (const QString& w : {QStringLiteral("jamaa"), QString(), QStringLiteral("irsaIT ")})
        EXPECT_FALSE(listConditions(S::Cheque, w));
}

TEST(VoucherRules, CodesAreAcceptedByTheirOwnConditions)
{
    // No screen enters here: a receipt's debit code may be Cash or Bank wherever it is typed. The
    // journal is the row to watch, as its debit code may not be Sales or Purchases although the
    // journal's list offers them.
    const struct {
        QString word;
        QString debit;
        QString credit;
    } cases[] = {
        {kReceipt, "Cash,Bank", kAllButCashBank},
        {kPayment, kAllButTrading, "Cash,Bank"},
        {kContra, "Cash,Bank", "Cash,Bank"},
        {kJournal, kAllButTrading, kAllButCashBank},
        {kCreditPurchase, "Purchases", "Sundry Creditors"},
        {kCashPurchase, "Purchases", "Cash"},
        {kCreditSale, "Sundry Debtors", "Sales"},
        {kCashSale, "Cash", "Sales"},
    };
    for (const auto& c : cases) {
        const auto sides = codeConditions(c.word);
        ASSERT_TRUE(sides) << c.word.toStdString();
        EXPECT_EQ(accepted(sides->debit), c.debit) << c.word.toStdString();
        EXPECT_EQ(accepted(sides->credit), c.credit) << c.word.toStdString();
    }
    EXPECT_FALSE(codeConditions(QStringLiteral("naavao")));
}

// The two conditions differ only in their second member, and a null base group fails both. A rule
// that works by leaving groups out therefore does not let an account without a group slip in.
TEST(VoucherRules, AnAccountWithoutABaseGroupMeetsNoCondition)
{
    EXPECT_FALSE(BaseGroupCondition({{"Cash"}, true, false}).meets(QString()));
    EXPECT_FALSE(BaseGroupCondition({{"Cash"}, false, false}).meets(QString()));
}

TEST(VoucherRules, TheSameAccountCannotStandOnBothSides)
{
    const struct {
        QString box;
        QString otherBox;
        QString otherKept;
        bool emptied;
        QString keptAfter;
        QString otherKeptAfter;
    } cases[] = {
        {" ek ", "ek", "ek", true, "ek", "ek"}, // blanks around the typed name do not help
        {"ek", "dona", "dona", false, "ek", "dona"},
        {"Ek", "ek", "ek", false, "Ek", "ek"}, // letter case counts
        {"ek", "", "ek", false, "ek", ""},     // the other box was emptied since
        {"", "", "x", true, "", ""},           // two empty names are equal
    };
    // Both kept names are renewed from the boxes before they are compared. In the fourth row
    // otherKept goes from "ek" to "", so "ek" meets an empty name and there is no clash, which the
    // stale "ek" would have caused. The names are written through the pointers even when the rule
    // reports a clash.
    for (const auto& c : cases) {
        QString kept = QStringLiteral("old");
        QString otherKept = c.otherKept;
        EXPECT_EQ(sameAccountRule(c.box, c.otherBox, &kept, &otherKept), c.emptied) << c.box.toStdString();
        EXPECT_EQ(kept, c.keptAfter);
        EXPECT_EQ(otherKept, c.otherKeptAfter);
    }
}

TEST(VoucherRules, ChequeBoxesOpenForABankSide)
{
    // "Bank Loan Taken" on the credit side opens the boxes on the Cheque screen, while on
    // CashPayment the same group on the debit side does not. Two empty groups leave them closed.
    const struct {
        S screen;
        QString debit;
        QString credit;
        bool open;
    } cases[] = {
        {S::Cheque, "Bank", "", true},          {S::Cheque, "Indirect Expenses", "Bank Loan Taken", true},
        {S::Cheque, "Cash", "Sales", false},    {S::Cheque, "", "", false},
        {S::CashReceipt, "Cash", "Bank", true}, {S::CashPayment, "Bank Loan Taken", "Cash", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(chequeBoxesOpen(c.screen, c.debit, c.credit), c.open)
            << c.debit.toStdString() << "/" << c.credit.toStdString() << " screen " << int(c.screen);
}

TEST(VoucherRules, BalanceAfterTheVoucherForBothNatures)
{
    // The sums work out when DR counts as plus and CR as minus, a debit adds and a credit
    // subtracts. 500 CR with 800 debited is -500 + 800 = 300 DR; 500 DR with 800 credited is -300,
    // shown as 300 CR. The figure carries no sign of its own, and zero falls on the DR side.
    const struct {
        double before;
        QString nature;
        double amount;
        bool debitSide;
        QString figure;
        QString side;
    } cases[] = {
        {500, "CR", 800, true, "300", "DR"},         {500, "CR", 200, true, "300", "CR"},
        {500, "DR", 200, true, "700", "DR"},         {500, "DR", 800, false, "300", "CR"},
        {500, "CR", 200, false, "700", "CR"},        {-100, "DR", 100, true, "0", "DR"},
        {0, "", 12.5, false, "12.5", "CR"},          {0, "", 12.5, true, "12.5", "DR"},
        {1000, "DR", -250.25, true, "749.75", "DR"}, // a negative amount counts as typed
    };
    for (const auto& c : cases) {
        const BalanceFigure f = balanceAfterVoucher(c.before, c.nature, c.amount, c.debitSide);
        EXPECT_EQ(f.amount, c.figure) << c.before << " " << c.nature.toStdString() << " " << c.amount;
        EXPECT_EQ(f.side, c.side) << c.before << " " << c.nature.toStdString() << " " << c.amount;
    }
}

TEST(VoucherRules, PlainNumbersHaveNoFormat)
{
    // In doubles 0.1 + 0.2 is slightly more than 0.3, so the text has to be rounded; negative zero
    // must lose its sign, and eight digits before the point must not turn into an exponent.
    const std::pair<double, const char*> cases[] = {{1500, "1500"}, {1250.5, "1250.5"},           {0, "0"},
                                                    {-0.0, "0"},    {12345678.25, "12345678.25"}, {0.1 + 0.2, "0.3"},
                                                    {-42, "-42"}};
    for (const auto& [v, text] : cases)
        EXPECT_EQ(plainNumber(v), QString::fromLatin1(text)) << v;
}

class VoucherAccountsTest : public AccountsTest {};

TEST_F(VoucherAccountsTest, ListsAndLookupsReadTheChart)
{
    addAccount(11, QStringLiteral("raoK ³k^Sa´"), QStringLiteral("Cash")); // a second cash account, same name
    addAccount(12, QStringLiteral("Avaga"), QStringLiteral("Indirect Expenses"));
    addAccount(13, QStringLiteral("baahorca"));
    // Account 13 gets a real NULL base group, the case that a condition leaving groups out could
    // wrongly accept.
    db().exec(QStringLiteral("UPDATE AccountMaster SET Ac_Gr_Base_Group = NULL WHERE Ac_Code = 13"));

    // This debit condition asks for each name once, so the two cash accounts that share a name
    // give a single entry. The contra condition below does not, and gives both.
    const auto receipt = listConditions(S::CashReceipt, kReceipt);
    EXPECT_EQ(accountNames(db(), receipt->debit), QStringList{QStringLiteral("raoK ³k^Sa´")});
    const auto contra = listConditions(S::CashReceipt, kContra);
    EXPECT_EQ(accountNames(db(), contra->debit).size(), 2) << "each account once";
    const QStringList credit = accountNames(db(), receipt->credit);
    EXPECT_TRUE(credit.contains(QStringLiteral("Avaga")));
    EXPECT_FALSE(credit.contains(QStringLiteral("baahorca")));
    // Sorted ignoring letter case.
    QStringList sorted = credit;
    std::sort(sorted.begin(), sorted.end(),
              [](const QString& a, const QString& b) { return QString::compare(a, b, Qt::CaseInsensitive) < 0; });
    EXPECT_EQ(credit, sorted);

    // A bank code on the credit side of a cash payment; a sales code refused on a journal's debit.
    EXPECT_TRUE(accountByCode(db(), 2, codeConditions(kPayment)->credit));
    EXPECT_FALSE(accountByCode(db(), 8, codeConditions(kJournal)->debit));
    // The journal's list is wider than its code rule: it leaves out just Cash and Bank, so a sales
    // account can be picked by name here while its code is refused above.
    EXPECT_TRUE(accountNames(db(), listConditions(S::Cheque, kJournal)->debit).contains(QStringLiteral("dUQa ivaËI")));
    EXPECT_FALSE(accountByCode(db(), 13, codeConditions(kJournal)->debit));

    // By name any base group, the lowest code of a shared name.
    EXPECT_EQ(accountByName(db(), QStringLiteral("raoK ³k^Sa´"))->code, 1);
    // The lookup by name takes no condition, so account 13 is found, and its NULL base group reads
    // as an empty string.
    EXPECT_EQ(accountByName(db(), QStringLiteral("baahorca"))->baseGroup, QString());
    // A quote mark in the name must not upset the SQL statement; the lookup just finds no account.
    EXPECT_FALSE(accountByName(db(), QStringLiteral("O'Neil")));
}

} // namespace
} // namespace kovrel
