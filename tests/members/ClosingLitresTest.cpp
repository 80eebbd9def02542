#include "members/MemberRows.h"

#include <gtest/gtest.h>

namespace kovrel::test {

namespace {

// Opening and poured litres each go into single precision and are added there; the figure stored keeps
// seven significant digits.
TEST(ClosingLitres, OpeningPlusPouredInSinglePrecision)
{
    const struct {
        double opening, poured, want;
    } cases[] = {
        {0, 0, 0},
        {100.5, 10.25 + 12, 122.75},
        {2, 13 + 5, 20},
        {100.5, 8091.56, 8192.061}, // 8,192.0605 in single precision
        {0, 100000.1, 100000.1},
        {3, -3, 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(members::closingLitres(c.opening, c.poured), c.want) << c.opening << " + " << c.poured;
}

} // namespace

} // namespace kovrel::test
