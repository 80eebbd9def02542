/*
 * Converts dates between their screen, database and backup-name spellings and works out accounting
 * years. The date writers pad numbers by hand and return empty text for an invalid date. The
 * readers check length and separators first, take the numbers through digitsAt, and leave it to
 * QDate to say whether the day exists.
 */
#include "core/DateText.h"

namespace kovrel::dates {

namespace {

QString twoDigits(int n)
{
    // Pads but never cuts: 5 gives "05", while 123 would stay three digits long.
    return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0'));
}

QString fourDigits(int n)
{
    return QStringLiteral("%1").arg(n, 4, 10, QLatin1Char('0'));
}

// The number written by count ASCII digits at pos, or -1.
int digitsAt(const QString& text, qsizetype pos, int count)
{
    // Keeps the loop from indexing past the end. Failure is -1 because 0 is a value the digits can
    // really spell.
    if (pos + count > text.size())
        return -1;
    int value = 0;
    for (int i = 0; i < count; ++i) {
        const QChar c = text[pos + i];
        // Compares with ASCII digits instead of calling isDigit(), which also accepts the digits
        // of other scripts; the subtraction below would turn those into wrong numbers.
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return -1;
        value = value * 10 + (c.unicode() - '0');
    }
    return value;
}

} // namespace

QString dateText(const QDate& date)
{
    if (!date.isValid())
        return {};
    return twoDigits(date.day()) + QLatin1Char('/') + twoDigits(date.month()) + QLatin1Char('/') +
           fourDigits(date.year());
}

QDate parseDateText(const QString& text)
{
    // The size test must stay first: it is what makes text[2] and text[5] valid to read.
    if (text.size() != 10 || text[2] != QLatin1Char('/') || text[5] != QLatin1Char('/'))
        return {};
    const int day = digitsAt(text, 0, 2);
    const int month = digitsAt(text, 3, 2);
    const int year = digitsAt(text, 6, 4);
    if (day < 0 || month < 0 || year < 0)
        return {};
    return QDate(year, month, day); // invalid unless a real date
}

bool isValidDateText(const QString& text)
{
    return parseDateText(text).isValid();
}

QString isoDate(const QDate& date)
{
    if (!date.isValid())
        return {};
    return fourDigits(date.year()) + QLatin1Char('-') + twoDigits(date.month()) + QLatin1Char('-') +
           twoDigits(date.day());
}

QDate fromIsoDate(const QString& text)
{
    if (text.size() < 10 || text[4] != QLatin1Char('-') || text[7] != QLatin1Char('-'))
        return {};
    // Text after the date must be a separator and a time that parses, though the time is then
    // dropped: "2024-03-05 14:05:09" passes, "2024-03-05x" and a date with only a trailing blank
    // do not.
    if (text.size() > 10) {
        const QChar sep = text[10];
        if (sep != QLatin1Char('T') && sep != QLatin1Char(' '))
            return {};
        if (!QTime::fromString(text.mid(11), Qt::ISODateWithMs).isValid())
            return {};
    }
    const int year = digitsAt(text, 0, 4);
    const int month = digitsAt(text, 5, 2);
    const int day = digitsAt(text, 8, 2);
    if (day < 0 || month < 0 || year < 0)
        return {};
    return QDate(year, month, day);
}

QString monthAbbrev(int month)
{
    static const char* const names[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                        "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    // Guards the lookup below, where month 0 would read before the array.
    if (month < 1 || month > 12)
        return {};
    return QString::fromLatin1(names[month - 1]);
}

QString backupDateText(const QDate& date)
{
    if (!date.isValid())
        return {};
    return twoDigits(date.day()) + QLatin1Char(' ') + monthAbbrev(date.month()) + QLatin1Char(' ') +
           fourDigits(date.year());
}

QString timeText(const QTime& time, const QString& sep)
{
    if (!time.isValid())
        return {};
    return twoDigits(time.hour()) + sep + twoDigits(time.minute()) + sep + twoDigits(time.second());
}

int accountingYearStart(const QDate& date)
{
    if (!date.isValid())
        return 0;
    // January to March belong to the year begun the April before: 5 March 2024 gives 2023, 1 April
    // 2024 gives 2024.
    return date.month() >= 4 ? date.year() : date.year() - 1;
}

QString accountingYearText(int firstYear)
{
    return QStringLiteral("%1-%2").arg(firstYear).arg(firstYear + 1);
}

bool parseAccountingYear(const QString& text, int* firstYear)
{
    if (text.size() != 9 || text[4] != QLatin1Char('-'))
        return false;
    const int first = digitsAt(text, 0, 4);
    const int second = digitsAt(text, 5, 4);
    // "2026-2027" passes; "2026-2028" and "2027-2026" fail, and *firstYear is then left as it was.
    if (first < 0 || second < 0 || second != first + 1)
        return false;
    // A caller that only wants the check may pass null.
    if (firstYear)
        *firstYear = first;
    return true;
}

QDate yearFrom(int firstYear)
{
    return QDate(firstYear, 4, 1);
}

QDate yearTo(int firstYear)
{
    return QDate(firstYear + 1, 3, 31);
}

} // namespace kovrel::dates
