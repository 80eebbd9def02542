/*
 * Runs start-up against an installation folder, through startUp() or the whole of Main(), and
 * checks what it leaves behind. A test usually makes a complete installation, spoils or changes
 * one thing in it with withDatabase() or a file operation, and then starts. Results are read from
 * runtime(), the db() connection, the recorded messages and opened screens, and the files on disk.
 * Changes to the database and queued answers have to come before the start, since start-up reads
 * them while it runs. A second start within one test needs the connection closed or the run-time
 * state reset first.
 */
#include "Screens.h"
#include "core/Installation.h"
#include "core/NewInstallation.h"
#include "core/screens/RunTimeState.h"
#include "core/screens/ScreenRegistry.h"
#include "core/screens/StartUp.h"
#include "platform/files/SafeFile.h"
#include "platform/ui/MessageService.h"
#include "support/Installation.h"

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>

using namespace kovrel;

namespace {

class StartUpTest : public test::InstallationTest {
protected:
    // The base fixture goes first, as it sets up the installation that the hooks then work on.
    void SetUp() override
    {
        test::InstallationTest::SetUp();
        // The settings repairs go through the settings engine, as the program wires them.
        registerEngineHooks();
    }
    // Keeps just the plain messages, in the order they were shown, so a question start-up asks
    // does not disturb the counts. Comparing the list with a one-item QStringList therefore also
    // proves that nothing else was said.
    QStringList plainMessages() const
    {
        QStringList out;
        for (const auto& s : MessageService::shown())
            if (s.kind == MessageService::Kind::Plain)
                out << s.text;
        return out;
    }
    // Looks in the installation's own Backup folder and nowhere else. A folder that does not exist
    // gives an empty list too, so isEmpty() means no copy was written there, whether or not the
    // folder was made.
    QStringList backups() const { return QDir(file("Backup")).entryList({QStringLiteral("*.db")}, QDir::Files); }
    // Changes the working database with the password start-up would build.
    void withDatabase(const std::function<void(Database&)>& change)
    {
        // Leaves the password in runtime().gDbPassword, which the open below needs.
        ASSERT_TRUE(startup::ReadDatabasePassword(nullptr));
        Database d(QStringLiteral("fixture"));
        ASSERT_TRUE(d.open(paths::workingDatabase(), runtime().gDbPassword));
        change(d);
        // Closed before the test goes on, so that start-up is the one holding the file. The reset
        // after it drops the password read above, and start-up has to build it again from the
        // file.
        d.close();
        resetRunTime();
    }
};

TEST_F(StartUpTest, ANewInstallationStartsThroughToTheStartScreen)
{
    // The opener hands back no form, so Main() has no window to wait for and returns. The registry
    // still records the name, which is what the check on opened() relies on.
    ScreenRegistry::add(QStringLiteral("frmAbout"), [](QWidget*, const HandOver&) { return std::unique_ptr<Form>(); });
    // makeNewInstallation() is deliberately not called here: Main() itself has to make the four
    // files checked below.
    EXPECT_EQ(Main(), 0);
    for (const char* name : {"FinalAccounts.db", "PWD.TXT", "ExtraInfo.db", "KovrelPlus.ini"})
        EXPECT_TRUE(QFile::exists(file(QString::fromLatin1(name)))) << name;
    EXPECT_EQ(backups().size(), 1);
    EXPECT_EQ(ScreenRegistry::opened(), QStringList{QStringLiteral("frmAbout")});
    // The first start asks nothing.
    EXPECT_TRUE(MessageService::shown().isEmpty());
}

TEST_F(StartUpTest, LoadsTheOpenCompanyYearSettingsAndRights)
{
    makeNewInstallation();
    ASSERT_TRUE(startUp());
    const RunTimeState& rt = runtime();
    EXPECT_EQ(rt.gCompanyId, 1);
    EXPECT_EQ(rt.gAccountingYear, QStringLiteral("2026-2027"));
    EXPECT_EQ(rt.gYearFrom, QDate(2026, 4, 1));
    // The accounting year runs from 1 April to 31 March, so "2026-2027" ends in the second year
    // named. The end is held twice, here as a date and in gToDate as day/month/year text.
    EXPECT_EQ(rt.gYearTo, QDate(2027, 3, 31));
    EXPECT_EQ(rt.gFromDate, QDate(2026, 4, 1));
    EXPECT_EQ(rt.gToDate, QStringLiteral("31/03/2027"));
    EXPECT_EQ(rt.gBackupFolder, file("Backup"));
    EXPECT_EQ(rt.gLactoScanner, QStringLiteral("NO"));
    EXPECT_EQ(rt.gPaymentDuration, QStringLiteral("10 idvasa"));
    EXPECT_EQ(rt.gExtraRsPerLtr, QStringLiteral("0"));
    EXPECT_EQ(rt.gInstallRole, QStringLiteral("SERVER"));
    EXPECT_EQ(rt.gSnfMode, QStringLiteral("NOSNF"));
    EXPECT_EQ(rt.gSmsSwitch, QStringLiteral("OFF"));
    // With no society name set for the installation, the open company's name is taken.
    // InstallationSettingsOverrideTheirDefaults covers the other case.
    EXPECT_EQ(rt.gSocietyName, rt.gCompanyName);
    EXPECT_EQ(rt.gTempServerPath, QStringLiteral("NA"));
    EXPECT_EQ(rt.gVersionText, QStringLiteral("Ver 4.5"));
    EXPECT_EQ(rt.gAdminLoggedIn, QStringLiteral("NO"));
    for (int right : {rt.gRightMaster, rt.gRightAccountVoucher, rt.gRightStockVoucher, rt.gRightAccountReport,
                      rt.gRightStockReport, rt.gRightStatisticalReport, rt.gRightUtilities})
        EXPECT_EQ(right, 1);
    EXPECT_TRUE(rt.gConnection.isOpen());
}

TEST_F(StartUpTest, AWorkingDatabaseOfAnEarlierVersionGetsTheTablesAddedSince)
{
    makeNewInstallation();
    // Two tables are removed, as if the file came from before they existed, while MenuAccessTable
    // stays and gets one more row. That row tells a table that was kept from one that was filled
    // again.
    withDatabase([](Database& d) {
        d.exec(QStringLiteral("DROP TABLE OverRates"));
        d.exec(QStringLiteral("DROP TABLE rswords"));
        d.exec(QStringLiteral("INSERT INTO MenuAccessTable VALUES ('Master', 0)"));
    });
    ASSERT_TRUE(startUp());
    Database& db = runtime().gConnection;
    EXPECT_TRUE(db.tableExists(QStringLiteral("OverRates")));
    // A table put back gets the rows a new database comes with; the others keep theirs.
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT count(*) FROM rswords")).toInt(), 99);
    // The added row says 0 where a new installation gives 1. Had start-up put the delivered rows
    // back into a table that was still there, this would read 1.
    EXPECT_EQ(runtime().gRightMaster, 0);
}

TEST_F(StartUpTest, MenuRightsTakeTheLaterRowAndIgnoreOtherNames)
{
    makeNewInstallation();
    withDatabase([](Database& d) {
        d.exec(QStringLiteral("DELETE FROM MenuAccessTable"));
        // The first entry spells out std::pair, which fixes the element type as const char* and
        // int; the bare braces after it take that type. Row order matters: "Utilities" is inserted
        // as 1 and then as 0, and the later row must win.
        for (const auto& [name, value] :
             {std::pair{"Master", 1}, {"Utilities", 1}, {"Utilities", 0}, {"master", 1}, {"Stock Report", 5}})
            d.exec(QStringLiteral("INSERT INTO MenuAccessTable VALUES (?, ?)"), {QString::fromLatin1(name), value});
        // Inserted apart from the others because the int in the pairs cannot hold NULL.
        d.exec(QStringLiteral("INSERT INTO MenuAccessTable VALUES ('Account Voucher', NULL)"));
    });
    ASSERT_TRUE(startUp());
    const RunTimeState& rt = runtime();
    EXPECT_EQ(rt.gRightMaster, 1);
    EXPECT_EQ(rt.gRightUtilities, 0);
    // The stored number is taken over as it is, not reduced to 0 or 1.
    EXPECT_EQ(rt.gRightStockReport, 5);
    // A NULL right counts as 0, and so does a right without a row, such as the account report
    // below.
    EXPECT_EQ(rt.gRightAccountVoucher, 0);
    EXPECT_EQ(rt.gRightAccountReport, 0);
}

// Rights are read before the backup is made and the start screen opened, so a failure there must
// leave neither behind. Main() reports it by returning 1.
TEST_F(StartUpTest, AnEmptyMenuRightsTableEndsBeforeAnyBackupOrScreen)
{
    makeNewInstallation();
    withDatabase([](Database& d) { d.exec(QStringLiteral("DELETE FROM MenuAccessTable")); });
    EXPECT_EQ(Main(), 1);
    EXPECT_EQ(plainMessages(), QStringList{QString::fromLatin1(kContactSupport)});
    EXPECT_TRUE(backups().isEmpty());
    EXPECT_TRUE(ScreenRegistry::opened().isEmpty());
}

TEST_F(StartUpTest, AMissingWorkingFileEndsWithAClearMessage)
{
    makeNewInstallation();
    // The other files stay, so the folder does not pass for a new installation and start-up must
    // not fill the gap with an empty database.
    QFile::remove(file("FinalAccounts.db"));
    EXPECT_EQ(Main(), 1);
    // "file cannot be found", then the failed open says the same; no new empty society is made.
    EXPECT_EQ(plainMessages().value(0), QStringLiteral("file cannot be found"));
    EXPECT_EQ(plainMessages().size(), 2);
    EXPECT_FALSE(QFile::exists(file("FinalAccounts.db")));
    EXPECT_TRUE(ScreenRegistry::opened().isEmpty());
}

TEST_F(StartUpTest, APasswordFileThatDoesNotMatchEndsWithAClearMessage)
{
    makeNewInstallation();
    QFile pwd(file("PWD.TXT"));
    ASSERT_TRUE(pwd.open(QIODevice::WriteOnly | QIODevice::Truncate));
    // The file exists and can be read, but the password built from it is not the one the database
    // was made with. The failure thus comes from opening the database, not from reading the file.
    pwd.write("b\r\nc\r\n!\r\n");
    pwd.close();
    EXPECT_EQ(Main(), 1);
    EXPECT_EQ(plainMessages(), QStringList{QString::fromLatin1(Database::kWrongPassword)});
    EXPECT_FALSE(runtime().gConnection.isOpen());
    EXPECT_TRUE(backups().isEmpty());
}

TEST_F(StartUpTest, AMissingPasswordFileEndsWithAClearMessage)
{
    makeNewInstallation();
    QFile::remove(file("PWD.TXT"));
    EXPECT_EQ(Main(), 1);
    // Asserted rather than expected, because the next line indexes the list and would run past its
    // end if nothing had been said.
    ASSERT_EQ(plainMessages().size(), 1);
    EXPECT_TRUE(plainMessages()[0].contains(QStringLiteral("PWD.TXT")));
}

// Unlike the working database and the password file, this file is not required: start-up says it
// is missing, keeps the defaults "NA" and 0 and still succeeds.
TEST_F(StartUpTest, AMissingExtraSettingsFileIsReportedAndStartUpGoesOn)
{
    makeNewInstallation();
    QFile::remove(file("ExtraInfo.db"));
    ASSERT_TRUE(startUp());
    EXPECT_EQ(plainMessages(), QStringList{QStringLiteral("file cannot be found")});
    EXPECT_EQ(runtime().gTempServerPath, QStringLiteral("NA"));
    EXPECT_EQ(runtime().gCentersOnServer, 0);
}

TEST_F(StartUpTest, ExtraSettingsAreReadWithTheConfiguredPassword)
{
    makeNewInstallation();
    {
        // The connection lives only in this block, so it is gone before start-up opens the same
        // file.
        Database extra(QStringLiteral("extra"));
        ASSERT_TRUE(extra.open(file("ExtraInfo.db"), QStringLiteral("hurlo5172")));
        extra.exec(QStringLiteral("UPDATE ExtraSetting SET FtpServerFolder = 'out', TempServerPath = NULL, "
                                  "CentersOnServer = 3"));
    }
    ASSERT_TRUE(startUp());
    EXPECT_EQ(runtime().gFtpServerFolder, QStringLiteral("out"));
    // A missing path reads as empty, not "NA".
    EXPECT_EQ(runtime().gTempServerPath, QString());
    EXPECT_EQ(runtime().gCentersOnServer, 3);

    // The second start begins with fresh run-time state and an empty message list, so the single
    // message counted below is its own.
    resetRunTime();
    MessageService::reset();
    MessageService::setBatchMode(true);
    settings::setValue(QString::fromLatin1(settings::kExtraInfoPassword), QStringLiteral("other"));
    ASSERT_TRUE(startUp());
    // The first start read this path as empty from the same file. "NA" now shows that the default
    // is back and nothing was read with the wrong password.
    EXPECT_EQ(runtime().gTempServerPath, QStringLiteral("NA"));
    EXPECT_EQ(MessageService::shown().size(), 1);
}

TEST_F(StartUpTest, AnEmptyBackupFolderIsAskedForAndWrittenIntoEveryRow)
{
    makeNewInstallation();
    const QString chosen = file("elsewhere/backups");
    withDatabase([](Database& d) {
        // A second company's row, so that the counts of 2 below prove the answer is written to
        // both rows and not just to the open company's.
        d.exec(QStringLiteral("INSERT INTO AutoSettings (CompanyId) VALUES (2)"));
        d.exec(QStringLiteral("UPDATE AutoSettings SET AutoBackup = NULL, LactoScanner = NULL"));
    });
    // The blanks around the path must be trimmed: gBackupFolder, the folder created and the
    // message all use the bare path.
    MessageService::queueText(QStringLiteral("  ") + chosen + QStringLiteral("  "));
    ASSERT_TRUE(startUp());
    EXPECT_EQ(runtime().gBackupFolder, chosen);
    EXPECT_TRUE(QDir(chosen).exists());
    EXPECT_EQ(plainMessages(), QStringList{QStringLiteral("Your AutoBackup path is ") + chosen});
    // A folder inside the installation is stored relative to it.
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT count(*) FROM AutoSettings WHERE AutoBackup = ?"),
                          {QStringLiteral("elsewhere/backups")})
                  .toInt(),
              2);
    EXPECT_EQ(runtime().gLactoScanner, QStringLiteral("NO"));
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT count(*) FROM AutoSettings WHERE LactoScanner = 'NO'")).toInt(), 2);
}

