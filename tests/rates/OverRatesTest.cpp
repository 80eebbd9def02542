#include "OverRatesFixture.h"

#include "rates/OverRates.h"

namespace {

using namespace kovrel;
using namespace kovrel::rates;

using OverRatesTest = test::OverRatesOn<test::EngineTest>;

// Saving a fat twice keeps one row with the second rates; a fat-0 row goes at the member's next save.
TEST_F(OverRatesTest, OneRowPerMemberAndFat)
{
    db().exec("INSERT INTO OverRates VALUES (12, 0, 9, 9), (14, 0, 9, 9)");
    saveOverRate(db(), 12, 3.5, 0.5, 1);
    saveOverRate(db(), 12, 3.5, 0.75, 1.25);
    EXPECT_EQ(rows(12), QStringList{"3.5|0.75|1.25"});
    EXPECT_EQ(rows(14), QStringList{"0|9|9"});
}

// The lookup rule of the readers: exact fat, cow rate for "gaaya", buffalo for the rest, 0 without a row.
TEST_F(OverRatesTest, LookupRule)
{
    saveOverRate(db(), 12, 4, 0.5, 0.8);
    struct Case {
        double fat;
        const char* animal;
        double liters;
        double amount;
    } cases[] = {{4.0, "gaaya", 10, 5}, {4.0, "mhOsa", 10, 8}, {4.1, "gaaya", 10, 0}, {3.9, "mhOsa", 10, 0}};
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(overRateAmount(db(), 12, c.fat, QString::fromLatin1(c.animal), c.liters), c.amount)
            << c.fat << c.animal;
}

} // namespace
