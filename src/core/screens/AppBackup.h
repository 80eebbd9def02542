#pragma once

#include <QString>
#include <QStringList>
#include <functional>

namespace kovrel {

struct AppBackupResult {
    QStringList copied;
    QStringList failed; // one line for each step that failed
    bool ok() const { return failed.isEmpty(); }
};

// Backs up the installation folder's data into backupFolder/ApplicationBackup: its files
// (databases, password file, settings), a consistent fresh copy of the open working database,
// and the report folders when they are there and not copied yet. progress gets each file name.
AppBackupResult ApplicationBackup(const QString& backupFolder,
                                  const std::function<void(const QString&)>& progress = {});

inline constexpr const char* kAppBackupCompleted = "System Backup process completed!";

} // namespace kovrel
