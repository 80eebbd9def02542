#include "BooksFixture.h"

#include "accounts/AccountBalances.h"
#include "accounts/DayBook.h"
#include "accounts/Ledgers.h"

using namespace kovrel;
using namespace kovrel::accountreports;

namespace {

// One voucher of a case, dated against the range: -1 before the from date, 0 on it, 1 on the to date,
// 2 after it. The account stands on the debit side, the credit side or both.
struct Move {
    int when;
    bool debit;
    bool credit;
    double amount;
};

struct RuleCase {
    const char* name;
    const char* group; // as stored on the account, blanks included
    double opening;
    std::vector<Move> moves;
    bool listed; // has a trial balance row
    double open; // balance at the start of the from date
    const char* openSide;
    double debits, credits; // within the range
    double close;           // at the end of the to date
    const char* closeSide;
};

const RuleCase kRuleCases[] = {
    {"debit nature, credited before the range",
     "TestDr",
     100,
     {{-1, false, true, 300}, {0, true, false, 50}},
     true,
     -200,
     "CR",
     50,
     0,
     -150,
     "CR"},
    {"credit nature, credited before the range",
     "TestCr",
     500,
     {{-1, false, true, 200}},
     true,
     700,
     "CR",
     0,
     0,
     700,
     "CR"},
    {"credit nature turned over",
     "TestCr",
     1000,
     {{-1, true, false, 300}, {-1, false, true, 100}, {1, true, false, 1000}},
     true,
     800,
     "CR",
     1000,
     0,
     -200,
     "DR"},
    {"no group found: debit rule, empty side", "Nowhere", 40, {{0, false, true, 10}}, true, 40, "", 0, 10, 30, ""},
    {"no group found and negative: side DR", "Nowhere", 0, {{0, false, true, 10}}, true, 0, "", 0, 10, -10, "DR"},
    {"trailing blanks still find the group", "TestCr  ", 0, {{0, false, true, 25}}, true, 0, "CR", 0, 25, 25, "CR"},
    {"both sides of one voucher leave it unchanged",
     "TestDr",
     60,
     {{0, true, true, 15}},
     true,
     60,
     "DR",
     15,
     15,
     60,
     "DR"},
    {"on the from date counts in the range", "TestDr", 0, {{0, true, false, 7}}, true, 0, "DR", 7, 0, 7, "DR"},
    {"after the to date counts nowhere", "TestDr", 0, {{2, true, false, 7}}, false, 0, "DR", 0, 0, 0, "DR"},
    {"zero opening and no rows: dropped", "TestDr", 0, {}, false, 0, "DR", 0, 0, 0, "DR"},
    {"float noise keeps no empty row",
     "TestDr",
     0,
     {{-1, true, false, 0.1}, {-1, true, false, 0.2}, {-1, false, true, 0.3}},
     false,
     0,
     "DR",
     0,
     0,
     0,
     "DR"},
    {"float noise does not turn the side",
     "TestDr",
     0.3,
     {{-1, false, true, 0.1}, {-1, false, true, 0.2}, {0, true, false, 1}},
     true,
     0,
     "DR",
     1,
     0,
     1,
     "DR"},
};

void PrintTo(const RuleCase& c, std::ostream* os)
{
    *os << c.name;
}

QDate dateOf(int when)
{
    switch (when) {
    case -1:
        return QDate(2026, 3, 31);
    case 0:
        return QDate(2026, 4, 1);
    case 1:
        return QDate(2027, 3, 31);
    default:
        return QDate(2027, 4, 1);
    }
}

class BalanceRuleTest : public test::BooksTest, public ::testing::WithParamInterface<RuleCase> {
protected:
    static constexpr qint64 kAccount = 501;
    static constexpr qint64 kOther = 502;

    void SetUp() override
    {
        BooksTest::SetUp();
        const RuleCase& c = GetParam();
        account(kAccount, QStringLiteral("Tested"), QString::fromLatin1(c.group), c.opening);
        account(kOther, QStringLiteral("Other"), QStringLiteral("TestDr"));
        qint64 number = 1;
        for (const Move& m : c.moves)
            post(dateOf(m.when), number++, m.debit ? kAccount : kOther, m.credit ? kAccount : kOther, m.amount);
    }
};

// The trial balance, the group report, the ledger, the bank book and core's stored balance all follow
// one rule.
TEST_P(BalanceRuleTest, EveryReportAgrees)
{
    const RuleCase& c = GetParam();
    FillTrialBalance(db(), 1, kFrom, kTo);
    const QString expected = QStringLiteral("%1|%2|%3|%4|%5|%6")
                                 .arg(c.open)
                                 .arg(QString::fromLatin1(c.openSide))
                                 .arg(c.debits)
                                 .arg(c.credits)
                                 .arg(c.close)
                                 .arg(QString::fromLatin1(c.closeSide));
    const QStringList trial = rows(QStringLiteral("AccountReport"),
                                   QStringLiteral("Ac_Op_Bal, Ac_Op_DRCR, round(Ac_DR_Amt, 2), round(Ac_CR_Amt, 2), "
                                                  "Ac_Cl_Bal, Ac_Cl_DRCR"),
                                   QStringLiteral("Ac_Code = %1").arg(kAccount));
    if (c.listed)
        EXPECT_EQ(trial, QStringList{expected});
    else
        EXPECT_TRUE(trial.isEmpty());

    // The group report lists the account when its closing balance is not 0, with the same figures.
    FillGroupReport(db(), 1, QString::fromLatin1(c.group), kFrom, kTo);
    const QStringList group = rows(QStringLiteral("AccountReport"),
                                   QStringLiteral("Ac_Op_Bal, Ac_Op_DRCR, round(Ac_DR_Amt, 2), round(Ac_CR_Amt, 2), "
                                                  "Ac_Cl_Bal, Ac_Cl_DRCR"),
                                   QStringLiteral("Ac_Code = %1").arg(kAccount));
    EXPECT_EQ(group, c.close != 0 ? QStringList{expected} : QStringList{});

    const Ledger l = accountLedger(db(), 1, kAccount, QStringLiteral("Tested"), kFrom, kTo);
    EXPECT_EQ(l.broughtForward.balance, c.open);
    EXPECT_EQ(l.broughtForward.side, QString::fromLatin1(c.openSide));
    EXPECT_EQ(l.closing.balance, c.close);
    EXPECT_EQ(l.closing.side, QString::fromLatin1(c.closeSide));

    // The book of the account starts at its opening and ends at its closing balance.
    const BookResult book = FillDayBook(db(), {Book::Bank, 1, kFrom, kTo, kAccount});
    EXPECT_EQ(book.opening.balance, c.open);
    const QString last = one(QStringLiteral("SELECT OPR_ClBal FROM DayBookReport WHERE OPR_TransactionID <> 0 "
                                            "ORDER BY rowid DESC LIMIT 1"));
    if (!last.isEmpty()) {
        EXPECT_EQ(last.toDouble(), c.close);
    }

    // Core's stored balance over the whole journal, when nothing lies after the to date.
    const bool after = std::any_of(c.moves.begin(), c.moves.end(), [](const Move& m) { return m.when == 2; });
    if (!after) {
        EXPECT_EQ(UpdateAccountClosingBalance(db(), kAccount).balance, c.close);
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, BalanceRuleTest, ::testing::ValuesIn(kRuleCases), [](const auto& info) {
    std::string n = info.param.name;
    for (char& ch : n)
        if (!std::isalnum(static_cast<unsigned char>(ch)))
            ch = '_';
    return n;
});

} // namespace
