#include "devices/Brands.h"

#include <gtest/gtest.h>

// What each brand does beyond its readers, asked as the pouring screens ask it.
namespace kovrel::test {
namespace {

using namespace devices;

struct BrandCase {
    const char* brand;
    bool savesOnLitres;
    bool streamsOnScalePort;
    bool cowFatFromStream;
    bool readsCans;
    bool taresOnSecondPort; // on the reference screens; the fat-only screens tare on the scale's port
};

class BrandTest : public ::testing::TestWithParam<BrandCase> {};

TEST_P(BrandTest, DoesWhatItsRowSays)
{
    const BrandCase& c = GetParam();
    const QString brand = QString::fromLatin1(c.brand);
    EXPECT_EQ(savesOnLitres(brand), c.savesOnLitres);
    EXPECT_EQ(streamsOnScalePort(brand), c.streamsOnScalePort);
    EXPECT_EQ(cowFatFromStream(brand), c.cowFatFromStream);
    EXPECT_EQ(readsCans(brand), c.readsCans);
    EXPECT_EQ(taresOnSecondPort(Family::Reference, brand), c.taresOnSecondPort);
    EXPECT_FALSE(taresOnSecondPort(Family::FatOnly, brand));
    EXPECT_FALSE(taresOnSecondPort(Family::PreviousFatOnly, brand));
}

INSTANTIATE_TEST_SUITE_P(Brands, BrandTest,
                         ::testing::Values(BrandCase{"SEIGNORLAC", true, true, false, false, true},
                                           BrandCase{"ArrowRead", false, false, false, false, true},
                                           BrandCase{"VIDEOCON", false, false, false, false, false},
                                           BrandCase{"QUIRDELECT", false, false, false, true, false},
                                           BrandCase{"ELECTROFW", false, false, true, false, false},
                                           BrandCase{"ELECTRO", false, false, false, false, false},
                                           BrandCase{"NO", false, false, false, false, false},
                                           // Names are compared exactly, as the setting stores them.
                                           BrandCase{"seignorlac", false, false, false, false, false},
                                           BrandCase{"", false, false, false, false, false}));

TEST(AnalyserTest, EachStreamAnalyserDoesItsOwnPart)
{
    struct Case {
        const char* scanner;
        bool streams;
        bool polled;
        bool fixedSnf;
    };
    const Case cases[] = {
        {"NO", false, false, false},
        {"MILKOTRONIC", true, true, false},
        {"LACTOSURE", true, false, true},
    };
    for (const Case& c : cases) {
        const QString scanner = QString::fromLatin1(c.scanner);
        EXPECT_EQ(analyserStreams(scanner), c.streams) << c.scanner;
        EXPECT_EQ(analyserPolled(scanner), c.polled) << c.scanner;
        EXPECT_EQ(analyserTakesFixedSnf(scanner), c.fixedSnf) << c.scanner;
    }
}

} // namespace
} // namespace kovrel::test
