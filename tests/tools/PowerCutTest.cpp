/*
 * Checks that a database copy and a restore hold through a power cut. Each test records one folder
 * between start and stop of a PowerCut, calls report once the tool has returned ok, then opens the
 * database file in each state that eachState hands over. The number of rows in CityMaster tells
 * the older file (0) from the newer one (1). Before the report either count passes, after it only
 * 1 does.
 */
#include "ToolsFixture.h"

#include "engine/PowerCut.h"
#include "tools/DatabaseCopies.h"

#include <QTemporaryDir>

namespace kovrel::test {
namespace {

using namespace tools;

class CopyPowerCutTest : public ToolsTest {
protected:
    QString folder(const QString& name)
    {
        QDir(home()).mkpath(name);
        return path(name);
    }
    void addCity(const QString& name)
    {
        db().execute(QStringLiteral("INSERT INTO CityMaster (CompanyID, CityName) VALUES (1, ?)"), {name});
    }
    static constexpr const char* kCities = "SELECT COUNT(*) FROM CityMaster";
};

// A copy the backup screen said it made is there, whole, under its name after a cut at any moment after
// that; before it, the name holds the older copy or the new one, never a part.
TEST_F(CopyPowerCutTest, AMadeCopyReplacesTheOlderOneForGood)
{
    const QString copies = folder(QStringLiteral("Copies"));
    const QString name = regularCopyName(QDate(2021, 3, 5));
    // This older copy is made before recording starts and before the city is added, so it answers
    // 0 and the second copy answers 1.
    ASSERT_TRUE(copyDatabaseInto(db().path(), copies, name).ok);
    addCity(QStringLiteral("navaIna"));

    PowerCut cut(copies);
    cut.start();
    const CopyResult made = copyDatabaseInto(db().path(), copies, name);
    ASSERT_TRUE(made.ok) << made.message.toStdString();
    cut.report();
    cut.stop();

    QTemporaryDir states;
    cut.eachState(states.path(), [&](const PowerCut::State& s) {
        SCOPED_TRACE(s.name.toStdString());
        const QString copy = QDir(s.folder).filePath(name);
        // A failed ASSERT leaves only this call of the lambda, not the test body.
        ASSERT_EQ(PowerCut::answer(copy, "PRAGMA quick_check"), QStringLiteral("ok"));
        const QString cities = PowerCut::answer(copy, kCities);
        if (s.afterReport)
            EXPECT_EQ(cities, QStringLiteral("1"));
        else
            EXPECT_TRUE(cities == QLatin1String("0") || cities == QLatin1String("1")) << cities.toStdString();
    });
}

// A restore said done stays done: the next start opens the restored file, not the one it replaced.
TEST_F(CopyPowerCutTest, ARestoreSaidDoneStaysDone)
{
    const QString history = folder(QStringLiteral("History"));
    const QString year = value(QStringLiteral("SELECT AccountingYear FROM CompanySelected")).toString();
    addCity(QStringLiteral("AaQaIcaa"));
    ASSERT_TRUE(copyDatabaseInto(db().path(), history, historyCopyName(year, 1)).ok);
    // The history copy already holds the city, so once the working table is emptied a count of 1
    // can only come from the restored file.
    db().execute(QStringLiteral("DELETE FROM CityMaster"));
    const QString working = db().path();
    db().close();

    PowerCut cut(QFileInfo(working).absolutePath());
    cut.start();
    ASSERT_TRUE(db().reopen());
    const CopyResult r = restoreHistoryCopy(db(), history, 1, year, path(QStringLiteral("Safety")));
    ASSERT_TRUE(r.ok) << r.message.toStdString();
    cut.report();
    // Closing falls between report and stop, so what it writes in the folder is recorded too and
    // must not undo the restore.
    db().close();
    cut.stop();
    ASSERT_TRUE(db().reopen());

    QTemporaryDir states;
    cut.eachState(states.path(), [&](const PowerCut::State& s) {
        SCOPED_TRACE(s.name.toStdString());
        const QString file = QDir(s.folder).filePath(QFileInfo(working).fileName());
        ASSERT_EQ(PowerCut::answer(file, "PRAGMA quick_check"), QStringLiteral("ok"));
        const QString cities = PowerCut::answer(file, kCities);
        if (s.afterReport)
            EXPECT_EQ(cities, QStringLiteral("1"));
        else
            EXPECT_TRUE(cities == QLatin1String("0") || cities == QLatin1String("1")) << cities.toStdString();
    });
}

} // namespace
} // namespace kovrel::test