// A missing or empty analyser brand starts as "NO"; a stored one is kept.
TEST_F(StartUpTest, AnEmptyAnalyserBrandStartsAsNo)
{
    makeNewInstallation();
    // A null QVariant is bound as SQL NULL, so NULL, an empty text and a text of blanks are tried
    // apart. Each must become "NO".
    const std::pair<QVariant, const char*> cases[] = {{QVariant(), "NO"},
                                                      {QStringLiteral(""), "NO"},
                                                      {QStringLiteral("  "), "NO"},
                                                      {QStringLiteral("LACTOSURE"), "LACTOSURE"}};
    for (const auto& [stored, expected] : cases) {
        withDatabase(
            [&stored](Database& d) { d.exec(QStringLiteral("UPDATE AutoSettings SET LactoScanner = ?"), {stored}); });
        ASSERT_TRUE(startUp());
        EXPECT_EQ(runtime().gLactoScanner, QString::fromLatin1(expected)) << stored.toString().toStdString();
        // The replacement has to reach the table as well, not just the run-time state.
        EXPECT_EQ(db().scalar(QStringLiteral("SELECT LactoScanner FROM AutoSettings")).toString(),
                  QString::fromLatin1(expected));
        // Each round starts the same installation again, so the connection is closed before
        // withDatabase() opens the file for the next value.
        db().close();
    }
}

