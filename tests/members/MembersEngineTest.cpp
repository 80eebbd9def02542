/*
 * Runs addMember and modifyMember against the test database and checks that a member's row and its
 * accounts stay in step. After a successful call, an account is looked up by member number and
 * suffixed name, and its code is compared with the member's column. After a refused call, row
 * counts show that nothing was left behind. The last test ties the column list in the code to the
 * real table.
 */
#include "engine/EngineTest.h"

#include "accounts/MemberAccounts.h"
#include "members/MemberRows.h"
#include "members/Members.h"

#include <QSqlRecord>

namespace kovrel::test {

namespace {

class MemberEngineTest : public EngineTest {
protected:
    QVariant value(const QString& sql, const QVariantList& params = {}) { return db().scalar(sql, params); }
    // Both arguments become SQL text, so the condition must be valid SQL; the default of 1 is true
    // for every row.
    int count(const QString& table, const QString& where = QStringLiteral("1"))
    {
        return value(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE %2").arg(table, where)).toInt();
    }
    static members::MemberEntry entry(qint64 no, const QString& name, const QString& type)
    {
        members::MemberEntry e;
        e.memberNo = no;
        e.memberName = name;
        e.animal = QStringLiteral("gaaya");
        e.paymentType = QStringLiteral("raoK");
        e.memberType = type;
        return e;
    }
    // The code of the member's account named with the kind's suffix.
    qint64 accountOf(qint64 memberNo, const QString& name, const char* kind)
    {
        // The kind must be one that findMemberAccountKind knows, because the result is used
        // without a null check.
        const QString accountName = name + QString::fromUtf16(findMemberAccountKind(QLatin1String(kind))->suffix);
        // No matching account reads as 0, which the producer case below relies on.
        return value(QStringLiteral("SELECT Ac_Code FROM AccountMaster WHERE MemberNo = ? AND Ac_Name = ?"),
                     {memberNo, accountName})
            .toLongLong();
    }
    // A column that is NULL reads as 0, the same as one holding no link.
    qint64 column(qint64 memberNo, const char* name)
    {
        return value(QStringLiteral("SELECT %1 FROM MembersMaster WHERE MemberNo = ?").arg(QLatin1String(name)),
                     {memberNo})
            .toLongLong();
    }
};

// A new member's row keeps the codes of the accounts just made for it, kind by kind; a producer
// only has no milk-sale account.
TEST_F(MemberEngineTest, ANewMembersRowKeepsTheCodesOfItsOwnAccounts)
{
    // Several members are added in turn so that a column holding another member's code would
    // differ from the one looked up.
    const struct {
        qint64 no;
        const char* name;
        QString type;
        bool milkSale;
    } cases[] = {
        {1, "rama", members::ProducerAndCustomer, true},
        {2, "shama", members::Producer, false},
        {3, "tisra", members::ProducerAndCustomer, true},
    };
    const struct {
        const char* kind;
        const char* column;
    } links[] = {{"Thev", "AccThevNo"},
                 {"DudhPurchase", "AccDudhPurchaseNo"},
                 {"Advance", "AccAdvanceNo"},
                 {"KhadyaSale", "AccKhadyaSaleNo"},
                 {"DudhSale", "AccDudhSaleNo"}};
    for (const auto& c : cases) {
        const QString name = QString::fromLatin1(c.name);
        ASSERT_TRUE(members::addMember(db(), 1, entry(c.no, name, c.type))) << c.name;
        for (const auto& l : links) {
            const qint64 code = accountOf(c.no, name, l.kind);
            // For the producer both sides must be 0: neither an account without a link nor a link
            // without an account passes.
            if (!c.milkSale && QLatin1String(l.kind) == QLatin1String("DudhSale")) {
                EXPECT_EQ(code, 0) << c.name;
                EXPECT_EQ(column(c.no, l.column), 0) << c.name;
                continue;
            }
            // Needed beside the equality below, since two zeros would also be equal although no
            // account was made.
            EXPECT_GT(code, 0) << c.name << " " << l.kind;
            EXPECT_EQ(column(c.no, l.column), code) << c.name << " " << l.kind;
        }
    }
}

// A modify makes the accounts the member lacks and links them; the ones it has stay linked.
TEST_F(MemberEngineTest, AModifyLinksTheAccountsItMakesAndKeepsTheOthers)
{
    // Added as a producer, so the member has no milk-sale account until the modify below changes
    // its type.
    ASSERT_TRUE(members::addMember(db(), 1, entry(4, QStringLiteral("gaNaoSa"), members::Producer)));
    const qint64 deposit = column(4, "AccThevNo");
    // Clears only the link; the advance account made by the add is still in AccountMaster. The
    // checks below want a nonzero code that belongs to exactly one account, and leave open whether
    // it is the earlier one.
    db().exec(QStringLiteral("UPDATE MembersMaster SET AccAdvanceNo = 0 WHERE MemberNo = 4"));
    members::MemberEntry e = entry(4, QStringLiteral("gaNaoSa"), members::ProducerAndCustomer);
    // The last two arguments are the number and name the member is stored under before the change;
    // the entry carries the new values.
    ASSERT_TRUE(members::modifyMember(db(), 1, e, 4, QStringLiteral("gaNaoSa")));
    EXPECT_EQ(column(4, "AccThevNo"), deposit);
    const qint64 advance = column(4, "AccAdvanceNo");
    EXPECT_GT(advance, 0);
    EXPECT_EQ(count(QStringLiteral("AccountMaster"), QStringLiteral("Ac_Code = %1").arg(advance)), 1);
    const qint64 sale = column(4, "AccDudhSaleNo");
    EXPECT_EQ(sale, accountOf(4, QStringLiteral("gaNaoSa"), "DudhSale"));
    EXPECT_GT(sale, 0);
}

TEST_F(MemberEngineTest, AFailedAddLeavesNoAccountsOrSettings)
{
    // The trigger makes one insert of the add fail while the tables counted below stay writable.
    // Unchanged counts therefore mean that the add is all or nothing, whichever table it writes
    // first.
    db().exec(QStringLiteral("CREATE TRIGGER refuse BEFORE INSERT ON MembersPersonalSetting BEGIN "
                             "SELECT RAISE(ABORT, 'refused'); END"));
    const int accounts = count(QStringLiteral("AccountMaster"));
    members::MemberEntry e;
    e.memberNo = 3;
    e.memberName = QStringLiteral("tisra");
    e.animal = QStringLiteral("gaaya");
    e.paymentType = QStringLiteral("raoK");
    // The database error comes back as an outcome and is not thrown to the caller, unlike in
    // CreateMemberAccounts.
    EXPECT_EQ(members::addMember(db(), 1, e).outcome, members::Outcome::Failed);
    EXPECT_EQ(count(QStringLiteral("AccountMaster")), accounts);
    EXPECT_EQ(count(QStringLiteral("MembersMaster"), QStringLiteral("MemberNo = 3")), 0);
}

// Member numbers and account codes end at 2147483647: beyond, the add is refused with the limit said.
TEST_F(MemberEngineTest, AnAddBeyondTheLargestNumbersIsRefused)
{
    members::MemberEntry e;
    e.memberName = QStringLiteral("tisra");
    e.animal = QStringLiteral("gaaya");
    e.paymentType = QStringLiteral("raoK");
    const int accounts = count(QStringLiteral("AccountMaster"));
    // One number lies below the range and the other is one past its end. Both fit in qint64, so
    // they reach the check unchanged instead of wrapping round.
    for (const qint64 number : {-1LL, 2147483648LL}) {
        e.memberNo = number;
        const auto r = members::addMember(db(), 1, e);
        EXPECT_EQ(r.outcome, members::Outcome::Failed) << number;
        EXPECT_EQ(r.error, QStringLiteral("A member number is a whole number from 1 to 2147483647."));
    }
    // The largest account code taken: no account can follow it, and nothing is written.
    e.memberNo = 3;
    db().exec(QStringLiteral("INSERT INTO AccountMaster (CompanyID, Ac_Code, Ac_Name) VALUES (1, 2147483647, 'x')"));
    // Member number 3 is within the range, so this refusal comes from the account code, which
    // would have to be 2147483648.
    const auto r = members::addMember(db(), 1, e);
    EXPECT_EQ(r.outcome, members::Outcome::Failed);
    EXPECT_TRUE(r.error.contains(QStringLiteral("2147483647"))) << r.error.toStdString();
    // The one extra account is the row this test inserted itself; the refused add contributes
    // none.
    EXPECT_EQ(count(QStringLiteral("AccountMaster")), accounts + 1);
    EXPECT_EQ(count(QStringLiteral("MembersMaster"), QStringLiteral("MemberNo = 3")), 0);

    db().exec(
        QStringLiteral("INSERT INTO MembersMaster (CompanyId, MemberNo, MemberName) VALUES (1, 2147483647, 'y')"));
    // With the largest number in use there is no next one, and this function reports that by
    // throwing, not through an outcome.
    EXPECT_THROW(members::nextMemberNo(db()), DbError);
}

// The member rows name their columns from this list: it is the table's own, in its order.
TEST_F(MemberEngineTest, TheMemberColumnsAreTheTablesInItsOrder)
{
    // SQLite lists the columns in the order the table defines them, so the names need no sorting.
    QStringList table;
    for (const QSqlRecord& r : db().records(QStringLiteral("SELECT name FROM pragma_table_info('MembersMaster')")))
        table << r.value(0).toString();
    // Comparing the joined names catches a missing, extra or swapped column, and a failure prints
    // both lists in full. A column added to the table must also be added to memberColumns() at the
    // same position.
    EXPECT_EQ(members::memberColumns().join(u' ').toStdString(), table.join(u' ').toStdString());
}

} // namespace

} // namespace kovrel::test
