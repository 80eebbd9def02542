/*
 * Guards the cost of the bonus statements in two ways: by how SQLite reaches the rows and by how
 * many virtual machine steps it runs. The two plan tests hand the named actions of hotPaths() to
 * fullScansOf and readsNotBy, and expect the returned lists to be empty. The last test measures
 * one advice cycle with stepsOf, first among few and then among many other rows, on the same
 * connection.
 */
#include "BonusFixture.h"

#include "bonus/Advice.h"
#include "bonus/BonusReports.h"
#include "bonus/BonusRuns.h"
#include "support/QueryPlan.h"

#include <QSqlDriver>
#include <sqlite3.h>

namespace kovrel::test {

namespace {

using namespace bonus;

// The runs, the advice lookups and the lists find their rows through indexes: none reads the pourings, the
// payment records, the bills or the advices in full.
class BonusQueryPlanTest : public BonusFixture {
protected:
    // The actions run only after this function has returned, so they capture the range by value; a
    // reference to the local r would dangle.
    QList<HotPath> hotPaths()
    {
        const Range r{QDate(2024, 1, 1), QDate(2024, 12, 31), 1, 2000};
        return {
            {"member run with advances",
             [this, r] {
                 runByMember(db(), {1, r, QStringLiteral("gaaya"), 1, 2, true});
             }},
            {"pouring-wise run",
             [this, r] {
                 runByPouring(db(), {1, r, QStringLiteral("daonhI"), 1, 2, false}, QStringLiteral("1"),
                              QStringLiteral("2"));
                 runByPouring(db(), {1, r, QStringLiteral("gaaya"), 1, 2, false}, QStringLiteral("1"),
                              QStringLiteral("2"));
             },
             {QStringLiteral("BonusPaymentsTemp")}},
            {"editor", [this, r] { editorRow(db(), 5); }},
            {"payment record runs",
             [this, r] {
                 const PaymentRun p{1, r, QStringLiteral("gaaya"), 1, 1, 0, 0, 0};
                 runByPayments(db(), p);
                 runWithDepositRefund(db(), p);
             }},
            {"fat bands",
             [this, r] {
                 runByFatBands(db(), {1, r, QStringLiteral("gaaya"), "4", "4", "6", "6", 1, 1, 1, 1, 0});
             }},
            {"advice lookups and save",
             [this, r] {
                 adviceMember(db(), 7);
                 adviceMemberByName(db(), QStringLiteral("rama"));
                 storedAdvice(db(), QDate(2024, 2, 10), 7);
                 billNet(db(), QDate(2024, 2, 10), 7);
                 Advice a;
                 a.toDate = QDate(2024, 2, 10);
                 a.memberNo = 7;
                 // The delete after this save uses the same end date and member number, so it is
                 // aimed at the advice just written.
                 saveAdvice(db(), a);
                 deleteAdvice(db(), a.toDate, 7);
                 adviceReportData(db(), 7, QDate(2024, 2, 1), QDate(2024, 2, 10), {});
             }},
            {"payment lists and slips",
             [this, r] {
                 for (PaymentList k : {PaymentList::Cash, PaymentList::Rtgs, PaymentList::Summary})
                     paymentListData(db(), k, QDate(2024, 2, 10), {}, {});
                 // The two slip calls differ only in the flag after the dates, so both of its
                 // settings are run.
                 billSlipData(db(), {1, 50, r.from, r.to, true, 1, 1}, {}, {});
                 billSlipData(db(), {1, 50, r.from, r.to, false, 1, 1}, {}, {});
             }},
        };
    }
};

TEST_F(BonusQueryPlanTest, HotStatementsReadNoDataTableInFull)
{
    const QStringList scans = fullScansOf(db(), hotPaths());
    EXPECT_TRUE(scans.isEmpty()) << scans.join(QLatin1Char('\n')).toStdString();
}

// The indexes added for these reads are the ones used.
TEST_F(BonusQueryPlanTest, AddedIndexesServeTheirReads)
{
    struct Case {
        const char* table;
        const char* column;
    } cases[] = {{"MilkPayments", "MemberNo"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.table);
        const QStringList other =
            readsNotBy(db(), hotPaths(), QString::fromLatin1(c.table), QString::fromLatin1(c.column));
        EXPECT_TRUE(other.isEmpty()) << other.join(QLatin1Char('\n')).toStdString();
    }
}

// The virtual machine steps the connection runs while action runs.
long long stepsOf(Database& db, const std::function<void()>& action)
{
    // The driver's QVariant holds the sqlite3 pointer itself, so constData() points to that
    // pointer and has to be read through one more level.
    const QVariant h = db.handle().driver()->handle();
    sqlite3* c = qstrcmp(h.typeName(), "sqlite3*") == 0 ? *static_cast<sqlite3* const*>(h.constData()) : nullptr;
    long long steps = 0;
    // An interval of 1 asks for the finest count SQLite offers. The callback must return 0, since
    // any other value interrupts the running statement. It captures nothing because the C
    // interface takes a plain function pointer, so the counter travels through the void pointer.
    sqlite3_progress_handler(
        c, 1,
        [](void* n) {
            ++*static_cast<long long*>(n);
            return 0;
        },
        &steps);
    action();
    // The handler holds the address of the local counter and must be removed before returning, or
    // later statements on this connection would write to a dead variable.
    sqlite3_progress_handler(c, 0, nullptr, nullptr);
    return steps;
}

// An advice is looked up, saved and deleted at the counter all year: its work stays the same with a year of
// other members' bills and advices behind it.
TEST_F(BonusQueryPlanTest, AnAdviceCostsTheSameLateInTheYear)
{
    member(7, QStringLiteral("rama"));
    // The cycle deletes the advice it saved, so both measurements start with no stored advice for
    // member 7.
    const auto advise = [this] {
        const QDate end(2024, 2, 29);
        adviceMember(db(), 7);
        storedAdvice(db(), end, 7);
        billNet(db(), end, 7);
        Advice a;
        a.companyId = 1;
        a.toDate = end;
        a.fromDate = QDate(2024, 2, 16);
        a.memberNo = 7;
        saveAdvice(db(), a);
        deleteAdvice(db(), end, 7);
    };
    bill(QDate(2024, 2, 16), QDate(2024, 2, 29), QDate(2024, 2, 29), 7, QStringLiteral("rama"), 100);
    QList<long long> steps;
    for (int others : {10, 3000}) {
        Transaction t(db());
        // Starting at the stored count makes the second pass add only what is lacking: the first
        // pass runs i from 0 to 9, the second from 10 to 2999. Member numbers begin at 100, so
        // none meets member 7.
        for (int i = int(count(QStringLiteral("BankRTGSMaster"))); i < others; ++i) {
            const QDate day = QDate(2023, 4, 1).addDays(i % 300);
            bill(day, day, day, 100 + i, QStringLiteral("Anya"), 50);
            Advice a;
            a.companyId = 1;
            a.toDate = day;
            a.memberNo = 100 + i;
            saveAdvice(db(), a);
        }
        // The commit comes before the measurement, so the steps of filling the tables are not
        // counted.
        t.commit();
        steps << stepsOf(db(), advise);
    }
    // With no steps counted at all, the comparison below would hold as 0 <= 0 and prove nothing.
    ASSERT_GT(steps[0], 0);
    // Growth of up to a fifth is allowed: 1000 steps at first permit 1200 later. Multiplying first
    // matters, as 12 / 10 alone is 1 in whole numbers.
    EXPECT_LE(steps[1], steps[0] * 12 / 10) << steps[0] << " steps with 10 others, " << steps[1] << " with 3000";
}

} // namespace

} // namespace kovrel::test