TEST_F(StartUpTest, ACancelledBackupQuestionUsesTheDefaultFolder)
{
    makeNewInstallation();
    QDir(file("Backup")).removeRecursively();
    withDatabase([](Database& d) { d.exec(QStringLiteral("UPDATE AutoSettings SET AutoBackup = ''")); });
    // The false marks the question as cancelled, which is a different case from an empty answer
    // that was confirmed.
    MessageService::queueText(QString(), false);
    ASSERT_TRUE(startUp());
    EXPECT_EQ(runtime().gBackupFolder, file("Backup"));
    EXPECT_EQ(plainMessages(), QStringList{QStringLiteral("Your default path is ") + file("Backup")});
    // The run-time state holds the full path, the table the one relative to the installation.
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT AutoBackup FROM AutoSettings")).toString(), QStringLiteral("Backup"));
}

TEST_F(StartUpTest, AStoredBackupFolderThatIsMissingIsSaidAndTheOwnFolderIsUsed)
{
    makeNewInstallation();
    const QString folder = file("later/backup");
    // Stored as a full path although it lies inside the installation. The last check compares with
    // that same text, so start-up must not rewrite it, not even to its relative form.
    withDatabase([&](Database& d) { d.exec(QStringLiteral("UPDATE AutoSettings SET AutoBackup = ?"), {folder}); });
    ASSERT_TRUE(startUp());
    // Not made anew where it may not belong (a drive that is not there).
    EXPECT_FALSE(QDir(folder).exists());
    EXPECT_EQ(runtime().gBackupFolder, file("Backup"));
    ASSERT_EQ(plainMessages().size(), 1);
    EXPECT_TRUE(plainMessages()[0].contains(folder)) << plainMessages()[0].toStdString();
    // The stored choice stays for the day the folder is back.
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT AutoBackup FROM AutoSettings")).toString(), folder);
}

