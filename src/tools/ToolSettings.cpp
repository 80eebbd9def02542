/*
 * Gives the tools their paths and the export switch from the settings, with a default path for
 * each setting left blank.
 */
#include "tools/ToolSettings.h"

#include "core/Installation.h"
#include "platform/files/InstallFolder.h"

#include <QDir>
#include <QFileInfo>

namespace kovrel::tools {

namespace {

// A value of blanks alone counts as not set.
QString setOr(const char* key, const QString& fallback)
{
    const QString v = settings::value(QString::fromLatin1(key)).toString().trimmed();
    return v.isEmpty() ? fallback : v;
}

} // namespace

QString transferDatabase()
{
    return setOr(kTransferDatabase, QDir(installationFolder()).filePath(QStringLiteral("datatransfer.db")));
}

bool clientServerExportEnabled()
{
    // Any other text, an empty one included, means off.
    const QString v = settings::value(QString::fromLatin1(kClientServerExportEnabled)).toString().trimmed().toLower();
    return v == QLatin1String("true") || v == QLatin1String("1") || v == QLatin1String("yes") ||
           v == QLatin1String("on");
}

QString secondInstallationFolder()
{
    // The parent of the installation folder: for /apps/Main this is /apps, and the default becomes
    // /apps/KovrelPlus2.
    const QString beside = QFileInfo(installationFolder()).absolutePath();
    return setOr(kSecondInstallation, QDir(beside).filePath(QStringLiteral("KovrelPlus2")));
}

QString previousEditionDatabase()
{
    return setOr(kPreviousEditionDatabase, QDir(previousEditionFolder()).filePath(QStringLiteral("FinalAccounts.db")));
}

} // namespace kovrel::tools
