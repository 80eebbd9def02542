/*
 * Tests the two kinds of backup on a freshly made installation with a fixed clock. BackupDatabase
 * makes a dated copy of the database and purges old copies, while ApplicationBackup copies the
 * data files into a folder of their own. The tests cover how copies are named, which files are
 * purged, whether a copy opens as a database, and what is reported when the target cannot be
 * written.
 */
#include "core/AppBackup.h"
#include "core/AutoBackup.h"
#include "core/Clock.h"
#include "core/RunTimeState.h"
#include "support/Installation.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

using namespace kovrel;

namespace {

// Makes a one-byte file with the given modification time. A failed ASSERT leaves only this helper,
// so the calling test goes on.
void touch(const QString& path, const QDateTime& modified)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("x");
    // The byte must reach the file before its time is set; written later, it would bring the time
    // back to the present.
    f.flush();
    ASSERT_TRUE(f.setFileTime(modified, QFileDevice::FileModificationTime));
}

class BackupTest : public test::InstallationTest {
protected:
    void SetUp() override
    {
        // The base set-up comes first, then the installation is made and started. If start-up
        // fails, the test body is not run.
        InstallationTest::SetUp();
        makeNewInstallation();
        ASSERT_TRUE(startUp());
    }
    QStringList backupFiles() const
    {
        return QDir(runtime().gBackupFolder).entryList(QDir::Files, QDir::Name);
    }
};

TEST(BackupNames, AreMadeOfTheDateAndTheTimeOfDay)
{
    // Day, hour, minute and second are padded to two digits, so 5 March at 14:05:09 gives "05" and
    // "14_05_09".
    EXPECT_EQ(backupFileName(QDate(2024, 3, 5), QTime(14, 5, 9)),
              QStringLiteral("KovrelPlus On 05 Mar 2024 At 14_05_09.db"));
    EXPECT_EQ(backupFileName(QDate(2024, 12, 31), QTime(0, 0, 0)),
              QStringLiteral("KovrelPlus On 31 Dec 2024 At 00_00_00.db"));
    EXPECT_TRUE(isBackupFileName(QStringLiteral("KovrelPlus On 05 Mar 2024 At 14_05_09.db")));
    // The whole name has to fit: another ending, text in front or a one-digit day is enough to be
    // refused. The purge depends on this to leave other files alone.
    for (const char* other : {"Y2024-2025C1.db", "FinalAccounts.db", "KovrelPlus On 05 Mar 2024 At 14_05_09.mdb",
                              "x KovrelPlus On 05 Mar 2024 At 14_05_09.db", "KovrelPlus On 5 Mar 2024 At 14_05_09.db"})
        EXPECT_FALSE(isBackupFileName(QString::fromLatin1(other))) << other;
}

TEST_F(BackupTest, NoPouringYetNamesTheCopyAfterToday)
{
    const BackupResult r = BackupDatabase();
    EXPECT_TRUE(r.error.isEmpty()) << r.error.toStdString();
    EXPECT_EQ(QFileInfo(r.copy).fileName(), QStringLiteral("KovrelPlus On 19 Dec 2026 At 10_15_30.db"));
    EXPECT_TRUE(runtime().gConnection.isOpen());
}

TEST_F(BackupTest, TheLatestPouringNamesTheCopyEvenAfterToday)
{
    // The latest date counts across companies: company 2's 2 January 2027 wins over company 1's 1
    // December 2026, though it lies after today. Only the date comes from the data; the time is
    // still the clock's 10:15:30.
    db().exec(QStringLiteral("INSERT INTO MilkCollections (CompanyId, CollectionDate) VALUES (1, ?), (2, ?)"),
              {QDate(2026, 12, 1), QDate(2027, 1, 2)});
    const BackupResult r = BackupDatabase();
    EXPECT_EQ(QFileInfo(r.copy).fileName(), QStringLiteral("KovrelPlus On 02 Jan 2027 At 10_15_30.db"));
    // The copy is a working database of its own.
    Database copy(QStringLiteral("copy"));
    ASSERT_TRUE(copy.open(r.copy, runtime().gDbPassword));
    EXPECT_EQ(copy.scalar(QStringLiteral("SELECT count(*) FROM MilkCollections")).toInt(), 2);
}

