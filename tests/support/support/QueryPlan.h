#pragma once

#include "platform/db/Database.h"

#include <QSet>
#include <QString>
#include <QStringList>
#include <functional>

namespace kovrel::test {

// Tables small by nature (one row, a company's settings, scratch rows of one report), whose full scan
// costs nothing; every other table is a data table that grows with the society.
const QSet<QString>& smallTables();

// The data tables that the statement's query plan reads in full ("SCAN <table>", through an index or
// not, or a search held only by a bound company: it reads all the society's rows; a fixed company, the
// scratch company 0, has few), apart from those in allowed. Unbound values are read as nulls.
QStringList fullScans(Database& db, const QString& sql, const QSet<QString>& allowed = {},
                      bool companyOnlyScans = true);

// The SQL texts that ran on db while action ran, each once, in the order of their first run.
QStringList statementsRunBy(Database& db, const std::function<void()>& action);

// One hot path: what it does, and the data tables it is meant to read whole (a list of every member).
struct HotPath {
    const char* name;
    std::function<void()> run;
    QSet<QString> wholeTables = {};
    // Whether a search held only by the company counts as a full scan for this path; off only where such
    // searches are still to be mended.
    bool companyOnlyScans = true;
};

// Every full scan of a data table by the statements of the paths, as "path: statement: table".
QStringList fullScansOf(Database& db, const QList<HotPath>& paths);

// Every step of the paths' query plans that reads table (a scan, or a search not held by column), as
// "path: statement: plan step".
QStringList readsNotBy(Database& db, const QList<HotPath>& paths, const QString& table, const QString& column);

} // namespace kovrel::test
