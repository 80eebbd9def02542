/*
 * Runs the feed statements used most against a filled database and fails if one of them reads a
 * table from end to end that is not excused. Each path pairs a label and a lambda with the tables
 * it may read in full, and fullScansOf() hands back the scans it found as text.
 */
#include "FeedFixture.h"

#include "feed/FeedStockReport.h"
#include "support/QueryPlan.h"

#include <gtest/gtest.h>

namespace kovrel::test {

namespace {

using namespace feed;

// The feed bills' statements find their rows through an index; the stock report reads the item list whole
// by design, the bill lines only by name and date.
class FeedQueryPlanTest : public FeedTest {
protected:
    void SetUp() override
    {
        FeedTest::SetUp();
        addMember(12, QStringLiteral("raama"));
        // Bill 1 is stored here because the second path opens, changes and removes it.
        addItem(1, QStringLiteral("paoND"), 40, 50);
        saveBill(BillKind::Sale, 1, QDate(2026, 12, 19), 12, {{QStringLiteral("paoND"), 2}});
    }
};

TEST_F(FeedQueryPlanTest, HotFeedStatementsReadNoDataTableInFull)
{
    const QDate day(2026, 12, 19);
    const QList<HotPath> paths = {
        {"sale bill saved",
         [&] {
             saveBill(BillKind::Sale, 2, day, 12, {{QStringLiteral("paoND"), 1}});
         },
         {QStringLiteral("OutwardDetailsTemp")}},
        {"sale bill opened and changed",
         [&] {
             bills::header(db(), BillKind::Sale, 1);
             bills::journalNoOf(db(), BillKind::Sale, 1);
             bills::loadIntoWorking(db(), BillKind::Sale, 1);
             BillSave s;
             s.header = {1, 1, day, 12, QStringLiteral("raama"), 100, 0, 100};
             s.party = bills::partyByNumber(db(), 1, BillKind::Sale, 12).party;
             bills::saveChanged(db(), BillKind::Sale, s);
             // Removal comes last, since the calls before it need bill 1 to be there.
             bills::remove(db(), BillKind::Sale, 1, day, s.party.accountCode);
         },
         {QStringLiteral("OutwardDetailsTemp")}},
        {"stock as on a date",
         [&] { stockreport::fill(db(), 1, day); },
         {QStringLiteral("KhadyaMaster"), QStringLiteral("KhadyaStockReport")}},
    };
    const QStringList scans = fullScansOf(db(), paths);
    // The scans are joined into the failure text, so a failing run names the statements at once.
    EXPECT_TRUE(scans.isEmpty()) << scans.join(QLatin1Char('\n')).toStdString();
}

} // namespace

} // namespace kovrel::test
