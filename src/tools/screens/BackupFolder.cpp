/*
 * Holds the current backup folder as one string shared by the screens and creates new folders
 * inside it. gBackupPath returns a reference, so a screen sets the folder by assigning to the
 * call, and this has to happen before CreateBackupFolder reads it.
 */
#include "tools/screens/BackupFolder.h"

#include "core/Installation.h"
#include "platform/files/InstallFolder.h"
#include "platform/ui/MessageService.h"
#include "tools/DatabaseCopies.h"

#include <QDir>

namespace kovrel {

QString& gBackupPath()
{
    static QString path;
    return path;
}

QString fixedBackupFolder(bool previousEdition)
{
    if (previousEdition)
        return QDir(previousEditionFolder()).filePath(QStringLiteral("Backup"));
    return paths::defaultBackupFolder();
}

QString CreateBackupFolder(QWidget* parent)
{
    bool ok = false;
    const QString name = MessageService::input(QStringLiteral("Enter Folder Name"), QStringLiteral("Backup"),
                                               QStringLiteral("Backup"), &ok, parent);
    // A cancelled prompt ends silently, while a refused name below gets a message; the caller sees
    // an empty path in both cases.
    if (!ok)
        return {};
    const tools::CopyResult r = tools::createBackupFolder(gBackupPath(), name);
    if (!r.ok) {
        MessageService::plain(r.message, QStringLiteral("Backup"), parent);
        return {};
    }
    return r.file;
}

} // namespace kovrel
