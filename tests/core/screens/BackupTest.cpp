/*
 * Checks how database copies are named, when they are purged, what happens with a damaged file or
 * an unusable folder, and whether copies stay sound while others save. The fixture makes an
 * installation and starts the program first, so its tests work on an open database. A copy comes
 * either straight from BackupDatabase or from BackupService, where start begins it and wait hands
 * back the result. The outcome is judged from outside: copies are opened as databases, the folder
 * is listed and the recorded messages are read. The last tests do the same for ApplicationBackup,
 * which fills a subfolder with the installation's files.
 */
#include "core/screens/AppBackup.h"
#include "core/screens/AutoBackup.h"
#include "core/Clock.h"
#include "core/screens/RunTimeState.h"
#include "platform/files/DatabaseFiles.h"
#include "platform/ui/MessageService.h"
#include "support/Installation.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <sqlite3.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <thread>

using namespace kovrel;

namespace {

// Makes a one-byte file with a chosen modification time. The byte is flushed before the time is
// set, because a write reaching the disk afterwards would stamp the file with the real current
// time. A failing ASSERT here leaves just this helper, not the calling test.
void touch(const QString& path, const QDateTime& modified)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("x");
    f.flush();
    ASSERT_TRUE(f.setFileTime(modified, QFileDevice::FileModificationTime));
}

class BackupTest : public test::InstallationTest {
protected:
    void SetUp() override
    {
        InstallationTest::SetUp();
        makeNewInstallation();
        ASSERT_TRUE(startUp());
    }
    // Sorted by name, so tests can compare the whole list with a fixed one.
    QStringList backupFiles() const { return QDir(runtime().gBackupFolder).entryList(QDir::Files, QDir::Name); }
    // Leaves out questions and other kinds of message, so a test can count exactly what the user
    // was told.
    QStringList plainMessages() const
    {
        QStringList out;
        for (const auto& m : MessageService::shown())
            if (m.kind == MessageService::Kind::Plain)
                out << m.text;
        return out;
    }
    // Flips the page type of the table's root page, as a bad sector would.
    void damageTable(const QString& table)
    {
        // SQLite keeps the number of a table's first page in sqlite_master.
        const int root =
            db().scalar(QStringLiteral("SELECT rootpage FROM sqlite_master WHERE name = ?"), {table}).toInt();
        const int pageSize = db().scalar(QStringLiteral("PRAGMA page_size")).toInt();
        const QString path = db().path();
        // The connection is closed before the file is changed behind its back; otherwise it could
        // go on answering from pages it has cached.
        db().close();
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        // Pages are numbered from 1, so page 5 of a file with 4096-byte pages begins at byte 4 *
        // 4096 = 16384.
        ASSERT_TRUE(f.seek(qint64(root - 1) * pageSize));
        // The first byte of a table page is its type, and 0x7f is none of the types SQLite knows,
        // so reading this table fails while the rest of the file stays readable.
        f.write(QByteArray(8, char(0x7f)));
        f.close();
        ASSERT_TRUE(db().reopen());
    }
};

// Day, hour, minute and second are padded to two digits, as in 05 and 09, and the time is joined
// by underscores. The name has to match from its first character to its extension: a leading "x ",
// a one-digit day or .mdb instead of .db is enough to make it somebody else's file.
TEST(BackupNames, AreMadeOfTheDateAndTheTimeOfDay)
{
    EXPECT_EQ(backupFileName(QDate(2024, 3, 5), QTime(14, 5, 9)),
              QStringLiteral("KovrelPlus On 05 Mar 2024 At 14_05_09.db"));
    EXPECT_EQ(backupFileName(QDate(2024, 12, 31), QTime(0, 0, 0)),
              QStringLiteral("KovrelPlus On 31 Dec 2024 At 00_00_00.db"));
    EXPECT_TRUE(isBackupFileName(QStringLiteral("KovrelPlus On 05 Mar 2024 At 14_05_09.db")));
    for (const char* other : {"Y2024-2025C1.db", "FinalAccounts.db", "KovrelPlus On 05 Mar 2024 At 14_05_09.mdb",
                              "x KovrelPlus On 05 Mar 2024 At 14_05_09.db", "KovrelPlus On 5 Mar 2024 At 14_05_09.db"})
        EXPECT_FALSE(isBackupFileName(QString::fromLatin1(other))) << other;
}

