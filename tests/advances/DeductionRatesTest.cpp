#include "AdvancesFixture.h"

#include "advances/DeductionRates.h"

namespace kovrel::test {

namespace {

using namespace advances;

class DeductionRatesTest : public AdvancesTest {};

// A member number that is not a whole number above 0 or is listed on another row, or a rate that is not a
// number, is refused; a row keeps its own member number.
TEST_F(DeductionRatesTest, TypedCellsAreChecked)
{
    for (RateGrid grid : {RateGrid::Advance, RateGrid::Deposit}) {
        const qint64 first = addRateRow(db(), grid, 5);
        addRateRow(db(), grid, 7);
        struct Case {
            const char* name;
            std::optional<qint64> row;
            int column;
            QString text, message;
        } cases[] = {
            {"zero", std::nullopt, 0, "0", kMemberNoNotValid},
            {"negative", std::nullopt, 0, "-3", kMemberNoNotValid},
            {"decimal", std::nullopt, 0, "2.5", kMemberNoNotValid},
            {"letters", std::nullopt, 0, "ab", kMemberNoNotValid},
            {"listed on another row", first, 0, "7", kMemberListed},
            {"a new row of a listed member", std::nullopt, 0, "5", kMemberListed},
            {"its own number", first, 0, " 5 ", {}},
            {"a free number", std::nullopt, 0, "9", {}},
            {"rate not a number", first, 2, "1x", kRateNotNumber},
            {"rate", first, 2, "12.50", {}},
            {"the name", first, 1, "anything", {}},
        };
        for (const Case& c : cases)
            EXPECT_EQ(checkRateCell(db(), grid, c.row, c.column, c.text), c.message) << c.name;
    }
}

// Rows are added, changed and deleted by rowid and listed by member number.
TEST_F(DeductionRatesTest, RowsAreAddedChangedAndDeleted)
{
    const qint64 nine = addRateRow(db(), RateGrid::Deposit, 9);
    const qint64 two = addRateRow(db(), RateGrid::Deposit, 2);
    setRateCell(db(), RateGrid::Deposit, nine, 2, QStringLiteral("0.5"));
    setRateCell(db(), RateGrid::Deposit, nine, 3, QStringLiteral("0.75"));
    setRateCell(db(), RateGrid::Deposit, two, 0, QStringLiteral("3"));
    QList<RateRow> rows = rateRows(db(), RateGrid::Deposit);
    ASSERT_EQ(rows.size(), 2);
    EXPECT_EQ(rows[0].values[0].toLongLong(), 3);
    EXPECT_EQ(rows[1].rowId, nine);
    EXPECT_DOUBLE_EQ(rows[1].values[2].toDouble(), 0.5);
    EXPECT_DOUBLE_EQ(rows[1].values[3].toDouble(), 0.75);
    deleteRateRow(db(), RateGrid::Deposit, two);
    EXPECT_EQ(rateRows(db(), RateGrid::Deposit).size(), 1);
    EXPECT_TRUE(rateRows(db(), RateGrid::Advance).isEmpty());
}

} // namespace

} // namespace kovrel::test
