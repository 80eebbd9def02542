/*
 * Runs the register functions as named paths and checks how their queries reach the tables, not
 * what they produce. Each path pairs a callable with the tables it may read whole, and the plan
 * helpers return the offending reads as text, so an empty list passes and a failure prints them.
 * The first test looks for full scans; the second also checks which column leads into
 * MilkCollections.
 */
#include "RegisterFixture.h"

#include "billing/BillPrinting.h"
#include "billing/DayLines.h"
#include "billing/PaymentPeriod.h"
#include "billing/PreviousRegisters.h"
#include "support/QueryPlan.h"

namespace kovrel::test {
namespace {

using namespace billing;

// The register runs read bills, deduction rows, pourings and the journal through indexes: they grow all
// year. The scratch tables hold one run and may be read whole.
class RegisterQueryPlanTest : public RegisterTest {};

TEST_F(RegisterQueryPlanTest, RegisterRunsReadNoDataTableInFull)
{
    addMember(1, QStringLiteral("a"), 100);
    const QDate from(2026, 1, 21), to(2026, 1, 31);
    // Billed on 10 January, before the range, so the advance register has a bill to bring forward
    // through the journal.
    addNave(1, 1, QDate(2026, 1, 1), QDate(2026, 1, 10), QDate(2026, 1, 10), 3, {0, 5, 0, 5});
    // Starts on the range's first day, as the combined register copies bills by period start.
    addBill(1, 1, from, to, 100);
    // Without a payment in the period the older register stops early, and its later queries would
    // go unchecked.
    db().execute(QStringLiteral("INSERT INTO MilkPayments (CompanyId, FromDate, ToDate, PaymentDate, TranId, MemberNo) "
                                "VALUES (1, ?, ?, ?, 1, 1)"),
                 {from, to, to});
    const RegisterRange r = range(from, to, 1, 5);
    const QSet<QString> scratch{QStringLiteral("DudhBillNaveTableTemp"), QStringLiteral("DudhBillTableTemp"),
                                QStringLiteral("MilkPaymentsRegister"),  QStringLiteral("ReportDataTable"),
                                QStringLiteral("KapatSummary"),          QStringLiteral("MilkPaymentsTemp"),
                                QStringLiteral("MilkCollectionsTemp"),   QStringLiteral("UchalTypes")};
    // The combined register and the balance statements go through the members of the range, so
    // they may also read MembersMaster whole; the other paths may not.
    QSet<QString> members = scratch;
    members << QStringLiteral("MembersMaster");
    // The callables capture locals by reference, so they must run before this test returns.
    const QList<HotPath> paths = {
        {"head register", [&] { fillHeadRegister(db(), *headRegisterOf(regtype::kAdvance), r, BillState::Both); },
         scratch},
        {"combined register", [&] { fillCombinedBillRegister(db(), r, nullptr); }, members},
        {"balance statement", [&] { fillBalanceStatement(db(), *balanceStatementOf(regtype::kAdvanceStatement), r); },
         members},
        {"bill register", [&] { billRegisterData(db(), r); }, scratch},
        {"older payment register",
         [&] {
             PreviousRegisterInput in;
             in.type = regtype::kAdvance;
             in.range = r;
             in.yearFrom = QDate(2025, 4, 1);
             runPreviousModelRegister(db(), in);
         },
         scratch},
    };
    const QStringList scans = fullScansOf(db(), paths);
    EXPECT_TRUE(scans.isEmpty()) << scans.join(QLatin1Char('\n')).toStdString();
}

// A period's pourings of a few members are found by member number; of a whole society by the dates, not by
// every pouring of the year of the member range.
TEST_F(RegisterQueryPlanTest, PeriodReadsGoByMemberForAFewAndByDateForASociety)
{
    addMember(1, QStringLiteral("a"), 100);
    const QDate from(2026, 1, 21), to(2026, 1, 31);
    struct Case {
        qint64 last;
        const char* column;
    };
    // The rows set up are the same for both rounds; the upper member number alone changes, 5 for a
    // few members and 2000 for a society.
    for (const Case& c : {Case{5, "MemberNo"}, Case{2000, "CollectionDate"}}) {
        SCOPED_TRACE(c.last);
        const RegisterRange r = range(from, to, 1, c.last);
        const QList<HotPath> paths = {
            {"day lines", [&] { BuildBillDayLinesForRange(db(), 1, from, to, 1, c.last); }, {}, true},
            {"print copy",
             [&] {
                 // This path is given the period's end and a duration instead of both dates.
                 prepareBillPrint(db(), {1, to, 1, c.last, BillRoad::HalfPage}, duration::kTenDays);
             },
             {QStringLiteral("MilkCollectionsDetailsTemp")},
             true},
            {"collection statistics", [&] { collectionStatisticsData(db(), r); }, {}, true},
        };
        // Checks the access column for MilkCollections alone; the scan check below covers the
        // other tables these paths read.
        const QStringList reads =
            readsNotBy(db(), paths, QStringLiteral("MilkCollections"), QString::fromLatin1(c.column));
        EXPECT_TRUE(reads.isEmpty()) << reads.join(QLatin1Char('\n')).toStdString();
        const QStringList scans = fullScansOf(db(), paths);
        EXPECT_TRUE(scans.isEmpty()) << scans.join(QLatin1Char('\n')).toStdString();
    }
}

} // namespace
} // namespace kovrel::test