// With no collections in the database the date in the name falls back to the clock's, 19 Dec 2026.
// The working connection must still be open after the copy.
TEST_F(BackupTest, NoPouringYetNamesTheCopyAfterToday)
{
    const BackupResult r = BackupDatabase();
    EXPECT_TRUE(r.error.isEmpty()) << r.error.toStdString();
    EXPECT_EQ(QFileInfo(r.copy).fileName(), QStringLiteral("KovrelPlus On 19 Dec 2026 At 10_15_30.db"));
    EXPECT_TRUE(runtime().gConnection.isOpen());
}

TEST_F(BackupTest, TheLatestPouringNamesTheCopyEvenAfterToday)
{
    // Two companies, one with a date before today and one after it. The later date, 2 Jan 2027,
    // wins although it belongs to company 2, while the time of day still comes from the clock.
    db().exec(QStringLiteral("INSERT INTO MilkCollections (CompanyId, CollectionDate) VALUES (1, ?), (2, ?)"),
              {QDate(2026, 12, 1), QDate(2027, 1, 2)});
    const BackupResult r = BackupDatabase();
    EXPECT_EQ(QFileInfo(r.copy).fileName(), QStringLiteral("KovrelPlus On 02 Jan 2027 At 10_15_30.db"));
    // The copy is a working database of its own.
    Database copy(QStringLiteral("copy"));
    ASSERT_TRUE(copy.open(r.copy, runtime().gDbPassword));
    // Both rows must have travelled, which shows the copy holds the data and not just the tables.
    EXPECT_EQ(copy.scalar(QStringLiteral("SELECT count(*) FROM MilkCollections")).toInt(), 2);
}

// The clock stands still between the two calls, so both copies want the same name. The second one
// gets " (2)" before the extension instead of overwriting the first.
TEST_F(BackupTest, TwoCopiesInTheSameSecondAreBothKept)
{
    const BackupResult first = BackupDatabase();
    const BackupResult second = BackupDatabase();
    // The numbered name sorts first because a space comes before a full stop.
    EXPECT_EQ(backupFiles(), (QStringList{QStringLiteral("KovrelPlus On 19 Dec 2026 At 10_15_30 (2).db"),
                                          QStringLiteral("KovrelPlus On 19 Dec 2026 At 10_15_30.db")}));
    // Each Database goes out of scope at the end of its turn, so the two copies are not held open
    // under the same name at once.
    for (const BackupResult& r : {first, second}) {
        Database copy(QStringLiteral("copy"));
        EXPECT_TRUE(copy.open(r.copy, runtime().gDbPassword)) << r.copy.toStdString();
    }
    // One second later the name ends in 10_15_31, so a third file appears without a number being
    // needed for it.
    Clock::setFixed(fixedNow().addSecs(1));
    BackupDatabase();
    EXPECT_EQ(backupFiles().size(), 3);
}

// Runs the background service three times: on a fresh database, again with nothing changed, and
// after one insert. Each start is followed by its own wait, so a result belongs to the start just
// before it and the insert cannot slip into an earlier copy.
TEST_F(BackupTest, TheSecondCopyFollowsAChangeAndIsMadeFromTheFirstWithoutOne)
{
    BackupService& service = BackupService::instance();
    service.start();
    const BackupResult first = service.wait();
    service.start();
    const BackupResult unchanged = service.wait();
    db().exec(QStringLiteral("INSERT INTO MilkCollections (CompanyId, CollectionDate) VALUES (1, ?)"),
              {QDate(2026, 12, 18)});
    service.start();
    const BackupResult changed = service.wait();
    // Rows expected in each copy: the first two were made before the insert, the third after it. A
    // service that went on reusing its first copy would show 0 rows in the third.
    struct Case {
        BackupResult r;
        int rows;
    } cases[] = {{first, 0}, {unchanged, 0}, {changed, 1}};
    for (const Case& c : cases) {
        ASSERT_FALSE(c.r.copy.isEmpty()) << c.r.error.toStdString();
        Database copy(QStringLiteral("copy"));
        ASSERT_TRUE(copy.open(c.r.copy, runtime().gDbPassword));
        EXPECT_EQ(copy.scalar(QStringLiteral("SELECT count(*) FROM MilkCollections")).toInt(), c.rows);
        EXPECT_EQ(copy.scalar(QStringLiteral("PRAGMA quick_check")).toString(), QStringLiteral("ok"));
    }
    // Equal row counts would not show where the second copy came from, so the two files are
    // compared byte for byte.
    QFile a(first.copy), b(unchanged.copy);
    ASSERT_TRUE(a.open(QIODevice::ReadOnly) && b.open(QIODevice::ReadOnly));
    EXPECT_EQ(a.readAll(), b.readAll());
}

