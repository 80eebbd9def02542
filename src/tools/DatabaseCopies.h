#pragma once

#include "platform/db/Database.h"

#include <QDate>
#include <QString>

// Copies of the working database made by hand: the dated regular copy, the company-year's history
// copy, the restore of a history copy, and the copy into a second installation.
namespace kovrel::tools {

struct CopyResult {
    bool ok = false;
    QString file;    // the copy made, or the folder created
    QString message; // what to tell the user: the file made, or why nothing was made
};

// "FinalAccounts On 05 March 2021.db": English month names, whatever the system's language.
QString regularCopyName(const QDate& appDate);
// The previous edition's regular copy has no date: each replaces the one before.
inline const QString kUndatedRegularName = QStringLiteral("FinalAccounts.db");
// "Y2020-2021C1.db"; empty unless the year reads dddd-dddd and the company id is above 0.
QString historyCopyName(const QString& accountingYear, int companyId);

// Copies the working database (left open by its connection) into folder under name, through SQLite's
// online backup: the copy is made under a temporary name in that folder, checked, and only then renamed
// over an earlier copy of the name. A damaged working file, a folder that cannot be written, or a name that
// is the working file or another database the program has open gives no file.
CopyResult copyDatabaseInto(const QString& workingFile, const QString& folder, const QString& name);

// Empty when name may be created as a new folder directly inside parent; else why not.
QString folderNameProblem(const QString& parent, const QString& name);
CopyResult createBackupFolder(const QString& parent, const QString& name);

// Empty when file may replace the working database of the company and year: it passes the integrity
// check and holds that company-year; else why not.
QString historyCopyProblem(const QString& file, int companyId, const QString& accountingYear);

// Replaces the working database open on db by the company-year's history copy in folder. The working
// file is backed up into safetyFolder first and replaced by a checked copy renamed over it, then opened
// again; on any failure the old file stays (and is opened again), and the message says why. A history copy
// that is a database the program has open is refused.
CopyResult restoreHistoryCopy(Database& db, const QString& folder, int companyId, const QString& accountingYear,
                              const QString& safetyFolder);

// The working database copied as the second installation's FinalAccounts.db; the folder must exist.
CopyResult clientServerCopy(const QString& workingFile, const QString& secondFolder);

inline constexpr const char* kCheckStructure = "Please check the structure";
inline constexpr const char* kExportCompleted = "Exporting process completed!";

} // namespace kovrel::tools
