/*
 * Judges from the entries of the installation folder whether an installation has to be made, makes
 * one, and brings older databases up to the current schema. state() reads the folder, while
 * create() fills a subfolder and then renames the finished parts out of it. The two depend on each
 * other through isOwnEntry(): a name that create() can leave behind has to be known there, or the
 * next start counts as Lost. Two function-local statics hold the test hook and the closing litres'
 * work, and the latter must be set before addMissingSchema() runs for its step to be included.
 */
#include "core/NewInstallation.h"

#include "core/Clock.h"
#include "core/DateText.h"
#include "core/Installation.h"
#include "core/PasswordFile.h"
#include "platform/db/Database.h"
#include "platform/db/SchemaLoader.h"
#include "platform/files/InstallFolder.h"
#include "platform/files/DatabaseFiles.h"
#include "platform/files/SafeFile.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace kovrel {

using namespace dates;

namespace NewInstallation {

namespace {

void insertCompany(Database& db, const QString& table, bool selected, int firstYear)
{
    // A table name cannot be bound as a parameter, so it is put into the text; it comes from
    // literals in buildWorkingDatabase(). The column in %2 and its value in %3 depend on the same
    // flag, which keeps the two lists equally long.
    const QString sql =
        QStringLiteral("INSERT INTO %1 (CompanyId, CompanyName, Address, City, PhoneNo, FromDate, ToDate, "
                       "AccountingYear, BSTNo, CSTNo, RepeatMemo, Security, UserName, PassWord%2) "
                       "VALUES (?, ?, '', '', '', ?, ?, ?, '', '', 'N', 0, '', ''%3)")
            .arg(table, selected ? QStringLiteral(", CostCenter") : QString(),
                 selected ? QStringLiteral(", 0") : QString());
    db.exec(sql,
            {1, QStringLiteral("dUQa saMsqaa"), yearFrom(firstYear), yearTo(firstYear), accountingYearText(firstYear)});
}

void insertSettings(Database& db, const QString& backupFolder)
{
    // CompanyId 1 matches the rows insertCompany() writes. The backup folder is bound rather than
    // written into the text, so a quote in the path cannot break the statement.
    db.exec(QStringLiteral("INSERT INTO AutoSettings (CompanyId, AutoLiters, AutoFat, PrintStatus, MSRPrintStatus, "
                           "CanLimitBuff, CanLimitCow, ReceiptType, RepeatCollection, PaymentDuration, PurchaseEntry, "
                           "UchalEntry, DecimalPayment, ThevKapatCow, ThevKapatBuff, SalesRateCow, SalesRateBuff, "
                           "SalesRateMix, WeighScale, FixedKapat, ShowPreviousFat, ShowCollectionDetails, CalOverRate, "
                           "FixTransport, LactoScanner, AutoBackup, FatRateType, FixedBillFile, FixedReceiptFile, "
                           "BasicCowRate, BasicBuffRate, CowBonusRate, BuffBonusRate, ShowTransportCharges) "
                           "VALUES (1, 'naahI', 'naahI', 'naahI', 'saovh', 40, 40, ?, 'haoya', '10 idvasa', 'Payment', "
                           "'Sales', 'PayIt', 0, 0, 0, 0, 0, 'NO', 0, 'naahI', 'haoya', 'naahI', 'naahI', 'NO', ?, "
                           "'f^T nausaar', '', '', 0, 0, 0, 0, 0)"),
            {QStringLiteral("Ta\u0161p 1"), backupFolder});
}

// Returns false in every case so that a caller can report and leave in one statement; a null error
// just drops the text.
bool fail(QString* error, const QString& text)
{
    if (error)
        *error = text;
    return false;
}

std::function<bool(int)>& stepHook()
{
    // Being local to the function, the hook is constructed at first use and does not depend on the
    // order in which other files' statics are set up. The reference lets setStepHook() assign to
    // it.
    static std::function<bool(int)> hook;
    return hook;
}

// False when a test stops the run here, as a kill would.
bool reached(int step)
{
    return !stepHook() || stepHook()(step);
}

// Local time to the second, such as 20240305-140709. It holds no colon, which Windows does not
// allow in a file name.
QString stamp()
{
    return QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
}

// What a new installation (or an earlier one of ours cut short) leaves in the folder.
bool isOwnEntry(const QString& name)
{
    static const QStringList names{QStringLiteral("PWD.TXT"),
                                   QStringLiteral("ExtraInfo.db"),
                                   QStringLiteral("KovrelPlus.ini"),
                                   QStringLiteral("Backup"),
                                   QStringLiteral("NewInstallation.tmp"),
                                   QStringLiteral("FinalAccounts.db.new"),
                                   QStringLiteral("KovrelPlus.lock"),
                                   QStringLiteral("KovrelPlus.lock.rmlock")};
    // Journals and databases moved aside are matched by their beginning, because their names can
    // go on: create() adds a time stamp after ".unusable-". One entry that matches nothing here is
    // enough for state() to answer Lost.
    return names.contains(name) || name.startsWith(QLatin1String("FinalAccounts.db-journal")) ||
           name.startsWith(QLatin1String("FinalAccounts.db.new-journal")) ||
           name.startsWith(QLatin1String("ExtraInfo.db-journal")) ||
           name.startsWith(QLatin1String("ExtraInfo.db.unusable-"));
}

bool isLockEntry(const QString& name)
{
    return name.startsWith(QLatin1String("KovrelPlus.lock"));
}

// An extra settings database that opens with its password and holds its table.
bool usableExtraInfo(const QString& path)
{
    if (!QFileInfo(path).isFile())
        return false;
    // The connection is closed again before the answer is given, since create() may rename this
    // very file afterwards.
    Database extra(QStringLiteral("checkExtraInfo"));
    if (!extra.open(path, settings::value(QString::fromLatin1(settings::kExtraInfoPassword)).toString()))
        return false;
    bool ok = false;
    try {
        // The table is looked for first, so a database without it is refused before the slower
        // check of its pages. SQLite's quick_check gives the single text "ok" when it finds
        // nothing wrong; an error thrown on the way counts as unusable too.
        ok = extra.tableExists(QStringLiteral("ExtraSetting")) &&
             extra.scalar(QStringLiteral("PRAGMA quick_check")).toString() == QLatin1String("ok");
    } catch (const DbError&) {
        ok = false;
    }
    extra.close();
    return ok;
}

bool buildWorkingDatabase(const QString& path, const QString& password, QString* error)
{
    Database db(QStringLiteral("newInstallation"));
    if (!db.create(path, password, error))
        return false;
    // The year is worked out once, so both company rows agree even if midnight passes in between.
    // Schema and rows share one transaction, and the tables have to exist before the inserts. On
    // an error, t is destroyed before the handler runs, so the transaction object is gone by the
    // time the database is closed.
    try {
        const int firstYear = accountingYearStart(Clock::today());
        Transaction t(db);
        createSchema(db, QString::fromLatin1(kSchemaFolder), QString::fromLatin1(kDeliveredFolder), kSchemaVersion);
        insertCompany(db, QStringLiteral("CompanyMaster"), false, firstYear);
        insertCompany(db, QStringLiteral("CompanySelected"), true, firstYear);
        insertSettings(db, paths::storedBackupFolder(paths::defaultBackupFolder()));
        t.commit();
    } catch (const DbError& e) {
        db.close();
        return fail(error, QString::fromUtf8(e.what()));
    }
    db.close();
    return true;
}

bool buildExtraInfo(const QString& path, QString* error)
{
    Database extra(QStringLiteral("newExtraInfo"));
    // The password comes from the same setting that usableExtraInfo() reads, so a database built
    // here can be opened by that check on a later run.
    if (!extra.create(path, settings::value(QString::fromLatin1(settings::kExtraInfoPassword)).toString(), error))
        return false;
    try {
        Transaction t(extra);
        runScripts(extra, QString::fromLatin1(kExtraInfoFolder));
        t.commit();
    } catch (const DbError& e) {
        extra.close();
        return fail(error, QString::fromUtf8(e.what()));
    }
    extra.close();
    return true;
}

} // namespace

namespace {

// The day-first cheque dates some writers stored become yyyy-MM-dd; empty texts, dates already so
// and texts that name no real day are left as they are.
const QString kIsoOfDayFirst = QStringLiteral(
    "substr(OPR_ChequeeDate, 7, 4) || '-' || substr(OPR_ChequeeDate, 4, 2) || '-' || substr(OPR_ChequeeDate, 1, 2)");

std::function<void(Database&)>& closingLitresStep()
{
    static std::function<void(Database&)> work;
    return work;
}

// The list is made anew at each call, so the closing litres' step appears in it as soon as its
// work has been set. Without it the list ends at step 3.
QList<SchemaStep> upgradeSteps()
{
    // GLOB selects the shape dd/mm/yyyy, and the trip through julianday() then weeds out days that
    // do not exist. "05/03/2021" becomes "2021-03-05", which comes back unchanged and is stored.
    // "31/02/2021" becomes "2021-02-31", which SQLite carries over to "2021-03-03"; the texts
    // differ and the row stays. A month 13 gives NULL, which also leaves the row alone. Rows
    // already rewritten no longer match GLOB, so running the step again changes nothing.
    QList<SchemaStep> steps{
        {2,
         {QStringLiteral("UPDATE OtherPaymentReceipt SET OPR_ChequeeDate = %1 "
                         "WHERE OPR_ChequeeDate GLOB '[0-9][0-9]/[0-9][0-9]/[0-9][0-9][0-9][0-9]' "
                         "AND strftime('%Y-%m-%d', julianday(%1)) = %1")
              .arg(kIsoOfDayFirst)}},
        // Indexes another index leads with: every look-up goes by the wider one, and each pouring saved
        // kept them too.
        {3,
         {QStringLiteral("DROP INDEX IF EXISTS MilkCollections_Member"),
          QStringLiteral("DROP INDEX IF EXISTS MilkCollections_MemberAnimal")}}};
    // Imports that left the members' closing litres behind their pourings: every figure worked out again.
    if (closingLitresStep())
        steps.append({4, {}, closingLitresStep()});
    return steps;
}

} // namespace

int addMissingSchema(Database& db)
{
    // Missing tables and indexes come first, so that the steps after them find the tables they
    // work on. The result is the sum of what both calls return.
    const int added =
        kovrel::addMissingSchema(db, QString::fromLatin1(kSchemaFolder), QString::fromLatin1(kDeliveredFolder));
    return added + upgradeSchema(db, upgradeSteps());
}

void setClosingLitresStep(std::function<void(Database&)> work)
{
    closingLitresStep() = std::move(work);
}

QString buildFolder()
{
    // Lying inside the installation folder, the build shares its parent with the places the files
    // are renamed to, so they need not be copied from a separate temporary location. The name has
    // to stay the same as in isOwnEntry().
    return installPath(QStringLiteral("NewInstallation.tmp"));
}

void setStepHook(std::function<bool(int)> hook)
{
    stepHook() = std::move(hook);
}

// The checks go from certain to doubtful, and their order matters: a working database settles it,
// then any foreign entry, then a folder without content, then backups, and last the traces of a
// run cut short.
State state()
{
    if (QFileInfo(paths::installedDatabase()).isFile() || QFileInfo(paths::workingDatabase()).isFile())
        return State::Installed;
    const QDir home(installationFolder());
    // Hidden and system entries are asked for as well; otherwise a folder holding only such files
    // would look empty and be taken for fresh.
    const QFileInfoList entries =
        home.entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    // Stays true for an empty folder, so that one is Fresh as well. KovrelPlus.lock alone is also
    // Fresh, but with KovrelPlus.ini beside it the checks below decide.
    bool onlyLocks = true;
    for (const QFileInfo& fi : entries) {
        if (!isOwnEntry(fi.fileName()))
            return State::Lost;
        onlyLocks = onlyLocks && isLockEntry(fi.fileName());
    }
    if (onlyLocks)
        return State::Fresh;
    // Copies in the backup folder mean a society worked here.
    if (!QDir(paths::defaultBackupFolder()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot).isEmpty())
        return State::Lost;
    // A complete installation whose working database has gone is not a first start cut short: only ours
    // leave the build folder or the old temporary database, or no password file yet.
    if (QFileInfo::exists(buildFolder()) || QFileInfo::exists(paths::installedDatabase() + QStringLiteral(".new")) ||
        !QFileInfo::exists(paths::passwordFile()))
        return State::HalfMade;
    // Reached, for example, with PWD.TXT, KovrelPlus.ini and an empty Backup but no build folder.
    // The same entries with NewInstallation.tmp among them are HalfMade, because create() clears
    // its build folder away only after the database is in place.
    return State::Lost;
}

bool needed()
{
    const State s = state();
    return s == State::Fresh || s == State::HalfMade;
}

// On failure it returns false and leaves in place what was already moved; the next run finds those
// parts and builds the rest. It refuses only when the installed database exists, so telling
// HalfMade from Lost is up to state() and needed(), to be asked beforehand.
bool create(QString* error, bool withExtraSettings)
{
    const QString folder = installationFolder();
    if (!QFileInfo(folder).isDir())
        return fail(error, QStringLiteral("The installation folder %1 cannot be created.").arg(folder));
    // A folder made before the first start (by hand, by an installer) keeps whatever mode it was given;
    // the settings file and the databases it will hold are for the owner only.
    makeOwnerOnlyFolder(folder);
    if (QFileInfo::exists(paths::installedDatabase()))
        return fail(error, QStringLiteral("%1 exists already.").arg(paths::installedDatabase()));
    const QDir build(buildFolder());
    // Sets the message and cleans nothing up, so the folder stays exactly as a killed program
    // would leave it.
    auto stop = [&](int step) {
        return fail(error, QStringLiteral("The new installation stopped before step %1.").arg(step));
    };

    // 1: a clean build folder of our own.
    if (!reached(1))
        return stop(1);
    // A database left here by an earlier run may have been made with a password that was never put
    // in place, so nothing in the folder is reused.
    QDir(buildFolder()).removeRecursively();
    if (!QDir().mkpath(buildFolder()))
        return fail(error, QStringLiteral("The folder %1 cannot be created.").arg(buildFolder()));
    makeOwnerOnlyFolder(buildFolder());

    // 2: the password file; one that yields a password already is kept.
    QString password;
    bool newPassword = true;
    if (QFileInfo::exists(paths::passwordFile())) {
        // A file that is there but yields no password leaves newPassword true, and a new file is
        // then built and put in its place at step 8. A kept password has to be used for the
        // database below, since the file stays as it is.
        if (const auto kept = readPasswordFile(paths::passwordFile())) {
            password = *kept;
            newPassword = false;
        }
    }
    if (!reached(2))
        return stop(2);
    if (newPassword) {
        password = generatePassword();
        const auto content = passwordFileFor(password);
        if (!content)
            return fail(error, QStringLiteral("No password file can be written for the new password."));
        QString why;
        if (!safeReplace(build.filePath(QStringLiteral("PWD.TXT")), *content, &why))
            return fail(error, why);
        makeOwnerOnlyFile(build.filePath(QStringLiteral("PWD.TXT")));
    }

    // 3: the working database.
    if (!reached(3))
        return stop(3);
    const QString builtWorking = build.filePath(QStringLiteral("FinalAccounts.db"));
    if (!buildWorkingDatabase(builtWorking, password, error))
        return false;
    makeOwnerOnlyFile(builtWorking);

    // 4: the settings file, when there is none yet.
    if (!reached(4))
        return stop(4);
    // Decided once and used again at step 6, so a rename is tried only for a file that was built.
    // newExtra below works the same way.
    const bool newSettings = !QFileInfo::exists(paths::settingsFile());
    if (newSettings) {
        settings::writeDefaults(build.filePath(QStringLiteral("KovrelPlus.ini")));
        makeOwnerOnlyFile(build.filePath(QStringLiteral("KovrelPlus.ini")));
    }

    // 5: the extra settings database; one that opens is kept.
    if (!reached(5))
        return stop(5);
    const bool newExtra = withExtraSettings && !usableExtraInfo(paths::extraInfoDatabase());
    const QString builtExtra = build.filePath(QStringLiteral("ExtraInfo.db"));
    if (newExtra) {
        if (!buildExtraInfo(builtExtra, error))
            return false;
        makeOwnerOnlyFile(builtExtra);
    }

    // 6 to 9: into place, each in one rename.
    if (!reached(6))
        return stop(6);
    if (newSettings && !renameDurably(build.filePath(QStringLiteral("KovrelPlus.ini")), paths::settingsFile()))
        return fail(error,
                    QStringLiteral("The settings file cannot be put in place at %1.").arg(paths::settingsFile()));
    // Runs for a kept settings file as well as for a new one, and only after the rename, which
    // needs its target still to be absent when newSettings was decided.
    settings::writeDefaults();

    if (!reached(7))
        return stop(7);
    if (newExtra) {
        const QString extra = paths::extraInfoDatabase();
        // The unusable database is renamed, not deleted, so its content remains. A stop between
        // this rename and the next leaves no ExtraInfo.db, and the following run builds one again.
        if (QFileInfo::exists(extra) && !renameDurably(extra, extra + QStringLiteral(".unusable-") + stamp()))
            return fail(error, QStringLiteral("%1 cannot be moved aside.").arg(extra));
        if (!renameDatabaseIntoPlace(builtExtra, extra, error))
            return false;
    }

    if (!reached(8))
        return stop(8);
    // The password file goes before the database. A stop between the two leaves a password that
    // the next run reads and uses; the other way round there could be a database whose password is
    // stored nowhere.
    if (newPassword) {
        if (!renameDurably(build.filePath(QStringLiteral("PWD.TXT")), paths::passwordFile()))
            return fail(error,
                        QStringLiteral("The password file cannot be put in place at %1.").arg(paths::passwordFile()));
    }

    if (!reached(9))
        return stop(9);
    // An empty backup folder does not disturb a later state(), which answers Lost only when the
    // folder has content.
    if (!QFileInfo(paths::defaultBackupFolder()).isDir()) {
        QDir().mkpath(paths::defaultBackupFolder());
        makeOwnerOnlyFolder(paths::defaultBackupFolder());
    }

    // 10: the working database last: from here on the installation is there.
    if (!reached(10))
        return stop(10);
    if (!renameDatabaseIntoPlace(builtWorking, paths::installedDatabase(), error))
        return false;

    // 11: what is left of the build.
    if (!reached(11))
        return stop(11);
    // A run cut short before this only leaves clutter: state() already answers Installed because
    // of the database.
    QDir(buildFolder()).removeRecursively();
    QFile::remove(paths::installedDatabase() + QStringLiteral(".new"));
    return true;
}

} // namespace NewInstallation

} // namespace kovrel
