#pragma once

// A society of 2,000 members as the program builds it (each member added through the member logic,
// with its six ledger accounts), a year of its pourings (two shifts a day, every member) and a year of its
// journal: ten-day milk bills with their deductions, feed sales and advances, some 336,000 rows. Every
// bench builds its history with these, once, and copies the file for each repetition.

#include "platform/db/Database.h"

#include <QDate>
#include <QVariantList>
#include <sqlite3.h>
#include <QString>
#include <QStringList>

namespace bench {

inline constexpr int kMembers = 2000;
inline const QDate kYearStart(2026, 4, 1);
inline constexpr int kYearDays = 365;

// A new database at path with the schema and delivered rows, open on db.
void newDatabase(kovrel::Database& db, const QString& path);
// Members from to to, through the member logic.
void addMembers(kovrel::Database& db, int from, int to);
// The year's journal over the members' accounts; the number of rows.
long long postJournal(kovrel::Database& db);

// Pourings of members from to to, both shifts of each of days days from first, numbered by member in
// each shift: every third member pours buffalo milk, the others cow milk, with the litres, fat, SNF and
// CLR of a village society's cans, the rate from fat and SNF and the amount to the paisa. Member m
// belongs to centres[m % size]; his name is "saBaasad m". The members' closing litres are brought up to
// date as a year of saves would leave them. The number of rows.
long long addPourings(kovrel::Database& db, int from, int to, const QDate& first, int days,
                      const QStringList& centres = {QStringLiteral("gaava")});
// The same rows written over a bare connection.
long long addPourings(sqlite3* db, int from, int to, const QDate& first, int days,
                      const QStringList& centres = {QStringLiteral("gaava")});
// Members from to to given their closing litres as a year of saves leaves them (the opening and every
// pouring of the animal), for a seed written past addPourings.
void settleClosingLitres(kovrel::Database& db, int from, int to);
void settleClosingLitres(sqlite3* db, int from, int to);
// The ten-day bills of members from to to for every period that ends inside days days from first, and the
// older model's payments of the same periods, as a year of payment runs leaves them. The number of bills.
long long addBills(kovrel::Database& db, int from, int to, const QDate& first, int days);
// A new database at path, open on db, with members 1 to members, their year of journal and of pourings;
// the number of journal rows. Where KOVREL_BENCH_CACHE names a folder (make bench sets one for its run),
// the society is built there once and copied after.
long long yearSociety(kovrel::Database& db, const QString& path, int members = kMembers);

// The pouring generator's text, for either connection: values bound in the order of pouringValues.
QString pouringSql(int centres);
QVariantList pouringValues(int from, int to, const QDate& first, int days, const QStringList& centres);

} // namespace bench
