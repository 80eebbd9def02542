/*
 * Checks findMember and findMemberRecord against a small table whose expected results are worked
 * out by hand. Before a test the fixture replaces the stored members with eight rows of two
 * companies; a table of cases then puts the same question to both functions and compares the row
 * they bring back. A further test stores one fully filled row to check its columns, and the last
 * runs the look-ups under fullScansOf. Stored order matters throughout: Order::RowId answers with
 * the row inserted first among those that match.
 */
#include "MembersFixture.h"

#include "members/MemberLookup.h"
#include "support/QueryPlan.h"

namespace kovrel::test {

namespace {

using members::By;
using members::Company;
using members::Order;

// Two companies sharing member numbers and names; each row's address tells which row a look-up found.
class MemberLookupTest : public MembersTest {
protected:
    void SetUp() override
    {
        MembersTest::SetUp();
        // Clears whatever the base set-up may have stored, so that the eight rows below are the
        // whole table. A look-up through Company::Any() could otherwise match a row the cases know
        // nothing of.
        db().exec(QStringLiteral("DELETE FROM MembersMaster"));
        struct Row {
            int company;
            int number;
            const char* name;
            const char* address;
        };
        // The array order is the stored order, and the cases depend on it. Number 5 in company 1
        // belongs to both r1 and r6, and r1 is expected because it goes in first.
        const Row rows[] = {
            {1, 5, "ram", "r1"}, {2, 5, "ram", "r2"},   {1, 3, " ram ", "r3"}, {2, 2, "sita", "r4"},
            {1, 7, "ram", "r5"}, {1, 5, "gopal", "r6"}, {1, 9, "Ram", "r7"},   {2, 1, "ram  ", "r8"},
        };
        for (const Row& r : rows)
            db().exec(QStringLiteral(
                          "INSERT INTO MembersMaster (CompanyId, MemberNo, MemberName, Address) VALUES (?, ?, ?, ?)"),
                      {r.company, r.number, QString::fromLatin1(r.name), QString::fromLatin1(r.address)});
    }
};

struct Case {
    const char* what;
    By by;
    Company company;
    Order order;
    const char* found; // the address of the row found; null for none
};

TEST_F(MemberLookupTest, FindsTheRowOfEachVariant)
{
    // A trimmed "ram" in company 1 matches r1 (number 5), r3 (number 3) and r5 (number 7), so
    // Order::Number gives r3 and Order::RowId gives r1. With any company r2 (5) and r8 (1) join
    // them: the lowest number is now r8, while the first stored is still r1.
    const Case cases[] = {
        // By number: a number shared by two rows of one company takes the first stored.
        {"number in company 1", By::Number(5), Company::Open(1), Order::RowId, "r1"},
        {"number in company 2", By::Number(5), Company::Open(2), Order::RowId, "r2"},
        {"number of the other company only", By::Number(2), Company::Open(1), Order::RowId, nullptr},
        {"number in any company", By::Number(2), Company::Any(), Order::RowId, "r4"},
        {"shared number in any company", By::Number(5), Company::Any(), Order::RowId, "r1"},
        {"no number", By::Number(0), Company::Any(), Order::RowId, nullptr},
        // By exact name: blanks count, case counts.
        {"exact name, lowest number", By::Name(QStringLiteral("ram")), Company::Open(1), Order::Number, "r1"},
        {"exact name, first stored", By::Name(QStringLiteral("ram")), Company::Open(1), Order::RowId, "r1"},
        {"exact name with blanks", By::Name(QStringLiteral(" ram ")), Company::Open(1), Order::Number, "r3"},
        {"exact name of the other company", By::Name(QStringLiteral("ram  ")), Company::Open(1), Order::Number,
         nullptr},
        {"exact name, other case", By::Name(QStringLiteral("Ram")), Company::Open(1), Order::Number, "r7"},
        {"exact name unknown", By::Name(QStringLiteral("RAM")), Company::Any(), Order::Number, nullptr},
        // By trimmed name: blanks at either end of both names are ignored, case counts.
        {"trimmed name, lowest number", By::TrimmedName(QStringLiteral("ram")), Company::Open(1), Order::Number, "r3"},
        {"trimmed name, first stored", By::TrimmedName(QStringLiteral("ram")), Company::Open(1), Order::RowId, "r1"},
        {"trimmed name typed with blanks", By::TrimmedName(QStringLiteral("  ram ")), Company::Open(2), Order::RowId,
         "r2"},
        {"trimmed name, any company, lowest number", By::TrimmedName(QStringLiteral("ram")), Company::Any(),
         Order::Number, "r8"},
        {"trimmed name, any company, first stored", By::TrimmedName(QStringLiteral("ram")), Company::Any(),
         Order::RowId, "r1"},
        {"trimmed name, other case", By::TrimmedName(QStringLiteral("Ram ")), Company::Any(), Order::Number, "r7"},
        {"trimmed name of the other company only", By::TrimmedName(QStringLiteral("sita")), Company::Open(1),
         Order::RowId, nullptr},
        {"empty name", By::TrimmedName(QStringLiteral(" ")), Company::Any(), Order::RowId, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto m = members::findMember(db(), c.by, c.company, c.order);
        const auto record = members::findMemberRecord(db(), c.by, c.company, c.order);
        // Both functions must report a miss as an empty result; there is nothing to compare after
        // that.
        if (!c.found) {
            EXPECT_FALSE(m);
            EXPECT_FALSE(record);
            continue;
        }
        // These are ASSERTs because the lines below dereference both results. A miss ends the
        // whole test, and the trace names the case it happened in.
        ASSERT_TRUE(m);
        ASSERT_TRUE(record);
        EXPECT_EQ(m->address, QString::fromLatin1(c.found));
        EXPECT_EQ(record->value(QStringLiteral("Address")).toString(), QString::fromLatin1(c.found));
        // The case table holds no member number, so the two results are checked against each
        // other.
        EXPECT_EQ(record->value(QStringLiteral("MemberNo")).toLongLong(), m->number);
    }
}

// The columns the screens take, with account links unset when empty or blank.
TEST_F(MemberLookupTest, CarriesTheColumnsTheScreensTake)
{
    // The four rates all differ, so two swapped columns would show. The account links cover a real
    // code, 101, and three forms of unset: empty text, a single blank and NULL.
    db().exec(QStringLiteral("INSERT INTO MembersMaster (CompanyId, MemberNo, MemberName, Address, City, Animal, "
                             "FixFatCow, FixSnfCow, FixFatBuff, FixSnfBuff, AccAdvanceNo, AccThevNo, AccKhadyaSaleNo, "
                             "AccDudhSaleNo) VALUES (3, 40, 'hari', '98', 'gaava', 'gaaya', 3.5, 8.5, 6.5, 9, 101, "
                             "'', ' ', NULL)"));
    const auto m = members::findMember(db(), By::Number(40), Company::Open(3), Order::RowId);
    ASSERT_TRUE(m);
    EXPECT_EQ(m->number, 40);
    EXPECT_EQ(m->name, QStringLiteral("hari"));
    EXPECT_EQ(m->address, QStringLiteral("98"));
    EXPECT_EQ(m->city, QStringLiteral("gaava"));
    EXPECT_EQ(m->animal, QStringLiteral("gaaya"));
    EXPECT_DOUBLE_EQ(m->fixFatCow, 3.5);
    EXPECT_DOUBLE_EQ(m->fixSnfCow, 8.5);
    EXPECT_DOUBLE_EQ(m->fixFatBuff, 6.5);
    EXPECT_DOUBLE_EQ(m->fixSnfBuff, 9);
    EXPECT_EQ(m->advanceAccount, std::optional<qint64>(101));
    // Unset must come out as nullopt and not as 0, which a plain conversion of such a value to a
    // number would give.
    EXPECT_EQ(m->depositAccount, std::nullopt);
    EXPECT_EQ(m->feedAccount, std::nullopt);
    EXPECT_EQ(m->milkSaleAccount, std::nullopt);
}

// Each variant finds its row through an index, whatever the order asked.
TEST_F(MemberLookupTest, EveryVariantUsesAnIndex)
{
    const QList<HotPath> paths = {
        {"member look-ups",
         [this] {
             // Two company scopes, two orders and four calls make sixteen look-ups. Scope and
             // order are crossed because either can change the query and with it the index chosen.
             // The results are ignored here.
             for (const Company& company : {Company::Open(1), Company::Any()})
                 for (const Order order : {Order::RowId, Order::Number}) {
                     members::findMember(db(), By::Number(5), company, order);
                     members::findMember(db(), By::Name(QStringLiteral("ram")), company, order);
                     members::findMember(db(), By::TrimmedName(QStringLiteral(" ram")), company, order);
                     members::findMemberRecord(db(), By::TrimmedName(QStringLiteral("ram")), company, order);
                 }
         }},
    };
    // Comparing with an empty list, rather than testing for emptiness, prints the offending
    // entries on failure.
    EXPECT_EQ(fullScansOf(db(), paths), QStringList());
}

} // namespace

} // namespace kovrel::test