TEST_F(StartUpTest, ABackupFolderInsideTheInstallationFollowsACopiedInstallation)
{
    makeNewInstallation();
    // A new installation stores its own folder relative to the installation.
    withDatabase([&](Database& d) {
        EXPECT_EQ(d.scalar(QStringLiteral("SELECT AutoBackup FROM AutoSettings")).toString(), QStringLiteral("Backup"));
        d.exec(QStringLiteral("UPDATE AutoSettings SET AutoBackup = 'Backup/daily'"));
    });
    // Made before copying, so that the copy has the folder too. If it were missing there, start-up
    // would report it and fall back to the copy's Backup folder.
    QDir(home()).mkpath(QStringLiteral("Backup/daily"));
    // The whole installation copied to another folder writes its copies into its own folder.
    QTemporaryDir copied;
    ASSERT_TRUE(copyFolder(home(), copied.path()));
    // KOVREL_HOME decides which folder the stored relative path is resolved against, so from here
    // on the copy is the installation.
    qputenv("KOVREL_HOME", QFile::encodeName(copied.path()));
    ASSERT_TRUE(startUp());
    EXPECT_EQ(runtime().gBackupFolder, QDir(copied.path()).filePath(QStringLiteral("Backup/daily")));
    EXPECT_TRUE(plainMessages().isEmpty());
    // The open database lies in the copied folder, which QTemporaryDir deletes when the test ends;
    // an open file can keep that from working on some systems. The variable then points back to
    // the fixture's folder.
    runtime().gConnection.close();
    qputenv("KOVREL_HOME", QFile::encodeName(home()));
}

