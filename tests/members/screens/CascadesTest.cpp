#include "MembersFixture.h"

#include "accounts/AccountCascades.h"
#include "accounts/LedgerAccounts.h"
#include "members/Customers.h"
#include "members/MemberCascades.h"
#include "members/Members.h"

#include <functional>

namespace kovrel::test {

namespace {

// The key of the steps the tests add; the areas' own steps stay registered.
const QString kTestStep = QStringLiteral("test");

// What the set-up stored: member 1, customer 1 and the member's deposit account.
struct Given {
    members::MemberEntry member;
    customers::CustomerEntry customer;
    qint64 deposit = 0;
};

// Member 1 with a pouring, a bill, a feed sale and a feed purchase against his deposit account, and
// customer 1 with a sale: a row in every table a rename or a delete carries into.
class CascadesTest : public MembersTest {
protected:
    void SetUp() override
    {
        MembersTest::SetUp();
        members::MemberEntry m;
        m.memberNo = 1;
        m.memberName = QStringLiteral("rama");
        m.animal = members::Cow;
        m.paymentType = members::Cash;
        m.city = QStringLiteral("gaava");
        ASSERT_TRUE(members::addMember(db(), 1, m));
        given.member = m;
        db().exec(QStringLiteral("INSERT INTO MilkCollections (CompanyId, MemberNo, MemberName, City, Amount) "
                                 "VALUES (1, 1, 'rama', 'gaava', 100)"));
        db().exec(QStringLiteral(
            "INSERT INTO DudhBillTable (CompanyId, MemberNo, MemberName, City) VALUES (1, 1, 'rama', 'gaava')"));
        db().exec(QStringLiteral("INSERT INTO OutwardMaster (Out_Party_Code, Out_Party_Name) VALUES (1, 'rama')"));
        given.deposit = value(QStringLiteral("SELECT AccThevNo FROM MembersMaster WHERE MemberNo = 1")).toLongLong();
        ASSERT_GT(given.deposit, 10);
        db().exec(QStringLiteral("INSERT INTO InwardMaster (CompanyID, Out_Bill_No, Out_Party_Code, Out_Party_Name) "
                                 "VALUES (1, 1, ?, 'old')"),
                  {given.deposit});

        customers::CustomerEntry c;
        c.customerNo = 1;
        c.customerName = QStringLiteral("gaNaoSa");
        c.animal = members::Cow;
        c.customerType = customers::LocalSale;
        ASSERT_TRUE(customers::addCustomer(db(), 1, c));
        given.customer = c;
        db().exec(QStringLiteral("DELETE FROM MilkSales"));
        db().exec(QStringLiteral(
            "INSERT INTO MilkSales (CompanyId, CustomerNo, CustomerName, Liters) VALUES (1, 1, 'gaNaoSa', 2)"));
    }
    void TearDown() override
    {
        members::memberChanged().remove(kTestStep);
        members::memberDeleted().remove(kTestStep);
        members::customerChanged().remove(kTestStep);
        members::customerDeleted().remove(kTestStep);
        accounts::accountChanged().remove(kTestStep);
        accounts::accountDeleted().remove(kTestStep);
        MembersTest::TearDown();
    }

    QStringList everything()
    {
        QStringList rows;
        for (const char* t :
             {"MembersMaster", "MilkCollections", "MilkPayments", "DudhBillTable", "OutwardMaster", "InwardMaster",
              "AccountMaster", "OtherPaymentReceipt", "MembersPersonalSetting", "CustomersMaster", "MilkSales"})
            rows << QString::fromLatin1(t) + QLatin1Char(':') + rowsOf(QString::fromLatin1(t)).join(QLatin1Char('\n'));
        return rows;
    }

