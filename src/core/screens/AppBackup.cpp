#include "core/screens/AppBackup.h"

#include "core/Installation.h"
#include "core/screens/RunTimeState.h"
#include "platform/db/OnlineBackup.h"
#include "platform/db/OpenDatabases.h"
#include "platform/files/InstallFolder.h"
#include "platform/files/SafeFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace kovrel {

namespace {

// A consistent, checked copy of the working database while the program's connection stays open.
bool snapshotWorkingDatabase(const QString& target, QString* error)
{
    RunTimeState& rt = runtime();
    const QString working = rt.gConnection.isOpen() ? rt.gConnection.path() : paths::workingDatabase();
    if (isSameFile(target, working) || isOpenDatabaseFile(target)) {
        if (error)
            *error = QStringLiteral("%1 is a database the program has open").arg(target);
        return false;
    }
    onlinebackup::Source source;
    if (!source.open(working, error))
        return false;
    const QString fresh = target + QStringLiteral(".new");
    QFile::remove(fresh);
    const onlinebackup::Outcome outcome = source.copyTo(fresh);
    if (!outcome.ok()) {
        if (error)
            *error = outcome.status == onlinebackup::Outcome::Damaged
                         ? QStringLiteral("the working database is damaged (%1)").arg(outcome.error)
                         : outcome.error;
        return false;
    }
    if (!renameDurably(fresh, target)) {
        if (error)
            *error = QStringLiteral("cannot replace %1").arg(target);
        QFile::remove(fresh);
        return false;
    }
    return true;
}

} // namespace

AppBackupResult ApplicationBackup(const QString& backupFolder, const std::function<void(const QString&)>& progress)
{
    AppBackupResult result;
    const QDir source(installationFolder());
    const QString targetRoot = QDir(backupFolder).filePath(QStringLiteral("ApplicationBackup"));
    QDir target(targetRoot);
    if (backupFolder.trimmed().isEmpty() || !QDir().mkpath(targetRoot) ||
        !QDir().mkpath(target.filePath(QStringLiteral("Backup")))) {
        result.failed << QStringLiteral("cannot create the folder %1").arg(targetRoot);
        return result;
    }

    const QString working = QFileInfo(paths::workingDatabase()).fileName();
    const QFileInfoList files = source.entryInfoList(QDir::Files | QDir::NoDotAndDotDot, QDir::Name);
    for (const QFileInfo& fi : files) {
        const QString name = fi.fileName();
        // The journal is part of a transaction in progress; the working database is taken below.
        if (name == working || name.endsWith(QLatin1String("-journal")) || name.endsWith(QLatin1String(".part")) ||
            name.endsWith(QLatin1String(".lock")))
            continue;
        if (progress)
            progress(name);
        QString error;
        if (isOpenDatabaseFile(target.filePath(name)))
            result.failed << QStringLiteral("%1: it is a database the program has open").arg(name);
        else if (safeCopy(fi.absoluteFilePath(), target.filePath(name), &error))
            result.copied << name;
        else
            result.failed << QStringLiteral("%1: %2").arg(name, error);
    }

    if (progress)
        progress(working);
    QString error;
    if (snapshotWorkingDatabase(target.filePath(working), &error))
        result.copied << working;
    else
        result.failed << QStringLiteral("%1: %2").arg(working, error);

    for (const QString& folder :
         {QStringLiteral("MISReports"), QStringLiteral("imp_ocx2"), QStringLiteral("Analysis Report")}) {
        const QString from = source.filePath(folder);
        const QString to = target.filePath(folder);
        if (!QFileInfo(from).isDir() || QFileInfo::exists(to))
            continue;
        if (progress)
            progress(folder);
        if (copyFolder(from, to, &error))
            result.copied << folder;
        else
            result.failed << QStringLiteral("%1: %2").arg(folder, error);
    }
    return result;
}

} // namespace kovrel
