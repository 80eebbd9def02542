/*
 * Records the database folder while one pouring is saved, then replays the recording as a series
 * of possible disk states and queries each one. The member's figures read before and after the
 * save are the two accepted answers, and the pouring count in a state decides which one applies.
 */
#include "CollectionFixture.h"

#include "engine/PowerCut.h"

#include <QFileInfo>
#include <QTemporaryDir>

namespace kovrel::test {
namespace {

using namespace collection;

class PouringPowerCutTest : public CollectionTest {};

// A pouring the program said was saved is there after a power cut at any moment after the save; a cut
// before it leaves the shift as it was or with the whole pouring, the member's litres with it.
TEST_F(PouringPowerCutTest, ASavedPouringSurvivesACutAtAnyMoment)
{
    addMember(15, QStringLiteral("raama"), Cow, QStringLiteral("gaava"), 100.5, 3);
    const PouringSettings settings = readPouringSettings(db(), 1);
    const QString working = db().path();
    const char* memberFigures = "SELECT printf('%.2f|%.2f', ClosingBalance, CowClosingLits) FROM MembersMaster "
                                "WHERE MemberNo = 15";
    const QString before = db().scalar(QString::fromLatin1(memberFigures)).toString();
    // Closed here so that the recording covers reopening the database as well as the save.
    db().close();

    PowerCut cut(QFileInfo(working).absolutePath());
    cut.start();
    ASSERT_TRUE(db().reopen());
    {
        PouringStore store{db(), 1};
        Pouring p = pouring(1, 15, QStringLiteral("raama"), 10.25, 4.5, 32.4);
        p.amount = 332.1;
        ASSERT_EQ(store.save(p, settings), SaveOutcome::Saved);
    }
    cut.report();
    db().close();
    cut.stop();
    ASSERT_TRUE(db().reopen());
    const QString after = db().scalar(QString::fromLatin1(memberFigures)).toString();
    // If the save left the figures unchanged, the before-or-after comparison below could not tell
    // a half-applied save from a whole one.
    ASSERT_NE(after, before);

    QTemporaryDir states;
    int afterTheSave = 0;
    cut.eachState(states.path(), [&](const PowerCut::State& s) {
        SCOPED_TRACE(s.name.toStdString());
        const QString file = QDir(s.folder).filePath(QFileInfo(working).fileName());
        // A failed ASSERT returns from the lambda only, not from the test.
        ASSERT_EQ(PowerCut::answer(file, "PRAGMA quick_check"), QStringLiteral("ok"));
        const QString pourings = PowerCut::answer(file, "SELECT COUNT(*) FROM MilkCollections");
        const QString member = PowerCut::answer(file, memberFigures);
        if (s.afterReport) {
            ++afterTheSave;
            EXPECT_EQ(pourings, QStringLiteral("1"));
        } else {
            EXPECT_TRUE(pourings == QLatin1String("0") || pourings == QLatin1String("1")) << pourings.toStdString();
        }
        // A count of 1 with the old balance, or 0 with the new one, fails here.
        EXPECT_EQ(member.toStdString(), (pourings == QLatin1String("1") ? after : before).toStdString());
    });
    // Guards against passing without the strict branch ever having run.
    EXPECT_GT(afterTheSave, 0);
}

} // namespace
} // namespace kovrel::test
