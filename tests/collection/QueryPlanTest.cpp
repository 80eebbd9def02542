#include "CollectionFixture.h"

#include "support/QueryPlan.h"

namespace kovrel::test {
namespace {

using namespace collection;

// The statements of a shift's work must find their rows through an index: the pourings grow by a
// society's members twice a day. The working copy holds one shift and may be read whole.
class CollectionQueryPlanTest : public CollectionTest {};

TEST_F(CollectionQueryPlanTest, ShiftWorkReadsNoSavedPouringsInFull)
{
    addMember(15, QStringLiteral("raama"));
    PouringStore store(db(), 1);
    const PouringSettings settings = readPouringSettings(db(), 1);
    const QSet<QString> working{QStringLiteral("MilkCollectionsTemp"), QStringLiteral("MilkCollectionsDetailsTemp")};
    const QList<HotPath> paths = {
        {"shift load and next number",
         [&] {
             store.nextSavedNumber(day, Morning);
             store.loadShift(day, Morning);
             store.nextNumber(day, Morning);
         },
         working},
        {"pouring save", [&] { store.save(pouring(1, 15, QStringLiteral("raama"), 10, 4.5, 30), settings); }, working},
        {"recall", [&] { store.recall(day, Morning, 1); }, working},
        {"deletes",
         [&] {
             store.deleteOne(day, Morning, 1, settings);
             store.deleteShift(day, Morning, settings);
         },
         working},
    };
    const QStringList scans = fullScansOf(db(), paths);
    EXPECT_TRUE(scans.isEmpty()) << scans.join(QLatin1Char('\n')).toStdString();
}

} // namespace
} // namespace kovrel::test