// Checks both directions: a folder is turned into its stored form, and resolving that form must
// give the cleaned path again. With a home of /tmp/x, /tmp/x/a/../c is stored as "c" and resolves
// to /tmp/x/c. /tmp/x/../other begins with the home path but lies outside it, so it is stored
// unchanged and resolves to /tmp/other.
TEST(BackupFolderStorage, InsideTheInstallationIsRelativeElsewhereAsGiven)
{
    QTemporaryDir home;
    qputenv("KOVREL_HOME", QFile::encodeName(home.path()));
    const QString h = home.path();
    struct Case {
        QString folder;
        QString stored;
    } cases[] = {
        {h + QStringLiteral("/Backup"), QStringLiteral("Backup")},
        {h + QStringLiteral("/a/b"), QStringLiteral("a/b")},
        {h + QStringLiteral("/a/../c"), QStringLiteral("c")},
        {QStringLiteral("/srv/backups"), QStringLiteral("/srv/backups")},
        {h + QStringLiteral("/../other"), h + QStringLiteral("/../other")},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(paths::storedBackupFolder(c.folder), c.stored) << c.folder.toStdString();
        EXPECT_EQ(paths::resolveBackupFolder(paths::storedBackupFolder(c.folder)), QDir::cleanPath(c.folder))
            << c.folder.toStdString();
    }
    // The folder is deleted with this test, so the variable must not go on pointing at it.
    qunsetenv("KOVREL_HOME");
}

