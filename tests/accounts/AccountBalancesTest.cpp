/*
 * Checks the account balance routines against journals small enough to add up by hand. The fixture
 * supplies groups of differing nature, and the tests add accounts and journal rows, call a
 * routine, and compare the returned balance and often the stored one. Accounts start with a
 * closing balance of 12345 on side XX, so a row that was not written is easy to tell from one that
 * was. The one-account recompute is first tested on its own and then serves as the yardstick for
 * the routines that update many accounts at once or move balances by a difference.
 */
#include "accounts/AccountBalances.h"
#include "engine/EngineTest.h"

#include <QSqlRecord>
#include <functional>
#include <random>

using namespace kovrel;

namespace {

// The base class supplies the database; this one adds the groups and short helpers for accounts,
// journal rows and reading back what was stored.
class AccountBalancesTest : public test::EngineTest {
protected:
    // The base set-up runs before db() is used. The journal is emptied so that only the rows a
    // test posts can count. The groups cover a debit and a credit nature, one in lower case and
    // one that is NULL.
    void SetUp() override
    {
        EngineTest::SetUp();
        db().exec(QStringLiteral("DELETE FROM OtherPaymentReceipt"));
        db().exec(QStringLiteral("INSERT INTO GroupMaster (Gr_Code, Gr_Name, Gr_CrDr) VALUES (901, 'TestDr', 'DR'), "
                                 "(902, 'TestCr', 'CR'), (903, 'TestLower', 'cr'), (904, 'TestNone', NULL)"));
    }

