#include "AccountsFixture.h"

#include "accounts/AccountGroups.h"
#include "accounts/LedgerAccounts.h"

#include <gmock/gmock.h>

namespace kovrel {
namespace {

using test::AccountsTest;
using R = LedgerAccounts::Result;

class LedgerAccountsTest : public AccountsTest {};

TEST_F(LedgerAccountsTest, NewNumbersFollowTheLargestCodeOfEveryCompany)
{
    EXPECT_EQ(LedgerAccounts::GenerateNewNo(db()), 11);
    // Gaps are not filled, and another company's accounts count too.
    addAccount(57, QStringLiteral("naMtr"), QStringLiteral("Indirect Expenses"), 0, 2);
    addAccount(20, QStringLiteral("maQaMtr"));
    EXPECT_EQ(LedgerAccounts::GenerateNewNo(db()), 58);
    db().exec(QStringLiteral("DELETE FROM AccountMaster"));
    EXPECT_EQ(LedgerAccounts::GenerateNewNo(db()), 1);
}

// Codes end at 2147483647: the next number is refused there, with the limit in the message, and never
// wraps round into a negative code.
TEST_F(LedgerAccountsTest, NewNumbersStopAtTheLargestCode)
{
    addAccount(2147483646LL, QStringLiteral("maoza"));
    EXPECT_EQ(LedgerAccounts::GenerateNewNo(db()), 2147483647LL);
    addAccount(2147483647LL, QStringLiteral("maoza 2"));
    try {
        LedgerAccounts::GenerateNewNo(db());
        ADD_FAILURE() << "a number beyond the largest code was given";
    } catch (const DbError& e) {
        EXPECT_THAT(e.what(), ::testing::HasSubstr("2147483647"));
    }
}

TEST_F(LedgerAccountsTest, AddRefusesACodeOutOfRange)
{
    AccountRecord a;
    a.companyId = 1;
    a.groupCode = 8;
    a.groupName = QStringLiteral("Indirect Expenses");
    a.name = QStringLiteral("navao");
    for (const qint64 code : {0LL, -5LL, 2147483648LL, 9223372036854775807LL}) {
        a.code = code;
        EXPECT_EQ(LedgerAccounts::addAccount(db(), a), R::CodeOutOfRange) << code;
    }
    EXPECT_EQ(count(QStringLiteral("AccountMaster"), QStringLiteral("Ac_Name = 'navao'")), 0);
    a.code = 2147483647LL;
    EXPECT_EQ(LedgerAccounts::addAccount(db(), a), R::Saved);
}

TEST_F(LedgerAccountsTest, DeliveredEssentialAccountsCarryThePostingNames)
{
    const struct {
        qint64 code;
        const char16_t* name;
    } fixed[] = {{1, u"raoK \u00B3k^Sa\u00B4"},
                 {4, u"sToSanarI caajao-sa \u00B3Gaotlaolao\u00B4"},
                 {7, u"dUQa KrodI"},
                 {8, u"dUQa iva\u00CBI"},
                 {9, u"KaV KrodI"},
                 {10, u"KaV iva\u00CBI"}};
    for (const auto& f : fixed)
        EXPECT_EQ(LedgerAccounts::byCode(db(), f.code)->name, QString::fromUtf16(f.name)) << f.code;
    for (qint64 code = 1; code <= 10; ++code) {
        const auto a = LedgerAccounts::byCode(db(), code);
        ASSERT_TRUE(a) << code;
        EXPECT_TRUE(AccountGroups::byName(db(), a->groupName)) << "group of account " << code;
    }
}

TEST_F(LedgerAccountsTest, DeleteIsRefusedWhileTheJournalUsesTheCodeAndForEssentialAccounts)
{
    const qint64 big = 5000000000LL;
    const struct {
        const char* what;
        qint64 code;
        bool debit;
        bool credit;
        R expected;
        const char* type = "jana-la";
    } cases[] = {
        {"debited", 11, true, false, R::InJournal},
        {"credited", 11, false, true, R::InJournal},
        {"above 32 bits, debited", big, true, false, R::InJournal},
        {"essential, in the journal", 3, true, false, R::InJournal},
        {"essential, unused", 10, false, false, R::Essential},
        {"essential, first", 1, false, false, R::Essential},
        {"unused", 11, false, false, R::Deleted},
        {"unused, above 32 bits", big, false, false, R::Deleted},
        {"no such account", 99, false, false, R::NotFound},
        // Either side of a member voucher is an account too (the writer's own rows are tested with the members).
        {"account 11 on the cash side of a member voucher", 11, false, true, R::InJournal, "naavao"},
        {"account 11 on the member side of a member voucher", 11, true, false, R::InJournal, "naavao"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        db().exec(QStringLiteral("DELETE FROM OtherPaymentReceipt"));
        db().exec(QStringLiteral("DELETE FROM AccountMaster WHERE Ac_Code > 10"));
        addAccount(11, QStringLiteral("vaIja"));
        addAccount(big, QStringLiteral("maoza"));
        // The journal's name copy is an older name: only the code counts.
        if (c.debit)
            addJournal(c.code, QStringLiteral("jauna naava"), 1, QStringLiteral("raoK"), 100);
        if (c.credit)
            addJournal(1, QStringLiteral("raoK"), c.code, QStringLiteral("jauna naava"), 100);
        db().exec(QStringLiteral("UPDATE OtherPaymentReceipt SET OPR_VoucherType = ?"), {QString::fromLatin1(c.type)});
        const qint64 before = count(QStringLiteral("AccountMaster"));
        EXPECT_EQ(LedgerAccounts::deleteAccount(db(), c.code), c.expected);
        EXPECT_EQ(count(QStringLiteral("AccountMaster")), before - (c.expected == R::Deleted ? 1 : 0));
    }
}

TEST_F(LedgerAccountsTest, DeleteUnlinksTheAccountFromEveryMemberColumn)
{
    addAccount(11, QStringLiteral("gaNaoSa \u00B3A^Dvhansaosa\u00B4"), QStringLiteral("Indirect Expenses"));
    addMember(1, 11, 11, 11, 11, 11);
    addMember(2, 21, 22, 23, 24, 25);
    addMember(3, 31, 32, 11, 34, 35);
    ASSERT_EQ(LedgerAccounts::deleteAccount(db(), 11), R::Deleted);
    const QStringList expected = {QStringLiteral("1|0|0|0|0|0"), QStringLiteral("2|21|22|23|24|25"),
                                  QStringLiteral("3|31|32|0|34|35")};
    QStringList rows;
    for (const QSqlRecord& r : db().records(QStringLiteral(
             "SELECT MemberNo || '|' || AccThevNo || '|' || AccDudhPurchaseNo || '|' || AccAdvanceNo || '|' || "
             "AccKhadyaSaleNo || '|' || AccDudhSaleNo FROM MembersMaster ORDER BY MemberNo")))
        rows.append(r.value(0).toString());
    EXPECT_EQ(rows, expected);
}

class ModifyAccountTest : public LedgerAccountsTest {
protected:
    void SetUp() override
    {
        LedgerAccountsTest::SetUp();
        addAccount(11, QStringLiteral("vaIja ibala"), QStringLiteral("Indirect Expenses"), 100);
        addJournal(11, QStringLiteral("vaIja ibala"), 1, QStringLiteral("raoK"), 40);
        addJournal(1, QStringLiteral("raoK"), 11, QStringLiteral("vaIja ibala"), 15);
        addJournal(1, QStringLiteral("raoK"), 2, QStringLiteral("ba^nk"), 7);
        db().exec(QStringLiteral("INSERT INTO InwardMaster (CompanyID, Out_Bill_No, Out_Party_Code, Out_Party_Name) "
                                 "VALUES (1, 1, 11, 'vaIja ibala'), (1, 2, 12, 'vaIja ibala')"));
    }
    AccountRecord renamed(const QString& name, double opening)
    {
        AccountRecord a = *LedgerAccounts::byCode(db(), 11);
        a.name = name;
        a.openingBalance = opening;
        return a;
    }
    QStringList journalNames()
    {
        QStringList l;
        for (const QSqlRecord& r : db().records(
                 QStringLiteral("SELECT OPR_DR_Name || '/' || OPR_CR_Name FROM OtherPaymentReceipt ORDER BY rowid")))
            l.append(r.value(0).toString());
        return l;
    }
    QStringList inwardNames()
    {
        QStringList l;
        for (const QSqlRecord& r :
             db().records(QStringLiteral("SELECT Out_Party_Name FROM InwardMaster ORDER BY Out_Bill_No")))
            l.append(r.value(0).toString());
        return l;
    }
};

TEST_F(ModifyAccountTest, ARenameReachesTheJournalAndTheFeedBillsAndTheClosingFollowsTheNewOpening)
{
    ASSERT_EQ(LedgerAccounts::modifyAccount(db(), renamed(QStringLiteral("  laa[-T ibala "), 250)), R::Saved);
    const auto a = LedgerAccounts::byCode(db(), 11);
    EXPECT_EQ(a->name, QStringLiteral("laa[-T ibala"));
    // A "DR" group: 250 + 40 - 15.
    EXPECT_DOUBLE_EQ(a->closingBalance, 275);
    EXPECT_EQ(a->closingSide, QStringLiteral("DR"));
    EXPECT_EQ(journalNames(), (QStringList{QStringLiteral("laa[-T ibala/raoK"), QStringLiteral("raoK/laa[-T ibala"),
                                           QStringLiteral("raoK/ba^nk")}));
    // The bill of another supplier keeps its name.
    EXPECT_EQ(inwardNames(), (QStringList{QStringLiteral("laa[-T ibala"), QStringLiteral("vaIja ibala")}));
}

TEST_F(ModifyAccountTest, AFailureHalfWayLeavesEverythingAsItWas)
{
    db().exec(QStringLiteral("CREATE TRIGGER refuse BEFORE UPDATE ON InwardMaster BEGIN SELECT RAISE(ABORT, "
                             "'refused'); END"));
    const QStringList journal = journalNames();
    EXPECT_THROW(LedgerAccounts::modifyAccount(db(), renamed(QStringLiteral("laa[-T ibala"), 250)), DbError);
    const auto a = LedgerAccounts::byCode(db(), 11);
    EXPECT_EQ(a->name, QStringLiteral("vaIja ibala"));
    EXPECT_DOUBLE_EQ(a->openingBalance, 100);
    EXPECT_EQ(journalNames(), journal);
}

TEST_F(ModifyAccountTest, ANameAnotherAccountHasIsRefused)
{
    EXPECT_EQ(LedgerAccounts::modifyAccount(db(), renamed(QStringLiteral("KaV KrodI "), 100)), R::NameTaken);
    EXPECT_EQ(LedgerAccounts::byCode(db(), 11)->name, QStringLiteral("vaIja ibala"));
    AccountRecord missing = renamed(QStringLiteral("navao"), 0);
    missing.code = 77;
    EXPECT_EQ(LedgerAccounts::modifyAccount(db(), missing), R::NotFound);
    EXPECT_EQ(count(QStringLiteral("AccountMaster"), QStringLiteral("Ac_Code = 77")), 0);
}

TEST_F(LedgerAccountsTest, AddRefusesACodeOrANameTaken)
{
    AccountRecord a;
    a.companyId = 1;
    a.groupCode = 8;
    a.groupName = QStringLiteral("Indirect Expenses");
    a.code = 11;
    a.name = QStringLiteral(" dUQa KrodI ");
    EXPECT_EQ(LedgerAccounts::addAccount(db(), a), R::NameTaken);
    a.code = 7;
    a.name = QStringLiteral("navao");
    EXPECT_EQ(LedgerAccounts::addAccount(db(), a), R::CodeTaken);
    a.code = 11;
    a.groupName = QStringLiteral("  ");
    EXPECT_EQ(LedgerAccounts::addAccount(db(), a), R::Incomplete);
    a.groupName = QStringLiteral("Indirect Expenses");
    EXPECT_EQ(LedgerAccounts::addAccount(db(), a), R::Saved);
    EXPECT_EQ(count(QStringLiteral("AccountMaster")), 11);
}

TEST_F(LedgerAccountsTest, OpeningBalanceIsSignedAgainstTheGroupsNature)
{
    const struct {
        const char* amount;
        const char* side;
        const char* group;
        double expected;
    } cases[] = {
        {"500", "CR", "Sundry Creditors", 500}, // nature CR
        {"999999999.99", "CR", "Sundry Creditors", 999999999.99},
        {"1000000000", "CR", "Sundry Creditors", 0}, // beyond the amount limit: as no number
        {"-1000000000000", "CR", "Sundry Creditors", 0},
        {"500", "CR", "Sundry Debtors", -500}, // nature DR
        {"500", "DR", "Sundry Debtors", 500},
        {"500", "DR", " Sundry Debtors ", 500}, // blanks around the name
        {"", "CR", "Sundry Creditors", 0},
        {"abc", "CR", "Sundry Creditors", 0},
        {"500", "CR", "no such group", -500},
        {"500", "cr", "Sundry Creditors", -500}, // sides compare exactly
    };
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(LedgerAccounts::signedOpeningBalance(db(), QString::fromLatin1(c.amount),
                                                              QString::fromLatin1(c.side),
                                                              QString::fromLatin1(c.group)),
                         c.expected)
            << c.amount << " " << c.side << " " << c.group;
    // Too long for a double: no infinity reaches the balances.
    EXPECT_EQ(LedgerAccounts::signedOpeningBalance(db(), QString(400, QLatin1Char('9')), QStringLiteral("CR"),
                                                   QStringLiteral("Sundry Creditors")),
              0.0);
}

TEST_F(LedgerAccountsTest, CentreNamesAreTrimmedWhenStoredAndCompared)
{
    EXPECT_TRUE(Cities::add(db(), 1, QStringLiteral("  paNo ")));
    EXPECT_EQ(value(QStringLiteral("SELECT CityName FROM CityMaster")).toString(), QStringLiteral("paNo"));
    EXPECT_TRUE(Cities::exists(db(), QStringLiteral("paNo  ")));
    EXPECT_FALSE(Cities::add(db(), 2, QStringLiteral("paNo")));
    // A row another writer stored with blanks is still the same centre.
    db().exec(QStringLiteral("INSERT INTO CityMaster (CompanyID, CityName) VALUES (1, ' saatara ')"));
    EXPECT_TRUE(Cities::exists(db(), QStringLiteral("saatara")));
    EXPECT_FALSE(Cities::add(db(), 1, QStringLiteral("saatara")));
    EXPECT_FALSE(Cities::add(db(), 1, QStringLiteral("   ")));
    QStringList names = Cities::names(db());
    names.sort();
    EXPECT_EQ(names, (QStringList{QStringLiteral("paNo"), QStringLiteral("saatara")}));
}

} // namespace
} // namespace kovrel
