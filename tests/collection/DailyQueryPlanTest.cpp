#include "CollectionFixture.h"
#include "FatCharts.h"

#include "collection/DailyCollection.h"
#include "support/QueryPlan.h"

namespace kovrel::test {
namespace {

using namespace collection;

// The daily entry's statements find the pourings by key, date or member: the table holds years of pourings.
class DailyQueryPlanTest : public CollectionTest {};

TEST_F(DailyQueryPlanTest, DailyEntryReadsNoPouringsInFull)
{
    addMember(15, QStringLiteral("raama"));
    addFatVersion(db(), QDate(2026, 4, 1), {{"", "4.5", "22", "33"}});
    PouringStore store(db(), 1);
    const PouringSettings settings = readPouringSettings(db(), 1);
    Pouring p;
    p.memberNo = 15;
    p.memberName = QStringLiteral("raama");
    p.animal = Cow;
    p.date = day;
    p.shift = Morning;
    p.number = 1;
    p.liters = 10;
    p.fat = 4.5;
    p.rate = 22;
    p.amount = 220;
    const QList<HotPath> paths = {
        {"next number and price",
         [&] {
             daily::nextNumber(db(), 1, day);
             daily::priceFat(db(), day, Cow, QStringLiteral("10"), QStringLiteral("4.5"), {}, {});
         },
         // A chart's versions and one version's fats are a few hundred rows at most.
         {QStringLiteral("FatDates"), QStringLiteral("Fat010426")}},
        {"save", [&] { store.saveDaily(p, settings); }},
        {"load and change",
         [&] {
             daily::findPouring(db(), 1, day, 1, 15, Morning);
             Pouring changed = p;
             changed.liters = 8;
             changed.amount = 176;
             store.changeDaily(changed, settings);
         }},
        {"grid",
         [&] {
             store.deleteScratchPourings();
             db().records(daily::pouringsGridQuery(), {1, 15});
         }},
    };
    const QStringList scans = fullScansOf(db(), paths);
    EXPECT_TRUE(scans.isEmpty()) << scans.join(QLatin1Char('\n')).toStdString();
}

} // namespace
} // namespace kovrel::test
