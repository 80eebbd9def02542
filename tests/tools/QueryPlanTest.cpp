#include "ToolsFixture.h"

#include "support/QueryPlan.h"
#include "tools/Migration.h"
#include "tools/TransferTool.h"

namespace kovrel::test {
namespace {

using namespace tools;

// The tools walk a year of pourings, every member and their accounts: each statement they run on the
// working database must find its rows through an index, apart from the member lists they walk.
class ToolsQueryPlanTest : public ToolsTest {};

TEST_F(ToolsQueryPlanTest, ToolStatementsReadNoDataTableInFull)
{
    const QString oldFile = path(QStringLiteral("Ver2.db"));
    {
        SideDatabase old(oldFile);
        makePreviousEditionTables(old);
        old.exec(QStringLiteral("INSERT INTO AutoSettings (CompanyId) VALUES (1)"));
        old.exec(QStringLiteral("INSERT INTO PortTable (LComPortNo) VALUES (1)"));
        old.exec(QStringLiteral(
            "INSERT INTO MembersMaster (CompanyId, MemberNo, MemberName) VALUES (1, 1, 'a'), (1, 2, 'b')"));
        old.exec(QStringLiteral("INSERT INTO MilkCollections (CompanyId, CollectionDate, CollectionTime, CollectionNo, "
                                "MemberNo, Liters) VALUES (1, '2026-05-02', 'sakaL', 1, 1, 5)"));
    }
    const QString transferFile = path(QStringLiteral("datatransfer.db"));
    {
        SideDatabase t(transferFile);
        makeTransferTables(t);
        t.exec(QStringLiteral("INSERT INTO MilkCollections (CollectionDate, CollectionTime, MemberNo, Animal, Liters) "
                              "VALUES ('2026-06-10', 'sakaL', 1, 'gaaya', 3)"));
    }
    const migration::Period may{QDate(2026, 5, 1), QDate(2026, 5, 31)};
    // The member lists are walked whole and the company's centre list is replaced whole; the older
    // payments table holds no date index and is checked once before an import.
    const QSet<QString> members{QStringLiteral("MembersMaster")};
    const QList<HotPath> paths = {
        {"period check",
         [&] {
             migration::Period p;
             migration::collectionImportProblem(cy, QStringLiteral("01/05/2026"), QStringLiteral("31/05/2026"),
                                                migration::kWithoutSnf, &p);
             migration::periodHasPourings(cy, may);
         },
         {QStringLiteral("MilkPayments")}},
        {"collection import", [&] { migration::importCollections(cy, oldFile, may, migration::kWithoutSnf); }, members},
        {"member import",
         [&] { migration::importMembers(cy, oldFile, QStringLiteral("NOSNF")); },
         {QStringLiteral("MembersMaster"), QStringLiteral("CityMaster")}},
        {"settings copy", [&] { migration::copySettingsAndPort(cy, oldFile); }, members},
        {"re-creation", [&] { migration::recreateMemberAccounts(cy); }, members},
        {"transfer import",
         [&] { transfer::importCollections(cy, transferFile, QStringLiteral("10/06/2026"), QStringLiteral("sakaL")); },
         members},
        {"member export", [&] { transfer::exportMembers(cy, transferFile, QStringLiteral("gaava")); }, members},
        {"rate export", [&] { transfer::exportRateCharts(cy, transferFile, QStringLiteral("gaava")); }, members},
        {"place repair", [&] { transfer::repairPlaces(cy); }, members},
        {"sales repair", [&] { transfer::repairSalesAccounts(cy); }, members},
    };
    const QStringList scans = fullScansOf(db(), paths);
    EXPECT_TRUE(scans.isEmpty()) << scans.join(QLatin1Char('\n')).toStdString();
}

} // namespace
} // namespace kovrel::test
