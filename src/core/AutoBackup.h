#pragma once

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QStringList>

namespace kovrel {

struct BackupResult {
    QString copy; // the copy made, empty when none was made
    QStringList purged; // old copies deleted
    QString error; // why no copy was made, or what could not be deleted
};

// "KovrelPlus On 05 Mar 2024 At 14_05_09.db"
QString backupFileName(const QDate& date, const QTime& time);
bool isBackupFileName(const QString& name);

// Copies the working database into gBackupFolder, named after the latest collection date and
// the time, then deletes the automatic copies of that folder older than five days. Only files
// named as its own copies are ever deleted, never the copy just made. The connection is open
// again afterwards in every case. Asks nothing and reports nothing on screen.
BackupResult BackupDatabase();

// Deletes the automatic copies in folder whose last change lies more than five days before today.
QStringList purgeOldBackups(const QString& folder, const QDate& today, const QString& keep);

} // namespace kovrel
