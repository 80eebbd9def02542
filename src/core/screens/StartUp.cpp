#include "core/screens/StartUp.h"

#include "core/screens/AutoBackup.h"
#include "core/screens/EngineHooks.h"
#include "core/DateText.h"
#include "core/Installation.h"
#include "core/NewInstallation.h"
#include "core/PasswordFile.h"
#include "core/screens/RunTimeState.h"
#include "core/screens/ScreenRegistry.h"
#include "platform/files/DatabaseFiles.h"
#include "platform/files/InstallFolder.h"
#include "platform/files/InstallLock.h"
#include "platform/font/MarathiFont.h"
#include "platform/ui/MessageService.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QSqlRecord>
#include <QThread>

#include <future>
#include <optional>
#include <vector>

namespace kovrel {

using namespace dates;

namespace {
Edition& runningEdition()
{
    static Edition e = Edition::KovrelPlus;
    return e;
}

bool previousEditionRuns()
{
    return runningEdition() == Edition::KovrelVer2;
}
} // namespace

void setEdition(Edition e)
{
    runningEdition() = e;
    usePreviousEditionFolder(e == Edition::KovrelVer2);
}

QString programName()
{
    return previousEditionRuns() ? QStringLiteral("KovrelVer2") : QStringLiteral("KovrelPlus");
}

namespace startup {

namespace {

QString text(const QSqlRecord& r, const char* column)
{
    return r.value(QString::fromLatin1(column)).toString();
}

QString trimmedText(const QSqlRecord& r, const char* column)
{
    return text(r, column).trimmed();
}

int* rightOf(RunTimeState& rt, const QString& name)
{
    const std::pair<const char*, int*> sections[] = {
        {"Master", &rt.gRightMaster},
        {"Account Voucher", &rt.gRightAccountVoucher},
        {"Stock Voucher", &rt.gRightStockVoucher},
        {"Account Report", &rt.gRightAccountReport},
        {"Stock Report", &rt.gRightStockReport},
        {"Statistical Report", &rt.gRightStatisticalReport},
        {"Utilities", &rt.gRightUtilities},
    };
    for (const auto& [section, right] : sections)
        if (name == QLatin1String(section))
            return right;
    return nullptr;
}

// A company that keeps a login asks it before anything of it opens; false when it did not pass.
bool passCompanyLogin()
{
    RunTimeState& rt = runtime();
    if (rt.gCompanyId == 0)
        return true;
    bool secured = false;
    for (const char* table : {"CompanyMaster", "CompanySelected"})
        secured = secured || (rt.gConnection.tableExists(QString::fromLatin1(table)) &&
                              rt.gConnection
                                      .scalar(QStringLiteral("SELECT count(*) FROM %1 WHERE CompanyId = ? AND "
                                                             "Security <> 0")
                                                  .arg(QLatin1String(table)),
                                              {rt.gCompanyId})
                                      .toInt() > 0);
    if (!secured)
        return true;
    HandOver h;
    h.title = QStringLiteral("  ") + rt.gCompanyName;
    h.company = rt.gCompanyId;
    const std::optional<LoginPassed> login = ScreenRegistry::ask<LoginPassed>(QStringLiteral("frmPassWord"), h);
    if (!login) {
        MessageService::plain(QStringLiteral("The company's login screen cannot be shown, so the program ends."));
        return false;
    }
    if (login->passed)
        return true;
    MessageService::plain(QStringLiteral("The company's login was not passed, so the program ends."));
    return false;
}

} // namespace

namespace {

struct Background {
    std::vector<std::future<void>> checks;
    QString folder;
    std::future<std::pair<bool, InstallLock::Result>> locking; // the folder takes writes; the lock
    InstallLock lock;
};

Background& background()
{
    static Background b;
    return b;
}

} // namespace

void beginInBackground()
{
    // Qt takes the first thread that asks for its thread data as the program's main thread: this one
    // asks before the threads below make their first objects (files, settings).
    QThread::currentThread();
    Background& b = background();
    b.folder = installationFolder();
    b.locking = std::async(std::launch::async, [&b] {
        const bool writable = folderWritable(b.folder);
        return std::pair{writable, writable ? b.lock.acquire(b.folder) : InstallLock::Result::CannotLock};
    });
    b.checks.push_back(std::async(std::launch::async, [] {
        if (const auto password = readPasswordFile(paths::passwordFile()))
            Database::checkPasswordOf(paths::workingDatabase(), *password);
    }));
    if (previousEditionRuns())
        return;
    b.checks.push_back(std::async(std::launch::async, [] {
        Database::checkPasswordOf(paths::extraInfoDatabase(),
                                  settings::value(QString::fromLatin1(settings::kExtraInfoPassword)).toString());
    }));
}

void endInBackground()
{
    Background& b = background();
    for (std::future<void>& check : b.checks)
        check.wait();
    b.checks.clear();
    if (b.locking.valid())
        b.locking.wait();
    b.locking = {};
    b.lock.release();
}

void setStartValues()
{
    RunTimeState& rt = runtime();
    rt.gTempServerPath = QStringLiteral("NA");
    rt.gInstallRole = QStringLiteral("SERVER");
    rt.gSmsSwitch = QStringLiteral("OFF");
    rt.gSnfMode = QStringLiteral("NOSNF");
    rt.gReducedMenu = QStringLiteral("NO");
    rt.gStatReportsOn = QStringLiteral("NO");
    rt.gSundryCreditors = QStringLiteral("Sundry Creditors");
    rt.gSundryDebtors = QStringLiteral("Sundry Debtors");
    rt.gVersionText = QStringLiteral("Ver 4.5");
    if (previousEditionRuns()) {
        rt.gVersionText = QStringLiteral("Ver 2.0");
        rt.gCompanyId = 1;
        // No station role: its caution screen always leads to the menu.
        rt.gInstallRole.clear();
    }
}

bool RegisterMainDsn()
{
    if (!QFileInfo(paths::workingDatabase()).isFile()) {
        MessageService::plain(QString::fromLatin1(Database::kFileNotFound));
        return false;
    }
    return true;
}

bool ReadDatabasePassword(QString* error)
{
    const auto password = readPasswordFile(paths::passwordFile(), error);
    if (!password)
        return false;
    runtime().gDbPassword = *password;
    return true;
}

bool openConnection(QString* error)
{
    RunTimeState& rt = runtime();
    if (!rt.gConnection.open(paths::workingDatabase(), rt.gDbPassword, error))
        return false;
    try {
        NewInstallation::addMissingSchema(rt.gConnection);
    } catch (const DbError& e) {
        // A folder that cannot be written is said elsewhere; the screens of the missing tables refuse.
        qWarning("The schema could not be brought up to date: %s", e.what());
    }
    return true;
}

void loadCompanyYear()
{
    RunTimeState& rt = runtime();
    const auto row = rt.gConnection.record(QStringLiteral("SELECT * FROM CompanySelected"));
    if (!row) {
        rt.gCompanyId = 0;
    } else {
        rt.gCompanyId = row->value(QStringLiteral("CompanyId")).toInt();
        rt.gCompanyName = text(*row, "CompanyName");
        rt.gAccountingYear = text(*row, "AccountingYear");
        rt.gYearFrom = fromIsoDate(text(*row, "FromDate"));
        rt.gYearTo = fromIsoDate(text(*row, "ToDate"));
        rt.gFromDate = rt.gYearFrom;
        rt.gToDate = dateText(rt.gYearTo);
        rt.gEditionCode = text(*row, "BSTNo");
    }
    rt.gFixedBillFile.clear();
    rt.gFixedReceiptFile.clear();
}

void loadCompanySettings()
{
    RunTimeState& rt = runtime();
    const auto row =
        rt.gConnection.record(QStringLiteral("SELECT * FROM AutoSettings WHERE CompanyId = ?"), {rt.gCompanyId});
    if (!row) {
        rt.gBackupFolder = paths::defaultBackupFolder();
        QDir().mkpath(rt.gBackupFolder);
    } else {
        rt.gDecimalPayment = trimmedText(*row, "DecimalPayment");
        rt.gPaymentDuration = trimmedText(*row, "PaymentDuration");
        rt.gAutoFat = trimmedText(*row, "AutoFat");
        rt.gAutoLiters = trimmedText(*row, "AutoLiters");
        rt.gWeighScale = trimmedText(*row, "WeighScale");
        rt.gFixTransport = trimmedText(*row, "FixTransport");

        const QString stored = trimmedText(*row, "AutoBackup");
        if (stored.isEmpty()) {
            const QString answer = MessageService::input(QStringLiteral("Enter location for auto backup"),
                                                         QStringLiteral("Auto Backup Path"))
                                       .trimmed();
            const bool useDefault = answer.isEmpty();
            rt.gBackupFolder = useDefault ? paths::defaultBackupFolder() : paths::resolveBackupFolder(answer);
            if (!QFileInfo(rt.gBackupFolder).isDir() && QDir().mkpath(rt.gBackupFolder))
                MessageService::plain((useDefault ? QStringLiteral("Your default path is ")
                                                  : QStringLiteral("Your AutoBackup path is ")) +
                                      rt.gBackupFolder);
            if (engineHooks().storeBackupFolder)
                engineHooks().storeBackupFolder(rt.gConnection, paths::storedBackupFolder(rt.gBackupFolder));
        } else {
            rt.gBackupFolder = paths::resolveBackupFolder(stored);
            // A folder that is gone (a drive not there, an installation copied from elsewhere) is not
            // made anew where it may not belong: this run's copies go to the installation's own folder.
            if (!QFileInfo(rt.gBackupFolder).isDir()) {
                const QString own = paths::defaultBackupFolder();
                MessageService::plain(
                    QStringLiteral("The backup folder %1 does not exist. The backups of this run "
                                   "go to %2.")
                        .arg(QDir::toNativeSeparators(rt.gBackupFolder), QDir::toNativeSeparators(own)));
                rt.gBackupFolder = own;
                QDir().mkpath(own);
            }
        }

        // An empty brand is no analyser, as a missing one is; otherwise it would count as one.
        if (row->value(QStringLiteral("LactoScanner")).isNull() || trimmedText(*row, "LactoScanner").isEmpty()) {
            rt.gLactoScanner = QStringLiteral("NO");
            if (engineHooks().storeLactoScanner)
                engineHooks().storeLactoScanner(rt.gConnection, rt.gLactoScanner);
        } else {
            rt.gLactoScanner = trimmedText(*row, "LactoScanner");
        }
        rt.gExtraRsPerLtr = QStringLiteral("0");
        rt.gFixedBillFile = text(*row, "FixedBillFile");
        rt.gFixedReceiptFile = text(*row, "FixedReceiptFile");
    }

    rt.gInstallRole = settings::value(QString::fromLatin1(settings::kInstallRole)).toString();
    rt.gSmsSwitch = settings::value(QString::fromLatin1(settings::kSmsSwitch)).toString();
    rt.gSmsGreeting = settings::value(QString::fromLatin1(settings::kSmsGreeting)).toString();
    rt.gSocietyName = settings::value(QString::fromLatin1(settings::kSocietyName)).toString();
    if (rt.gSocietyName.isEmpty())
        rt.gSocietyName = rt.gCompanyName;
    rt.ShowTransportThresholds = settings::value(QString::fromLatin1(settings::kShowTransportThresholds)).toBool();
    rt.gSnfMode = settings::snfMode(rt.gCompanyId);
}

void loadPreviousEditionSettings()
{
    RunTimeState& rt = runtime();
    const auto row =
        rt.gConnection.record(QStringLiteral("SELECT * FROM AutoSettings WHERE CompanyId = ?"), {rt.gCompanyId});
    if (!row)
        return;
    rt.gPaymentDuration = trimmedText(*row, "PaymentDuration");
    rt.gAutoFat = trimmedText(*row, "AutoFat");
    rt.gAutoLiters = trimmedText(*row, "AutoLiters");
    rt.gWeighScale = trimmedText(*row, "WeighScale");
    rt.gExtraRsPerLtr = QStringLiteral("0");
}

bool loadMenuRights()
{
    RunTimeState& rt = runtime();
    rt.gAdminLoggedIn = QStringLiteral("NO");
    const QList<QSqlRecord> rows = rt.gConnection.records(QStringLiteral("SELECT * FROM MenuAccessTable"));
    if (rows.isEmpty()) {
        MessageService::plain(QString::fromLatin1(kContactSupport));
        return false;
    }
    for (const QSqlRecord& r : rows) {
        if (int* right = rightOf(rt, text(r, "MenuName")))
            *right = r.value(QStringLiteral("AccessYesNo")).toInt();
    }
    return true;
}

namespace {

// What the extra settings database gave; read apart from the user-interface thread, so its key
// derivation runs beside the working database's instead of after it.
struct ExtraSettings {
    bool missing = false;
    QString error;
    std::optional<QSqlRecord> row;
};

ExtraSettings readExtraSettings()
{
    ExtraSettings out;
    if (!QFileInfo(paths::extraInfoDatabase()).isFile()) {
        out.missing = true;
        return out;
    }
    Database extra(QStringLiteral("extraInfo"));
    if (!extra.open(paths::extraInfoDatabase(),
                    settings::value(QString::fromLatin1(settings::kExtraInfoPassword)).toString(), &out.error))
        return out;
    try {
        out.row = extra.record(QStringLiteral("SELECT * FROM ExtraSetting"));
    } catch (const DbError& e) {
        out.error = QString::fromUtf8(e.what());
    }
    extra.close();
    return out;
}

void applyExtraSettings(const ExtraSettings& extra)
{
    RunTimeState& rt = runtime();
    if (extra.missing) {
        MessageService::plain(QString::fromLatin1(Database::kFileNotFound));
        return;
    }
    if (!extra.error.isEmpty())
        MessageService::plain(extra.error);
    if (extra.row) {
        rt.gFtpServerFolder = text(*extra.row, "FtpServerFolder");
        rt.gTempServerPath = text(*extra.row, "TempServerPath");
        rt.gCentersOnServer = extra.row->value(QStringLiteral("CentersOnServer")).toInt();
    }
}

// The previous edition: no data source check, no login, no extra settings.
bool runPreviousEdition()
{
    setStartValues();
    QString error;
    if (!ReadDatabasePassword(&error)) {
        MessageService::plain(error);
        return false;
    }
    if (!openConnection(&error)) {
        MessageService::plain(error);
        return false;
    }
    try {
        loadCompanyYear();
        loadPreviousEditionSettings();
        return loadMenuRights();
    } catch (const DbError& e) {
        MessageService::plain(QString::fromUtf8(e.what()));
        return false;
    }
}

} // namespace

bool run()
{
    if (previousEditionRuns())
        return runPreviousEdition();
    setStartValues();
    // The extra settings are read on a thread of their own while the working database opens.
    std::future<ExtraSettings> extra = std::async(std::launch::async, readExtraSettings);
    RegisterMainDsn();
    QString error;
    if (!ReadDatabasePassword(&error)) {
        MessageService::plain(error);
        return false;
    }
    if (!openConnection(&error)) {
        MessageService::plain(error);
        return false;
    }
    try {
        loadCompanyYear();
        if (!passCompanyLogin())
            return false;
        loadCompanySettings();
        if (!loadMenuRights())
            return false;
    } catch (const DbError& e) {
        MessageService::plain(QString::fromUtf8(e.what()));
        return false;
    }
    applyExtraSettings(extra.get());
    return true;
}

} // namespace startup

namespace {

bool sayAndEnd(const QString& text)
{
    MessageService::plain(text);
    return false;
}

// Whether the folder takes writes, and the lock taken on it: the one begun in the background when it
// is for this folder, else taken here.
std::pair<bool, InstallLock::Result> lockFolder(InstallLock& lock, const QString& folder)
{
    startup::Background& b = startup::background();
    if (b.locking.valid() && b.folder == folder)
        return b.locking.get();
    const bool writable = folderWritable(folder);
    return {writable, writable ? lock.acquire(folder) : InstallLock::Result::CannotLock};
}

// The folder's state before anything opens: one program at a time, a first start finished, a folder
// that takes no writes said. False when the program must end (the message has been shown).
bool prepareFolder(InstallLock& lock)
{
    const QString folder = installationFolder();
    const auto [writable, locked] = lockFolder(lock, folder);
    if (writable && locked == InstallLock::Result::HeldByAnother)
        return sayAndEnd(QStringLiteral("%1 is already running on the installation folder %2. Only one "
                                        "program can work on it at a time.")
                             .arg(programName(), QDir::toNativeSeparators(folder)));
    if (NewInstallation::needed()) {
        if (!writable)
            return sayAndEnd(QStringLiteral("The installation folder %1 is read-only, so no installation can be "
                                            "made in it.")
                                 .arg(QDir::toNativeSeparators(folder)));
        QString error;
        if (!NewInstallation::create(&error, !previousEditionRuns()))
            return sayAndEnd(error);
    } else if (NewInstallation::state() == NewInstallation::State::Installed && writable &&
               QFileInfo::exists(NewInstallation::buildFolder())) {
        QDir(NewInstallation::buildFolder()).removeRecursively();
    }
    const QFileInfo working(paths::workingDatabase());
    if (!writable || (working.exists() && !working.isWritable()))
        MessageService::plain(QStringLiteral("The installation folder %1 is read-only: nothing can be saved in this "
                                             "run.")
                                  .arg(QDir::toNativeSeparators(folder)));
    return true;
}

// The open-year pointer names a file that is gone: the year is said, and chosen again in the company
// list rather than working on another year unasked.
void sayMissingYear(const QString& missing)
{
    MessageService::plain(QStringLiteral("The open year's file %1 is missing. Choose the year to open in the "
                                         "company list.")
                              .arg(missing));
}

bool chooseMissingYear(const QString& missing)
{
    ScreenRegistry::openModal(QStringLiteral("frmSelectCompanyNew"));
    if (!paths::missingOpenYear().isEmpty())
        return sayAndEnd(QStringLiteral("No year was opened in place of %1. The program ends.").arg(missing));
    return true;
}

} // namespace

void watchHandlerFailures()
{
    // What a failed handler had begun is rolled back, whatever it had nested.
    Form::setFailureCleanup([] {
        Database& db = runtime().gConnection;
        while (db.inTransaction())
            db.rollback();
    });
}

int Main()
{
    struct BackgroundEnded {
        ~BackgroundEnded() { startup::endInBackground(); }
    } backgroundEnded;
    // The display font is registered (and the system's font list read) on a thread of its own while
    // the folder is checked and the databases open; the first screen that needs it waits for it.
    std::future<bool> font = std::async(std::launch::async, loadMarathiFont);
    watchHandlerFailures();
    InstallLock lock;
    BackupService::instance().reset();
    if (!prepareFolder(lock))
        return 1;
    const QString missingYear = paths::missingOpenYear();
    if (!missingYear.isEmpty())
        sayMissingYear(missingYear);
    if (!startup::run() || (!missingYear.isEmpty() && !chooseMissingYear(missingYear))) {
        runtime().gConnection.close();
        return 1;
    }
    if (previousEditionRuns()) {
        // The previous edition takes no automatic backup, at the start or at the end.
        ScreenRegistry::openModal(QStringLiteral("frmAbout"));
        runtime().gConnection.close();
        return 0;
    }
    // The copy is made in the background, once the start-up screens are passed.
    BackupService::instance().holdCopies(true);
    BackupService::instance().start();
    ScreenRegistry::openModal(QStringLiteral("frmAbout"));
    // Waits for a copy still running (the exit backup has been waited for already).
    BackupService::instance().showMessages();
    runtime().gConnection.close();
    return 0;
}

} // namespace kovrel
