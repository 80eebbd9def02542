/*
 * Checks feed items, their stock, the older inward and outward entries, and vendors against a new
 * database. Stock is never entered as such: it comes from an item's opening quantity and the saved
 * bill lines that bear its name. That is why so many tests turn on names, which have to be
 * trimmed, carried along on a rename and looked for before a delete. The older entries name items
 * too, so they block a delete and follow a rename, but they leave stock and journal alone.
 */
#include "FeedFixture.h"

#include "feed/FeedStockReport.h"
#include "feed/OlderEntries.h"
#include "feed/Vendors.h"

#include <QFile>
#include <gtest/gtest.h>

using namespace kovrel;
using namespace kovrel::feed;

namespace {

// The date of nearly all bills and entries here; the stock report is also asked for the day after
// it.
const QDate kDay(2026, 12, 19);

class FeedItemsTest : public test::FeedTest {
protected:
    // Adds only the two parties that saveBill looks up. Items are left to each test, since several
    // depend on which numbers and names exist.
    void SetUp() override
    {
        FeedTest::SetUp();
        addMember(12, QStringLiteral("raama"));
        addSupplier(501, QStringLiteral("gaNaoSa TraoDsa-"));
    }
};

// With 1, 2 and 7 in use the next number is 8, so gaps are not filled. After 99999 there is no
// number left. An invalid QVariant, where no largest number exists, gives 1.
TEST_F(FeedItemsTest, NewItemNumbersFollowTheLargestUpToTheBoxLimit)
{
    EXPECT_EQ(*items::nextNo(db()), 1);
    for (qint64 n : {1, 2, 7})
        addItem(n, QStringLiteral("item%1").arg(n), 1, 2);
    EXPECT_EQ(*items::nextNo(db()), 8);
    addItem(99999, QStringLiteral("last"), 1, 2);
    EXPECT_FALSE(items::nextNo(db()));
    EXPECT_EQ(nextBoxNumber(QVariant()), 1);
}

// A rename reaches every table that names the item, so its stock keeps the bill lines; a modify that
// keeps the name renames nothing.
TEST_F(FeedItemsTest, ARenameCarriesTheNameSoTheStockKeepsItsLines)
{
    addItem(1, QStringLiteral("saugarasa"), 900, 1000, 10);
    addItem(2, QStringLiteral("paoND"), 40, 50, 0);
    saveBill(BillKind::Purchase, 1, kDay, 501, {{QStringLiteral("saugarasa"), 5}});
    saveBill(BillKind::Sale, 1, kDay, 12, {{QStringLiteral("saugarasa"), 3}, {QStringLiteral("paoND"), 1}});
    // A line of a bill not yet saved. It sits only in the working table, which the rename must
    // reach as well.
    addLine(BillKind::Sale, 9, 1, QStringLiteral("saugarasa"), 1, 1000);
    // The blank after the name is deliberate: the rename must still find this entry.
    entries::add(db(), EntryKind::Inward, 1, {kDay, 1, {}, QStringLiteral("saugarasa "), 4, 5, 20});
    entries::add(db(), EntryKind::Outward, 1, {kDay, 1, QStringLiteral("raama"), QStringLiteral("saugarasa"), 1, 5, 5});

    // The last field goes in as 0, yet the item reads back 12 below, so the closing quantity does
    // not come from the caller.
    FeedItem renamed{1, QStringLiteral("saugarasa Kas"), 950, 1100, 10, 0};
    ASSERT_TRUE(items::modify(db(), renamed));
    // Each table holds exactly one row with the old name, so a count of 1 means none was missed.
    for (const char* sql : {"SELECT COUNT(*) FROM AavakMaster WHERE KhadyaName = 'saugarasa Kas'",
                            "SELECT COUNT(*) FROM JavakMaster WHERE KhadyaName = 'saugarasa Kas'",
                            "SELECT COUNT(*) FROM InwardDetails WHERE Out_Item_Name = 'saugarasa Kas'",
                            "SELECT COUNT(*) FROM OutwardDetails WHERE Out_Item_Name = 'saugarasa Kas'",
                            "SELECT COUNT(*) FROM OutwardDetailsTemp WHERE Out_Item_Name = 'saugarasa Kas'"})
        EXPECT_EQ(value(QString::fromLatin1(sql)).toInt(), 1) << sql;
    EXPECT_EQ(count(QStringLiteral("OutwardDetails"), QStringLiteral("Out_Item_Name = 'paoND'")), 1);
    // Only saved bill lines count. The unsaved line of 1 and the older entries of 4 and 1 leave
    // the result at 12.
    EXPECT_DOUBLE_EQ(items::byNo(db(), 1)->clQty, 10 + 5 - 3);

    // Another item changed without a new name leaves the rest as it was.
    ASSERT_TRUE(items::modify(db(), {2, QStringLiteral("paoND"), 41, 51, 0, 0}));
    EXPECT_EQ(count(QStringLiteral("OutwardDetails"), QStringLiteral("Out_Item_Name = 'saugarasa Kas'")), 1);
    // There is no item 3, and modify reports that by returning false instead of adding one.
    EXPECT_FALSE(items::modify(db(), {3, QStringLiteral("x"), 1, 1, 0, 0}));
}

// Names are stored without blanks around them, so the stock matches the bill lines.
TEST_F(FeedItemsTest, NamesAreStoredTrimmedAndTheStockFollowsTheLines)
{
    addItem(1, QStringLiteral("saugarasa "), 900, 1000, 10);
    addItem(2, QStringLiteral(" paoND"), 40, 50, 0);
    EXPECT_EQ(items::byNo(db(), 1)->name, QStringLiteral("saugarasa"));
    EXPECT_EQ(items::byNo(db(), 2)->name, QStringLiteral("paoND"));
    saveBill(BillKind::Sale, 1, kDay, 12, {{QStringLiteral("saugarasa"), 3}});
    // The extra blanks are trimmed before storing, so the name stays the same and still matches
    // the line sold: 10 - 3 = 7.
    ASSERT_TRUE(items::modify(db(), {1, QStringLiteral("saugarasa  "), 900, 1000, 10, 0}));
    EXPECT_EQ(items::byNo(db(), 1)->name, QStringLiteral("saugarasa"));
    EXPECT_DOUBLE_EQ(items::byNo(db(), 1)->clQty, 7);
}

TEST_F(FeedItemsTest, AnItemNamedOnBillLinesOrOlderEntriesIsInUse)
{
    addItem(1, QStringLiteral("saugarasa"), 900, 1000);
    EXPECT_FALSE(items::inUse(db(), QStringLiteral("saugarasa")));
    saveBill(BillKind::Sale, 1, kDay, 12, {{QStringLiteral("saugarasa"), 1}});
    EXPECT_TRUE(items::inUse(db(), QStringLiteral(" saugarasa")));
    // Takes away the detail lines but leaves the bill's header, which shows that only lines count
    // as use.
    db().exec(QStringLiteral("DELETE FROM OutwardDetails"));
    entries::add(db(), EntryKind::Inward, 1, {kDay, 1, {}, QStringLiteral("saugarasa"), 1, 1, 1});
    EXPECT_TRUE(items::inUse(db(), QStringLiteral("saugarasa")));
    db().exec(QStringLiteral("DELETE FROM AavakMaster"));
    EXPECT_FALSE(items::inUse(db(), QStringLiteral("saugarasa")));
    EXPECT_EQ(items::remove(db(), 1), items::Removal::Removed);
    EXPECT_EQ(count(QStringLiteral("KhadyaMaster")), 0);
    // A second delete of the same number is told apart from a refusal.
    EXPECT_EQ(items::remove(db(), 1), items::Removal::NoSuchItem);
}

// The delete itself refuses an item whose stored name is on bill lines or older entries.
TEST_F(FeedItemsTest, TheDeleteRefusesAnItemInUseByItsStoredName)
{
    // Each case puts the name into a different table, so a delete that forgot to look in one of
    // the four would fail under that case's name.
    struct Case {
        const char* what;
        std::function<void()> use;
    };
    const Case cases[] = {
        {"sale line",
         [&] {
             saveBill(BillKind::Sale, 1, kDay, 12, {{QStringLiteral("saugarasa"), 1}});
         }},
        {"purchase line",
         [&] {
             saveBill(BillKind::Purchase, 1, kDay, 501, {{QStringLiteral("saugarasa"), 1}});
         }},
        {"older inward",
         [&] {
             entries::add(db(), EntryKind::Inward, 1, {kDay, 1, {}, QStringLiteral("saugarasa"), 1, 1, 1});
         }},
        {"older outward",
         [&] {
             entries::add(db(), EntryKind::Outward, 1,
                          {kDay, 1, QStringLiteral("raama"), QStringLiteral("saugarasa"), 1, 1, 1});
         }},
    };
    for (const Case& c : cases) {
        // Clears the item and all four tables that can name it, so the use made by the case before
        // can't be the reason for a refusal.
        for (const char* table : {"KhadyaMaster", "OutwardDetails", "InwardDetails", "AavakMaster", "JavakMaster"})
            db().exec(QStringLiteral("DELETE FROM %1").arg(QLatin1String(table)));
        // A stored name with a blank after it still counts as the name on the lines.
        db().exec(QStringLiteral("INSERT INTO KhadyaMaster (CompanyID, KhadyaNo, KhadyaName, PurchaseRate, SalesRate, "
                                 "OpQty, ClQty) VALUES (1, 1, 'saugarasa ', 900, 1000, 0, 0)"));
        // Runs after the item is stored, since the line has to meet an item that is already there.
        c.use();
        EXPECT_EQ(items::remove(db(), 1), items::Removal::InUse) << c.what;
        EXPECT_EQ(count(QStringLiteral("KhadyaMaster")), 1) << c.what;
    }
}

// Stock as on a date: opening + bought - sold up to and including the date; zero left out, negative listed.
TEST_F(FeedItemsTest, TheStockReportCountsBillLinesUpToItsDate)
{
    // Four outcomes on kDay: saugarasa is 10 + 5 - 15 = 0 and drops out, paoND is 0 - 1 = -1 and
    // is listed, Kura never moved from 0 and drops out, and maIz keeps its 2 because its sale is
    // dated a day later.
    addItem(1, QStringLiteral("saugarasa"), 900, 1000, 10);
    addItem(2, QStringLiteral("paoND"), 40, 50, 0);
    addItem(3, QStringLiteral("Kura"), 40, 50, 0);
    addItem(4, QStringLiteral("maIz"), 40, 50, 2);
    saveBill(BillKind::Purchase, 1, kDay, 501, {{QStringLiteral("saugarasa"), 5}});
    saveBill(BillKind::Sale, 1, kDay, 12, {{QStringLiteral("saugarasa"), 15}, {QStringLiteral("paoND"), 1}});
    saveBill(BillKind::Sale, 2, kDay.addDays(1), 12, {{QStringLiteral("maIz"), 2}});
    // A line under a name no item bears counts for none.
    saveBill(BillKind::Sale, 3, kDay, 12, {{QStringLiteral("jaunaa naava"), 4}});

    // fill returns the rows and also writes them to KhadyaStockReport; both are checked. The table
    // has the company and the opening quantity as well.
    const QList<StockRow> rowsOn = stockreport::fill(db(), 1, kDay);
    QStringList shown;
    for (const StockRow& r : rowsOn)
        shown << QStringLiteral("%1|%2|%3|%4|%5").arg(r.itemNo, r.itemName).arg(r.bought).arg(r.sold).arg(r.closing);
    EXPECT_EQ(shown, (QStringList{QStringLiteral("2|paoND|0|1|-1"), QStringLiteral("4|maIz|0|0|2")}));
    EXPECT_EQ(rows(QStringLiteral("KhadyaStockReport")),
              (QStringList{QStringLiteral("1|2|paoND|0|0|1|-1"), QStringLiteral("1|4|maIz|2|0|0|2")}));
    // The next day's sale counts from the next day on.
    EXPECT_EQ(stockreport::fill(db(), 1, kDay.addDays(1)).size(), 1);
    // Without a company every row is scratch and none is left.
    EXPECT_TRUE(stockreport::fill(db(), 0, kDay).isEmpty());
    EXPECT_EQ(count(QStringLiteral("KhadyaStockReport")), 0);
}

// The full width is 4215, so one of three steps is 1405. The percentage is cut, not rounded: two
// of three is 66.67 and shows as 66.
TEST_F(FeedItemsTest, StockProgressGrowsInEqualSteps)
{
    const int widths[] = {stockreport::progressWidth(1, 3), stockreport::progressWidth(2, 3),
                          stockreport::progressWidth(3, 3)};
    EXPECT_EQ(widths[0], 1405);
    EXPECT_EQ(widths[1], 2810);
    EXPECT_EQ(widths[2], 4215);
    EXPECT_EQ(stockreport::progressText(1, 3), QStringLiteral("33 %"));
    EXPECT_EQ(stockreport::progressText(2, 3), QStringLiteral("66 %"));
    EXPECT_EQ(stockreport::progressText(3, 3), QStringLiteral("100 %"));
}

// The older entries post nothing and leave the stock as the bills make it.
TEST_F(FeedItemsTest, OlderEntriesPostNothingAndMoveNoStock)
{
    addItem(1, QStringLiteral("saugarasa"), 900, 1000, 10);
    EXPECT_EQ(*entries::nextNo(db(), EntryKind::Outward), 1);
    // Counted beforehand and compared at the end, so rows the installation may already hold don't
    // matter.
    const int journal = count(QStringLiteral("OtherPaymentReceipt"));
    entries::add(db(), EntryKind::Inward, 1, {kDay, 1, {}, QStringLiteral("saugarasa"), 10, 12.5, 125});
    // The second entry has number 4 and a negative quantity. It is accepted as it is, and the next
    // number becomes 5.
    entries::add(db(), EntryKind::Outward, 1,
                 {kDay, 4, QStringLiteral("raama"), QStringLiteral("saugarasa"), -3, 5, -15});
    EXPECT_EQ(*entries::nextNo(db(), EntryKind::Outward), 5);
    // change finds an entry by its number within its own kind. Outward 4 exists and gets the new
    // member; inward 7 does not, so false comes back.
    EXPECT_TRUE(entries::change(db(), EntryKind::Outward,
                                {kDay, 4, QStringLiteral("saama"), QStringLiteral("saugarasa"), 2, 5, 10}));
    EXPECT_FALSE(entries::change(db(), EntryKind::Inward, {kDay, 7, {}, QStringLiteral("saugarasa"), 2, 5, 10}));
    EXPECT_EQ(entries::byNo(db(), EntryKind::Outward, 4)->memberName, QStringLiteral("saama"));
    // An inward row has no column for a party: company, date, number, item, quantity, rate and
    // amount.
    EXPECT_EQ(rows(QStringLiteral("AavakMaster")), QStringList{QStringLiteral("1|2026-12-19|1|saugarasa|10|12.5|125")});
    entries::remove(db(), EntryKind::Inward, 1, QStringLiteral("saugarasa"));
    EXPECT_EQ(count(QStringLiteral("AavakMaster")), 0);
    EXPECT_EQ(count(QStringLiteral("OtherPaymentReceipt")), journal);
    // Still the opening 10, although 10 were entered inward and 2 outward.
    EXPECT_DOUBLE_EQ(items::byNo(db(), 1)->clQty, 10);
}

// The phone is kept as text. As a number, 0241223344 would lose its leading zero.
TEST_F(FeedItemsTest, VendorsKeepTheirPhoneDigitsAsTyped)
{
    EXPECT_EQ(*vendors::nextNo(db()), 1);
    vendors::add(db(), 1, {1, QStringLiteral("gaNaoSa"), 150.5, QStringLiteral("0241223344")});
    vendors::add(db(), 2, {2, QStringLiteral("rmaoSa"), 0, QStringLiteral("0")});
    EXPECT_EQ(vendors::byNo(db(), 1)->phone, QStringLiteral("0241223344"));
    // Blanks after the name are ignored in the lookup.
    EXPECT_EQ(vendors::byName(db(), QStringLiteral("rmaoSa  "))->no, 2);
    EXPECT_EQ(*vendors::nextNo(db()), 3);
    EXPECT_TRUE(vendors::change(db(), {2, QStringLiteral("rmaoSa paTIla"), 10, QStringLiteral("98")}));
    EXPECT_EQ(vendors::names(db()), (QStringList{QStringLiteral("gaNaoSa"), QStringLiteral("rmaoSa paTIla")}));
    vendors::remove(db(), 1);
    EXPECT_FALSE(vendors::byNo(db(), 1));
    // Inward entries offer the vendors as parties, so the removed vendor is gone from this list
    // and the renamed one appears under its new name.
    EXPECT_EQ(entries::partyNames(db(), EntryKind::Inward), QStringList{QStringLiteral("rmaoSa paTIla")});
}

} // namespace
