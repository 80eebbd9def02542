/*
 * Copies the working database into the backup folder under a dated name and then removes old
 * copies. BackupDatabase opens the connection to look up the date for the name, closes it for the
 * copy, and opens it again whether or not the copy worked. Backups are recognised by name alone,
 * so backupFileName and isBackupFileName must change together.
 */
#include "core/AutoBackup.h"

#include "core/Clock.h"
#include "core/DateText.h"
#include "core/Installation.h"
#include "core/RunTimeState.h"
#include "platform/files/SafeFile.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

namespace kovrel {

using namespace dates;

namespace {

// Shows the hourglass while the database is closed for the copy.
struct WaitCursor {
    WaitCursor()
    {
        // Cursor calls need a QApplication; under a plain QCoreApplication nothing is shown.
        if (qobject_cast<QApplication*>(QCoreApplication::instance()))
            QApplication::setOverrideCursor(Qt::WaitCursor);
    }
    ~WaitCursor()
    {
        if (qobject_cast<QApplication*>(QCoreApplication::instance()))
            QApplication::restoreOverrideCursor();
    }
};

} // namespace

QString backupFileName(const QDate& date, const QTime& time)
{
    return QStringLiteral("KovrelPlus On ") + backupDateText(date) + QStringLiteral(" At ") +
           time.toString(QStringLiteral("HH_mm_ss")) + QStringLiteral(".db");
}

bool isBackupFileName(const QString& name)
{
    static const QRegularExpression pattern(
        QStringLiteral("^KovrelPlus On \\d{2} [A-Z][a-z]{2} \\d{4} At \\d{2}_\\d{2}_\\d{2}\\.db$"));
    return pattern.match(name).hasMatch();
}

// Returns the names actually removed; a file that cannot be deleted is left out. Other .db files
// in the folder are not touched.
QStringList purgeOldBackups(const QString& folder, const QDate& today, const QString& keep)
{
    QStringList purged;
    const QDir dir(folder);
    const QFileInfoList files = dir.entryInfoList({QStringLiteral("*.db")}, QDir::Files);
    for (const QFileInfo& fi : files) {
        if (!isBackupFileName(fi.fileName()))
            continue;
        // Absolute paths are compared, so keep may be given relative to the current directory.
        if (!keep.isEmpty() && fi.absoluteFilePath() == QFileInfo(keep).absoluteFilePath())
            continue;
        // Whole days are counted: a copy from the 1st is kept on the 6th (5 days) and removed on
        // the 7th (6 days).
        if (fi.lastModified().date().daysTo(today) > 5 && QFile::remove(fi.absoluteFilePath()))
            purged << fi.fileName();
    }
    return purged;
}

BackupResult BackupDatabase()
{
    BackupResult result;
    RunTimeState& rt = runtime();
    WaitCursor wait;

    QString error;
    rt.gConnection.close();
    // If reopening fails, the working database is opened by its path; only when both fail does the
    // backup stop here.
    if (!rt.gConnection.reopen(&error) &&
        !rt.gConnection.open(paths::workingDatabase(), rt.gDbPassword, &error)) {
        result.error = error;
        return result;
    }

    // The name carries the date of the latest milk collection, or today when there is none or the
    // query fails. The time in it is the present time.
    QDate backupDate = Clock::today();
    try {
        const QDate latest = fromIsoDate(
            rt.gConnection.scalar(QStringLiteral("SELECT max(CollectionDate) AS maxDate FROM MilkCollections"))
                .toString());
        if (latest.isValid())
            backupDate = latest;
    } catch (const DbError& e) {
        // A failed query does not stop the backup, so the result can hold both an error and a
        // copy.
        result.error = QString::fromUtf8(e.what());
    }

    const QString source = rt.gConnection.path();
    // Closed so that the file is not in use by this connection while it is copied.
    rt.gConnection.close();
    const QDateTime now = Clock::now();
    const QString target = QDir(rt.gBackupFolder).filePath(backupFileName(backupDate, now.time()));
    if (rt.gBackupFolder.trimmed().isEmpty()) {
        result.error = QStringLiteral("No backup folder is set.");
    } else if (safeCopy(source, target, &error)) {
        // The copy's age counts from when it was made, not from the last change of the database.
        QFile copy(target);
        if (copy.open(QIODevice::ReadWrite))
            copy.setFileTime(now, QFileDevice::FileModificationTime);
        result.copy = target;
    } else {
        result.error = error;
    }

    if (!rt.gConnection.reopen(&error))
        result.error = error;

    // Old copies are purged only after a new one was made, so a failed backup costs none of them.
    if (!result.copy.isEmpty())
        result.purged = purgeOldBackups(rt.gBackupFolder, Clock::today(), result.copy);
    return result;
}

} // namespace kovrel
