/*
 * Checks that an installation survives interrupted first starts, lost files, stray journals,
 * leftover locks and unwritable folders without a database being replaced or mixed up. Most tests
 * arrange a folder in a given state, run Main as the program would, and look at its return code,
 * the recorded messages and the files left behind. The start screen is replaced by an empty one,
 * so Main returns instead of waiting for a user. KOVREL_HOME selects the installation folder,
 * which lets one test go through several of them. Between two starts the run-time state and the
 * messages are reset.
 */
#include "core/screens/AutoBackup.h"
#include "core/Installation.h"
#include "core/NewInstallation.h"
#include "core/screens/RunTimeState.h"
#include "core/screens/ScreenRegistry.h"
#include "core/screens/StartUp.h"
#include "platform/db/OnlineBackup.h"
#include "platform/files/DatabaseFiles.h"
#include "platform/files/InstallLock.h"
#include "platform/ui/MessageService.h"
#include "support/Installation.h"
#include "support/Screens.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSysInfo>

#include <sqlite3.h>

using namespace kovrel;

namespace {

// The permission bits that must be absent from the installation's files and folders; masking with
// it leaves out the owner's bits.
constexpr QFileDevice::Permissions kGroupOrOther = QFileDevice::ReadGroup | QFileDevice::WriteGroup |
                                                   QFileDevice::ExeGroup | QFileDevice::ReadOther |
                                                   QFileDevice::WriteOther | QFileDevice::ExeOther;

// Unlike a fixture that starts the program itself, this one makes no installation in SetUp, as the
// state of the folder before the start is what most of its tests are about.
class InstallationSafetyTest : public test::InstallationTest {
protected:
    void SetUp() override
    {
        InstallationTest::SetUp();
        // The start screen stands in for the whole chain of screens.
        ScreenRegistry::add(QStringLiteral("frmAbout"),
                            [](QWidget*, const HandOver&) { return std::unique_ptr<Form>(); });
    }
    void TearDown() override
    {
        // The hook belongs to NewInstallation and not to the test, so one left in place would go
        // on cutting short later installations.
        NewInstallation::setStepHook({});
        InstallationTest::TearDown();
    }
    QStringList plainMessages() const
    {
        QStringList out;
        for (const auto& s : MessageService::shown())
            if (s.kind == MessageService::Kind::Plain)
                out << s.text;
        return out;
    }
    // The installation works: it starts, its databases pass their check and hold their rows.
    void expectWorkingInstallation()
    {
        // Starts the installation once more and compares it with a freshly made one: 7 rows in
        // MenuAccessTable, no members, no messages and no build folder left over. Callers clear
        // messages beforehand, since older ones would fail the check. The connection is closed at
        // the end so that the next folder can be opened.
        ASSERT_TRUE(startup::run()) << plainMessages().join(QLatin1Char('\n')).toStdString();
        EXPECT_EQ(db().scalar(QStringLiteral("PRAGMA integrity_check")).toString(), QStringLiteral("ok"));
        EXPECT_EQ(db().scalar(QStringLiteral("SELECT count(*) FROM MenuAccessTable")).toInt(), 7);
        EXPECT_EQ(db().scalar(QStringLiteral("SELECT count(*) FROM MembersMaster")).toInt(), 0);
        EXPECT_TRUE(plainMessages().isEmpty()) << plainMessages().join(QLatin1Char('\n')).toStdString();
        EXPECT_FALSE(QFileInfo::exists(NewInstallation::buildFolder()));
        runtime().gConnection.close();
    }
};

// Goes through the making of an installation once for each of its 11 steps, stopping at a
// different step each time. The next start must then finish the work without any help.
TEST_F(InstallationSafetyTest, AFirstStartCutShortAtAnyStepIsFinishedByTheNextStart)
{
    for (int stopAt = 1; stopAt <= 11; ++stopAt) {
        SCOPED_TRACE(stopAt);
        // A folder of its own for each step, so nothing left by one cut can help the next.
        const QString folder = file(QStringLiteral("cut%1").arg(stopAt));
        qputenv("KOVREL_HOME", QFile::encodeName(folder));
        // Returning false at the chosen step ends the creation there, and create reports this with
        // false.
        NewInstallation::setStepHook([stopAt](int step) { return step != stopAt; });
        EXPECT_FALSE(NewInstallation::create(nullptr));
        NewInstallation::setStepHook({});
        // The working database is the last thing put in place.
        EXPECT_EQ(QFileInfo::exists(paths::installedDatabase()), stopAt == 11);

        MessageService::reset();
        MessageService::setBatchMode(true);
        resetRunTime();
        // The first Main finishes the cut installation. State and messages are then reset so that
        // expectWorkingInstallation judges a second, ordinary start.
        EXPECT_EQ(Main(), 0) << plainMessages().join(QLatin1Char('\n')).toStdString();
        resetRunTime();
        MessageService::reset();
        MessageService::setBatchMode(true);
        expectWorkingInstallation();
    }
}

// Rebuilds by hand two folders in which the new database still has its temporary name,
// FinalAccounts.db.new. Both must be seen as half made and be completed by the next start.
TEST_F(InstallationSafetyTest, FirstStartsCutShortByAnEarlierProgramAreFinished)
{
    struct Case {
        const char* name;
        std::function<void(const QString& folder)> leave;
    } cases[] = {
        // Killed between writing the password file and renaming the new database.
        {"password file written",
         [](const QString& folder) {
             // Opening a temporary QFile for writing creates the file empty, and it is closed
             // again at the end of the statement.
             QFile(QDir(folder).filePath(QStringLiteral("FinalAccounts.db.new"))).open(QIODevice::WriteOnly);
             QFile pwd(QDir(folder).filePath(QStringLiteral("PWD.TXT")));
             pwd.open(QIODevice::WriteOnly);
             pwd.write("b\r\nc\r\n!\r\n");
         }},
        // Killed while the extra settings database was being made: an empty file.
        {"empty extra settings",
         [](const QString& folder) {
             QFile(QDir(folder).filePath(QStringLiteral("FinalAccounts.db.new"))).open(QIODevice::WriteOnly);
             QFile(QDir(folder).filePath(QStringLiteral("ExtraInfo.db"))).open(QIODevice::WriteOnly);
             QFile(QDir(folder).filePath(QStringLiteral("KovrelPlus.ini"))).open(QIODevice::WriteOnly);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString folder = file(QString::fromLatin1(c.name));
        QDir().mkpath(folder);
        qputenv("KOVREL_HOME", QFile::encodeName(folder));
        c.leave(folder);
        // Checked before Main runs, because Main completes the installation and the state is gone
        // afterwards.
        EXPECT_EQ(NewInstallation::state(), NewInstallation::State::HalfMade);
        MessageService::reset();
        MessageService::setBatchMode(true);
        resetRunTime();
        EXPECT_EQ(Main(), 0) << plainMessages().join(QLatin1Char('\n')).toStdString();
        resetRunTime();
        MessageService::reset();
        MessageService::setBatchMode(true);
        expectWorkingInstallation();
    }
}

// Here the installation had been in use: its other files and a backup exist and just the database
// is missing. Making a new, empty one would hide the loss, so the state is Lost, Main returns 1
// and no file appears under the old name.
TEST_F(InstallationSafetyTest, AnInstallationThatLostItsWorkingDatabaseIsNeverReplaced)
{
    makeNewInstallation();
    ASSERT_TRUE(startup::run());
    BackupDatabase();
    // The connection is closed first, so that the file is removed while this program does not have
    // it open.
    runtime().gConnection.close();
    QFile::remove(file("FinalAccounts.db"));
    EXPECT_EQ(NewInstallation::state(), NewInstallation::State::Lost);
    EXPECT_EQ(Main(), 1);
    EXPECT_FALSE(QFile::exists(file("FinalAccounts.db")));
    // value(0) gives an empty string when there is no message, so the comparison fails instead of
    // reading past the end of the list.
    EXPECT_EQ(plainMessages().value(0), QString::fromLatin1(Database::kFileNotFound));
}

// A journal of another database, with the pages its transaction changed, as a crash leaves it.
QByteArray hotJournalOfAnotherDatabase(const QString& folder)
{
    QDir().mkpath(folder);
    const QByteArray path = QFile::encodeName(QDir(folder).filePath(QStringLiteral("other.db")));
    sqlite3* c = nullptr;
    sqlite3_open(path.constData(), &c);
    // Fills the table with 400 rows of 900 random bytes, 360000 in all, far more than the two
    // cached pages allowed below can hold. In DELETE mode the journal is a separate file beside
    // the database.
    sqlite3_exec(c,
                 "PRAGMA journal_mode=DELETE; CREATE TABLE t (b BLOB); WITH RECURSIVE n(i) AS (SELECT 1 UNION "
                 "ALL SELECT i + 1 FROM n WHERE i < 400) INSERT INTO t SELECT randomblob(900) FROM n;",
                 nullptr, nullptr, nullptr);
    // A tiny cache spills the changed pages to the file, so the journal holds them.
    sqlite3_exec(c, "PRAGMA cache_size = 2; BEGIN; UPDATE t SET b = randomblob(900); DELETE FROM sqlite_master;",
                 nullptr, nullptr, nullptr);
    // Read while the transaction is still open: in this journal mode the ROLLBACK below removes
    // the file.
    QFile journal(QFile::decodeName(path) + QStringLiteral("-journal"));
    journal.open(QIODevice::ReadOnly);
    const QByteArray content = journal.readAll();
    sqlite3_exec(c, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(c);
    return content;
}

// On opening a database SQLite plays back an unfinished journal of the matching name. Left in
// place, this one would write pages of another database into the new one, so it has to be out of
// the way before the new file gets its name. It is renamed and not deleted, and its bytes must be
// unchanged.
TEST_F(InstallationSafetyTest, AStrayJournalBesideAMissingDatabaseIsSetAsideNotApplied)
{
    QTemporaryDir elsewhere;
    const QByteArray journal = hotJournalOfAnotherDatabase(elsewhere.path());
    // Makes sure the journal carries real pages; one with hardly more than a header would prove
    // little.
    ASSERT_GT(journal.size(), 4096);
    QFile stray(file("FinalAccounts.db-journal"));
    ASSERT_TRUE(stray.open(QIODevice::WriteOnly));
    stray.write(journal);
    stray.close();
    EXPECT_EQ(Main(), 0) << plainMessages().join(QLatin1Char('\n')).toStdString();
    resetRunTime();
    MessageService::reset();
    MessageService::setBatchMode(true);
    expectWorkingInstallation();
    const QStringList aside = QDir(home()).entryList({QStringLiteral("FinalAccounts.db-journal.stray-*")});
    ASSERT_EQ(aside.size(), 1);
    QFile kept(file(aside[0]));
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), journal);
}

// Goes through the four combinations of an existing target and an existing journal. The target
// alone decides about the rename: with a database there nothing is moved. A journal is set aside
// only when it has no database beside it.
TEST(DatabaseFiles, ADatabaseGoesIntoPlaceOnlyOverNothingAndNeverTakesAStrayJournal)
{
    QTemporaryDir dir;
    const QString target = dir.filePath(QStringLiteral("a.db"));
    auto write = [](const QString& path, const QByteArray& content) {
        QFile f(path);
        f.open(QIODevice::WriteOnly);
        f.write(content);
    };
    struct Case {
        const char* name;
        bool targetThere;
        bool journalThere;
        bool placed;
        bool setAside;
    } cases[] = {
        {"nothing there", false, false, true, false},
        {"a stray journal", false, true, true, true},
        {"a database there", true, false, false, false},
        {"a database with its own journal", true, true, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The four cases share one folder, so what the last one left is removed first.
        for (const QString& f : QDir(dir.path()).entryList(QDir::Files))
            QFile::remove(dir.filePath(f));
        write(dir.filePath(QStringLiteral("new.db")), "new");
        if (c.targetThere)
            write(target, "old");
        if (c.journalThere)
            write(target + QStringLiteral("-journal"), "journal");
        QString error;
        EXPECT_EQ(renameDatabaseIntoPlace(dir.filePath(QStringLiteral("new.db")), target, &error), c.placed);
        QFile placed(target);
        placed.open(QIODevice::ReadOnly);
        // On a refusal the old content must still be there, which shows the target was not even
        // partly written.
        EXPECT_EQ(placed.readAll(), c.placed ? QByteArray("new") : QByteArray("old"));
        EXPECT_EQ(QDir(dir.path()).entryList({QStringLiteral("a.db-journal.stray-*")}).size(), c.setAside ? 1 : 0);
        // A journal beside its own database is that database's, and stays.
        EXPECT_EQ(QFile::exists(target + QStringLiteral("-journal")), c.journalThere && !c.setAside);
    }
}

// Holds the lock as a running program would. Main must then return 1 with one message and without
// opening a screen, and start normally once the lock is released.
TEST_F(InstallationSafetyTest, ASecondProgramOnTheSameFolderIsRefused)
{
    makeNewInstallation();
    InstallLock running;
    ASSERT_EQ(running.acquire(home()), InstallLock::Result::Locked);
    EXPECT_EQ(Main(), 1);
    ASSERT_EQ(plainMessages().size(), 1);
    EXPECT_TRUE(plainMessages()[0].contains(QStringLiteral("already running"))) << plainMessages()[0].toStdString();
    EXPECT_TRUE(ScreenRegistry::opened().isEmpty());
    running.release();
    MessageService::reset();
    MessageService::setBatchMode(true);
    EXPECT_EQ(Main(), 0);
}

// A lock no running program holds is taken over: a killed program's, and one a power cut left between its
// creation and its write (empty or torn, so no holder can be read). Only a file made this very moment may
// be a starting program's that has not written its holder yet.
TEST_F(InstallationSafetyTest, ALockNoProgramHoldsIsTakenOver)
{
    makeNewInstallation();
    // Runs a program that ends at once, to get a process number that did exist but belongs to no
    // running program. The number is read after the start has been confirmed, and the lock is
    // tested only after the process has finished.
    QProcess gone;
    gone.start(QStringLiteral("true"));
    ASSERT_TRUE(gone.waitForStarted());
    const QByteArray pid = QByteArray::number(gone.processId());
    ASSERT_TRUE(gone.waitForFinished());
    // Ninety seconds back is far enough that no program still starting could have made the file.
    const QDateTime beforeTheCut = QDateTime::currentDateTime().addSecs(-90);
    // Each case gives the content of the lock file, the time it was made and whether Main should
    // take it over. The two empty files show that the time decides when no holder can be read: one
    // from 90 seconds ago is taken over, one made now is respected. A time 400 days ahead is not
    // "now" either, so a clock set back does not lock the user out.
    const struct {
        const char* name;
        QByteArray content;
        QDateTime made;
        bool takenOver;
    } cases[] = {
        {"a killed program's", pid + "\nKovrelPlus\n" + QSysInfo::machineHostName().toUtf8() + "\n",
         QDateTime::currentDateTime(), true},
        {"empty after a cut", {}, beforeTheCut, true},
        {"torn after a cut", QByteArray("\n\0\0", 3), beforeTheCut, true},
        {"made before the clock was set back", {}, QDateTime::currentDateTime().addDays(400), true},
        {"a starting program's, not written yet", {}, QDateTime::currentDateTime(), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        MessageService::reset();
        MessageService::setBatchMode(true);
        ScreenRegistry::clearOpened();
        resetRunTime();
        QFile lock(InstallLock::fileIn(home()));
        ASSERT_TRUE(lock.open(QIODevice::WriteOnly | QIODevice::Truncate));
        lock.write(c.content);
        // Flushed before the time is set, as a later write would bring the file back to the
        // current time.
        lock.flush();
        ASSERT_TRUE(lock.setFileTime(c.made, QFileDevice::FileModificationTime));
        lock.close();
        if (c.takenOver) {
            EXPECT_EQ(Main(), 0) << plainMessages().join(QLatin1Char('\n')).toStdString();
            EXPECT_EQ(ScreenRegistry::opened(), QStringList{QStringLiteral("frmAbout")});
        } else {
            EXPECT_EQ(Main(), 1);
            ASSERT_EQ(plainMessages().size(), 1);
            EXPECT_TRUE(plainMessages()[0].contains(QStringLiteral("already running")));
            // This lock was respected and is still there, so the test removes it itself.
            QFile::remove(InstallLock::fileIn(home()));
        }
    }
}

// The folder has its main database, but the file naming the open company year points to one that
// does not exist. Main must name the missing file and open the company list. It goes on to the
// start screen if a year is chosen there and returns 1 if not.
TEST_F(InstallationSafetyTest, AMissingYearFileNamedAsOpenIsSaidAndTheCompanyListOpens)
{
    struct Case {
        const char* name;
        bool choose; // the user opens a year in the list
    } cases[] = {{"a year chosen", true}, {"nothing chosen", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString folder = file(QString::fromLatin1(c.name));
        qputenv("KOVREL_HOME", QFile::encodeName(folder));
        makeNewInstallation();
        QFile pointer(paths::openCompanyYearFile());
        ASSERT_TRUE(pointer.open(QIODevice::WriteOnly));
        pointer.write("Y2025-2026C1.db");
        pointer.close();
        MessageService::reset();
        MessageService::setBatchMode(true);
        ScreenRegistry::clearOpened();
        resetRunTime();
        // Copied to a local so that the factory holds its own value and does not depend on the
        // loop's case.
        const bool choose = c.choose;
        // Stands in for the user. Choosing a year means rewriting the pointer file, here to
        // FinalAccounts.db; returning without writing is the same as choosing nothing.
        ScreenRegistry::add(QStringLiteral("frmSelectCompanyNew"), [choose](QWidget*, const HandOver&) {
            if (choose) {
                QFile p(paths::openCompanyYearFile());
                p.open(QIODevice::WriteOnly);
                p.write("FinalAccounts.db");
            }
            return std::unique_ptr<Form>();
        });
        // After the screen closes the pointer decides: FinalAccounts.db exists and the start
        // succeeds, while the name of the missing year still leads nowhere.
        EXPECT_EQ(Main(), c.choose ? 0 : 1);
        ASSERT_FALSE(plainMessages().isEmpty());
        EXPECT_TRUE(plainMessages()[0].contains(QStringLiteral("Y2025-2026C1.db"))) << plainMessages()[0].toStdString();
        // The company list comes first in both cases. A backup is expected only where the start
        // went on, so the folder holds one copy or none.
        const QStringList expected =
            c.choose ? QStringList{QStringLiteral("frmSelectCompanyNew"), QStringLiteral("frmAbout")}
                     : QStringList{QStringLiteral("frmSelectCompanyNew")};
        EXPECT_EQ(ScreenRegistry::opened(), expected);
        // No copy of another year is taken in its place.
        EXPECT_EQ(QDir(paths::defaultBackupFolder()).entryList({QStringLiteral("*.db")}).size(), c.choose ? 1 : 0);
    }
}

TEST_F(InstallationSafetyTest, AReadOnlyInstallationFolderIsSaidAtStart)
{
    makeNewInstallation();
    QFile::setPermissions(home(), QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    // The superuser can write in spite of the modes, and then there is nothing to test. The
    // permissions are given back before skipping.
    if (folderWritable(home())) {
        QFile::setPermissions(home(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        GTEST_SKIP() << "the folder takes writes whatever its modes (superuser)";
    }
    const int code = Main();
    // Restored straight after Main and before the checks, since a failed ASSERT would leave the
    // test with the folder still locked.
    QFile::setPermissions(home(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    // A read-only folder does not stop the program: it starts, and the first message says that
    // nothing can be saved.
    EXPECT_EQ(code, 0);
    ASSERT_FALSE(plainMessages().isEmpty());
    EXPECT_TRUE(plainMessages()[0].contains(QStringLiteral("nothing can be saved")))
        << plainMessages()[0].toStdString();
}

TEST_F(InstallationSafetyTest, TheInstallationAndItsCopiesAreForTheOwnerOnly)
{
    // Two levels that do not exist yet, so the installation has to create the folder itself and
    // its mode is the program's doing.
    const QString folder = file("made/here");
    qputenv("KOVREL_HOME", QFile::encodeName(folder));
    makeNewInstallation();
    ASSERT_TRUE(startup::run());
    const BackupResult copy = BackupDatabase();
    ASSERT_FALSE(copy.copy.isEmpty()) << copy.error.toStdString();
    // Covers the folders as well as the files, and the backup too, which holds the same data as
    // the database.
    for (const QString& path : {folder, paths::defaultBackupFolder(), paths::installedDatabase(), paths::passwordFile(),
                                paths::extraInfoDatabase(), paths::settingsFile(), copy.copy})
        EXPECT_EQ(QFile::permissions(path) & kGroupOrOther, QFileDevice::Permissions()) << path.toStdString();
}

// A folder made before the first start is tightened to its owner, whatever mode it was made with.
TEST_F(InstallationSafetyTest, AFolderMadeBeforeTheFirstStartIsTightenedToTheOwner)
{
    // What the owner must keep; the second check below makes sure the tightening takes nothing
    // away from the owner.
    const QFileDevice::Permissions owner = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner;
    const struct {
        const char* name;
        QFileDevice::Permissions others;
    } cases[] = {
        {"readable", QFileDevice::ReadGroup | QFileDevice::ExeGroup | QFileDevice::ReadOther | QFileDevice::ExeOther},
        {"group-writable", QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ExeGroup |
                               QFileDevice::ReadOther | QFileDevice::ExeOther},
        {"open", kGroupOrOther},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString folder = file(QString::fromLatin1(c.name));
        ASSERT_TRUE(QDir().mkpath(folder));
        // Set explicitly because the mode given by mkpath depends on the umask of the process
        // running the test.
        ASSERT_TRUE(QFile::setPermissions(folder, owner | c.others));
        qputenv("KOVREL_HOME", QFile::encodeName(folder));
        resetRunTime();
        ASSERT_EQ(Main(), 0) << plainMessages().join(QLatin1Char('\n')).toStdString();
        resetRunTime();
        EXPECT_EQ(QFile::permissions(folder) & kGroupOrOther, QFileDevice::Permissions());
        EXPECT_EQ(QFile::permissions(folder) & owner, owner);
    }
}

// Each record takes 3 bytes, so the first file is about 3 KB and the second about 900 KB. The
// small one must be read in full and the large one refused with an error.
TEST_F(InstallationSafetyTest, ALargePasswordFileIsRefusedAtOnce)
{
    makeNewInstallation();
    struct Case {
        qsizetype records;
        bool read;
    } cases[] = {{1000, true}, {300000, false}};
    for (const Case& c : cases) {
        QFile pwd(file("PWD.TXT"));
        ASSERT_TRUE(pwd.open(QIODevice::WriteOnly | QIODevice::Truncate));
        QByteArray content;
        for (qsizetype i = 0; i < c.records; ++i)
            content += "b\r\n";
        // The line with the exclamation mark closes the list and adds nothing to the password:
        // 1000 records give exactly 1000 letters.
        pwd.write(content + "!\r\n");
        pwd.close();
        QString error;
        EXPECT_EQ(startup::ReadDatabasePassword(&error), c.read) << c.records;
        if (!c.read)
            EXPECT_TRUE(error.contains(QStringLiteral("cannot be read"))) << error.toStdString();
        else
            EXPECT_EQ(runtime().gDbPassword, QString(c.records, QLatin1Char('A')));
    }
}

} // namespace
