#include "platform/files/InstallFolder.h"

#include "platform/files/DatabaseFiles.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QStringList>

namespace kovrel {

namespace {

QString folderFromEnvironment(const char* variable, const QString& fallback)
{
    QString folder = qEnvironmentVariable(variable);
    if (folder.isEmpty())
        folder = fallback;
    if (folder.isEmpty())
        return {};
    folder = QDir::cleanPath(QDir(folder).absolutePath());
    if (!QFileInfo::exists(folder) && QDir().mkpath(folder))
        makeOwnerOnlyFolder(folder); // the settings file holds passwords
    return folder;
}

QString appDataFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
}

QString joined(const QString& base, const QString& name)
{
    return base.endsWith(QLatin1Char('/')) ? base + name : base + QLatin1Char('/') + name;
}

// The path the file system would reach, with links and ".." resolved as far as the path exists; the
// part that does not exist yet is appended as written. Empty when that cannot be decided safely: a
// dangling link on the way, or ".." after a part that does not exist.
QString resolvedPath(const QString& path)
{
    if (path.isEmpty())
        return {};
    // Not QFileInfo::absoluteFilePath: that removes ".." by text, which is wrong after a link.
    QString absolute = QDir::fromNativeSeparators(path);
    if (QDir::isRelativePath(absolute))
        absolute = joined(QDir::fromNativeSeparators(QDir::currentPath()), absolute);

    QStringList parts = absolute.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    QString current = QStringLiteral("/");
    if (!parts.isEmpty() && parts.first().endsWith(QLatin1Char(':'))) // a drive, "C:"
        current = parts.takeFirst() + QLatin1Char('/');
    current = QFileInfo(current).canonicalFilePath();
    if (current.isEmpty())
        return {};

    bool existing = true;
    for (const QString& part : std::as_const(parts)) {
        if (part == QLatin1String("."))
            continue;
        if (!existing) {
            if (part == QLatin1String(".."))
                return {};
            current = joined(current, part);
            continue;
        }
        const QString next = joined(current, part);
        const QFileInfo info(next);
        if (info.exists()) {
            current = info.canonicalFilePath();
        } else if (info.isSymLink()) {
            return {};
        } else {
            // ".." of an existing folder always exists, so it cannot reach here.
            existing = false;
            current = next;
        }
    }
    return current;
}

bool& previousEditionRunning()
{
    static bool on = false;
    return on;
}

} // namespace

QString installationFolder()
{
    if (previousEditionRunning())
        return previousEditionFolder();
    return folderFromEnvironment("KOVREL_HOME", appDataFolder());
}

void usePreviousEditionFolder(bool on)
{
    previousEditionRunning() = on;
}

QString installPath(const QString& name)
{
    return joined(installationFolder(), name);
}

QString previousEditionFolder()
{
    QString fallback;
    const QString own = appDataFolder();
    if (!own.isEmpty())
        fallback = joined(QFileInfo(QDir::cleanPath(own)).absolutePath(), QStringLiteral("KovrelVer2"));
    return folderFromEnvironment("KOVREL_VER2_HOME", fallback);
}

bool insideFolder(const QString& folder, const QString& path)
{
    const QString base = resolvedPath(folder);
    const QString target = resolvedPath(path);
    if (base.isEmpty() || target.isEmpty())
        return false;
#ifdef Q_OS_WIN
    constexpr Qt::CaseSensitivity cs = Qt::CaseInsensitive;
#else
    constexpr Qt::CaseSensitivity cs = Qt::CaseSensitive;
#endif
    const QString prefix = base.endsWith(QLatin1Char('/')) ? base : base + QLatin1Char('/');
    return target.size() > prefix.size() && target.startsWith(prefix, cs);
}

} // namespace kovrel
