#pragma once

#include <QDate>
#include <QString>
#include <QTime>

namespace kovrel::dates {

// Screens show and take dates as "dd/MM/yyyy"; the database keeps "yyyy-MM-dd". Nothing here reads or
// changes the system locale.

// "dd/MM/yyyy"; empty for an invalid date.
QString dateText(const QDate& date);

// Exactly two digits, "/", two digits, "/", four digits, naming a real calendar date; anything else
// ("__/__/____", "31/02/2021", "1/4/2021", blanks around it) gives an invalid QDate.
QDate parseDateText(const QString& text);
bool isValidDateText(const QString& text);

// "yyyy-MM-dd"; empty for an invalid date.
QString isoDate(const QDate& date);

// "yyyy-MM-dd", also with a time after it ("yyyy-MM-ddTHH:mm:ss" or "yyyy-MM-dd HH:mm:ss"), of which
// only the date is taken. Anything else gives an invalid QDate.
QDate fromIsoDate(const QString& text);

// "Jan" to "Dec" for 1 to 12, whatever the system's language; empty otherwise.
QString monthAbbrev(int month);

// "dd MMM yyyy" with the English month abbreviation: "05 Mar 2024". Empty for an invalid date.
QString backupDateText(const QDate& date);

// Hours (00-23), minutes and seconds joined by sep: "14_05_09" for sep "_". Empty for an invalid time.
QString timeText(const QTime& time, const QString& sep);

// Accounting years run from 1 April to 31 March and are named by their first calendar year.
int accountingYearStart(const QDate& date); // 0 for an invalid date
QString accountingYearText(int firstYear);  // "2026-2027"
// Only exactly four digits, "-", four digits, the second year following the first.
bool parseAccountingYear(const QString& text, int* firstYear);
QDate yearFrom(int firstYear); // 1 April of firstYear
QDate yearTo(int firstYear);   // 31 March of firstYear + 1

} // namespace kovrel::dates