TEST_F(BackupTest, ACopyInTheSameSecondReplacesTheFirstAndASecondLaterIsKept)
{
    // With the clock fixed, both calls give the same file name, so the second copy has to replace
    // the first instead of failing. One second more gives a new name and a second file.
    BackupDatabase();
    BackupDatabase();
    EXPECT_EQ(backupFiles().size(), 1);
    Clock::setFixed(fixedNow().addSecs(1));
    BackupDatabase();
    EXPECT_EQ(backupFiles().size(), 2);
}

TEST_F(BackupTest, PurgesOnlyItsOwnCopiesOlderThanFiveDays)
{
    const QString folder = runtime().gBackupFolder;
    const QDateTime today = fixedNow();
    struct Case {
        QString name;
        int daysOld;
        bool kept;
    };
    // Today is 19 December, so the copy of the 14th is five days old and stays, while that of the
    // 13th is six days old and goes. The limit itself is therefore still kept.
    const Case cases[] = {
        {QStringLiteral("KovrelPlus On 14 Dec 2026 At 23_59_59.db"), 5, true},
        {QStringLiteral("KovrelPlus On 13 Dec 2026 At 00_00_01.db"), 6, false},
        {QStringLiteral("KovrelPlus On 01 Nov 2026 At 08_00_00.db"), 48, false},
        // Not its own: company-year files and other databases stay whatever their age.
        {QStringLiteral("Y2025-2026C1.db"), 300, true},
        {QStringLiteral("FinalAccounts.db"), 300, true},
        {QStringLiteral("notes.txt"), 300, true},
    };
    // Each file is stamped at the last second of its day. For the 13th that is less than six full
    // days before 10:15:30 on the 19th, yet it must be purged, so days are counted by date and not
    // by hours.
    for (const Case& c : cases)
        touch(QDir(folder).filePath(c.name), QDateTime(today.date().addDays(-c.daysOld), QTime(23, 59, 59)));

    const BackupResult r = BackupDatabase();
    for (const Case& c : cases)
        EXPECT_EQ(QFile::exists(QDir(folder).filePath(c.name)), c.kept) << c.name.toStdString();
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
        // Forty days is far past the five-day limit, so a copy that took over this time would be
        // purged in the same run that made it.
        ASSERT_TRUE(f.setFileTime(fixedNow().addDays(-40), QFileDevice::FileModificationTime));
    }
    ASSERT_TRUE(runtime().gConnection.reopen());
    const BackupResult r = BackupDatabase();
    ASSERT_FALSE(r.copy.isEmpty());
    EXPECT_TRUE(QFile::exists(r.copy));
    EXPECT_TRUE(r.purged.isEmpty());
}

TEST_F(BackupTest, AMissingBackupFolderFailsQuietlyAndLeavesTheConnectionOpen)
{
    // A plain file stands where a folder is needed, so "blocker/sub" cannot be created.
    QFile blocker(file("blocker"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    runtime().gBackupFolder = file("blocker/sub");
    const BackupResult r = BackupDatabase();
    EXPECT_TRUE(r.copy.isEmpty());
    EXPECT_FALSE(r.error.isEmpty());
    EXPECT_TRUE(runtime().gConnection.isOpen());
    // An actual query shows that the connection still works, beyond merely being marked open.
    EXPECT_NO_THROW(db().scalar(QStringLiteral("SELECT count(*) FROM CompanyMaster")));
}

TEST_F(BackupTest, TheApplicationBackupCopiesTheDataAndReportsTruthfully)
{
    QDir(home()).mkpath(QStringLiteral("MISReports"));
    // A file in a subfolder, to show that the backup goes below the top level and keeps the
    // relative path.
    touch(file("MISReports/a.txt"), fixedNow());
    QStringList progress;
    // The callback is given the name of each item as it is handled; the later call shows that it
    // may be left out.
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
    EXPECT_EQ(copy.scalar(QStringLiteral("SELECT count(*) FROM MilkCollections")).toInt(), 1);
}

TEST_F(BackupTest, AnApplicationBackupThatCannotBeWrittenSaysSo)
{
    // The same obstacle as above: a file in the folder's place makes every write fail, so the
    // result must not be ok and must list nothing as copied.
    QFile blocker(file("blocker"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    const AppBackupResult r = ApplicationBackup(file("blocker/sub"));
    EXPECT_FALSE(r.ok());
    EXPECT_TRUE(r.copied.isEmpty());
}

} // namespace
