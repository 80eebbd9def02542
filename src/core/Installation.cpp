#include "core/Installation.h"

#include "platform/files/InstallFolder.h"

#include <QDir>
#include <QSettings>

namespace kovrel {

namespace paths {
QString workingDatabase()
{
    return installPath(QStringLiteral("FinalAccounts.db"));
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
