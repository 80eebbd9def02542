/*
 * Checks how CreateMemberAccounts numbers a new account, fills it from its group and links it to
 * the member. The tests read the stored rows back by the returned code, so what was written is
 * compared and not only the return value. The failure tests compare the largest account code
 * before and after the call to show that no new account stayed.
 */
#include "accounts/MemberAccounts.h"
#include "engine/EngineTest.h"
#include "members/MemberRows.h"

#include <QSqlRecord>
#include <stdexcept>

using namespace kovrel;
using kovrel::members::CreateMemberAccounts;

namespace {

class MemberAccountsTest : public test::EngineTest {
protected:
    // The account columns start at 0, so a code found in one of them later was put there by the
    // call under test.
    void addMember(qint64 memberNo, const QString& type)
    {
        db().exec(QStringLiteral("INSERT INTO MembersMaster (CompanyId, MemberNo, MemberName, MemberType, AccThevNo, "
                                 "AccDudhPurchaseNo, AccAdvanceNo, AccKhadyaSaleNo, AccDudhSaleNo) "
                                 "VALUES (1, ?, 'gaNaoSa', ?, 0, 0, 0, 0, 0)"),
                  {memberNo, type});
    }
    // Gives an empty record when no row has the code. Its values then read as 0 or blank, so a
    // test expecting zeros should also check a field that has content.
    QSqlRecord account(qint64 code)
    {
        const auto r = db().record(QStringLiteral("SELECT * FROM AccountMaster WHERE Ac_Code = ?"), {code});
        return r ? *r : QSqlRecord();
    }
    // The column name is put into the SQL text because a placeholder can't stand for an
    // identifier; pass only fixed column names.
    QVariant memberValue(qint64 memberNo, const char* column)
    {
        return db().scalar(QStringLiteral("SELECT %1 FROM MembersMaster WHERE MemberNo = ?").arg(QLatin1String(column)),
                           {memberNo});
    }
    // MAX over an empty table is NULL, which reads as 0 here.
    qint64 largestCode() { return db().scalar(QStringLiteral("SELECT MAX(Ac_Code) FROM AccountMaster")).toLongLong(); }
};

TEST_F(MemberAccountsTest, TheFirstAccountOfAnEmptyTableGetsCodeOne)
{
    db().exec(QStringLiteral("DELETE FROM AccountMaster"));
    EXPECT_EQ(CreateMemberAccounts(db(), 1, QStringLiteral("gaNaoSa"), QStringLiteral("Advance"), 4), 1);
}

// Codes are unique over the whole table: another company's larger code still counts.
TEST_F(MemberAccountsTest, ANewCodeFollowsTheLargestCodeOfEveryCompany)
{
    db().exec(QStringLiteral("INSERT INTO AccountMaster (CompanyID, Ac_Code, Ac_Name) VALUES (2, 5000000, 'x')"));
    const qint64 code = CreateMemberAccounts(db(), 1, QStringLiteral("gaNaoSa"), QStringLiteral("Thev"), 4);
    EXPECT_EQ(code, 5000001);
    EXPECT_EQ(account(code).value(QStringLiteral("CompanyID")).toInt(), 1);
}

TEST_F(MemberAccountsTest, EachKindGoesToItsGroupAndItsMemberColumn)
{
    struct Case {
        const char16_t* kind;
        const char* column; // nullptr: no member column
    };
    const Case cases[] = {
        {u"Thev", "AccThevNo"},       {u"DudhPurchase", "AccDudhPurchaseNo"},
        {u"Advance", "AccAdvanceNo"}, {u"KhadyaSale", "AccKhadyaSaleNo"},
        {u"Kirana Udhari", nullptr},  {u"DudhSale", "AccDudhSaleNo"},
    };
    // The member must exist before the loop, since the link checks read its columns back.
    addMember(12, QStringLiteral("]%padk va g`aahk"));
    qint64 previous = largestCode();
    for (const Case& c : cases) {
        const QString kind = QString::fromUtf16(c.kind);
        // Group and suffix are taken from the kind's own entry, so the expected values follow that
        // table instead of being repeated here.
        const MemberAccountKind* k = findMemberAccountKind(kind);
        ASSERT_NE(k, nullptr) << kind.toStdString();
        const QString group = QString::fromUtf16(k->group);
        const auto g = db().record(QStringLiteral("SELECT * FROM GroupMaster WHERE Gr_Name = ?"), {group});
        ASSERT_TRUE(g) << kind.toStdString();

        // The name is padded with two spaces on each side; the Ac_Name check below expects them to
        // be gone.
        const qint64 code = CreateMemberAccounts(
            db(), 1, QStringLiteral("  gaNaoSa") + QString::fromUtf16(k->suffix) + QStringLiteral("  "), kind, 12);
        // Codes run on without gaps: if the largest was 40, the six kinds get 41 to 46 in the
        // order listed.
        EXPECT_EQ(code, previous + 1) << kind.toStdString();
        previous = code;

        const QSqlRecord a = account(code);
        EXPECT_EQ(a.value(QStringLiteral("Ac_Name")).toString(),
                  QStringLiteral("gaNaoSa") + QString::fromUtf16(k->suffix));
        EXPECT_EQ(a.value(QStringLiteral("Ac_Gr_Name")).toString(), group);
        EXPECT_EQ(a.value(QStringLiteral("Ac_Gr_Code")).toLongLong(), g->value(QStringLiteral("Gr_Code")).toLongLong());
        // Each pair is an account column and the group column it must equal. The opening and
        // closing sides both come from Gr_CrDr.
        for (const auto& [mine, theirs] : {std::pair{"Ac_Op_CrDr", "Gr_CrDr"},
                                           {"Ac_Cl_CrDr", "Gr_CrDr"},
                                           {"Ac_Gr_Base_Group", "Gr_Base_Group"},
                                           {"Ac_Gr_Statement", "Gr_Statement"},
                                           {"Ac_Gr_Location", "Gr_Location"}})
            EXPECT_EQ(a.value(QLatin1String(mine)).toString(), g->value(QLatin1String(theirs)).toString())
                << kind.toStdString() << " " << mine;
        EXPECT_EQ(a.value(QStringLiteral("Ac_Op_Bal")).toDouble(), 0.0);
        EXPECT_EQ(a.value(QStringLiteral("Ac_Cl_Bal")).toDouble(), 0.0);
        EXPECT_EQ(a.value(QStringLiteral("MemberNo")).toLongLong(), 12);
        if (c.column) {
            EXPECT_EQ(memberValue(12, c.column).toLongLong(), code) << kind.toStdString();
        }
    }
    // The grocery credit account is linked only through its own MemberNo.
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT COUNT(*) FROM AccountMaster WHERE MemberNo = 12 AND Ac_Gr_Name = ?"),
                          {QString::fromUtf16(findMemberAccountKind(QStringLiteral("Kirana Udhari"))->group)})
                  .toInt(),
              1);
}

