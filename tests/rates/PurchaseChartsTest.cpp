#include "RatesFixture.h"

#include "rates/PurchaseCharts.h"

namespace {

using namespace kovrel;
using namespace kovrel::rates;
using kovrel::test::RatesTest;

class PurchaseChartsTest : public RatesTest {};

const QDate june1(2026, 6, 1);
const QDate june10(2026, 6, 10);

// The pouring rate is looked up cell by cell: the newest row dated on or before the pouring that has the fat and
// SNF, so an older version fills the cells a newer one lacks.
TEST_F(PurchaseChartsTest, PouringRateIsTheNewestCellOnOrBeforeThePouring)
{
    WriteChartCell(db(), kCowChart, june1, gaava, 3.5, 8.5, 30);
    WriteChartCell(db(), kCowChart, june1, gaava, 3.6, 8.5, 30.5);
    WriteChartCell(db(), kCowChart, june10, gaava, 3.5, 8.5, 31);
    WriteChartCell(db(), kBuffaloChart, june1, gaava, 3.5, 8.5, 40);
    WriteChartCell(db(), kCowChart, june1, QStringLiteral("vaaDI"), 3.5, 8.5, 50);
    struct Case {
        const char* animal;
        QDate date;
        double fat, snf;
        double rate;
    } cases[] = {
        {"gaaya", QDate(2026, 5, 31), 3.5, 8.5, 0}, // before the first version
        {"gaaya", june1, 3.5, 8.5, 30},             // on a version's date
        {"gaaya", QDate(2026, 6, 5), 3.5, 8.5, 30}, // the later version is not yet in force
        {"gaaya", june10, 3.5, 8.5, 31},
        {"gaaya", QDate(2026, 6, 12), 3.6, 8.5, 30.5}, // the 10 June version lacks the cell
        {"gaaya", QDate(2026, 6, 12), 3.7, 8.5, 0},
        {" gaaya ", june10, 3.5, 8.5, 31}, // the animal word is trimmed
        {"mhOsa", june10, 3.5, 8.5, 40},
        {"anything", june10, 3.5, 8.5, 40}, // any other word is buffalo
        {"gaaya", june10, 3.5, 8.4, 0},
        {"gaaya", june10, 3.0 + 0.5, 8.0 + 0.5, 31}, // computed fat and SNF match the stored tenths
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.animal << " " << c.date.toString().toStdString() << " " << c.fat);
        EXPECT_DOUBLE_EQ(GetFatSnfRate(db(), QString::fromLatin1(c.animal), gaava, c.date, c.fat, c.snf), c.rate);
    }
    // The member's centre is trimmed before it is compared.
    EXPECT_DOUBLE_EQ(GetFatSnfRate(db(), kCow, QStringLiteral(" gaava "), june10, 3.5, 8.5), 31);
}

// A fat-only chart (every SNF 0) prices only pourings whose SNF is 0.
TEST_F(PurchaseChartsTest, FatOnlyChartPricesSnfZeroOnly)
{
    WriteChartCell(db(), kCowChart, june1, gaava, 4.0, 0, 28);
    EXPECT_DOUBLE_EQ(GetFatSnfRate(db(), kCow, gaava, june10, 4.0, 0), 28);
    EXPECT_DOUBLE_EQ(GetFatSnfRate(db(), kCow, gaava, june10, 4.0, 8.5), 0);
}

// Writing a cell twice keeps one row with the last rate; centres are stored trimmed.
TEST_F(PurchaseChartsTest, WritingACellReplacesIt)
{
    WriteChartCell(db(), kCowChart, june1, QStringLiteral(" gaava "), 3.5, 8.5, 30);
    WriteChartCell(db(), kCowChart, june1, gaava, 3.5, 8.5, 30.25);
    EXPECT_EQ(cells(kCowChart, june1, gaava), QStringList{QStringLiteral("3.5|8.5|30.25")});
    EXPECT_EQ(value(QStringLiteral("SELECT FromDate || ToDate || RateGrp FROM FatSnfRateEnglishCow")).toString(),
              QStringLiteral("2026-06-012026-06-01gaava"));
    EXPECT_TRUE(ChartVersionExists(db(), kCowChart, june1, gaava));
    EXPECT_FALSE(ChartVersionExists(db(), kBuffaloChart, june1, gaava));
    EXPECT_THROW(WriteChartCell(db(), QStringLiteral("MilkCollections"), june1, gaava, 1, 1, 1), DbError);
}

// The copy adds the source version to the target and leaves the buffer empty; the dates list and the next date
// follow the versions of one centre.
TEST_F(PurchaseChartsTest, CopyListAndNextDate)
{
    WriteChartCell(db(), kCowChart, june1, gaava, 3.5, 8.5, 30);
    WriteChartCell(db(), kCowChart, june1, gaava, 3.6, 8.5, 30.5);
    WriteChartCell(db(), kCowChart, june10, gaava, 3.5, 8.5, 31);
    CopyChartVersion(db(), kCowChart, june1, gaava, vaaDI);
    EXPECT_EQ(cells(kCowChart, june1, vaaDI),
              (QStringList{QStringLiteral("3.5|8.5|30"), QStringLiteral("3.6|8.5|30.5")}));
    EXPECT_EQ(count(kChartBuffer), 0);
    EXPECT_EQ(ListChartDates(db(), kCowChart, gaava), (QList<QDate>{june10, june1}));
    EXPECT_EQ(ListChartDates(db(), kCowChart, QStringLiteral("none")), QList<QDate>{});
    EXPECT_EQ(NextChartDate(db(), kCowChart, gaava, june1), std::optional<QDate>(june10));
    EXPECT_EQ(NextChartDate(db(), kCowChart, gaava, june10), std::nullopt);
    EXPECT_EQ(FindChartRate(db(), kCowChart, gaava, june10, 3.6, 8.5), std::nullopt); // exact date only
    EXPECT_EQ(FindChartRate(db(), kCowChart, gaava, june1, 3.6, 8.5), std::optional<double>(30.5));
    DeleteChartVersion(db(), kCowChart, june1, gaava);
    EXPECT_EQ(ListChartDates(db(), kCowChart, gaava), QList<QDate>{june10});
}

} // namespace
