#include "RatesFixture.h"

#include "collection/Repricing.h"
#include "rates/ApplyChart.h"

namespace {

using namespace kovrel;
using namespace kovrel::rates;

using ApplyChartTest = kovrel::test::RatesTest;

// The amounts are money, in double: single precision would lose the paise.
TEST_F(ApplyChartTest, LargeAmountsKeepTheirPaise)
{
    WriteChartCell(db(), kCowChart, QDate(2026, 8, 1), gaava, 3.5, 8.5, 38.7);
    pour(QDate(2026, 8, 2), morning, 12, kCow, gaava, 3500.5, 3.5, 8.5);
    EXPECT_EQ(collection::applyRateChart(db(), 1, kCow, gaava, QDate(2026, 8, 1)).repriced, 1);
    EXPECT_EQ(priced(QDate(2026, 8, 2), morning, 12), QStringLiteral("38.7|135469.35"));
}

// The re-pricing runs in the caller's transaction when there is one: undone with it, no pouring changes.
TEST_F(ApplyChartTest, ARepricingInsideTheCallersTransactionIsUndoneWithIt)
{
    WriteChartCell(db(), kCowChart, QDate(2026, 8, 1), gaava, 3.5, 8.5, 38.7);
    pour(QDate(2026, 8, 2), morning, 12, kCow, gaava, 10, 3.5, 8.5);
    const QString before = priced(QDate(2026, 8, 2), morning, 12);
    db().begin();
    EXPECT_EQ(collection::applyRateChart(db(), 1, kCow, gaava, QDate(2026, 8, 1)).repriced, 1);
    EXPECT_EQ(priced(QDate(2026, 8, 2), morning, 12), QStringLiteral("38.7|387"));
    db().rollback();
    EXPECT_EQ(priced(QDate(2026, 8, 2), morning, 12), before);
}

} // namespace