// When the working file is damaged no copy may be made and no older copy may be purged, since
// those copies are then the only good data left. The result also names the newest good copy, and
// the message passes that name on to the user.
TEST_F(BackupTest, ADamagedWorkingFileKeepsEveryCopyAndNamesTheNewestGoodOne)
{
    db().exec(QStringLiteral("INSERT INTO MilkCollections (CompanyId, CollectionDate) VALUES (1, ?)"),
              {QDate(2026, 12, 1)});
    // Three good copies made 6 to 10 days ago.
    QStringList good;
    // With today at 19 Dec 2026 the copies are made on 9, 11 and 13 December. While they are being
    // made the oldest is at most four days old, so it is not yet due for purging; seen from today
    // even the youngest is six days old, past the age at which copies normally go.
    for (int daysAgo : {10, 8, 6}) {
        Clock::setFixed(fixedNow().addDays(-daysAgo));
        good << BackupDatabase().copy;
    }
    Clock::setFixed(fixedNow());
    // The damage comes after the good copies, so that they hold a sound table.
    damageTable(QStringLiteral("MilkCollections"));

    BackupService::instance().start();
    // The copy runs in the background, so the message is counted only after wait has returned.
    BackupService::instance().showMessages();
    const BackupResult r = BackupService::instance().wait();
    EXPECT_TRUE(r.damaged);
    EXPECT_TRUE(r.copy.isEmpty());
    // At 10, 8 and 6 days old the copies would be due for purging after a successful backup, so an
    // empty list shows that the damage held the purge back.
    EXPECT_TRUE(r.purged.isEmpty());
    for (const QString& copy : good)
        EXPECT_TRUE(QFile::exists(copy)) << copy.toStdString();
    EXPECT_EQ(backupFiles().size(), 3);
    // The last entry is the copy made six days ago, the youngest of the three.
    EXPECT_EQ(r.newestGood, good.last());
    ASSERT_EQ(plainMessages().size(), 1);
    EXPECT_TRUE(plainMessages()[0].contains(QStringLiteral("is damaged"))) << plainMessages()[0].toStdString();
    EXPECT_TRUE(plainMessages()[0].contains(QFileInfo(good.last()).fileName()));
}

