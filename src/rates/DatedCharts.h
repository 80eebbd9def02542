#pragma once

#include "platform/db/Database.h"

#include <QDate>
#include <QString>
#include <optional>
#include <utility>

namespace kovrel::datedcharts {

// The stored animal words.
inline const QString Cow = QStringLiteral("gaaya");
inline const QString Buffalo = QStringLiteral("mhOsa");
bool isAnimal(const QString& word); // "gaaya" or "mhOsa", blanks around it ignored

// A working chart with its dated versions: the fat-only chart (FatRates, FatDates, tables
// Fat<ddmmyy>) and the fat-and-SNF chart (NewFatSnfRates, FatSnfDates, tables SNF<ddmmyy>).
struct Kind {
    QString work;
    QString dates;
    QString fileColumn;
    QString prefix;
    bool withSnf;
};
const Kind& fatOnly();
const Kind& fatSnf();

// The question before re-pricing the pourings.
inline const QString kReRateQuestion =
    QStringLiteral("dUQa saMklana roka^D-sa\\ navaIna f^T drap`maaNao badlaayacaI ka \u00C6");

struct Version {
    QDate date;
    QString table; // checked against the pattern the program builds; empty when the stored name is not of it
};

// The newest version date; invalid when there is no version.
QDate newestDate(Database& db, const Kind& kind);
// The version dated exactly on the date.
std::optional<Version> versionOn(Database& db, const Kind& kind, const QDate& date);

// The date check of the chart screens, on the date box's text.
enum class DateVerdict {
    Accepted,
    Empty,    // "__/__/____"
    BadMonth, // month characters above 12
    NotDate,
    BeforeNewest, // earlier than the newest version
    NameTaken,    // another version's date gives the same table name
    UnusableName, // the date's version is kept under a name the program does not build
};
struct DateCheck {
    DateVerdict verdict = DateVerdict::NotDate;
    QDate date;
    bool versionExists = false; // a version is dated on it (a re-save)
    QString table;              // that version's table, or the one a new version will make
    QString message;            // for NameTaken and UnusableName
};
// newest: the newest version date when editing started (invalid: no version, any date is accepted).
DateCheck checkVersionDate(Database& db, const Kind& kind, const QString& text, const QDate& newest);

// Writes the centre's working rows into the version of the date, creating the version when the
// date has none; a re-save replaces that centre's rows only. Both ways store the same text: fat
// and SNF at one decimal, rates at two, in shortest form. One transaction.
void saveVersion(Database& db, const Kind& kind, const QString& centre, const QDate& date);

// Replaces the centre's working rows by its rows of the version held in table; when that version
// holds none of them, by those of the centre's newest version that has them. Rows of fat 0 go;
// other centres' rows are untouched. False (and nothing changed) when no version has the centre.
bool loadVersion(Database& db, const Kind& kind, const QString& centre, const QString& table);
// The same for the version dated on the date; false when there is none.
bool loadVersionOn(Database& db, const Kind& kind, const QString& centre, const QDate& date);

// Throws the centre's working rows away (the versions stay).
void discardEdit(Database& db, const Kind& kind, const QString& centre);

// Stores one row of the fat-only chart for the animal ("gaaya" or "mhOsa"): the centre's row of
// that fat takes the rate, or a row is added with 0 for the other animal; the centre's rows of
// fat 0 go. One transaction.
void saveFatRow(Database& db, const QString& centre, const QString& animal, double fat, double rate);
// Stores one cell of the fat-and-SNF chart the same way, keyed by fat and SNF; rows of fat 99 go
// from every centre. A fat of 0 is stored.
void saveFatSnfRow(Database& db, const QString& centre, const QString& animal, double fat, double snf, double rate);

// Sets both rates of every row of the centre to fat times the per-fat rate, drops its rows of fat
// 0, and keeps the per-fat rates in the settings for the next time. One transaction.
void generateFromPerFatRates(Database& db, const Kind& kind, const QString& centre, double perFatCow,
                             double perFatBuff);

// Re-pricing the open company's pourings of a centre from a date.
bool hasPouringsFrom(Database& db, int companyId, const QString& centre, const QDate& date);
// The rate the working rows give a pouring of the animal: a sub-query over a MilkCollections row, with one value
// to bind (the centre), giving the rate of the last working row of the centre with exactly the pouring's fat (and
// SNF) and a rate above 0 for the animal, as walking the rows in table order gives; no row when there is none.
QString workingRateOf(const Kind& kind, bool cow);

// The fat-only rate of a pouring, as text with two decimals: from the centre's newest version
// dated on or before the pouring (before them all: its oldest), only that centre's rows; "0.00"
// when that version has no row for the fat. No value when no version holds the centre.
std::optional<QString> GetFatRate(Database& db, const QDate& date, double fat, const QString& animal,
                                  const QString& centre);

// The fat-only rate by fat and animal alone, whatever the centre: the newest version dated on or before
// the pouring (before them all: the oldest), the first row of the fat in table order.
struct FatOnlyRate {
    enum class Outcome { NoChart, Rate, NoRate } outcome = Outcome::NoChart;
    double rate = 0; // 0 when the version has no row for the fat
};
// NoChart when there is no version or its table is missing; NoRate when the animal is neither word.
FatOnlyRate GetFatRate(Database& db, const QDate& date, double fat, const QString& animal);

// The previous edition's fat-only chart: one chart for the whole society, without centre or animal.
// Every operation works on all rows of FatRates where the centre's chart works on one centre's.
namespace wholechart {

// Writes every working row into the version of the date (made when the date has none); a re-save
// replaces all of that version's rows. Stored as saveVersion stores them. One transaction.
void saveVersion(Database& db, const QDate& date);
// Replaces the whole working chart by the rows of the version held in table, then drops rows of fat 0.
// False (and nothing changed) when the table is not there.
bool loadVersion(Database& db, const QString& table);
bool loadVersionOn(Database& db, const QDate& date);
// Throws the whole working chart away (the versions stay).
void discardEdit(Database& db);
// Both rates of the rows of that fat; a fat the chart has no row for is not stored. Rows of fat 0 go.
// One transaction.
void saveFatRow(Database& db, double fat, double cowRate, double buffRate);
// Both rates of every row as fat times the per-fat rate; rows of fat 0 go; the per-fat rates are kept.
void generateFromPerFatRates(Database& db, double perFatCow, double perFatBuff);
// The working row of the fat: its cow and buffalo rates.
std::optional<std::pair<double, double>> fatRow(Database& db, double fat);
bool hasPouringsFrom(Database& db, int companyId, const QDate& date);
// As workingRateOf, over every working row, with nothing to bind.
QString workingRateOf(bool cow);

} // namespace wholechart

} // namespace kovrel::datedcharts
