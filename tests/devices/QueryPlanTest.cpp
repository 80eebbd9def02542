#include "DeviceFixture.h"

#include "support/QueryPlan.h"

namespace kovrel::test {
namespace {

// The previous fat is looked up on every entry into the fat box, over all the society's pourings.
TEST_F(DeviceTest, ThePreviousFatIsFoundThroughAnIndex)
{
    const QList<HotPath> paths = {
        {"previous fat",
         [&] {
             for (bool sameDate : {false, true})
                 devices::DeviceReaders::previousFat(db(), 15, QStringLiteral("raama"), collection::Cow,
                                                     collection::Morning, day, sameDate);
         }},
        {"port settings", [&] { devices::readPortValues(db(), true); }},
    };
    const QStringList scans = fullScansOf(db(), paths);
    EXPECT_TRUE(scans.isEmpty()) << scans.join(QLatin1Char('\n')).toStdString();
}

} // namespace
} // namespace kovrel::test