// Takes five copies of a large table: three while a separate connection writes, then two while the
// program's own connection does. No save may fail because of a copy, and each copy must be a sound
// database with the full number of rows.
TEST_F(BackupTest, CopiesTakenWhileOtherConnectionsSaveAreSoundAndEverySaveSucceeds)
{
    // A database big enough for a copy to take many steps.
    {
        // A single transaction around the inserts spares a commit for each of the 20000 rows. At
        // 200 characters each, the City column alone brings the file to about 4 MB.
        Transaction t(db());
        for (int i = 0; i < 20000; ++i)
            db().exec(QStringLiteral("INSERT INTO MilkCollections (CompanyId, CollectionNo, City) VALUES (1, ?, ?)"),
                      {i, QString(200, QLatin1Char('x'))});
        t.commit();
    }
    // Another program's connection saves all the while.
    std::atomic<bool> done{false};
    std::atomic<int> otherSaves{0};
    std::atomic<int> otherFailures{0};
    // Uses the bare SQLite interface with a connection of its own, so it competes for the file's
    // locks just as another process would.
    std::thread other([&] {
        sqlite3* c = nullptr;
        sqlite3_open(QFile::encodeName(runtime().gConnection.path()).constData(), &c);
        // A save waits up to five seconds for a lock, so brief locking by the copy does not count
        // as a failure but a copy that blocks writers for longer does.
        sqlite3_busy_timeout(c, 5000);
        for (int n = 0; !done; ++n) {
            // Each save rewrites 40 rows. For n = 3 these are rows 112 to 151, and the highest
            // possible range is 19000 to 19039, still inside the 20000 rows. The random hex text
            // is 200 characters long, like the text it replaces. BEGIN IMMEDIATE asks for the
            // write lock at once, so any waiting happens before a row is touched.
            const QByteArray sql = QByteArrayLiteral("BEGIN IMMEDIATE; UPDATE MilkCollections SET City = "
                                                     "hex(randomblob(100)) WHERE rowid BETWEEN ") +
                                   QByteArray::number(n * 37 % 19000 + 1) + " AND " +
                                   QByteArray::number(n * 37 % 19000 + 40) + "; COMMIT;";
            const int rc = sqlite3_exec(c, sql.constData(), nullptr, nullptr, nullptr);
            // A save now and then, as people make them.
            std::this_thread::sleep_for(std::chrono::milliseconds(40));
            if (rc == SQLITE_OK)
                ++otherSaves;
            else {
                ++otherFailures;
                // A statement that fails after BEGIN can leave the transaction open, and the next
                // BEGIN on this connection would then fail as well.
                sqlite3_exec(c, "ROLLBACK", nullptr, nullptr, nullptr);
            }
        }
        sqlite3_close(c);
    });
    BackupService& service = BackupService::instance();
    QStringList copies;
    // Starts one copy and keeps calling meanwhile for as long as the service is busy, then
    // collects the path. The clock moves on by the round number, so round 3 is taken at 10_15_33
    // and each round has its own second.
    auto takeCopy = [&](int round, const std::function<void()>& meanwhile) {
        Clock::setFixed(fixedNow().addSecs(round));
        service.start();
        while (service.busy())
            meanwhile();
        const BackupResult r = service.wait();
        EXPECT_TRUE(r.error.isEmpty()) << r.error.toStdString();
        copies << r.copy;
    };
    // While the other connection saves.
    for (int round = 0; round < 3; ++round)
        takeCopy(round, [] { std::this_thread::sleep_for(std::chrono::milliseconds(1)); });
    // The flag has to be set before the join, as the thread loops until it sees it.
    done = true;
    other.join();
    // While the program itself saves, each save one transaction as the screens make them.
    int ownSaves = 0;
    // Each save waits 40 milliseconds first, which leaves the copy room to advance between two of
    // them.
    for (int round = 3; round < 5; ++round)
        takeCopy(round, [&] {
            std::this_thread::sleep_for(std::chrono::milliseconds(40));
            // A save that meets a lock it cannot get would show up here as an exception.
            EXPECT_NO_THROW({
                Transaction save(db());
                db().exec(QStringLiteral("UPDATE MilkCollections SET MemberName = ? WHERE rowid = ?"),
                          {QStringLiteral("m"), ownSaves % 20000 + 1});
                save.commit();
            });
            ++ownSaves;
        });
    // Guards the test itself: ownSaves grows only while a copy is running, so zero would mean that
    // no save overlapped a copy and nothing had been tried.
    EXPECT_GT(ownSaves, 0);
    EXPECT_GT(otherSaves.load(), 0);
    EXPECT_EQ(otherFailures.load(), 0);
    for (const QString& copy : copies) {
        ASSERT_FALSE(copy.isEmpty());
        Database d(QStringLiteral("copy"));
        ASSERT_TRUE(d.open(copy, runtime().gDbPassword));
        // The full integrity_check also compares the indexes with their tables, which quick_check
        // leaves out. A copy mixing pages from before and after a save could fail there.
        EXPECT_EQ(d.scalar(QStringLiteral("PRAGMA integrity_check")).toString(), QStringLiteral("ok"));
        // The saves update rows without adding or deleting any, so the count must still be the
        // original one.
        EXPECT_EQ(d.scalar(QStringLiteral("SELECT count(*) FROM MilkCollections")).toInt(), 20000);
    }
}

