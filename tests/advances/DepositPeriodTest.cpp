/*
 * Checks applyDepositPeriod against the period held in CompanySelected: the refused inputs run
 * first, each compared with the period found at the start, and then a valid period is stored and
 * read back.
 */
#include "AdvancesFixture.h"

#include "advances/DepositPeriod.h"

namespace kovrel::test {

namespace {

class DepositPeriodTest : public AdvancesTest {};

// Both dates valid and in order store the period; anything else writes nothing and says why.
TEST_F(DepositPeriodTest, OnlyAValidPeriodIsStored)
{
    auto period = [&] {
        return value(QStringLiteral("SELECT FromDate || '..' || ToDate FROM CompanySelected")).toString();
    };
    const QString before = period();
    struct Case {
        const char* name;
        QString from, to, message;
    } cases[] = {
        {"empty first day", "__/__/____", "31/03/2027", advances::kPeriodDateNotValid},
        {"impossible last day", "01/05/2026", "31/02/2027", advances::kPeriodDateNotValid},
        {"first day after the last", "02/05/2026", "01/05/2026", advances::kPeriodReversed},
    };
    for (const Case& c : cases) {
        const auto p = advances::applyDepositPeriod(db(), c.from, c.to);
        EXPECT_FALSE(p.stored()) << c.name;
        EXPECT_EQ(p.message, c.message) << c.name;
        EXPECT_EQ(period(), before) << c.name;
    }
    // The same day at both ends is in order, since a period is reversed when its first day comes
    // after its last; 01/05/2026 is read day first and stored as 2026-05-01.
    const auto p = advances::applyDepositPeriod(db(), "01/05/2026", "01/05/2026");
    ASSERT_TRUE(p.stored());
    EXPECT_EQ(p.from, QDate(2026, 5, 1));
    EXPECT_EQ(period(), "2026-05-01..2026-05-01");
}

} // namespace

} // namespace kovrel::test
