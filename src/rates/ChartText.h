#pragma once

#include <QDate>
#include <QString>

namespace kovrel::charttext {

// Plain decimal text of a number a chart screen computes: at most 15 significant digits, no
// trailing zeros, no grouping, so 3 plus 0.1 reads back as the one-decimal 3.1.
QString plainText(double value);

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