// Having no company selected is not an error: start-up succeeds with id 0, an empty name and
// invalid year dates, and code reading these must expect them.
TEST_F(StartUpTest, NoOpenCompanyLeavesCompanyZeroAndTheDefaultBackupFolder)
{
    makeNewInstallation();
    withDatabase([](Database& d) { d.exec(QStringLiteral("DELETE FROM CompanySelected")); });
    ASSERT_TRUE(startUp());
    EXPECT_EQ(runtime().gCompanyId, 0);
    EXPECT_TRUE(runtime().gCompanyName.isEmpty());
    EXPECT_FALSE(runtime().gYearFrom.isValid());
    EXPECT_EQ(runtime().gBackupFolder, file("Backup"));
}

TEST_F(StartUpTest, InstallationSettingsOverrideTheirDefaults)
{
    makeNewInstallation();
    // These settings are written before the start because start-up copies them into the run-time
    // state. They replace "SERVER", the company's name and "NOSNF".
    settings::setValue(QString::fromLatin1(settings::kInstallRole), QStringLiteral("COLLECTION CLIENT"));
    settings::setValue(QString::fromLatin1(settings::kSocietyName), QStringLiteral("dUQa"));
    settings::setSnfMode(1, QStringLiteral("YESSNF"));
    ASSERT_TRUE(startUp());
    EXPECT_EQ(runtime().gInstallRole, QStringLiteral("COLLECTION CLIENT"));
    EXPECT_EQ(runtime().gSocietyName, QStringLiteral("dUQa"));
    EXPECT_EQ(runtime().gSnfMode, QStringLiteral("YESSNF"));
}

// A file made while the pourings kept two indexes that wider ones lead with loses them at start; every
// other index stays.
TEST_F(StartUpTest, AnOlderFileLosesThePouringIndexesOthersCover)
{
    makeNewInstallation();
    // SQLite keeps no SQL text for the indexes it makes itself for UNIQUE and PRIMARY KEY
    // constraints, so the NULL test leaves those out. The fixed order lets the two lists be
    // compared directly.
    const QString indexes = QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'index' AND tbl_name = "
                                           "'MilkCollections' AND sql IS NOT NULL ORDER BY name");
    QStringList kept;
    withDatabase([&](Database& d) {
        // The names are collected before the two older indexes are added, so this is the list
        // start-up has to get back to.
        for (const QSqlRecord& r : d.records(indexes))
            kept << r.value(0).toString();
        d.exec(QStringLiteral("CREATE INDEX MilkCollections_Member ON MilkCollections (MemberNo)"));
        d.exec(QStringLiteral(
            "CREATE INDEX MilkCollections_MemberAnimal ON MilkCollections (CompanyId, MemberNo, Animal)"));
        // The lower version number is what marks the file as older and makes start-up bring it up
        // to date.
        d.setUserVersion(2);
    });
    // Checks the starting list itself: without the narrow index and with a wider one in it,
    // equality at the end really means that the added index went and the wider one stayed.
    EXPECT_FALSE(kept.contains(QStringLiteral("MilkCollections_Member")));
    EXPECT_TRUE(kept.contains(QStringLiteral("MilkCollections_MemberLiters")));
    ASSERT_TRUE(startUp());
    QStringList after;
    for (const QSqlRecord& r : db().records(indexes))
        after << r.value(0).toString();
    EXPECT_EQ(after, kept);
    EXPECT_EQ(db().userVersion(), NewInstallation::kSchemaVersion);
}

