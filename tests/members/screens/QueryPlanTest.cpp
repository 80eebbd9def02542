/*
 * Runs the program's frequent database calls and fails when SQLite would read a data table in full
 * to answer them. hotPaths lists the calls under a name, with the tables that one may read whole,
 * and fullScansOf returns a text for each scan it finds. One test wants that list empty; the next
 * drops the indexes one at a time and wants it filled, which proves that the check notices. The
 * QueryPlanCheck tests need no installation: they give fullScans plain SQL on a small scratch
 * database.
 */
#include "MembersFixture.h"

#include "accounts/AccountBalances.h"
#include "members/MemberList.h"
#include "members/MemberStatement.h"
#include "members/Members.h"
#include "settings/CompanySettings.h"
#include "settings/MemberSettings.h"
#include "support/QueryPlan.h"

namespace kovrel::test {

namespace {

namespace ms = memberstatement;

// The statements of the hot paths must find their rows through an index: a full scan of a data table
// grows with the society's years of books. A subsystem adds its hot paths to the table below.
class QueryPlanTest : public MembersTest {
protected:
    void SetUp() override
    {
        MembersTest::SetUp();
        members::MemberEntry e;
        e.memberNo = 1;
        e.memberName = QStringLiteral("pihlaa");
        e.animal = QStringLiteral("gaaya");
        e.paymentType = QStringLiteral("raoK");
        ASSERT_TRUE(members::addMember(db(), 1, e));
        // The dereference relies on the add asserted just above; the account codes are then taken
        // from this row, so the three steps keep their order.
        member = *members::findByNumber(db(), 1);
        accounts = ms::loadAccounts(member);
        // A voucher that debits accounts.khadya, the account which the balance paths ask for.
        db().exec(
            QStringLiteral("INSERT INTO OtherPaymentReceipt (CompanyID, OPR_TransactionID, OPR_Date, OPR_DR_Code, "
                           "OPR_CR_Code, OPR_Amount) VALUES (1, 1, '2026-05-01', ?, 1, 10)"),
            {accounts.khadya});
    }

    // An entry is a name, a call and, where a full read is meant, the tables excused from the
    // check. The calls capture this and read member, accounts and date when they run, so the list
    // must not outlive the test.
    QList<HotPath> hotPaths()
    {
        return {
            {"closing balance of an account", [this] { UpdateAccountClosingBalance(db(), accounts.khadya); }},
            {"dated balances of an account",
             [this] {
                 // The last argument is tried empty and as 3, so both forms of the call are
                 // checked; the two kinds of AccountBalanceBefore below are there for the same
                 // reason.
                 AccountBalanceAsOf(db(), accounts.khadya, date, std::nullopt);
                 AccountBalanceAsOf(db(), accounts.khadya, date, 3);
                 AccountBalanceBefore(db(), accounts.khadya, date, QStringLiteral("Thev"));
                 AccountBalanceBefore(db(), accounts.khadya, date, QStringLiteral("KaV"));
                 AccountMovement(db(), accounts.khadya, date.addDays(-10), date);
                 AccountMovementAfter(db(), accounts.khadya, date.addDays(-10), date);
             }},
            // Every account of the company is read by design; the journal only through its indexes.
            {"closing balance of every account",
             [this] {
                 UpdateClosingBalances(db(), 1, {accounts.khadya, accounts.thev});
             },
             {QStringLiteral("AccountMaster")}},
            {"member by number and by name",
             [this] {
                 members::findByNumber(db(), 1);
                 // Blanks around the name: the search has to go through an index for such text
                 // too.
                 members::findByName(db(), QStringLiteral(" pihlaa "));
             }},
            {"member added",
             [this] {
                 // Uses a number and a name that SetUp has not taken. The path writes, so it
                 // leaves member 2 behind unless its caller rolls back.
                 members::MemberEntry e;
                 e.memberNo = 2;
                 e.memberName = QStringLiteral("dusra");
                 e.animal = QStringLiteral("mhOsa");
                 e.paymentType = QStringLiteral("raoK");
                 ASSERT_TRUE(members::addMember(db(), 1, e));
             }},
            {"member statements",
             [this] {
                 ms::StampMemberNo(db(), 1, accounts);
                 ms::memberBalances(db(), accounts, date);
                 ms::writeHeadingBalances(db(), 1, 2, 3, 1);
                 ms::accountStatement(db(), 1, accounts, ms::Feed, 1, QStringLiteral("pihlaa"), QDate(2026, 4, 1),
                                      date);
                 ms::aggregateStatement(db(), 1, accounts, 1, QStringLiteral("pihlaa"), date, QDate(2026, 4, 1),
                                        QString());
             }},
            {"member list of every member",
             [this] {
                 // MembersMaster is excused because the complete list has to read all the members
                 // anyway.
                 memberlist::fillMembersList(db(), 1, memberlist::Criterion::Complete);
                 memberlist::reportData(db(), QStringLiteral("saMsqaa"));
             },
             {QStringLiteral("MembersMaster")}},
            {"settings reads",
             [this] {
                 CompanySettings::load(db(), 1);
                 // The number is given once as an integer and once as text, so that both look-ups
                 // are checked.
                 MemberSettings::LoadMemberSetting(db(), 1, 1);
                 MemberSettings::FindMemberRecord(db(), 1, QStringLiteral("1"));
             }},
        };
    }

