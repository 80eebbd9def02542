/*
 * Exercises the copying, restoring and folder-making functions of the tools module on real
 * database files in a temporary home folder. The tests mark the working file by adding a city,
 * then count cities to tell which file a connection or a copy holds. The order of copying and
 * marking therefore matters: a city added after a copy is missing from that copy. Refusals are
 * checked twice, by the words of the returned message and by what is left on disk. The last two
 * tests record a folder while a copy or a restore runs and look at the states a power cut could
 * leave.
 */
#include "ToolsFixture.h"

#include "engine/PowerCut.h"
#include "platform/db/OnlineBackup.h"
#include "tools/DatabaseCopies.h"

#include <QLocale>
#include <QTemporaryDir>

#include <unistd.h>

namespace kovrel::test {
namespace {

using namespace tools;

// Adds small helpers to the shared fixture, whose open connection db() is the working database of
// the tests.
class DatabaseCopiesTest : public ToolsTest {
protected:
    // Makes the folder below the home folder and returns its full path. A nested name such as
    // Backup/Old works, and a folder that exists already is no error. A test that needs a missing
    // folder calls path() alone, which leaves the disk as it is.
    QString folder(const QString& name)
    {
        QDir(home()).mkpath(name);
        return path(name);
    }
    // Counts the cities of all companies over the working connection, so after a restore it tells
    // which file that connection now reads.
    int cities() { return value(QStringLiteral("SELECT COUNT(*) FROM CityMaster")).toInt(); }
    void addCity(const QString& name)
    {
        db().execute(QStringLiteral("INSERT INTO CityMaster (CompanyID, CityName) VALUES (1, ?)"), {name});
    }
    // Hidden files are listed too, since a leftover temporary copy may have a name that begins
    // with a dot.
    QStringList filesIn(const QString& dir)
    {
        return QDir(dir).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
    }
};

// The copies' names: English month names whatever the language, and the history name only for a year
// of the form dddd-dddd.
TEST_F(DatabaseCopiesTest, NamesTheCopies)
{
    // The default locale belongs to the whole process, so it is kept here and put back below. The
    // checks in between are EXPECTs, which do not leave the test early and skip that step.
    const QLocale before;
    // In German the two months would read März and Dezember, so a name built from the default
    // locale fails the comparison.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    EXPECT_EQ(regularCopyName(QDate(2021, 3, 5)), QStringLiteral("FinalAccounts On 05 March 2021.db"));
    EXPECT_EQ(regularCopyName(QDate(2026, 12, 19)), QStringLiteral("FinalAccounts On 19 December 2026.db"));
    QLocale::setDefault(before);

    // An empty expected name means that no name is given. Blanks around the year are dropped,
    // while a short second year, a path before the year or company 0 gives nothing.
    struct Case {
        const char* year;
        int company;
        const char* name;
    } cases[] = {
        {"2020-2021", 1, "Y2020-2021C1.db"},
        {" 2026-2027 ", 12, "Y2026-2027C12.db"},
        {"2020-21", 1, ""},
        {"", 1, ""},
        {"../2020-2021", 1, ""},
        {"2020-2021", 0, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(historyCopyName(QString::fromLatin1(c.year), c.company), QString::fromLatin1(c.name)) << c.year;
}

// A copy is a checked database named as asked; a second copy of the name replaces the first, and no
// temporary file is left behind.
TEST_F(DatabaseCopiesTest, SecondCopyReplacesTheFirst)
{
    const QString dir = folder(QStringLiteral("Copies"));
    const QString name = regularCopyName(QDate(2021, 3, 5));
    const CopyResult first = copyDatabaseInto(db().path(), dir, name);
    ASSERT_TRUE(first.ok) << first.message.toStdString();
    EXPECT_EQ(first.file, QDir(dir).filePath(name));
    EXPECT_TRUE(first.message.contains(QDir::toNativeSeparators(first.file)));
    EXPECT_EQ(onlinebackup::quickCheck(first.file), QStringLiteral("ok"));

    // The city goes in between the two copies, so finding it in the file later proves that the
    // second copy took the place of the first.
    addCity(QStringLiteral("navaIna"));
    const CopyResult second = copyDatabaseInto(db().path(), dir, name);
    ASSERT_TRUE(second.ok) << second.message.toStdString();
    // The whole listing is compared, so a temporary file left by either copy would fail here as
    // well.
    EXPECT_EQ(filesIn(dir), QStringList{name});
    Database copy(QStringLiteral("copy"));
    ASSERT_TRUE(copy.openWithoutPassword(second.file, true));
    EXPECT_EQ(copy.scalar(QStringLiteral("SELECT COUNT(*) FROM CityMaster WHERE CityName = 'navaIna'")).toInt(), 1);
    // The working connection stayed open through both copies.
    EXPECT_TRUE(db().isOpen());
}

// No file where the folder is missing or cannot be written, and none from a damaged working file.
TEST_F(DatabaseCopiesTest, GivesNoCopyWhereItCannot)
{
    // path() only builds the name, so this folder does not exist.
    const CopyResult missing = copyDatabaseInto(db().path(), path(QStringLiteral("nowhere")), QStringLiteral("x.db"));
    EXPECT_FALSE(missing.ok);
    EXPECT_TRUE(missing.message.contains(QStringLiteral("does not exist")));

    // A working file whose pages are overwritten in the middle.
    const QString damaged = path(QStringLiteral("damaged.db"));
    {
        // The inner block ends this connection before the file is overwritten as plain bytes
        // below.
        SideDatabase side(damaged);
        side.exec(QStringLiteral("CREATE TABLE t (a TEXT)"));
        // 400 rows of 200 letters are about 80,000 bytes of text, so the file reaches well beyond
        // the stretch overwritten below, which ends at byte 28,672.
        for (int i = 0; i < 400; ++i)
            side.exec(QStringLiteral("INSERT INTO t VALUES (?)"), {QString(200, QChar(u'a' + i % 26))});
    }
    {
        QFile f(damaged);
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        // The first 12,288 bytes stay as they were, so the file still begins like a sound database
        // and the damage lies further in.
        f.seek(4096 * 3);
        f.write(QByteArray(4096 * 4, '\x7f'));
    }
    const QString dir = folder(QStringLiteral("FromDamaged"));
    const CopyResult bad = copyDatabaseInto(damaged, dir, QStringLiteral("copy.db"));
    EXPECT_FALSE(bad.ok);
    EXPECT_TRUE(bad.message.contains(QStringLiteral("no copy was made"))) << bad.message.toStdString();
    // The listing shows hidden files, so an unfinished temporary copy would be found too.
    EXPECT_TRUE(filesIn(dir).isEmpty()) << filesIn(dir).join(u',').toStdString();
}

// A folder that cannot be written gets a message and no file.
TEST_F(DatabaseCopiesTest, UnwritableFolderGivesNoCopy)
{
    // A folder without write permission, or, for root (who may write anywhere on disk), the process
    // folder no one can create a file in.
    const bool root = geteuid() == 0;
    // Root passes ordinary permission checks, so without a mounted /proc there is no folder left
    // to try.
    if (root && !QFileInfo(QStringLiteral("/proc/self")).isDir())
        GTEST_SKIP() << "no folder is unwritable for root here";
    const QString locked = root ? QStringLiteral("/proc") : folder(QStringLiteral("Locked"));
    // The owner may still list and enter the folder but can no longer create a file in it.
    if (!root)
        QFile::setPermissions(locked, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    const CopyResult refused = copyDatabaseInto(db().path(), locked, QStringLiteral("x.db"));
    // Write permission comes back before the checks, so the folder can be cleaned away whatever
    // they find.
    if (!root)
        QFile::setPermissions(locked, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    EXPECT_FALSE(refused.ok);
    EXPECT_TRUE(refused.message.contains(QStringLiteral("cannot be written"))) << refused.message.toStdString();
    EXPECT_FALSE(QFileInfo::exists(QDir(locked).filePath(QStringLiteral("x.db"))));
    EXPECT_FALSE(QFileInfo::exists(QDir(locked).filePath(QStringLiteral(".x.db.new"))));
}

// A new backup folder is one name directly inside the current folder, and a new one.
TEST_F(DatabaseCopiesTest, CreatesOnlyOneNewFolder)
{
    const QString parent = folder(QStringLiteral("Backup"));
    // This folder is there beforehand, so the case Old asks for a name already taken.
    folder(QStringLiteral("Backup/Old"));
    struct Case {
        const char* name;
        bool made;
    } cases[] = {
        {"", false},          {"   ", false}, {"a/b", false}, {"a\\b", false}, {"..", false},
        {"../Escape", false}, {"Old", false}, {"C:", false},  {"March", true},
    };
    for (const Case& c : cases) {
        const CopyResult r = createBackupFolder(parent, QString::fromLatin1(c.name));
        EXPECT_EQ(r.ok, c.made) << c.name;
        // A message is expected exactly when no folder was made; success is silent.
        EXPECT_EQ(r.message.isEmpty(), c.made) << c.name;
    }
    EXPECT_TRUE(QFileInfo(QDir(parent).filePath(QStringLiteral("March"))).isDir());
    // From Backup, ../Escape would land beside it in the home folder, so that is where the test
    // looks.
    EXPECT_FALSE(QFileInfo::exists(path(QStringLiteral("Escape"))));
    // The full list also shows that a/b did not leave a folder named a behind.
    EXPECT_EQ(QDir(parent).entryList(QDir::Dirs | QDir::NoDotAndDotDot), (QStringList{"March", "Old"}));
}

// The restore refuses a copy that is missing, damaged or of another company-year, and changes nothing.
TEST_F(DatabaseCopiesTest, RestoreRefusesAWrongCopy)
{
    const QString dir = folder(QStringLiteral("History"));
    // The year comes from the working database itself, so the file name and the company-year asked
    // for agree with it and each case differs in one respect only.
    const QString year = value(QStringLiteral("SELECT AccountingYear FROM CompanySelected")).toString();
    const QString name = historyCopyName(year, 1);
    ASSERT_FALSE(name.isEmpty()) << year.toStdString();
    const QString safety = path(QStringLiteral("Safety"));
    // This city is only in the working file's present state, and the count of 1 after each refusal
    // shows that its data is unchanged.
    addCity(QStringLiteral("AaQaIcaa"));

    // Each make function prepares the file at the history name, and says is a part of the refusal
    // that must follow. The missing case prepares nothing.
    struct Case {
        const char* what;
        std::function<void(const QString&)> make;
        const char* says;
    } cases[] = {
        {"missing", [](const QString&) {}, "There is no history copy"},
        {"another year",
         [&](const QString& file) {
             ASSERT_TRUE(copyDatabaseInto(db().path(), dir, name).ok);
             // The connection is local to the function, so it is gone before the restore runs. A
             // copy still open in the program is refused for that reason instead, with another
             // message.
             Database other(QStringLiteral("otherYear"));
             ASSERT_TRUE(other.openWithoutPassword(file, false));
             other.execute(QStringLiteral("UPDATE CompanySelected SET AccountingYear = '2019-2020'"));
         },
         "another company or year"},
        {"another company",
         [&](const QString& file) {
             ASSERT_TRUE(copyDatabaseInto(db().path(), dir, name).ok);
             Database other(QStringLiteral("otherCompany"));
             ASSERT_TRUE(other.openWithoutPassword(file, false));
             other.execute(QStringLiteral("UPDATE CompanySelected SET CompanyId = 2"));
         },
         "another company or year"},
        {"damaged",
         [&](const QString& file) {
             // Opening for writing creates the file, and 8192 equal bytes give it no database
             // header at all.
             QFile f(file);
             ASSERT_TRUE(f.open(QIODevice::WriteOnly));
             f.write(QByteArray(8192, '\x42'));
         },
         "cannot be"},
    };
    for (const Case& c : cases) {
        const QString file = QDir(dir).filePath(name);
        // Each case starts without a history file, so nothing made by the case before can be taken
        // for its own.
        QFile::remove(file);
        c.make(file);
        const CopyResult r = restoreHistoryCopy(db(), dir, 1, year, safety);
        EXPECT_FALSE(r.ok) << c.what;
        EXPECT_TRUE(r.message.contains(QString::fromLatin1(c.says))) << c.what << ": " << r.message.toStdString();
        // The next line queries this connection, so the test stops here if a refusal left it
        // closed.
        ASSERT_TRUE(db().isOpen()) << c.what;
        EXPECT_EQ(cities(), 1) << c.what;
    }
    // The safety folder may be absent or empty, but a refused restore must not have put a file in
    // it.
    EXPECT_FALSE(QFileInfo::exists(safety) && !QDir(safety).isEmpty());
}

// A sound history copy replaces the working file and is opened; the old working file is kept.
TEST_F(DatabaseCopiesTest, RestoreKeepsTheOldFile)
{
    const QString dir = folder(QStringLiteral("History"));
    const QString year = value(QStringLiteral("SELECT AccountingYear FROM CompanySelected")).toString();
    ASSERT_TRUE(copyDatabaseInto(db().path(), dir, historyCopyName(year, 1)).ok);
    // The history copy was made before this, so it holds no city and the working file holds one.
    // After the restore a count of 0 means the copy is open, and 1 in the kept file means it is
    // the old working file.
    addCity(QStringLiteral("AaQaIcaa"));
    const QString safety = path(QStringLiteral("Safety"));

    const CopyResult r = restoreHistoryCopy(db(), dir, 1, year, safety);
    ASSERT_TRUE(r.ok) << r.message.toStdString();
    ASSERT_TRUE(db().isOpen());
    EXPECT_EQ(cities(), 0);
    const QStringList kept = QDir(safety).entryList({QStringLiteral("BeforeRestore *.db")}, QDir::Files);
    ASSERT_EQ(kept.size(), 1);
    EXPECT_TRUE(r.message.contains(kept.first()));
    Database old(QStringLiteral("kept"));
    ASSERT_TRUE(old.openWithoutPassword(QDir(safety).filePath(kept.first()), true));
    EXPECT_EQ(old.scalar(QStringLiteral("SELECT COUNT(*) FROM CityMaster")).toInt(), 1);
    // No intermediate file may stay beside the working file once the restore is done.
    EXPECT_FALSE(QFileInfo::exists(db().path() + QStringLiteral(".restore")));
}

// The copy into the second installation needs its folder; the copy replaces its working file.
TEST_F(DatabaseCopiesTest, CopiesIntoTheSecondInstallation)
{
    const CopyResult missing = clientServerCopy(db().path(), path(QStringLiteral("KovrelPlus2")));
    EXPECT_FALSE(missing.ok);
    EXPECT_EQ(missing.message, QString::fromLatin1(kCheckStructure));
    // The refusal must not create the missing folder either.
    EXPECT_FALSE(QFileInfo::exists(path(QStringLiteral("KovrelPlus2"))));

    const QString second = folder(QStringLiteral("KovrelPlus2"));
    QFile old(QDir(second).filePath(QStringLiteral("FinalAccounts.db")));
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    // These bytes are no database, so the quick check below passes only if the file was really
    // replaced.
    old.write("an older file");
    old.close();
    const CopyResult done = clientServerCopy(db().path(), second);
    ASSERT_TRUE(done.ok) << done.message.toStdString();
    EXPECT_EQ(done.message, QString::fromLatin1(kExportCompleted));
    EXPECT_EQ(onlinebackup::quickCheck(QDir(second).filePath(QStringLiteral("FinalAccounts.db"))),
              QStringLiteral("ok"));
    EXPECT_TRUE(db().isOpen());
}

// No copy writes the working database or another one the program has open, however its path reaches the
// file, and no restore takes such a file as its history copy: each says so, and the working connection goes
// on saving to the file that is there.
TEST_F(DatabaseCopiesTest, NeverCopiesOntoAnOpenDatabase)
{
    const QString working = db().path();
    const QString installation = QFileInfo(working).absolutePath();
    const QString workingName = QFileInfo(working).fileName();
    const QString other = folder(QStringLiteral("Other"));
    // Made while there are no cities, so this file's count is 0 as long as nothing is copied into
    // it.
    ASSERT_TRUE(copyDatabaseInto(working, other, QStringLiteral("open.db")).ok);
    Database open(QStringLiteral("open"));
    ASSERT_TRUE(open.openWithoutPassword(QDir(other).filePath(QStringLiteral("open.db")), false));
    // The link gives the installation folder a second path, so comparing path texts alone would
    // not show that both lead to the same file.
    ASSERT_TRUE(QFile::link(installation, path(QStringLiteral("Link"))));
    const QString year = value(QStringLiteral("SELECT AccountingYear FROM CompanySelected")).toString();
    const QString history = folder(QStringLiteral("History"));
    ASSERT_TRUE(copyDatabaseInto(working, history, historyCopyName(year, 1)).ok);
    Database openHistory(QStringLiteral("openHistory"));
    ASSERT_TRUE(openHistory.openWithoutPassword(QDir(history).filePath(historyCopyName(year, 1)), true));

    // The .. case leads from Other back to the folder that holds it, which has to be the one with
    // the working file.
    struct Case {
        const char* what;
        std::function<CopyResult()> run;
    } cases[] = {
        {"onto the working file", [&] { return copyDatabaseInto(working, installation, workingName); }},
        {"through a link", [&] { return copyDatabaseInto(working, path(QStringLiteral("Link")), workingName); }},
        {"through ..", [&] { return copyDatabaseInto(working, other + QStringLiteral("/.."), workingName); }},
        {"onto another open database", [&] { return copyDatabaseInto(working, other, QStringLiteral("open.db")); }},
        {"into this installation as the second", [&] { return clientServerCopy(working, installation); }},
        {"restored from an open copy",
         [&] { return restoreHistoryCopy(db(), history, 1, year, path(QStringLiteral("Safety"))); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const CopyResult r = c.run();
        EXPECT_FALSE(r.ok);
        EXPECT_TRUE(r.message.contains(QStringLiteral("the program has open"))) << r.message.toStdString();
        ASSERT_TRUE(db().isOpen());
        // Writes through the old connection and reads back through a new one opened by path. Had
        // the file been replaced under the open connection, the city would go to a file no longer
        // reachable by that name, and the new connection would not find it. Each case uses its own
        // text as the city, so an earlier round cannot satisfy the count.
        addCity(QString::fromLatin1(c.what));
        Database look(QStringLiteral("look"));
        ASSERT_TRUE(look.openWithoutPassword(working, true));
        EXPECT_EQ(look.scalar(QStringLiteral("SELECT COUNT(*) FROM CityMaster WHERE CityName = ?"),
                              {QString::fromLatin1(c.what)})
                      .toInt(),
                  1);
    }
    // By the fourth case the working file held three cities, so a copy written into this open file
    // would show them here.
    EXPECT_EQ(open.scalar(QStringLiteral("SELECT COUNT(*) FROM CityMaster")).toInt(), 0);
    EXPECT_FALSE(QFileInfo::exists(path(QStringLiteral("Safety"))) && !QDir(path(QStringLiteral("Safety"))).isEmpty());
    for (const QString& name : filesIn(installation))
        EXPECT_FALSE(name.endsWith(QStringLiteral(".new"))) << name.toStdString();
}

// A copy the backup screen said it made is there, whole, under its name after a cut at any moment after
// that; before it, the name holds the older copy or the new one, never a part.
TEST_F(DatabaseCopiesTest, AMadeCopyReplacesTheOlderOneForGood)
{
    const QString copies = folder(QStringLiteral("Copies"));
    const QString name = regularCopyName(QDate(2021, 3, 5));
    ASSERT_TRUE(copyDatabaseInto(db().path(), copies, name).ok);
    addCity(QStringLiteral("navaIna"));

    // Recording starts after the first copy, so the older file, with no city, is the state the
    // second copy sets out from.
    PowerCut cut(copies);
    cut.start();
    const CopyResult made = copyDatabaseInto(db().path(), copies, name);
    ASSERT_TRUE(made.ok) << made.message.toStdString();
    // Marks the moment the caller has been told of success. From here on the new copy must be
    // there, so this has to follow the check of the result directly.
    cut.report();
    cut.stop();

    QTemporaryDir states;
    cut.eachState(states.path(), [&](const PowerCut::State& s) {
        SCOPED_TRACE(s.name.toStdString());
        const QString copy = QDir(s.folder).filePath(name);
        // Inside the callback a failed ASSERT ends the look at this state only; the remaining
        // states can still be examined.
        ASSERT_EQ(PowerCut::answer(copy, "PRAGMA quick_check"), QStringLiteral("ok"));
        const QString cities = PowerCut::answer(copy, "SELECT COUNT(*) FROM CityMaster");
        if (s.afterReport)
            EXPECT_EQ(cities, QStringLiteral("1"));
        else
            EXPECT_TRUE(cities == QLatin1String("0") || cities == QLatin1String("1")) << cities.toStdString();
    });
}

// A restore said done stays done: the next start opens the restored file, not the one it replaced.
TEST_F(DatabaseCopiesTest, ARestoreSaidDoneStaysDone)
{
    const QString history = folder(QStringLiteral("History"));
    const QString year = value(QStringLiteral("SELECT AccountingYear FROM CompanySelected")).toString();
    addCity(QStringLiteral("AaQaIcaa"));
    ASSERT_TRUE(copyDatabaseInto(db().path(), history, historyCopyName(year, 1)).ok);
    // The history copy has the city and the working file no longer does, so 1 means the restored
    // file and 0 the one it replaced.
    db().execute(QStringLiteral("DELETE FROM CityMaster"));
    const QString working = db().path();
    // The database is closed when the recording starts and reopened within it, so what the
    // connection does to the folder from its opening on falls into the recorded time.
    db().close();

    PowerCut cut(QFileInfo(working).absolutePath());
    cut.start();
    ASSERT_TRUE(db().reopen());
    const CopyResult r = restoreHistoryCopy(db(), history, 1, year, path(QStringLiteral("Safety")));
    ASSERT_TRUE(r.ok) << r.message.toStdString();
    cut.report();
    // Closing comes after the report and before the stop, so the states seen as after the report
    // include what closing the database does to the folder.
    db().close();
    cut.stop();
    ASSERT_TRUE(db().reopen());

    QTemporaryDir states;
    cut.eachState(states.path(), [&](const PowerCut::State& s) {
        SCOPED_TRACE(s.name.toStdString());
        const QString file = QDir(s.folder).filePath(QFileInfo(working).fileName());
        ASSERT_EQ(PowerCut::answer(file, "PRAGMA quick_check"), QStringLiteral("ok"));
        const QString cities = PowerCut::answer(file, "SELECT COUNT(*) FROM CityMaster");
        // Before the report either whole file will do; afterwards the replaced one must not come
        // back.
        if (s.afterReport)
            EXPECT_EQ(cities, QStringLiteral("1"));
        else
            EXPECT_TRUE(cities == QLatin1String("0") || cities == QLatin1String("1")) << cities.toStdString();
    });
}

} // namespace
} // namespace kovrel::test