// Five days is the limit, and it includes the fifth day. With today at 19 December, the copy of
// the 14th stays and the copy of the 13th goes.
TEST_F(BackupTest, PurgesOnlyItsOwnCopiesOlderThanFiveDays)
{
    const QString folder = runtime().gBackupFolder;
    const QDateTime today = fixedNow();
    struct Case {
        QString name;
        int daysOld;
        bool kept;
    };
    const Case cases[] = {
        {QStringLiteral("KovrelPlus On 14 Dec 2026 At 23_59_59.db"), 5, true},
        {QStringLiteral("KovrelPlus On 13 Dec 2026 At 00_00_01.db"), 6, false},
        {QStringLiteral("KovrelPlus On 01 Nov 2026 At 08_00_00.db"), 48, false},
        // Not its own: company-year files and other databases stay whatever their age.
        {QStringLiteral("Y2025-2026C1.db"), 300, true},
        {QStringLiteral("FinalAccounts.db"), 300, true},
        {QStringLiteral("notes.txt"), 300, true},
    };
    // The file time is set to the same day as the date in the copy's name, so name and file agree
    // about the age of each copy.
    for (const Case& c : cases)
        touch(QDir(folder).filePath(c.name), QDateTime(today.date().addDays(-c.daysOld), QTime(23, 59, 59)));

    const BackupResult r = BackupDatabase();
    for (const Case& c : cases)
        EXPECT_EQ(QFile::exists(QDir(folder).filePath(c.name)), c.kept) << c.name.toStdString();
    // Counts the purge as reported, next to the check of what is really gone from the folder.
    EXPECT_EQ(r.purged.size(), 2);
    EXPECT_TRUE(QFile::exists(r.copy));
}

TEST_F(BackupTest, TheCopyJustMadeIsKeptWhenTheDatabaseIsOld)
{
    // The working file unchanged for weeks must not make its own fresh copy look old.
    runtime().gConnection.close();
    {
        QFile f(file("FinalAccounts.db"));
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        // Sets the working file back to 9 Nov 2026. A copy that took over this time would be 40
        // days old at birth, and the purge that goes with the same backup would delete it.
        ASSERT_TRUE(f.setFileTime(fixedNow().addDays(-40), QFileDevice::FileModificationTime));
    }
    ASSERT_TRUE(runtime().gConnection.reopen());
    const BackupResult r = BackupDatabase();
    ASSERT_FALSE(r.copy.isEmpty());
    EXPECT_TRUE(QFile::exists(r.copy));
    EXPECT_TRUE(r.purged.isEmpty());
}