    // Fixed, so that the run does not depend on the calendar, and later than the voucher of 1 May.
    const QDate date{2026, 10, 1};
    QSqlRecord member;
    ms::MemberAccounts accounts;
};

TEST_F(QueryPlanTest, HotStatementsReadNoDataTableInFull)
{
    const QStringList scans = fullScansOf(db(), hotPaths());
    EXPECT_TRUE(scans.isEmpty()) << scans.join(QLatin1Char('\n')).toStdString();
}

// The check sees each index the hot paths need: without it, a full scan shows.
TEST_F(QueryPlanTest, EachIndexTheHotPathsNeedIsMissedWhenDropped)
{
    // An index belongs here only if some hot path cannot do without it. If another index could
    // take its place, no scan would show and the test would fail.
    for (const char* index : {"OtherPaymentReceipt_Member", "OtherPaymentReceipt_Company", "OtherPaymentReceipt_Dr",
                              "OtherPaymentReceipt_Cr", "MembersPersonalSetting_Member", "MembersMaster_Name",
                              "MembersMaster_MemberNo", "AccountMaster_Code", "AccountMaster_Member"}) {
        // Leaves scope at the end of each pass without a commit, so the next pass starts with all
        // the indexes back and without member 2.
        Transaction t(db());
        db().exec(QStringLiteral("DROP INDEX %1").arg(QLatin1String(index)));
        EXPECT_FALSE(fullScansOf(db(), hotPaths()).isEmpty()) << index;
        // The drop and whatever the paths wrote are undone.
    }
    // Run once more after the loop: no scans now means that the rollbacks brought the indexes
    // back.
    EXPECT_TRUE(fullScansOf(db(), hotPaths()).isEmpty());
}

TEST(QueryPlanCheck, FindsFullScansThroughAliasesOnly)
{
    // Declared before the database, so it is destroyed after it.
    QTemporaryDir dir;
    Database d(QStringLiteral("plans"));
    ASSERT_TRUE(d.create(dir.filePath(QStringLiteral("p.db")), QStringLiteral("p")));
    d.exec(QStringLiteral("CREATE TABLE Big (a INTEGER, b TEXT)"));
    d.exec(QStringLiteral("CREATE INDEX Big_a ON Big (a)"));
    d.exec(QStringLiteral("CREATE TABLE CompanySelected (x INTEGER)"));
    // An empty text means that no scan is expected. The alias x has to be reported as Big, and the
    // question mark inside 'a?b' is text and not a placeholder. CompanySelected is read whole and
    // still not reported, and BEGIN IMMEDIATE has to pass without a finding.
    const struct {
        const char* sql;
        const char* scanned;
    } cases[] = {
        {"SELECT * FROM Big WHERE b = ?", "Big"},
        {"SELECT * FROM Big x WHERE x.b = ?", "Big"},
        {"UPDATE Big SET b = ? WHERE b = 'a?b'", "Big"},
        {"SELECT * FROM Big WHERE a = ?", ""},
        {"SELECT count(*) FROM Big", "Big"}, // every entry of the index is still every row
        {"SELECT * FROM CompanySelected", ""},
        {"SELECT * FROM (SELECT ? AS k) q LEFT JOIN Big ON Big.a = q.k", ""},
        {"BEGIN IMMEDIATE", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(fullScans(d, QString::fromLatin1(c.sql)).join(u','), QString::fromLatin1(c.scanned)) << c.sql;
}

// Held only by its company, a search reads every row of the society; the scratch company 0 has few rows.
TEST(QueryPlanCheck, ASearchHeldOnlyByTheCompanyCountsAsAScan)
{
    QTemporaryDir dir;
    Database d(QStringLiteral("companyplans"));
    ASSERT_TRUE(d.create(dir.filePath(QStringLiteral("p.db")), QStringLiteral("p")));
    d.exec(QStringLiteral("CREATE TABLE Big (CompanyId INTEGER, MemberNo INTEGER, Day TEXT)"));
    // CompanyId leads the index, so SQLite can search by the company alone, yet such a search
    // still walks all the rows of that company.
    d.exec(QStringLiteral("CREATE INDEX Big_Member ON Big (CompanyId, MemberNo)"));
    // Day is not in the index, so company and Day together are held by the company only and count
    // as a scan. MemberNo narrows the search even as a range. A company written as 0 is let
    // through.
    const struct {
        const char* sql;
        const char* scanned;
    } cases[] = {
        {"SELECT * FROM Big WHERE CompanyId = ? AND Day = ?", "Big"},
        {"SELECT MemberNo FROM Big WHERE CompanyId = ?", "Big"},
        {"SELECT * FROM Big b WHERE b.CompanyId = ? AND b.Day >= ?", "Big"},
        {"SELECT * FROM Big WHERE CompanyId = ? AND MemberNo = ?", ""},
        {"SELECT * FROM Big WHERE CompanyId = ? AND MemberNo >= ?", ""},
        {"DELETE FROM Big WHERE CompanyId = 0", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(fullScans(d, QString::fromLatin1(c.sql)).join(u','), QString::fromLatin1(c.scanned)) << c.sql;
        // With the last argument false the company rule is off, and the same statements report
        // nothing, since the index does serve them.
        EXPECT_EQ(fullScans(d, QString::fromLatin1(c.sql), {}, false).join(u','), QString()) << c.sql;
    }
}

} // namespace

} // namespace kovrel::test
