/*
 * Pins how the per-can lines of one pouring are totalled, numbered, stored and carried along with
 * it, against the fixture's database. LotLines keeps the lines being entered in
 * MilkCollectionsDetailsTemp; PouringStore::save moves them to MilkCollectionsDetails under the
 * pouring's number, recall brings them back, and a delete takes them out. The lines therefore have
 * to be saved before the pouring, and the member has to exist first, which SetUp sees to.
 */
#include "CollectionFixture.h"

#include "collection/LotLines.h"

namespace kovrel::test {
namespace {

using namespace collection;

class LotLinesTest : public CollectionTest {
protected:
    void SetUp() override
    {
        CollectionTest::SetUp();
        addMember(15, QStringLiteral("raama"));
    }
    // The blanks around the centre are part of the check: the stored rows expected below read
    // gaava without them.
    LotPouring of(int number = 1)
    {
        return {
            day, Morning, number, 15, QStringLiteral("raama"), Cow, QStringLiteral("7.05"), QStringLiteral(" gaava ")};
    }
    QStringList lineRows() { return tableRows(QStringLiteral("MilkCollectionsDetailsTemp")); }
    // Built with the fixture object, before SetUp runs, so db() must already give a usable
    // database by then.
    LotLines lots{db(), 1};
};

TEST(LotTotals, CansGiveTheLitresAndTheirLitreWeightedQuality)
{
    struct Case {
        QList<LotLine> lines;
        LotTotals want;
    };
    const Case cases[] = {
        // 10 litres at 4.0 and 5 at 7.0 pour at 5.0, not the plain mean 5.5.
        {{{1, {}, 10, 4.0, 28, 8.2}, {2, {}, 5, 7.0, 30, 9.1}}, {15, 5.0, 8.5}},
        {{{1, {}, 10.25, 4.0, 0, 8.0}, {2, {}, 2.10, 4.0, 0, 8.0}}, {12.35, 4.0, 8.0}},
        {{}, {0, 0, 0}},
        // Cans without litres give no quality rather than a division by nothing.
        {{{1, {}, 0, 4.5, 0, 8.5}}, {0, 0, 0}},
    };
    for (const Case& c : cases) {
        const LotTotals t = CalLotTotals(c.lines);
        // Compared with a tolerance because sums such as 10.25 + 2.10 are not exact in binary.
        EXPECT_NEAR(t.liters, c.want.liters, 1e-9) << c.lines.size();
        EXPECT_NEAR(t.fat, c.want.fat, 1e-9) << c.lines.size();
        EXPECT_NEAR(t.snf, c.want.snf, 1e-9) << c.lines.size();
    }
}

TEST_F(LotLinesTest, LinesAreNumberedReplacedAndDeleted)
{
    EXPECT_EQ(lots.nextLine(day, Morning), 1);
    lots.save(of(), {1, QStringLiteral("A1"), 10, 4.0, 28, 8.2});
    lots.save(of(), {2, QStringLiteral("A2"), 5, 7.0, 30, 9.1});
    // Numbers run per shift: two morning lines make the next one 3, while the evening still starts
    // at 1.
    EXPECT_EQ(lots.nextLine(day, Morning), 3);
    EXPECT_EQ(lots.nextLine(day, Evening), 1);
    EXPECT_EQ(lineRows().join(u'\n').toStdString(),
              "1|2026-06-05|sakaL|1|15|raama|gaaya|10|4|0|0|1|7.05|gaava|28|8.2|0|0|0|0|0|0|0|A1\n"
              "1|2026-06-05|sakaL|1|15|raama|gaaya|5|7|0|0|2|7.05|gaava|30|9.1|0|0|0|0|0|0|0|A2");
    // Saving under an existing number replaces that line.
    lots.save(of(), {1, QStringLiteral("B"), 12, 4.5, 0, 8.0});
    ASSERT_EQ(lots.lines().size(), 2);
    const auto one = lots.find(day, Morning, 1);
    ASSERT_TRUE(one);
    EXPECT_EQ(one->lot, "B");
    EXPECT_DOUBLE_EQ(one->liters, 12);
    EXPECT_FALSE(lots.find(day, Morning, 7));
    EXPECT_FALSE(lots.find(day, Evening, 1));
    lots.remove(2);
    ASSERT_EQ(lots.lines().size(), 1);
    EXPECT_EQ(lots.lines().first().line, 1);
}

TEST_F(LotLinesTest, TheSaveOfThePouringCarriesItsCansAndTheirDeleteTakesThem)
{
    lots.save(of(), {1, {}, 10, 4.0, 28, 8.2});
    lots.save(of(), {2, {}, 5, 7.0, 30, 9.1});
    PouringStore store(db(), 1);
    const PouringSettings settings = readPouringSettings(db(), 1);
    ASSERT_EQ(store.save(pouring(1, 15, QStringLiteral("raama"), 15, 5.0, 30), settings), SaveOutcome::Saved);
    // The two cans have moved: they now stand under number 1 and the entry table is empty.
    EXPECT_EQ(count(QStringLiteral("MilkCollectionsDetails"), QStringLiteral("CollectionNo = 1")), 2);
    EXPECT_EQ(count(QStringLiteral("MilkCollectionsDetailsTemp")), 0);
    // Recalled, the cans come back for the entry row.
    ASSERT_TRUE(store.recall(day, Morning, 1));
    EXPECT_EQ(lots.lines().size(), 2);
    // Recall left both cans in the entry table; emptying it first leaves the delete just the saved
    // lines to deal with.
    store.clearEntryLines();
    ASSERT_EQ(store.deleteOne(day, Morning, 1, settings), DeleteOutcome::Deleted);
    EXPECT_EQ(count(QStringLiteral("MilkCollectionsDetails")), 0);
}

} // namespace
} // namespace kovrel::test
