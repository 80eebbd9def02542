#pragma once

#include "platform/db/Database.h"

#include <QDate>
#include <QList>
#include <QString>
#include <optional>

namespace kovrel::rates {

// The stored animal words.
inline const QString kCow = QStringLiteral("gaaya");
inline const QString kBuffalo = QStringLiteral("mhOsa");

// The purchase chart tables: one row per cell (date, date, centre, fat, SNF, rate); the buffer is used by a copy.
inline const QString kCowChart = QStringLiteral("FatSnfRateEnglishCow");
inline const QString kBuffaloChart = QStringLiteral("FatSnfRateEnglishBuff");
inline const QString kChartBuffer = QStringLiteral("FatSnfRateEnglishCowTemp");

// The chart table of a stored animal word: cow for "gaaya" (blanks around it ignored), buffalo for any other.
QString chartTableFor(const QString& animal);
// True for the two chart tables; the cell operations refuse any other name.
bool isChartTable(const QString& table);

// Fat and SNF are kept as one-decimal values so that a pouring's fat and SNF compare equal to a cell's.
double tenths(double value);

// One cell of a chart version (the rows of one table with one centre and one date).
struct ChartCell {
    double fat = 0;
    double snf = 0;
    double rate = 0;
};

// Replaces the cell of the key (date, centre, fat, SNF) with one row. The centre is stored trimmed.
void WriteChartCell(Database& db, const QString& table, const QDate& date, const QString& group, double fat, double snf,
                    double rate);
void DeleteChartVersion(Database& db, const QString& table, const QDate& date, const QString& group);
bool ChartVersionExists(Database& db, const QString& table, const QDate& date, const QString& group);
// Adds the source centre's version of the date to the target centre through the buffer. Deletes nothing of the
// target; the caller does that when the target's version is to be replaced.
void CopyChartVersion(Database& db, const QString& table, const QDate& date, const QString& source,
                      const QString& target);
// The target centre's version of the date replaced by the source centre's, in one transaction.
void replaceChartVersion(Database& db, const QString& table, const QDate& date, const QString& source,
                         const QString& target);
// The dates of the centre's versions, newest first.
QList<QDate> ListChartDates(Database& db, const QString& table, const QString& group);
// The first version date of the centre after the date; none when it has no later version.
std::optional<QDate> NextChartDate(Database& db, const QString& table, const QString& group, const QDate& date);
// The rate of the cell in the version of exactly the date.
std::optional<double> FindChartRate(Database& db, const QString& table, const QString& group, const QDate& date,
                                    double fat, double snf);
// The cells of one version, in table order.
QList<ChartCell> chartVersion(Database& db, const QString& table, const QDate& date, const QString& group);

// The rate of a pouring: cell by cell, the newest row of the centre dated on or before the pouring with exactly
// its fat and SNF; 0 when there is none. Cow for "gaaya", buffalo for any other animal word.
double GetFatSnfRate(Database& db, const QString& animal, const QString& centre, const QDate& date, double fat,
                     double snf);

} // namespace kovrel::rates
