/*
 * Checks how a feed item's closing stock is worked out from its opening quantity and the bill
 * lines that carry its name. The helpers write items and lines straight into the tables, so no
 * screen or bill code takes part. New items start with a closing quantity of -1, which lets a test
 * tell a worked-out result from a row that was left alone.
 */
#include "feed/FeedStock.h"

#include "engine/EngineTest.h"

#include <QSqlRecord>

using namespace kovrel;

namespace {

class FeedStockTest : public test::EngineTest {
protected:
    void addItem(int no, const QString& name, const QVariant& opening)
    {
        db().exec(QStringLiteral("INSERT INTO KhadyaMaster VALUES (1, ?, ?, 900, 950, ?, -1)"), {no, name, opening});
    }
    void addLine(const char* table, const QString& name, double qty)
    {
        // A table name cannot be a bound value, so arg() puts it into the text. The quantity is
        // bound twice because the rate is fixed at 1, which makes the amount equal to it.
        db().exec(
            QStringLiteral("INSERT INTO %1 (CompanyId, Out_Bill_No, Out_Sales_Date, Out_Sr_No, Out_Item_Code, "
                           "Out_Item_Name, Out_MRP, Out_Qty, Out_Amount) VALUES (1, 1, '2026-05-01', 1, '1', ?, 1, "
                           "?, ?)")
                .arg(QLatin1String(table)),
            {name, qty, qty});
    }
    // Returns a list because several items may share a name; rowid keeps them in the order they
    // were added. The name is compared exactly, blanks included.
    QList<double> closing(const QString& name)
    {
        QList<double> out;
        for (const QSqlRecord& r :
             db().records(QStringLiteral("SELECT ClQty FROM KhadyaMaster WHERE KhadyaName = ? ORDER BY rowid"), {name}))
            out << r.value(0).toDouble();
        return out;
    }
};

TEST_F(FeedStockTest, ClosingIsOpeningPlusBoughtLessSoldByName)
{
    struct Case {
        const char* name;
        QVariant opening;
        QList<double> bought, sold;
        // For saugars this is 100 + 50 + 25 - 30 = 145.
        double expected;
    };
    const Case cases[] = {
        {"saugars", 100.0, {50, 25}, {30}, 145},
        {"paoSak", 40.0, {}, {}, 40},
        {"kaoMDa", QVariant(), {10}, {4}, 6}, // a missing opening counts as 0
        {"Kalai", 5.0, {}, {12.5}, -7.5},     // more sold than held is stored as it is
    };
    int no = 1;
    for (const Case& c : cases) {
        const QString name = QString::fromLatin1(c.name);
        addItem(no++, name, c.opening);
        for (double q : c.bought)
            addLine("InwardDetails", name, q);
        for (double q : c.sold)
            addLine("OutwardDetails", name, q);
        // Lines of other items and of the older entries do not count.
        addLine("InwardDetails", name + u'x', 1000);
    }
    // A second loop, so that each closing is worked out with the lines of all the other items
    // already stored. A match on the start of the name would also count the 1000 of "saugarsx" and
    // give 1145.
    for (const Case& c : cases) {
        const QString name = QString::fromLatin1(c.name);
        // The callers' name may carry blanks; the stored name is found all the same.
        const auto result = UpdateFeedClosingStock(db(), QStringLiteral("  ") + name + u' ');
        // ASSERT, because the result is dereferenced on the next line.
        ASSERT_TRUE(result) << c.name;
        EXPECT_DOUBLE_EQ(*result, c.expected) << c.name;
        EXPECT_EQ(closing(name), QList<double>{c.expected}) << c.name;
    }
}

TEST_F(FeedStockTest, TwoItemsOfOneNameBothTakeTheClosing)
{
    addItem(1, QStringLiteral("saugars"), 10.0);
    addItem(2, QStringLiteral("saugars"), 10.0);
    addLine("InwardDetails", QStringLiteral("saugars"), 5);
    // Bill lines are matched by name and not by item number, so the 5 bought counts for both rows:
    // 10 + 5 = 15.
    EXPECT_EQ(UpdateFeedClosingStock(db(), QStringLiteral("saugars")), 15.0);
    EXPECT_EQ(closing(QStringLiteral("saugars")), (QList<double>{15, 15}));
}

TEST_F(FeedStockTest, ANameThatNoItemBearsChangesNothing)
{
    addItem(1, QStringLiteral("saugars"), 10.0);
    addLine("InwardDetails", QStringLiteral("paoSak"), 5);
    // A bill line with this name exists, but without an item there is no row to update and the
    // result tests false.
    EXPECT_FALSE(UpdateFeedClosingStock(db(), QStringLiteral("paoSak")));
    EXPECT_EQ(closing(QStringLiteral("saugars")), QList<double>{-1});
}

// An item stored with blanks around its name (an older database) still has its stock worked out.
TEST_F(FeedStockTest, AStoredNameWithBlanksAroundItIsTheSameItem)
{
    const char* stored[] = {"saugars ", " saugars", " saugars  "};
    int no = 1;
    for (const char* name : stored) {
        // Both tables are emptied for each spelling; a purchase line left from the round before
        // would make the second closing 20.
        db().exec(QStringLiteral("DELETE FROM KhadyaMaster"));
        db().exec(QStringLiteral("DELETE FROM InwardDetails"));
        addItem(no++, QString::fromLatin1(name), 10.0);
        addLine("InwardDetails", QStringLiteral("saugars"), 5);
        EXPECT_EQ(UpdateFeedClosingStock(db(), QString::fromLatin1(name)), 15.0) << name;
        EXPECT_EQ(closing(QString::fromLatin1(name)), QList<double>{15}) << name;
    }
}

} // namespace