    Given given;
};

// A step that fails as a write of an upper area can: after the steps registered before it have written.
template <class Change>
void addFailingStep(Cascade<Change>& cascade)
{
    cascade.add(kTestStep,
                [](Database& db, const Change&) { db.exec(QStringLiteral("UPDATE NoSuchTable SET x = 1")); });
}

struct Case {
    const char* name;
    void (*poison)();                         // adds the failing step to the list the change runs
    bool (*refused)(Database&, const Given&); // makes the change; true when it was refused
};

void PrintTo(const Case& c, std::ostream* os)
{
    *os << c.name;
}

bool throwsDbError(const std::function<void()>& f)
{
    try {
        f();
    } catch (const DbError&) {
        return true;
    }
    return false;
}

const Case kCases[] = {
    {"MemberRenamed", [] { addFailingStep(members::memberChanged()); },
     [](Database& db, const Given& g) {
         members::MemberEntry e = g.member;
         e.memberName = QStringLiteral("raama");
         e.city = QStringLiteral("navaa");
         return members::modifyMember(db, 1, e, 1, QStringLiteral("rama")).outcome == members::Outcome::Failed;
     }},
    {"MemberDeleted", [] { addFailingStep(members::memberDeleted()); },
     [](Database& db, const Given&) {
         return members::deleteMember(db, 1, 1, QStringLiteral("rama")).outcome == members::Outcome::Failed;
     }},
    {"CustomerRenamed", [] { addFailingStep(members::customerChanged()); },
     [](Database& db, const Given& g) {
         customers::CustomerEntry e = g.customer;
         e.customerName = QStringLiteral("gaNaSa");
         return customers::modifyCustomer(db, 1, e, 1, QStringLiteral("gaNaoSa")).outcome == customers::Outcome::Failed;
     }},
    {"CustomerDeleted", [] { addFailingStep(members::customerDeleted()); },
     [](Database& db, const Given&) {
         return customers::deleteCustomer(db, 1, 1).outcome == customers::Outcome::Failed;
     }},
    {"AccountRenamed", [] { addFailingStep(accounts::accountChanged()); },
     [](Database& db, const Given& g) {
         auto a = LedgerAccounts::byCode(db, g.deposit);
         EXPECT_TRUE(a);
         a->name = QStringLiteral("navaoKato");
         return throwsDbError([&] { LedgerAccounts::modifyAccount(db, *a); });
     }},
    {"AccountDeleted", [] { addFailingStep(accounts::accountDeleted()); },
     [](Database& db, const Given& g) { return throwsDbError([&] { LedgerAccounts::deleteAccount(db, g.deposit); }); }},
};

class FailingStepTest : public CascadesTest, public ::testing::WithParamInterface<Case> {};

// One failing step undoes the whole change: the owner's own rows and every other area's step.
TEST_P(FailingStepTest, LeavesEveryTableAsItWas)
{
    const QStringList before = everything();
    GetParam().poison();
    EXPECT_TRUE(GetParam().refused(db(), given));
    EXPECT_EQ(everything(), before);
}

INSTANTIATE_TEST_SUITE_P(Changes, FailingStepTest, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

// Without a failing step the same changes reach every area that keeps a copy, each in the
// transaction of the change.
TEST_F(CascadesTest, EveryRegisteredStepRunsInTheTransactionOfTheChange)
{
    QStringList seen;
    // A step of a later area sees what the change hands over, and the earlier steps' writes.
    members::memberChanged().add(kTestStep, [&](Database& db, const members::MemberChange& c) {
        seen << QStringLiteral("%1|%2|%3|%4|%5|%6")
                    .arg(c.companyId)
                    .arg(c.memberNo)
                    .arg(c.previousName, c.name, c.city)
                    .arg(db.scalar(QStringLiteral("SELECT MemberName FROM MilkCollections")).toString());
    });
    members::MemberEntry e = given.member;
    e.memberName = QStringLiteral(" raama ");
    e.city = QStringLiteral("navaa");
    ASSERT_TRUE(members::modifyMember(db(), 1, e, 1, QStringLiteral(" rama")));
    // The pourings' step, registered first, has already written when the later step runs.
    EXPECT_EQ(seen, QStringList{QStringLiteral("1|1|rama|raama|navaa|raama")});
    EXPECT_EQ(value(QStringLiteral("SELECT MemberName || '|' || City FROM MilkCollections")).toString(),
              QStringLiteral("raama|navaa"));
    EXPECT_EQ(value(QStringLiteral("SELECT MemberName || '|' || City FROM DudhBillTable")).toString(),
              QStringLiteral("raama|navaa"));
    EXPECT_EQ(value(QStringLiteral("SELECT Out_Party_Name FROM OutwardMaster")).toString(), QStringLiteral("raama"));

    ASSERT_TRUE(members::deleteMember(db(), 1, 1, QStringLiteral("raama")));
    EXPECT_EQ(count(QStringLiteral("MilkCollections")), 0);

    customers::CustomerEntry c = given.customer;
    c.customerName = QStringLiteral("gaNaSa");
    ASSERT_TRUE(customers::modifyCustomer(db(), 1, c, 1, QStringLiteral("gaNaoSa")));
    EXPECT_EQ(value(QStringLiteral("SELECT CustomerName FROM MilkSales")).toString(), QStringLiteral("gaNaSa"));
    ASSERT_TRUE(customers::deleteCustomer(db(), 1, 1));
    EXPECT_EQ(count(QStringLiteral("MilkSales")), 0);
}

// Registering an area again (a second start in one process, every test's set-up) does not run its
// step twice; steps run in the order they were first added.
TEST(CascadeList, AKeyAddedAgainReplacesItsStep)
{
    Cascade<int> cascade;
    QStringList ran;
    cascade.add(QStringLiteral("a"), [&](Database&, const int& n) { ran << QStringLiteral("a%1").arg(n); });
    cascade.add(QStringLiteral("b"), [&](Database&, const int& n) { ran << QStringLiteral("b%1").arg(n); });
    cascade.add(QStringLiteral("a"), [&](Database&, const int& n) { ran << QStringLiteral("A%1").arg(n); });
    Database unopened(QStringLiteral("cascadeList"));
    cascade.run(unopened, 7);
    EXPECT_EQ(ran, (QStringList{QStringLiteral("A7"), QStringLiteral("b7")}));
    cascade.remove(QStringLiteral("a"));
    EXPECT_FALSE(cascade.has(QStringLiteral("a")));
    ran.clear();
    cascade.run(unopened, 8);
    EXPECT_EQ(ran, QStringList{QStringLiteral("b8")});
}

} // namespace

} // namespace kovrel::test
