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
        double rate;
    } cases[] = {{4.0, "gaaya", 0.5}, {4.0, "mhOsa", 0.8}, {4.1, "gaaya", 0}, {3.9, "mhOsa", 0}};
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(overRateFor(db(), 12, c.fat, QString::fromLatin1(c.animal)), c.rate) << c.fat << c.animal;
}

} // namespace

namespace {

using namespace kovrel;
using namespace kovrel::rates;
using OverRatesReadOnce = test::OverRatesOn<test::EngineTest>;

// A member's over-rates read once answer every fat as the lookup of one row does: the first row of a fat,
// a whole-number fat, a fat 0, no row of another member, and no text or empty fat.
TEST_F(OverRatesReadOnce, AnswerAsTheLookupOfOneRow)
{
    db().exec("INSERT INTO OverRates VALUES (12, 4.5, 0.3, 0.4), (12, 4.5, 0.9, 0.9), (12, 4, 0.1, 0.2), "
              "(12, 0, 0.05, 0.06), (12, 'abc', 7, 7), (12, NULL, 8, 8), (14, 5.5, 1, 1), (12, 3.25, 0, 0.75)");
    const MemberOverRates once(db(), 12);
    for (const double fat : {4.5, 4.0, 4.0000001, 0.0, -0.0, 5.5, 3.25, 3.2, 8.0, 7.0}) {
        const auto want = findOverRate(db(), 12, fat);
        const auto got = once.find(fat);
        ASSERT_EQ(got.has_value(), want.has_value()) << fat;
        if (want) {
            EXPECT_EQ(got->cowRate, want->cowRate) << fat;
            EXPECT_EQ(got->buffRate, want->buffRate) << fat;
        }
    }
    EXPECT_EQ(once.find(4.5)->cowRate, 0.3);
    EXPECT_FALSE(MemberOverRates(db(), 13).find(4.5));
}

} // namespace
