#include "core/Installation.h"

#include "platform/files/InstallFolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSettings>

namespace kovrel {

namespace paths {
QString workingDatabase()
{
    // The company screen opens company-year files in place and names the open one here; a name that
    // is not one of ours, or a file that is gone, falls back to the installation's first file.
    static const QRegularExpression pattern(QStringLiteral("^(FinalAccounts|Y\\d{4}-\\d{4}C\\d{1,5})\\.db$"));
    QFile pointer(openCompanyYearFile());
    if (pointer.open(QIODevice::ReadOnly)) {
        const QString name = QString::fromUtf8(pointer.read(256)).trimmed();
        if (pattern.match(name).hasMatch() && QFileInfo(installPath(name)).isFile())
            return installPath(name);
    }
    return installedDatabase();
}
QString installedDatabase()
{
    return installPath(QStringLiteral("FinalAccounts.db"));
}
QString openCompanyYearFile()
{
    return installPath(QStringLiteral("OpenCompanyYear.txt"));
}
QString extraInfoDatabase()
{
    return installPath(QStringLiteral("ExtraInfo.db"));
}
QString passwordFile()
{
    return installPath(QStringLiteral("PWD.TXT"));
}
QString settingsFile()
{
    return installPath(QStringLiteral("KovrelPlus.ini"));
}
QString defaultBackupFolder()
{
    return installPath(QStringLiteral("Backup"));
}
} // namespace paths

namespace settings {

namespace {

QVariant defaultOf(const QString& key)
{
    if (key == QLatin1String(kInstallRole))
        return QStringLiteral("SERVER");
    if (key == QLatin1String(kSmsSwitch))
        return QStringLiteral("OFF");
    if (key == QLatin1String(kShowTransportThresholds))
        return false;
    if (key == QLatin1String(kExtraInfoPassword))
        return QStringLiteral("hurlo5172");
    return QString();
}

QString snfKey(int companyId)
{
    return QStringLiteral("Company%1/SnfMode").arg(companyId);
}

} // namespace

QVariant value(const QString& key)
{
    QSettings s(paths::settingsFile(), QSettings::IniFormat);
    return s.value(key, defaultOf(key));
}

void setValue(const QString& key, const QVariant& v)
{
    QSettings s(paths::settingsFile(), QSettings::IniFormat);
    s.setValue(key, v);
}

QString snfMode(int companyId)
{
    QSettings s(paths::settingsFile(), QSettings::IniFormat);
    return s.value(snfKey(companyId), QStringLiteral("NOSNF")).toString();
}

void setSnfMode(int companyId, const QString& mode)
{
    setValue(snfKey(companyId), mode);
}

void writeDefaults()
{
    QSettings s(paths::settingsFile(), QSettings::IniFormat);
    for (const char* key : {kInstallRole, kSmsSwitch, kSmsGreeting, kSocietyName, kShowTransportThresholds,
                            kExtraInfoPassword, kCalculator}) {
        const QString k = QString::fromLatin1(key);
        if (!s.contains(k))
            s.setValue(k, defaultOf(k));
    }
}

} // namespace settings

} // namespace kovrel