    // An account of the group, with its signed opening and the side it was typed on.
    void addAccount(qint64 code, const QString& group, double opening, const QString& openingSide = {})
    {
        db().exec(QStringLiteral("INSERT INTO AccountMaster (CompanyID, Ac_Code, Ac_Name, Ac_Gr_Name, Ac_Op_Bal, "
                                 "Ac_Op_CrDr, Ac_Cl_Bal, Ac_Cl_CrDr) VALUES (1, ?, 'a', ?, ?, ?, 12345, 'XX')"),
                  {code, group, opening, openingSide});
    }
    // One row is a debit of dr and a credit of cr at once. Tests interested in a single account
    // put account 1 on the other side.
    void post(const QDate& date, int number, qint64 dr, qint64 cr, double amount, int company = 1)
    {
        db().exec(
            QStringLiteral("INSERT INTO OtherPaymentReceipt (CompanyID, OPR_TransactionID, OPR_Date, OPR_DR_Code, "
                           "OPR_CR_Code, OPR_Amount) VALUES (?, ?, ?, ?, ?, ?)"),
            {company, number, date, dr, cr, amount});
    }
    // The account must exist, as the record is used without a check. It is looked up by code
    // alone, whatever its company.
    std::pair<double, QString> stored(qint64 code)
    {
        const auto r =
            db().record(QStringLiteral("SELECT Ac_Cl_Bal, Ac_Cl_CrDr FROM AccountMaster WHERE Ac_Code = ?"), {code});
        return {r->value(0).toDouble(), r->value(1).toString()};
    }
    static QDate day(int month, int d) { return QDate(2026, month, d); }
};

// For the exact nature CR the balance is opening plus credits minus debits; for any other nature,
// or none, it is opening plus debits minus credits. From zero upwards the side is the nature as
// written. Below zero it is CR for the nature DR and DR for the rest. So 100 opening, 50 debit and
// 200 credit on a DR account give -50 on side CR.
TEST_F(AccountBalancesTest, ClosingBalanceIsSignedAgainstTheNatureAndStored)
{
    struct Case {
        const char* what;
        const char* group;
        double opening;
        QList<double> debits, credits;
        double balance;
        const char* side;
        const char* nature;
    };
    // In the residue cases 0.3 less the sum of 0.1 and 0.2 is a tiny negative number in floating
    // point, which would flip the side to CR if the sign were taken before rounding. In the last
    // case 0.004 plus 10.002 is 10.006, hence 10.01; rounding each part first would give 10.00.
    const Case cases[] = {
        {"no journal rows", "TestDr", 100, {}, {}, 100, "DR", "DR"},
        {"debit nature turned credit", "TestDr", 100, {50}, {200}, -50, "CR", "DR"},
        {"credit nature", "TestCr", 100, {30}, {}, 70, "CR", "CR"},
        {"credit nature turned debit", "TestCr", 0, {30}, {}, -30, "DR", "CR"},
        {"a nature in lower case is not CR", "TestLower", 0, {30}, {}, 30, "cr", "cr"},
        {"lower-case nature below zero", "TestLower", 0, {}, {30}, -30, "DR", "cr"},
        {"group without a nature", "TestNone", 0, {5}, {}, 5, "", ""},
        {"group without a nature below zero", "TestNone", 0, {}, {5}, -5, "DR", ""},
        {"missing group", "NoSuchGroup", 10, {}, {}, 10, "", ""},
        // Books that come to zero through floating-point residues are zero, on the nature's side.
        {"zero residue below zero", "TestDr", 0, {0.3}, {0.1, 0.2}, 0, "DR", "DR"},
        {"zero residue above zero", "TestDr", 0, {0.1, 0.2}, {0.3}, 0, "DR", "DR"},
        {"credit zero residue", "TestCr", 0, {0.1, 0.2}, {0.3}, 0, "CR", "CR"},
        {"rounded to the paisa", "TestDr", 0.004, {10.002}, {}, 10.01, "DR", "DR"},
    };
    qint64 code = 1000;
    for (const Case& c : cases) {
        // Each case gets its own account, so rows left by earlier cases do not count in it,
        // although their dates and numbers repeat.
        ++code;
        addAccount(code, QString::fromLatin1(c.group), c.opening);
        int number = 0;
        for (double d : c.debits)
            post(day(5, 1), ++number, code, 1, d);
        for (double cr : c.credits)
            post(day(5, 1), ++number, 1, code, cr);
        // Both the returned balance and the stored row are compared, since a routine could get one
        // right and miss the other.
        const AccountBalance b = UpdateAccountClosingBalance(db(), code);
        EXPECT_EQ(b.balance, c.balance) << c.what;
        EXPECT_EQ(b.side, QString::fromLatin1(c.side)) << c.what;
        EXPECT_EQ(b.nature, QString::fromLatin1(c.nature)) << c.what;
        EXPECT_EQ(stored(code), (std::pair{c.balance, QString::fromLatin1(c.side)})) << c.what;
    }
}

// The rows belong to companies 1, 2 and 0 and one is dated 2030, yet 10 + 20 + 30 = 60 all count.
// The row of 999 adds and subtracts the same amount.
TEST_F(AccountBalancesTest, EveryJournalRowCountsWhateverItsCompanyAndDate)
{
    addAccount(50, QStringLiteral("TestDr"), 0, QStringLiteral("CR"));
    post(day(4, 1), 1, 50, 1, 10, 1);
    post(day(4, 1), 2, 50, 1, 20, 2);
    post(QDate(2030, 1, 1), 1, 50, 1, 30, 0);
    post(day(4, 2), 1, 50, 50, 999); // the same account on both sides moves nothing
    EXPECT_EQ(UpdateAccountClosingBalance(db(), 50).balance, 60);
}

// Only the sign of the opening counts, not the side it was typed on.
TEST_F(AccountBalancesTest, TheOpeningSideFlagPlaysNoPart)
{
    // The opening of 100 is typed on the credit side of a debit account. Counted by its sign it
    // gives 100 + 1 = 101; counted by its side it would give -99.
    addAccount(51, QStringLiteral("TestDr"), 100, QStringLiteral("CR"));
    post(day(4, 1), 1, 51, 1, 1);
    EXPECT_EQ(UpdateAccountClosingBalance(db(), 51).balance, 101);
}

// Without an account there is no opening and no nature, so the rows count as on a debit account:
// 10 - 25 = -15, on side DR. The last check makes sure that no account row is created along the
// way.
TEST_F(AccountBalancesTest, AnAccountThatDoesNotExistCountsItsJournalRows)
{
    post(day(4, 1), 1, 77, 1, 10);
    post(day(4, 1), 2, 1, 77, 25);
    const AccountBalance b = UpdateAccountClosingBalance(db(), 77);
    EXPECT_EQ(b.balance, -15);
    EXPECT_EQ(b.side, QStringLiteral("DR"));
    EXPECT_EQ(b.nature, QString());
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT COUNT(*) FROM AccountMaster WHERE Ac_Code = 77")).toInt(), 0);
}

TEST_F(AccountBalancesTest, DatedBalancesCountTheRowsWithinTheirBounds)
{
    // Opening 1000 on a debit account; three vouchers on 10 April numbered 1 to 3.
    addAccount(60, QStringLiteral("TestDr"), 1000);
    post(day(4, 1), 1, 60, 1, 10);
    post(day(4, 10), 1, 60, 1, 20);
    post(day(4, 10), 2, 1, 60, 5);
    post(day(4, 10), 3, 60, 1, 7);
    post(day(4, 20), 1, 1, 60, 100);

    struct Case {
        const char* what;
        // A callable lets one table cover four routines with different parameters. The lambdas
        // capture the fixture to reach db() and are called while the test is still running.
        std::function<AccountBalance()> call;
        double balance;
        const char* side;
    };
    // With a voucher number, the date's own rows count only below that number: before voucher 3
    // the balance is 1000 + 10 + 20 - 5 = 1025. The balance before a date leaves the date out,
    // except for the kind Thev, trimmed of spaces, which includes it and gives 1032. A movement
    // includes both its bounds, 20 - 5 + 7 = 22 for the one day. The movement after a date leaves
    // out the first, so 22 - 100 = -78, and a date to itself is empty.
    const Case cases[] = {
        {"as of a date, every voucher of it", [this] { return AccountBalanceAsOf(db(), 60, day(4, 10), {}); }, 1032,
         "DR"},
        {"as of a date, before voucher 3", [this] { return AccountBalanceAsOf(db(), 60, day(4, 10), 3); }, 1025, "DR"},
        {"as of a date, before voucher 1", [this] { return AccountBalanceAsOf(db(), 60, day(4, 10), 1); }, 1010, "DR"},
        {"as of a date before every voucher", [this] { return AccountBalanceAsOf(db(), 60, day(3, 31), {}); }, 1000,
         "DR"},
        {"as of the last date", [this] { return AccountBalanceAsOf(db(), 60, day(4, 20), 5); }, 932, "DR"},
        {"before a date", [this] { return AccountBalanceBefore(db(), 60, day(4, 10), QStringLiteral("KaV")); }, 1010,
         "DR"},
        {"before a date, deposit",
         [this] { return AccountBalanceBefore(db(), 60, day(4, 10), QStringLiteral(" Thev ")); }, 1032, "DR"},
        {"before a date before every voucher", [this] { return AccountBalanceBefore(db(), 60, day(4, 1), {}); }, 1000,
         "DR"},
        {"movement over one day", [this] { return AccountMovement(db(), 60, day(4, 10), day(4, 10)); }, 22, "DR"},
        {"movement over the period", [this] { return AccountMovement(db(), 60, day(4, 1), day(4, 20)); }, -68, "CR"},
        {"movement without vouchers", [this] { return AccountMovement(db(), 60, day(5, 1), day(5, 31)); }, 0, "DR"},
        {"movement after a date", [this] { return AccountMovementAfter(db(), 60, day(4, 1), day(4, 20)); }, -78, "CR"},
        {"movement after a date to itself", [this] { return AccountMovementAfter(db(), 60, day(4, 10), day(4, 10)); },
         0, "DR"},
    };
    for (const Case& c : cases) {
        const AccountBalance b = c.call();
        EXPECT_EQ(b.balance, c.balance) << c.what;
        EXPECT_EQ(b.side, QString::fromLatin1(c.side)) << c.what;
        EXPECT_EQ(b.nature, QStringLiteral("DR")) << c.what;
    }
    // Dated balances store nothing.
    EXPECT_EQ(stored(60), (std::pair{12345.0, QStringLiteral("XX")}));
}

// The balance before a period and its movement read together are those read apart, for a debit and a
// credit account, one without a row, the deposit kind and periods around the vouchers.
TEST_F(AccountBalancesTest, BalanceBeforeAndMovementTogetherAreThoseReadApart)
{
    addAccount(60, QStringLiteral("TestDr"), 1000, QStringLiteral("DR"));
    addAccount(61, QStringLiteral("TestCr"), 250.5, QStringLiteral("CR"));
    // Code 62 gets journal rows but no account, so the comparison also covers an account without
    // opening or nature.
    for (const qint64 code : {60, 61, 62}) {
        post(day(4, 1), 1, code, 1, 10.25);
        post(day(4, 10), 1, code, 1, 20);
        post(day(4, 10), 2, 1, code, 5.5);
        post(day(4, 20), 1, 1, code, 100);
    }
    // The periods start or end on voucher dates, fall between them, lie before them all, and in
    // the last pair run backwards, where both ways of reading must still agree.
    const struct {
        QDate from, to;
    } periods[] = {{day(4, 1), day(4, 10)},  {day(4, 10), day(4, 10)}, {day(4, 2), day(4, 19)},
                   {day(4, 11), day(4, 30)}, {day(3, 1), day(3, 31)},  {day(4, 10), day(4, 1)}};
    // Doubles are compared exactly. Adding the rows up in a way that leaves a different residue in
    // a total would already fail here.
    const auto same = [](const AccountBalance& a, const AccountBalance& b) {
        return a.balance == b.balance && a.side == b.side && a.nature == b.nature && a.opening == b.opening &&
               a.openingSide == b.openingSide && a.debits == b.debits && a.credits == b.credits;
    };
    for (const qint64 code : {60, 61, 62})
        for (const auto& p : periods)
            for (const QString& kind : {QStringLiteral("KaV"), QStringLiteral(" Thev ")}) {
                // Names the account, period and kind in a failure message, which the bare
                // comparison inside the loops would not show.
                SCOPED_TRACE(QStringLiteral("%1 %2 %3 %4")
                                 .arg(code)
                                 .arg(p.from.toString(Qt::ISODate), p.to.toString(Qt::ISODate), kind)
                                 .toStdString());
                const BalanceAndMovement both = AccountBalanceBeforeAndMovement(db(), code, p.from, p.to, kind);
                EXPECT_TRUE(same(both.before, AccountBalanceBefore(db(), code, p.from, kind)));
                EXPECT_TRUE(same(both.movement, AccountMovement(db(), code, p.from, p.to)));
            }
    EXPECT_THROW(AccountBalanceBeforeAndMovement(db(), 60, QDate(), day(4, 1), {}), DbError);
}

// On a credit account the balance is 500 + 15 - 40 = 475. The debit total and the opening are
// returned separately: 40 and 500.
TEST_F(AccountBalancesTest, BalanceAsOfGivesTotalsAndTheOpening)
{
    addAccount(70, QStringLiteral("TestCr"), 500, QStringLiteral("CR"));
    post(day(4, 1), 1, 70, 1, 40);
    post(day(4, 1), 2, 1, 70, 15);

    const AccountBalance b = AccountBalanceAsOf(db(), 70, day(4, 1), {});
    EXPECT_EQ(b.balance, 475);
    EXPECT_EQ(b.side, QStringLiteral("CR"));
    // The debit total carries the opening whatever the nature.
    EXPECT_EQ(b.debits + b.opening, 540);
    EXPECT_EQ(b.credits, 15);
    EXPECT_EQ(b.opening, 500);
    EXPECT_EQ(b.openingSide, QStringLiteral("CR"));

    // An account that does not exist has no opening.
    const AccountBalance none = AccountBalanceAsOf(db(), 71, day(4, 1), {});
    EXPECT_EQ(none.opening, 0);
    EXPECT_EQ(none.openingSide, QString());
}

// In doubles 0.10 + 0.20 is slightly more than 0.3, so the exact comparison passes only if the
// result is rounded. For the second account 0.3 less 0.1 and 0.2 falls a hair below zero; it has
// to come out as 0 and stay on side DR.
TEST_F(AccountBalancesTest, BalanceBroughtForwardCarriesNoResidue)
{
    addAccount(80, QStringLiteral("TestDr"), 0.10);
    post(day(4, 1), 1, 80, 1, 0.20);
    EXPECT_EQ(AccountBalanceBefore(db(), 80, day(4, 2), {}).balance, 0.3);
    addAccount(81, QStringLiteral("TestDr"), 0);
    post(day(4, 1), 1, 81, 1, 0.3);
    post(day(4, 1), 2, 1, 81, 0.1);
    post(day(4, 1), 3, 1, 81, 0.2);
    const AccountBalance b = AccountBalanceAsOf(db(), 81, day(4, 1), {});
    EXPECT_EQ(b.balance, 0.0);
    EXPECT_EQ(b.side, QStringLiteral("DR"));
}

// The credit of 30 is dated 5 April: a period from 1 April includes it, one from 6 April does not.
// The nature is returned even when no row falls in the period.
TEST_F(AccountBalancesTest, MovementGivesThePeriodsCreditsAndTheNature)
{
    addAccount(90, QStringLiteral("TestDr"), 500);
    addAccount(91, QStringLiteral("TestCr"), 0);
    post(day(4, 5), 1, 1, 90, 30);
    post(day(4, 5), 2, 1, 91, 30);
    struct Case {
        qint64 code;
        QDate first;
        double credits;
        const char* nature;
    };
    const Case cases[] = {
        {90, day(4, 1), 30, "DR"},
        {90, day(4, 6), 0, "DR"},  // no credits in the period
        {91, day(4, 1), 30, "CR"}, // a credit-natured account
    };
    for (const Case& c : cases) {
        const AccountBalance b = AccountMovement(db(), c.code, c.first, day(4, 30));
        EXPECT_EQ(b.credits, c.credits) << c.code;
        EXPECT_EQ(b.nature, QString::fromLatin1(c.nature)) << c.code;
    }
    // The opening never counts in a movement.
    EXPECT_EQ(AccountMovement(db(), 90, day(5, 1), day(5, 31)).balance, 0);
}

// A default QDate is invalid. Either bound of a period must be refused, and the account exists, so
// the error can only come from the date.
TEST_F(AccountBalancesTest, ADateThatIsNotValidFailsBeforeAnyResult)
{
    addAccount(95, QStringLiteral("TestDr"), 10);
    EXPECT_THROW(AccountBalanceAsOf(db(), 95, QDate(), {}), DbError);
    EXPECT_THROW(AccountBalanceBefore(db(), 95, QDate(), {}), DbError);
    EXPECT_THROW(AccountMovement(db(), 95, day(4, 1), QDate()), DbError);
    EXPECT_THROW(AccountMovementAfter(db(), 95, QDate(), day(4, 1)), DbError);
}

// The year-end recompute of every account at once gives, row by row, what the one-account routine gives.
TEST_F(AccountBalancesTest, EveryAccountAtOnceMatchesOneAccountAtATime)
{
    // Codes 200 to 239 rotate through the five groups with openings of -50, 50.25 and 150.5, so
    // nature and sign occur in many combinations.
    const char* groups[] = {"TestDr", "TestCr", "TestLower", "TestNone", "NoSuchGroup"};
    // The fixed seed makes the generator start from the same state in each run.
    std::mt19937 random(11);
    std::uniform_int_distribution<int> cents(1, 99999);
    for (qint64 code = 200; code < 240; ++code)
        addAccount(code, QString::fromLatin1(groups[code % 5]), (code % 3) * 100.25 - 50);
    int number = 0;
    for (int i = 0; i < 400; ++i) {
        // Draws 200 to 241, so 240 and 241 have no account, and both sides of a row can be the
        // same account.
        const qint64 dr = 200 + random() % 42, cr = 200 + random() % 42; // some codes have no account
        // Every seventh amount is 0.1, which has no exact binary form and so builds up residues;
        // the rest lie between 0.01 and 999.99.
        const double amount = i % 7 == 0 ? 0.1 : cents(random) / 100.0;
        post(day(4, 1 + i % 28), ++number, dr, cr, amount, i % 9 == 0 ? 2 : 1);
    }
    db().exec(
        QStringLiteral("INSERT INTO AccountMaster (CompanyID, Ac_Code, Ac_Name, Ac_Gr_Name, Ac_Op_Bal, Ac_Cl_Bal, "
                       "Ac_Cl_CrDr) VALUES (2, 300, 'b', 'TestDr', 5, 12345, 'XX')"));
    // Account 300 belongs to company 2, but the other side of this row is 201, which must count
    // it.
    post(day(4, 2), ++number, 300, 201, 7);

    QSet<qint64> codes;
    for (const QSqlRecord& r : db().records(QStringLiteral("SELECT Ac_Code FROM AccountMaster WHERE CompanyID = 1")))
        codes.insert(r.value(0).toLongLong());
    codes.remove(239); // an account left out is not written
    codes.insert(300); // nor is another company's
    // The set includes 300, which belongs to another company and so is missing from the result:
    // hence one entry fewer than asked for. Account 239 was taken out beforehand and is no longer
    // in the count.
    const QHash<qint64, AccountBalance> all = UpdateClosingBalances(db(), 1, codes);
    EXPECT_EQ(all.size(), codes.size() - 1);
    EXPECT_EQ(stored(239), std::make_pair(12345.0, QStringLiteral("XX")));
    EXPECT_EQ(stored(300), std::make_pair(12345.0, QStringLiteral("XX")));

    for (auto it = all.cbegin(); it != all.cend(); ++it) {
        // The value written for all accounts is saved before the row is set back to the marker.
        // That way the one-account routine has to write the row itself, and the last comparison
        // does not simply read the same value twice.
        const auto atOnce = stored(it.key());
        db().exec(QStringLiteral("UPDATE AccountMaster SET Ac_Cl_Bal = 12345, Ac_Cl_CrDr = 'XX' WHERE Ac_Code = ?"),
                  {it.key()});
        const AccountBalance one = UpdateAccountClosingBalance(db(), it.key());
        EXPECT_EQ(it->balance, one.balance) << it.key();
        EXPECT_EQ(it->side, one.side) << it.key();
        EXPECT_EQ(it->nature, one.nature) << it.key();
        EXPECT_EQ(it->opening, one.opening) << it.key();
        EXPECT_EQ(it->debits, one.debits) << it.key();
        EXPECT_EQ(it->credits, one.credits) << it.key();
        EXPECT_EQ(atOnce, stored(it.key())) << it.key();
    }
}

// A stored balance that was right, moved by exactly what was posted to or taken off its account, ends
// where the full recompute over the journal ends; the accounts are moved in one call.
TEST_F(AccountBalancesTest, MovingClosingBalancesMatchesTheFullRecompute)
{
    // One account before and after a change: the journal behind its stored balance, the rows then
    // posted or removed, and the balance expected at the end.
    struct Case {
        const char* what;
        const char* group; // nullptr: the account does not exist
        double opening;
        QList<double> debits, credits;       // the journal before
        QList<double> addDebits, addCredits; // rows posted
        QList<double> offDebits, offCredits; // rows taken off
        double balance;
        const char* side;
    };
    // The paisa cases show why the rounded balance is not enough to start from. A first 3.4965 is
    // stored as 3.50; adding another to that gives 6.9965, hence 7.00, while the journal's 6.993
    // gives 6.99. Taking one of two off 6.99 would give 3.49, while the journal still holds
    // 3.4965, hence 3.50.
    const Case cases[] = {
        {"debit nature, a debit posted", "TestDr", 100, {50}, {}, {20}, {}, {}, {}, 170, "DR"},
        {"debit nature crossing zero", "TestDr", 100, {}, {}, {}, {150.5}, {}, {}, -50.5, "CR"},
        {"credit nature, a credit posted", "TestCr", 0, {}, {30}, {}, {10}, {}, {}, 40, "CR"},
        {"credit nature crossing zero", "TestCr", 10, {}, {}, {25}, {}, {}, {}, -15, "DR"},
        {"a nature in lower case is not CR", "TestLower", 0, {}, {}, {}, {5}, {}, {}, -5, "DR"},
        {"group without a nature", "TestNone", 0, {}, {}, {5}, {}, {}, {}, 5, ""},
        {"group without a nature below zero", "TestNone", 3, {}, {}, {}, {7}, {}, {}, -4, "DR"},
        {"missing group", "NoSuchGroup", 10, {}, {}, {2.5}, {}, {}, {}, 12.5, ""},
        {"rows taken off", "TestDr", 0, {50, 20}, {30}, {}, {}, {50}, {30}, 20, "DR"},
        {"taken off across zero", "TestCr", 0, {}, {40}, {15}, {}, {}, {40}, -15, "DR"},
        {"both sides at once", "TestDr", 1000, {}, {}, {12.34}, {56.78}, {}, {}, 955.56, "DR"},
        {"settles at zero through residues", "TestDr", 0, {0.1, 0.2}, {}, {}, {0.3}, {}, {}, 0, "DR"},
        {"credit settles at zero", "TestCr", 0, {}, {0.1, 0.2}, {0.3}, {}, {}, {}, 0, "CR"},
        // Parts of a paisa (a deposit per litre) count as the journal counts them, not on the rounded balance.
        {"parts of a paisa posted", "TestDr", 0, {3.4965}, {}, {3.4965}, {}, {}, {}, 6.99, "DR"},
        {"parts of a paisa taken off", "TestCr", 0, {}, {3.4965, 3.4965}, {}, {}, {}, {3.4965}, 3.5, "CR"},
        {"an account that does not exist", nullptr, 0, {10}, {}, {5}, {}, {}, {}, 0, ""},
        // Without a group of the chart the account has no nature: it counts as a debit account.
        {"no group, moved below zero", "NoSuchGroup", 0, {10}, {}, {}, {30}, {}, {}, -20, "DR"},
        {"no group, moved up", "NoSuchGroup", 5, {}, {}, {12.5}, {}, {}, {}, 17.5, ""},
    };
    int number = 0;
    const auto journal = [&](qint64 code, const QList<double>& debits, const QList<double>& credits) {
        for (double d : debits)
            post(day(5, 1), ++number, code, 1, d);
        for (double c : credits)
            post(day(5, 1), ++number, 1, code, c);
    };
    // Deletes a single matching row, so that one of two equal amounts stays behind. The column
    // name is put into the statement as text because a bound value cannot stand for a column.
    const auto takeOff = [&](const char* side, qint64 code, double amount) {
        db().exec(QStringLiteral("DELETE FROM OtherPaymentReceipt WHERE rowid = (SELECT rowid FROM OtherPaymentReceipt "
                                 "WHERE %1 = ? AND OPR_Amount = ? LIMIT 1)")
                      .arg(QLatin1String(side)),
                  {code, amount});
    };
    QHash<qint64, AccountMove> moves;
    qint64 code = 400;
    for (const Case& c : cases) {
        ++code;
        if (c.group)
            addAccount(code, QString::fromLatin1(c.group), c.opening);
        journal(code, c.debits, c.credits);
        // Stores the right balance for the journal so far, which the move then starts from.
        // Running it again after the next rows would already include them, and the move would
        // count them twice.
        UpdateAccountClosingBalance(db(), code);
        journal(code, c.addDebits, c.addCredits);
        // The reference holds only until the next insertion into the hash, so it is fetched anew
        // for each case. An account that does not exist gets a move too.
        AccountMove& m = moves[code];
        for (double d : c.addDebits)
            m.debits += d;
        for (double cr : c.addCredits)
            m.credits += cr;
        for (double d : c.offDebits) {
            takeOff("OPR_DR_Code", code, d);
            m.debits -= d;
        }
        for (double cr : c.offCredits) {
            takeOff("OPR_CR_Code", code, cr);
            m.credits -= cr;
        }
    }
    // By now the journal is in its final state for every case, and one call moves the accounts
    // together.
    MoveClosingBalances(db(), moves);

    // Counts through the same codes again. The step comes before the continue below, so that
    // skipping the account that does not exist does not shift the later cases.
    code = 400;
    for (const Case& c : cases) {
        ++code;
        if (!c.group) {
            const QVariant rows =
                db().scalar(QStringLiteral("SELECT COUNT(*) FROM AccountMaster WHERE Ac_Code = ?"), {code});
            EXPECT_EQ(rows.toInt(), 0) << c.what;
            continue;
        }
        // Read before the full recompute, which overwrites the stored row. The moved balance is
        // compared with the hand-worked figure and then with the recompute.
        const auto moved = stored(code);
        EXPECT_EQ(moved, (std::pair{c.balance, QString::fromLatin1(c.side)})) << c.what;
        const AccountBalance full = UpdateAccountClosingBalance(db(), code);
        EXPECT_EQ(moved, (std::pair{full.balance, full.side})) << c.what;
    }
}

// Spaces around the number are accepted. 5000000001 does not fit into 32 bits, so the code has to
// be read as a 64-bit number. Empty text, letters, trailing letters, fractions and underscores
// raise DbError instead of giving 0 or a part of the number.
TEST_F(AccountBalancesTest, AccountCodesFromTextAreWholeNumbers)
{
    EXPECT_EQ(accountCodeFromText(QStringLiteral(" 12 ")), 12);
    EXPECT_EQ(accountCodeFromText(QStringLiteral("5000000001")), 5000000001);
    for (const char* bad : {"", "abc", "12a", "1.5", "__"})
        EXPECT_THROW(accountCodeFromText(QString::fromLatin1(bad)), DbError) << bad;
}

} // namespace
