#pragma once

#include "platform/db/Database.h"

#include <QString>
#include <QStringList>

namespace kovrel::collection {

// The file a collection-only station and the main station carry between them.
inline const QString TransferFile = QStringLiteral("datatransfer.db");

struct ExchangeResult {
    bool ok = false;
    QString message; // why it failed, in plain English
};

// The roots of the mounted volumes a transfer file can be written to, removable ones first.
QStringList transferFolders();

// Writes the whole working database (open on db) as folder/datatransfer.db: a consistent copy through
// SQLite's backup, put in place by a rename, so an old transfer file is replaced only by a complete one.
ExchangeResult exportTo(Database& db, const QString& folder);

// Empty when the file may replace the working database of the company and year; else why not.
QString transferFileProblem(const QString& file, int companyId, const QString& accountingYear);

// Replaces the working database (open on db) by folder/datatransfer.db. The working file is backed up into
// backupFolder first; a failure at any step leaves the old database open.
ExchangeResult importFrom(Database& db, const QString& folder, int companyId, const QString& accountingYear,
                          const QString& backupFolder);

} // namespace kovrel::collection
