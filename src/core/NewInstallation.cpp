#include "core/NewInstallation.h"

#include "core/Clock.h"
#include "core/DateText.h"
#include "core/Installation.h"
#include "core/PasswordFile.h"
#include "platform/db/Database.h"
#include "platform/db/SchemaLoader.h"
#include "platform/files/InstallFolder.h"
#include "platform/files/SafeFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace kovrel {

using namespace dates;

namespace NewInstallation {

namespace {

void insertCompany(Database& db, const QString& table, bool selected, int firstYear)
{
    const QString sql =
        QStringLiteral("INSERT INTO %1 (CompanyId, CompanyName, Address, City, PhoneNo, FromDate, ToDate, "
                       "AccountingYear, BSTNo, CSTNo, RepeatMemo, Security, UserName, PassWord%2) "
                       "VALUES (?, ?, '', '', '', ?, ?, ?, '', '', 'N', 0, '', ''%3)")
            .arg(table, selected ? QStringLiteral(", CostCenter") : QString(),
                 selected ? QStringLiteral(", 0") : QString());
    db.exec(sql, {1, QStringLiteral("dUQa saMsqaa"), yearFrom(firstYear), yearTo(firstYear),
                  accountingYearText(firstYear)});
}

void insertSettings(Database& db, const QString& backupFolder)
{
    db.exec(QStringLiteral(
                "INSERT INTO AutoSettings (CompanyId, AutoLiters, AutoFat, PrintStatus, MSRPrintStatus, "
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

bool fail(QString* error, const QString& text)
{
    if (error)
        *error = text;
    return false;
}

} // namespace

bool needed()
{
    return !QFileInfo::exists(paths::workingDatabase()) && !QFileInfo::exists(paths::passwordFile());
}

bool create(QString* error)
{
    const QString folder = installationFolder();
    if (!QDir().mkpath(folder))
        return fail(error, QStringLiteral("The installation folder %1 cannot be created.").arg(folder));

    const QString password = generatePassword();
    const auto passwordFile = passwordFileFor(password);
    if (!passwordFile)
        return fail(error, QStringLiteral("No password file can be written for the new password."));

    // The database is built completely under a temporary name before it takes its place.
    const QString working = paths::workingDatabase();
    const QString temp = working + QStringLiteral(".new");
    QFile::remove(temp);
    {
        Database db(QStringLiteral("newInstallation"));
        QString why;
        if (!db.create(temp, password, &why))
            return fail(error, why);
        try {
            const int firstYear = accountingYearStart(Clock::today());
            Transaction t(db);
            createSchema(db, QString::fromLatin1(kSchemaFolder), QString::fromLatin1(kDeliveredFolder),
                         kSchemaVersion);
            insertCompany(db, QStringLiteral("CompanyMaster"), false, firstYear);
            insertCompany(db, QStringLiteral("CompanySelected"), true, firstYear);
            insertSettings(db, paths::defaultBackupFolder());
            t.commit();
        } catch (const DbError& e) {
            db.close();
            QFile::remove(temp);
            return fail(error, QString::fromUtf8(e.what()));
        }
        db.close();
    }

    settings::writeDefaults();
    const QString extraPath = paths::extraInfoDatabase();
    if (!QFileInfo::exists(extraPath)) {
        Database extra(QStringLiteral("newExtraInfo"));
        QString why;
        if (!extra.create(extraPath, settings::value(QString::fromLatin1(settings::kExtraInfoPassword)).toString(),
                          &why))
            return fail(error, why);
        try {
            Transaction t(extra);
            runScripts(extra, QString::fromLatin1(kExtraInfoFolder));
            t.commit();
        } catch (const DbError& e) {
            extra.close();
            QFile::remove(extraPath);
            return fail(error, QString::fromUtf8(e.what()));
        }
        extra.close();
    }

    QDir().mkpath(paths::defaultBackupFolder());
    QString why;
    if (!safeReplace(paths::passwordFile(), *passwordFile, &why))
        return fail(error, why);
    QFile::remove(working);
    if (!QFile::rename(temp, working))
        return fail(error, QStringLiteral("The new database cannot be put in place at %1.").arg(working));
    return true;
}

} // namespace NewInstallation

} // namespace kovrel