TEST_F(MemberAccountsTest, ANatureOfCrGoesToBothSidesOfTheNewAccount)
{
    // The stored nature has a space on each side, while both account columns must hold the two
    // letters alone.
    db().exec(QStringLiteral("UPDATE GroupMaster SET Gr_CrDr = ' CR ' WHERE Gr_Name = 'zova'"));
    const QSqlRecord a = account(CreateMemberAccounts(db(), 1, QStringLiteral("gaNaoSa"), QStringLiteral("Thev"), 4));
    EXPECT_EQ(a.value(QStringLiteral("Ac_Op_CrDr")).toString(), QStringLiteral("CR"));
    EXPECT_EQ(a.value(QStringLiteral("Ac_Cl_CrDr")).toString(), QStringLiteral("CR"));
}

// The group's name comes from the kind's entry and not from the GroupMaster row, so it is still
// written when that row is gone. What would be copied from the row reads back as 0 or blank.
TEST_F(MemberAccountsTest, AMissingGroupStillGivesTheAccountWithGroupCodeZero)
{
    db().exec(QStringLiteral("DELETE FROM GroupMaster WHERE Gr_Name = 'zova'"));
    const qint64 code = CreateMemberAccounts(db(), 1, QStringLiteral("gaNaoSa"), QStringLiteral("Thev"), 4);
    const QSqlRecord a = account(code);
    EXPECT_EQ(a.value(QStringLiteral("Ac_Gr_Code")).toLongLong(), 0);
    EXPECT_EQ(a.value(QStringLiteral("Ac_Gr_Name")).toString(), QStringLiteral("zova"));
    // NULL and empty text both read as an empty string here, so either one passes.
    for (const char* column : {"Ac_Op_CrDr", "Ac_Cl_CrDr", "Ac_Gr_Base_Group", "Ac_Gr_Statement", "Ac_Gr_Location"})
        EXPECT_EQ(a.value(QLatin1String(column)).toString(), QString()) << column;
}

// A failure half-way leaves no account behind.
TEST_F(MemberAccountsTest, AFailedLinkLeavesNoAccount)
{
    // Without this table the member's link can't be written, so the call throws; an account
    // inserted before that point has to be undone.
    db().exec(QStringLiteral("DROP TABLE MembersMaster"));
    const qint64 before = largestCode();
    EXPECT_THROW(CreateMemberAccounts(db(), 1, QStringLiteral("gaNaoSa"), QStringLiteral("Thev"), 4), DbError);
    EXPECT_EQ(largestCode(), before);
}

TEST_F(MemberAccountsTest, AnUnknownKindCreatesNothing)
{
    const qint64 before = largestCode();
    // Differs from the known kind only in the case of its first letter, so kinds are matched
    // case-sensitively. The error is an invalid argument and not a DbError.
    EXPECT_THROW(CreateMemberAccounts(db(), 1, QStringLiteral("gaNaoSa"), QStringLiteral("thev"), 4),
                 std::invalid_argument);
    EXPECT_EQ(largestCode(), before);
}

} // namespace
