#pragma once

#include <QDate>
#include <QString>

namespace kovrel::charttext {

// The shortest form of a formatted number as the version tables hold it: trailing zeros and
// a trailing point dropped ("4.0" is held as 4, "25.50" as 25.5).
QString shortestText(const QString& formatted);

// A number cut to the given decimals, then held in its shortest form.
QString versionText(double value, int decimals);

// The table of a dated version: the prefix ("Fat" or "SNF") and the day, month and last two
// digits of the year. Built from the date's own digits, never from typed text.
QString versionTableName(const QString& prefix, const QDate& date);

// True only for the names the program builds: "Fat" or "SNF" and six digits.
bool isVersionTableName(const QString& name);

} // namespace kovrel::charttext