// A file an earlier version's import left with closing litres behind the pourings is put right at start,
// once: a figure changed by hand afterwards stays.
TEST_F(StartUpTest, AnOlderFileHasItsMembersClosingLitresWorkedOutAgain)
{
    makeNewInstallation();
    withDatabase([](Database& d) {
        // Both companies have a member 15, so a sum that ignored the company would mix their
        // litres. The closing figures equal the opening ones, as if no pouring had been counted.
        d.exec(QStringLiteral("INSERT INTO MembersMaster (CompanyId, MemberNo, MemberName, CowOpeningLits, "
                              "CowClosingLits, BuffOpeningLits, BuffClosingLits) VALUES (1, 15, 'raama', 100.5, "
                              "100.5, 2, 2), (2, 15, 'saama', 0, 0, 0, 0)"));
        d.exec(QStringLiteral("INSERT INTO MilkCollections (CompanyId, CollectionDate, CollectionTime, CollectionNo, "
                              "MemberNo, Animal, Liters) VALUES (1, '2026-06-05', 'sakaL', 1, 15, 'gaaya', 10.25), "
                              "(1, '2026-06-05', 'sakaL', 2, 15, 'mhOsa', 3), (2, '2026-06-05', 'sakaL', 3, 15, "
                              "'gaaya', 7), (1, '2026-06-06', 'sakaL', 1, 15, 'gaaya', 12)"));
        d.setUserVersion(3);
    });
    ASSERT_TRUE(startUp());
    EXPECT_EQ(db().userVersion(), NewInstallation::kSchemaVersion);
    const auto figures = [&] {
        QStringList out;
        for (const QSqlRecord& r : db().records(QStringLiteral(
                 "SELECT CompanyId, CowClosingLits, BuffClosingLits FROM MembersMaster ORDER BY CompanyId")))
            out << QStringLiteral("%1|%2|%3")
                       .arg(r.value(0).toInt())
                       .arg(r.value(1).toDouble())
                       .arg(r.value(2).toDouble());
        return out;
    };
    // Closing is opening plus the member's pourings in the same company, by animal. For company 1
    // that is 100.5 + 10.25 + 12 = 122.75 and 2 + 3 = 5; for company 2 it is 0 + 7 = 7 and 0, as
    // it has no 'mhOsa' pouring.
    EXPECT_EQ(figures(), (QStringList{"1|122.75|5", "2|7|0"}));

    // The file now carries the current version, so the next start must leave the figures alone.
    // Working them out again would turn this 1 back into 7.
    db().exec(QStringLiteral("UPDATE MembersMaster SET CowClosingLits = 1 WHERE CompanyId = 2"));
    db().close();
    resetRunTime();
    ASSERT_TRUE(startUp());
    EXPECT_EQ(figures(), (QStringList{"1|122.75|5", "2|1|0"}));
}

TEST_F(StartUpTest, ANewInstallationHoldsItsDeliveredRows)
{
    makeNewInstallation();
    ASSERT_TRUE(startUp());
    EXPECT_EQ(db().userVersion(), NewInstallation::kSchemaVersion);
    // One granted row for each of the seven rights that start-up loads into the run-time state.
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT count(*) FROM MenuAccessTable WHERE AccessYesNo <> 0")).toInt(), 7);
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT count(*) FROM PortTable")).toInt(), 1);
    const auto company = db().record(QStringLiteral("SELECT * FROM CompanyMaster"));
    ASSERT_TRUE(company);
    EXPECT_EQ(company->value("FromDate").toString(), QStringLiteral("2026-04-01"));
    EXPECT_EQ(company->value("ToDate").toString(), QStringLiteral("2027-03-31"));
    EXPECT_EQ(company->value("RepeatMemo").toString(), QStringLiteral("N"));
    const auto settingsRow = db().record(QStringLiteral("SELECT * FROM AutoSettings"));
    ASSERT_TRUE(settingsRow);
    EXPECT_EQ(settingsRow->value("ReceiptType").toString(), QStringLiteral("Ta\u0161p 1"));
    EXPECT_EQ(settingsRow->value("FatRateType").toString(), QStringLiteral("f^T nausaar"));
    // A second start of the same folder makes nothing new.
    EXPECT_FALSE(NewInstallation::needed());
}

} // namespace