// Tries four folders that cannot take a copy: a plain file, a path below that file, a folder that
// does not exist and one without write permission. Each must give an error that is not reported as
// damage, a single message for two attempts, and a connection that still answers queries.
TEST_F(BackupTest, ABackupThatCannotBeMadeIsSaidOncePerStartAndTheConnectionStaysOpen)
{
    QFile blocker(file("blocker"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    QDir(home()).mkpath(QStringLiteral("readonly"));
    QFile::setPermissions(file("readonly"), QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    // File modes do not stop the superuser, so the folder is tried out rather than trusted to its
    // mode.
    const bool modesHold = !folderWritable(file("readonly"));
    struct Case {
        const char* folder;
        bool needsModes;
    } cases[] = {{"blocker", false}, {"blocker/sub", false}, {"gone", false}, {"readonly", true}};
    for (const Case& c : cases) {
        if (c.needsModes && !modesHold)
            continue; // the superuser writes anyway
        // Messages and service start afresh for each folder, because the message is given once per
        // start and the count below would otherwise carry over.
        MessageService::reset();
        MessageService::setBatchMode(true);
        BackupService::instance().reset();
        runtime().gBackupFolder = file(QString::fromLatin1(c.folder));
        // Both copies of a start fail: one message.
        BackupService::instance().start();
        BackupService::instance().start();
        BackupService::instance().showMessages();
        const BackupResult r = BackupService::instance().wait();
        EXPECT_TRUE(r.copy.isEmpty()) << c.folder;
        EXPECT_FALSE(r.error.isEmpty()) << c.folder;
        EXPECT_FALSE(r.damaged) << c.folder;
        ASSERT_EQ(plainMessages().size(), 1) << c.folder;
        EXPECT_TRUE(plainMessages()[0].startsWith(QStringLiteral("The automatic backup could not be made")))
            << plainMessages()[0].toStdString();
        EXPECT_TRUE(runtime().gConnection.isOpen());
        EXPECT_NO_THROW(db().scalar(QStringLiteral("SELECT count(*) FROM CompanyMaster")));
    }
    // Gives the write permission back, so that the folder is left in an ordinary state.
    QFile::setPermissions(file("readonly"), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}

// Follows a whole application backup: each file's name is passed to the progress callback, the
// files land in the ApplicationBackup subfolder, and a second run replaces the database copied by
// the first. The second call leaves the callback out, which is allowed.
TEST_F(BackupTest, TheApplicationBackupCopiesTheDataAndReportsTruthfully)
{
    QDir(home()).mkpath(QStringLiteral("MISReports"));
    touch(file("MISReports/a.txt"), fixedNow());
    QStringList progress;
    AppBackupResult r = ApplicationBackup(runtime().gBackupFolder, [&](const QString& n) { progress << n; });
    EXPECT_TRUE(r.ok()) << r.failed.join(QStringLiteral("; ")).toStdString();
    const QDir target(QDir(runtime().gBackupFolder).filePath(QStringLiteral("ApplicationBackup")));
    for (const char* name : {"FinalAccounts.db", "PWD.TXT", "ExtraInfo.db", "KovrelPlus.ini", "MISReports/a.txt"})
        EXPECT_TRUE(QFile::exists(target.filePath(QString::fromLatin1(name)))) << name;
    EXPECT_TRUE(target.exists(QStringLiteral("Backup")));
    EXPECT_TRUE(progress.contains(QStringLiteral("PWD.TXT")));

    // The database copy is refreshed each time and is a working database.
    db().exec(QStringLiteral("INSERT INTO MilkCollections (CompanyId) VALUES (1)"));
    r = ApplicationBackup(runtime().gBackupFolder);
    EXPECT_TRUE(r.ok());
    Database copy(QStringLiteral("appcopy"));
    ASSERT_TRUE(copy.open(target.filePath(QStringLiteral("FinalAccounts.db")), runtime().gDbPassword));
    // The row was inserted between the two runs, so a count of 1 shows that the older copy was
    // overwritten and not kept.
    EXPECT_EQ(copy.scalar(QStringLiteral("SELECT count(*) FROM MilkCollections")).toInt(), 1);
}

TEST_F(BackupTest, AnApplicationBackupThatCannotBeWrittenSaysSo)
{
    QFile blocker(file("blocker"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    // No folder can be created below a plain file, so nothing may be listed as copied and the
    // result must not be ok.
    const AppBackupResult r = ApplicationBackup(file("blocker/sub"));
    EXPECT_FALSE(r.ok());
    EXPECT_TRUE(r.copied.isEmpty());
}

// An application backup whose folder reaches the installation folder itself copies nothing over the
// working database: it says so, and every later save lands in the file that is there.
TEST_F(BackupTest, AnApplicationBackupNeverReplacesTheOpenWorkingDatabase)
{
    QDir(home()).mkpath(QStringLiteral("Elsewhere"));
    // The backup would write to Elsewhere/ApplicationBackup, and this link makes that the
    // installation folder, so source and target of each file are the same.
    ASSERT_TRUE(QFile::link(home(), file("Elsewhere/ApplicationBackup")));
    const AppBackupResult r = ApplicationBackup(file("Elsewhere"));
    EXPECT_FALSE(r.ok());
    EXPECT_FALSE(r.copied.contains(QStringLiteral("FinalAccounts.db")));
    EXPECT_TRUE(r.failed.join(u';').contains(QStringLiteral("the program has open")))
        << r.failed.join(u';').toStdString();
    // Writes through the connection that was open during the backup and reads through a second one
    // opened by path. Had the file been replaced, the first could still be writing to the old file
    // and the second would not find the row.
    db().exec(QStringLiteral("INSERT INTO MilkCollections (CompanyId) VALUES (1)"));
    Database look(QStringLiteral("look"));
    ASSERT_TRUE(look.open(db().path(), runtime().gDbPassword));
    EXPECT_EQ(look.scalar(QStringLiteral("SELECT count(*) FROM MilkCollections")).toInt(), 1);
}

} // namespace
