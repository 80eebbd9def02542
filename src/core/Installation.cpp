#include "core/Installation.h"

#include "platform/files/InstallFolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSettings>

namespace kovrel {

namespace paths {
namespace {
// The bare name OpenCompanyYear.txt holds when it is one of ours; empty otherwise.
QString pointedName()
{
    static const QRegularExpression pattern(QStringLiteral("^(FinalAccounts|Y\\d{4}-\\d{4}C\\d{1,5})\\.db$"));
    QFile pointer(openCompanyYearFile());
    if (!pointer.open(QIODevice::ReadOnly))
        return {};
    const QString name = QString::fromUtf8(pointer.read(256)).trimmed();
    return pattern.match(name).hasMatch() ? name : QString();
}
} // namespace

QString workingDatabase()
{
    // The company screen opens company-year files in place and names the open one here; a name that
    // is not one of ours, or a file that is gone, falls back to the installation's first file (start-up
    // says when the file is gone, and has the year chosen again).
    const QString name = pointedName();
    if (!name.isEmpty() && QFileInfo(installPath(name)).isFile())
        return installPath(name);
    return installedDatabase();
}
QString missingOpenYear()
{
    const QString name = pointedName();
    if (name.isEmpty() || QFileInfo(installPath(name)).isFile())
        return {};
    return name;
}
QString storedBackupFolder(const QString& folder)
{
    const QString home = installationFolder();
    const QString absolute = QDir::cleanPath(QDir(home).absoluteFilePath(folder));
    if (insideFolder(home, absolute))
        return QDir(home).relativeFilePath(absolute);
    return folder;
}
QString resolveBackupFolder(const QString& stored)
{
    if (stored.isEmpty())
        return stored;
    return QDir::cleanPath(QDir(installationFolder()).absoluteFilePath(QDir::fromNativeSeparators(stored)));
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
    if (key == QLatin1String(kShowTransportThresholds) || key == QLatin1String(kStartWithClrEntry) ||
        key == QLatin1String(kStartWithClrFromSnf))
        return false;
    if (key == QLatin1String(kExtraInfoPassword))
        return QStringLiteral("hurlo5172");
    return QString();
}

QString snfKey(int companyId)
{
    return QStringLiteral("Company%1/SnfMode").arg(companyId);
}

// The file holds passwords (the exchange server's account among them): only its owner may read it.
void keepPrivate(const QString& file)
{
    if (QFile::exists(file))
        QFile::setPermissions(file, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
}

} // namespace

QVariant value(const QString& key)
{
    QSettings s(paths::settingsFile(), QSettings::IniFormat);
    return s.value(key, defaultOf(key));
}

void setValue(const QString& key, const QVariant& v)
{
    {
        QSettings s(paths::settingsFile(), QSettings::IniFormat);
        s.setValue(key, v);
        s.sync();
    }
    keepPrivate(paths::settingsFile());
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
    writeDefaults(paths::settingsFile());
}

void writeDefaults(const QString& file)
{
    {
        QSettings s(file, QSettings::IniFormat);
        for (const char* key : {kInstallRole, kSmsSwitch, kSmsGreeting, kSocietyName, kShowTransportThresholds,
                                kExtraInfoPassword, kCalculator, kStartWithClrEntry, kStartWithClrFromSnf}) {
            const QString k = QString::fromLatin1(key);
            if (!s.contains(k))
                s.setValue(k, defaultOf(k));
        }
        s.sync();
    }
    keepPrivate(file);
}

} // namespace settings

} // namespace kovrel
