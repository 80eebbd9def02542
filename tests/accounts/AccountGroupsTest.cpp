/*
 * Checks adding, renaming and numbering of account groups, then the fixed word lists and the
 * parsing of codes from text. The group cases start from the delivered chart the fixture installs,
 * so literals such as 36 and 39 depend on its rows. They compare the returned Result and then read
 * the tables back, so a refusal is also checked for leaving nothing behind. The parsing test needs
 * no database and runs without the fixture.
 */
#include "AccountsFixture.h"

#include "accounts/AccountGroups.h"
#include "accounts/AccountBalances.h"

namespace kovrel {
namespace {

using test::AccountsTest;
using R = AccountGroups::Result;

class AccountGroupsTest : public AccountsTest {
protected:
    // Gives a record that addGroup accepts as it stands, so a test can spoil one field and know
    // which one caused the refusal.
    GroupRecord group(qint64 code, const QString& name)
    {
        GroupRecord g;
        g.code = code;
        g.name = name;
        g.baseGroup = QStringLiteral("Current Liabilities");
        g.statement = QStringLiteral("Balance Sheet");
        g.location = QStringLiteral("Liabilities");
        g.crDr = QStringLiteral("CR");
        g.guideLineEnglish = QStringLiteral("Money held for others");
        return g;
    }
};

TEST_F(AccountGroupsTest, NewGroupNumbersFollowTheLargestStored)
{
    EXPECT_EQ(AccountGroups::GenerateNewGroupNo(db()), 39);
    db().exec(QStringLiteral("DELETE FROM GroupMaster"));
    EXPECT_EQ(AccountGroups::GenerateNewGroupNo(db()), 1);
    for (int code : {1, 2, 7})
        ASSERT_EQ(AccountGroups::addGroup(db(), 1, group(code, QStringLiteral("g%1").arg(code))), R::Saved);
    // With 1, 2 and 7 stored the answer is 8: the largest code plus one, not the first gap (3) or
    // the row count plus one (4).
    EXPECT_EQ(AccountGroups::GenerateNewGroupNo(db()), 8);
}

TEST_F(AccountGroupsTest, AddStoresTrimmedTextsAndRefusesTakenCodesNamesAndBlanks)
{
    GroupRecord g = group(39, QStringLiteral("  zaor BaaMDvala "));
    ASSERT_EQ(AccountGroups::addGroup(db(), 1, g), R::Saved);
    const auto r = db().record(QStringLiteral("SELECT * FROM GroupMaster WHERE Gr_Code = 39"));
    EXPECT_EQ(r->value(QStringLiteral("Gr_Name")).toString(), QStringLiteral("zaor BaaMDvala"));
    // The record never sets this text; a stored NULL and an empty text both pass here.
    EXPECT_EQ(r->value(QStringLiteral("Gr_GuideLineMarathi")).toString(), QString());
    EXPECT_EQ(r->value(QStringLiteral("CompanyID")).toInt(), 1);

    // Code 40 is free, so only the name can be refused, and it matches the stored one only once
    // its trailing blanks are trimmed.
    EXPECT_EQ(AccountGroups::addGroup(db(), 1, group(40, QStringLiteral("zaor BaaMDvala  "))), R::NameTaken);
    EXPECT_EQ(AccountGroups::addGroup(db(), 1, group(39, QStringLiteral("navaa"))), R::CodeTaken);
    GroupRecord blank = group(40, QStringLiteral("navaa"));
    blank.guideLineEnglish = QStringLiteral("   ");
    EXPECT_EQ(AccountGroups::addGroup(db(), 1, blank), R::Incomplete);
    // The 38 delivered groups plus the one saved above; the three refused calls added no row.
    EXPECT_EQ(count(QStringLiteral("GroupMaster")), 39);
}

TEST_F(AccountGroupsTest, ARenameCarriesIntoTheAccountsWhichStillFindTheirNature)
{
    // Group 36 "Indirect Income" (CR) holds accounts 4 and 5.
    addJournal(4, QStringLiteral("x"), 1, QStringLiteral("raoK"), 30);
    GroupRecord g = *AccountGroups::byCode(db(), 36);
    g.name = QStringLiteral("wtr ]%pnna");
    ASSERT_EQ(AccountGroups::modifyGroup(db(), g), R::Saved);
    EXPECT_EQ(count(QStringLiteral("AccountMaster"), QStringLiteral("Ac_Gr_Name = ?"), {g.name}), 2);
    EXPECT_EQ(count(QStringLiteral("AccountMaster"), QStringLiteral("Ac_Gr_Name = 'Indirect Income'")), 0);
    EXPECT_EQ(value(QStringLiteral("SELECT Ac_Gr_Code FROM AccountMaster WHERE Ac_Code = 4")).toInt(), 36);
    // Account 4 is debited 30 in a CR group, so its balance is 0 - 30 = -30. If the rename had cut
    // it off from its group, the debit rule would apply and give 30.
    const AccountBalance b = UpdateAccountClosingBalance(db(), 4);
    EXPECT_EQ(b.nature, QStringLiteral("CR"));
    EXPECT_DOUBLE_EQ(b.balance, -30);

    // Another group's name is refused.
    g.name = QStringLiteral("Cash");
    EXPECT_EQ(AccountGroups::modifyGroup(db(), g), R::NameTaken);
    // The name is still the taken one, so this also shows that an unknown code is reported ahead
    // of a taken name.
    g.code = 999;
    EXPECT_EQ(AccountGroups::modifyGroup(db(), g), R::NotFound);
}

TEST_F(AccountGroupsTest, AFailedRenameLeavesGroupAndAccountsTogether)
{
    // The trigger aborts the update of the accounts, so the rename fails partway and the group's
    // own change must not remain.
    db().exec(QStringLiteral("CREATE TRIGGER refuse BEFORE UPDATE ON AccountMaster BEGIN SELECT RAISE(ABORT, "
                             "'refused'); END"));
    GroupRecord g = *AccountGroups::byCode(db(), 36);
    g.name = QStringLiteral("wtr ]%pnna");
    EXPECT_THROW(AccountGroups::modifyGroup(db(), g), DbError);
    EXPECT_EQ(AccountGroups::byCode(db(), 36)->name, QStringLiteral("Indirect Income"));
}

TEST_F(AccountGroupsTest, LocationsFollowTheStatementAndWordsCompareExactly)
{
    EXPECT_EQ(groupwords::locationsOf(QStringLiteral("Balance Sheet")),
              (QStringList{QStringLiteral("Assets"), QStringLiteral("Liabilities")}));
    for (const char* s : {"Trading A/c", "P & L A/c"})
        EXPECT_EQ(groupwords::locationsOf(QString::fromLatin1(s)),
                  (QStringList{QStringLiteral("Income"), QStringLiteral("Expense")}));
    // Words must match in case and blanks, unlike group names, which are trimmed before they are
    // stored.
    EXPECT_TRUE(groupwords::locationsOf(QStringLiteral("balance sheet")).isEmpty());
    EXPECT_EQ(groupwords::baseGroups().size(), 28);
    EXPECT_FALSE(groupwords::isNature(QStringLiteral("cr")));
    EXPECT_FALSE(groupwords::isLocation(QStringLiteral("Assets ")));
}

TEST(CodeFromText, WholeNumbersOnly)
{
    // The optional keeps "no number" apart from a real value. 5000000000 does not fit in 32 bits,
    // so it fails if the parser narrows to int.
    const struct {
        const char* text;
        std::optional<qint64> expected;
    } cases[] = {{"12", 12},
                 {" 12 ", 12},
                 {"", std::nullopt},
                 {"abc", std::nullopt},
                 {"12.5", std::nullopt},
                 {"5000000000", 5000000000LL},
                 {"-3", -3},
                 {"1e3", std::nullopt}};
    for (const auto& c : cases)
        EXPECT_EQ(codeFromText(QString::fromLatin1(c.text)), c.expected) << c.text;
}

} // namespace
} // namespace kovrel
