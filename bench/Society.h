#pragma once

// A society of 2,000 members as the program builds it (each member added through the member logic,
// with its six ledger accounts), and a year of its journal: ten-day milk bills with their deductions,
// feed sales and advances, some 336,000 rows.

#include "platform/db/Database.h"

#include <QDate>
#include <QString>

namespace bench {

inline constexpr int kMembers = 2000;
inline const QDate kYearStart(2026, 4, 1);

// A new database at path with the schema and delivered rows, open on db.
void newDatabase(kovrel::Database& db, const QString& path);
// Members from to to, through the member logic.
void addMembers(kovrel::Database& db, int from, int to);
// The year's journal over the members' accounts; the number of rows.
long long postJournal(kovrel::Database& db);

} // namespace bench
