#include "ReportsEngineTest.h"

#include "core/NewInstallation.h"

#include "reports/AbsentMembers.h"
#include "reports/CollectionReport.h"
#include "reports/CollectionReview.h"
#include "reports/MisStatements.h"
#include "reports/PurchaseAnalysis.h"
#include "reports/QualitySummary.h"
#include "reports/ReviewReports.h"
#include "support/QueryPlan.h"

namespace kovrel::test {
namespace {

using namespace reports;

// The reports read a period's pourings out of a year of them: by date, member or centre through an index. The
// scratch tables they fill hold one report's rows, the centres and zones a few names; those are read whole.
class ReportsQueryPlanTest : public ReportsTest {};

TEST_F(ReportsQueryPlanTest, ReportsReadNoPouringsInFull)
{
    const QDate d(2026, 6, 5);
    addMember(1, QStringLiteral("A"));
    pour({d, collection::Morning, 1, 1, collection::Cow, 10});
    const QSet<QString> scratch{QStringLiteral("MilkCollectionsTemp"),
                                QStringLiteral("ShortMemberList"),
                                QStringLiteral("MilkPurchaseAnalysis"),
                                QStringLiteral("SankalanReport"),
                                QStringLiteral("CityMaster"),
                                QStringLiteral("ZoneMaster"),
                                QStringLiteral("MilkCollectionSNFReportMETable"),
                                QStringLiteral("DudhQualityLiterAmtTable"),
                                QStringLiteral("ReportDates")};
    // Filling the route of a day's copy reads the members of that copy; the members are looked up by number.
    QSet<QString> withMembers = scratch;
    withMembers.insert(QStringLiteral("MembersMaster"));
    const QList<HotPath> paths = {
        {"absent members", [&] { fillAbsentMembers(db(), 1, d, collection::Morning, collection::Cow); }, scratch},
        {"absent members of either animal", [&] { fillAbsentMembersAnyAnimal(db(), 1, d, collection::Morning); },
         scratch},
        {"purchase analysis",
         [&] {
             BuildPurchaseAnalysis(db(), 1, d, d, collection::Cow);
             centreTotals(db());
             centreRows(db(), QStringLiteral("gaava"));
         },
         scratch},
        {"review",
         [&] {
             computeReview(db(), 1, {d, d, 1, 2000, collection::BothAnimals});
             memberPourings(db(), 1, d, d, collection::Morning);
             memberReviewData(db(), QString(), 1, d, d, QString());
             deleteMemberPourings(db(), 1, 1, d, d, collection::Evening);
         },
         scratch},
        {"collection report",
         [&] {
             fillCollectionReport(db(), 1, {d, ShiftChoice::Both, QString(), true, false});
             collectionReportData(db(), QString(), d, QString());
             dailyReportData(db(), QString(), d, QString());
             advanceStatementData(db(), QString(), d, QString());
         },
         withMembers},
        {"mis",
         [&] {
             MisChoice c;
             c.from = d;
             c.to = d;
             c.mis[2] = c.mis[3] = true;
             prepareMisReport(db(), 1, c);
         },
         withMembers},
    };
    const QStringList scans = fullScansOf(db(), paths);
    EXPECT_TRUE(scans.isEmpty()) << scans.join(QLatin1Char('\n')).toStdString();
}

// The statements of a society's period find its pourings by their dates, not among every pouring of the year.
TEST_F(ReportsQueryPlanTest, SocietyPeriodsReadPouringsByDate)
{
    const QDate d(2026, 6, 5);
    addMember(1, QStringLiteral("A"));
    pour({d, collection::Morning, 1, 1, collection::Cow, 10});
    const QList<HotPath> paths = {
        {"mis",
         [&] {
             MisChoice c;
             c.from = d;
             c.to = d;
             c.mis[0] = c.mis[1] = c.mis[2] = c.mis[3] = true;
             prepareMisReport(db(), 1, c);
         },
         {QStringLiteral("MilkCollectionSNFReportMETable"), QStringLiteral("ReportDates"),
          QStringLiteral("MembersMaster"), QStringLiteral("ZoneMaster"), QStringLiteral("CityMaster")},
         true},
        {"review",
         [&] {
             computeReview(db(), 1, {d, d, 1, 2000, collection::BothAnimals});
         },
         {QStringLiteral("SankalanReport")},
         true},
    };
    const QStringList scans = fullScansOf(db(), paths);
    EXPECT_TRUE(scans.isEmpty()) << scans.join(QLatin1Char('\n')).toStdString();
    const QStringList reads =
        readsNotBy(db(), paths, QStringLiteral("MilkCollections"), QStringLiteral("CollectionDate"));
    EXPECT_TRUE(reads.isEmpty()) << reads.join(QLatin1Char('\n')).toStdString();
}

// A file made before the date index gets it when its schema is brought up to date at start.
TEST_F(ReportsQueryPlanTest, AnOlderFileGetsTheDateIndexAtStart)
{
    const QDate d(2026, 6, 5);
    const QList<HotPath> paths = {
        {"mis",
         [&] {
             MisChoice c;
             c.from = d;
             c.to = d;
             prepareMisReport(db(), 1, c);
         }},
    };
    db().exec(QStringLiteral("DROP INDEX MilkCollections_CompanyDate"));
    EXPECT_FALSE(
        readsNotBy(db(), paths, QStringLiteral("MilkCollections"), QStringLiteral("CollectionDate")).isEmpty());
    EXPECT_EQ(NewInstallation::addMissingSchema(db()), 1);
    EXPECT_TRUE(readsNotBy(db(), paths, QStringLiteral("MilkCollections"), QStringLiteral("CollectionDate")).isEmpty());
}

} // namespace
} // namespace kovrel::test
