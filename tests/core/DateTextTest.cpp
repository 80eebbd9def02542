/*
 * Checks the date helpers in both directions: text to date for day-first, ISO and accounting-year
 * forms, and date to text for screens, file names and year labels. Most tests run a table of cases
 * through one function, with an invalid QDate standing for refused input and empty text for a date
 * that cannot be written. Round trips then tie the writers to the readers, and the year bounds to
 * the function that finds a date's year. One test changes the process-wide default locale, so it
 * has to put the old one back before it ends.
 */
#include "core/DateText.h"

#include <QLocale>

#include <gtest/gtest.h>

namespace kovrel::dates {
namespace {

// Two default-built QDate values compare equal, so one EXPECT_EQ covers accepted and refused rows
// alike.
struct DateCase {
    const char* text;
    QDate date; // invalid: the text is refused
};

TEST(DateText, ParsesStrictDayMonthYear)
{
    // The length and every separator count: 1/4/2021 and a trailing blank are both refused. Day
    // and month are not swapped to rescue a text, so 12/13/2020 fails on month 13. 29/02/2000
    // exists but 29/02/1900 does not, because a century year is a leap year only when 400 divides
    // it.
    const DateCase cases[] = {
        {"05/03/2024", QDate(2024, 3, 5)},
        {"01/04/2026", QDate(2026, 4, 1)},
        {"31/03/2027", QDate(2027, 3, 31)},
        {"29/02/2024", QDate(2024, 2, 29)},
        {"29/02/2000", QDate(2000, 2, 29)},
        {"31/12/1999", QDate(1999, 12, 31)},
        {"__/__/____", QDate()},
        {"", QDate()},
        {"31/02/2021", QDate()},
        {"29/02/2023", QDate()},
        {"29/02/1900", QDate()},
        {"31/04/2021", QDate()},
        {"00/01/2021", QDate()},
        {"01/00/2021", QDate()},
        {"01/13/2021", QDate()},
        {"12/13/2020", QDate()},
        {"1/4/2021", QDate()},
        {"01/4/2021", QDate()},
        {"01/04/21", QDate()},
        {"01-04-2021", QDate()},
        {"01/04/2021 ", QDate()},
        {" 01/04/2021", QDate()},
        {"0a/04/2021", QDate()},
        {"01/04/+021", QDate()},
        {"01/04/20211", QDate()},
        {"01/04/0000", QDate()},
        {"2021-04-01", QDate()},
    };
    for (const DateCase& c : cases) {
        EXPECT_EQ(parseDateText(c.text), c.date) << c.text;
        // The yes/no check must agree with the parser on each row, or a caller could pass the
        // check and still receive an invalid date.
        EXPECT_EQ(isValidDateText(c.text), c.date.isValid()) << c.text;
    }
}

TEST(DateText, DevanagariDigitsAreNotDigits)
{
    // The two escapes are the Devanagari digits 0 and 1, so a Unicode-aware digit test would read
    // 01/04/2021, a real date. Only ASCII digits may count.
    EXPECT_FALSE(isValidDateText(QString::fromUtf16(u"\u0966\u0967/04/2021")));
}

TEST(DateText, WritesDayMonthYear)
{
    EXPECT_EQ(dateText(QDate(2024, 3, 5)), "05/03/2024");
    // The year is padded to four digits, which the strict parser needs to read it back.
    EXPECT_EQ(dateText(QDate(987, 12, 31)), "31/12/0987");
    EXPECT_EQ(dateText(QDate()), "");
    // The range crosses two New Years and 29 February 2024. ASSERT stops at the first bad day
    // instead of reporting hundreds.
    for (QDate d(2023, 12, 25); d <= QDate(2025, 4, 5); d = d.addDays(1))
        ASSERT_EQ(parseDateText(dateText(d)), d) << d.toString(Qt::ISODate).toStdString();
}

TEST(DateText, IsoDates)
{
    EXPECT_EQ(isoDate(QDate(2024, 3, 5)), "2024-03-05");
    EXPECT_EQ(isoDate(QDate()), "");

    // A time after T or a blank is dropped, but it must be a real one: hour 25 or a bare T refuses
    // the whole text, date included.
    const DateCase cases[] = {
        {"2024-03-05", QDate(2024, 3, 5)},
        {"2024-02-29", QDate(2024, 2, 29)},
        {"2024-03-05T14:05:09", QDate(2024, 3, 5)},
        {"2024-03-05 14:05:09", QDate(2024, 3, 5)},
        {"2024-03-05T14:05:09.250", QDate(2024, 3, 5)},
        {"2023-02-29", QDate()},
        {"2024-3-5", QDate()},
        {"2024-03-05x", QDate()},
        {"2024-03-05T", QDate()},
        {"2024-03-05 junk", QDate()},
        {"2024-03-05T25:00:00", QDate()},
        {"05/03/2024", QDate()},
        {"", QDate()},
        {" 2024-03-05", QDate()},
        {"2024/03/05", QDate()},
    };
    for (const DateCase& c : cases)
        EXPECT_EQ(fromIsoDate(c.text), c.date) << c.text;
}

TEST(DateText, MonthAbbreviations)
{
    const char* names[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    // Months count from 1 and the array from 0, hence names[m - 1].
    for (int m = 1; m <= 12; ++m)
        EXPECT_EQ(monthAbbrev(m), names[m - 1]);
    EXPECT_EQ(monthAbbrev(0), "");
    EXPECT_EQ(monthAbbrev(13), "");
}

TEST(DateText, BackupNamesIgnoreTheSystemLanguage)
{
    // A default-built QLocale takes the current default, so this copy must be made before
    // setDefault replaces it.
    const QLocale before;
    QLocale::setDefault(QLocale(QLocale::Marathi, QLocale::India));
    EXPECT_EQ(backupDateText(QDate(2024, 3, 5)), "05 Mar 2024");
    EXPECT_EQ(timeText(QTime(14, 5, 9), "_"), "14_05_09");
    QLocale::setDefault(before);

    EXPECT_EQ(backupDateText(QDate(2023, 12, 31)), "31 Dec 2023");
    EXPECT_EQ(backupDateText(QDate()), "");
    EXPECT_EQ(timeText(QTime(0, 0, 0), "_"), "00_00_00");
    EXPECT_EQ(timeText(QTime(23, 59, 59), ":"), "23:59:59");
    // Milliseconds are cut, not rounded: 09:07:03.999 stays at second 03.
    EXPECT_EQ(timeText(QTime(9, 7, 3, 999), ""), "090703");
    // A default-built QTime is invalid, unlike midnight above, which is a real time and gives
    // 00_00_00.
    EXPECT_EQ(timeText(QTime(), "_"), "");
}

// The calendar year in which the date's accounting year begins, or 0 for an invalid date.
struct YearCase {
    QDate date;
    int first;
};

TEST(DateText, AccountingYearStartsOnFirstApril)
{
    const YearCase cases[] = {
        {QDate(2026, 12, 19), 2026}, {QDate(2027, 3, 31), 2026},  {QDate(2027, 4, 1), 2027},
        {QDate(2026, 4, 1), 2026},   {QDate(2026, 3, 31), 2025},  {QDate(2027, 1, 1), 2026},
        {QDate(2024, 2, 29), 2023},  {QDate(2026, 12, 31), 2026}, {QDate(), 0},
    };
    for (const YearCase& c : cases)
        EXPECT_EQ(accountingYearStart(c.date), c.first) << c.date.toString(Qt::ISODate).toStdString();
}

TEST(DateText, AccountingYearBounds)
{
    EXPECT_EQ(yearFrom(2026), QDate(2026, 4, 1));
    EXPECT_EQ(yearTo(2026), QDate(2027, 3, 31));
    // daysTo leaves out the starting day, so 365 here means a year of 366 days.
    EXPECT_EQ(yearFrom(2023).daysTo(yearTo(2023)), 365); // holds 29 February 2024
    EXPECT_EQ(yearFrom(2024).daysTo(yearTo(2024)), 364);
    for (int first : {1991, 2023, 2024, 2099}) {
        EXPECT_EQ(accountingYearStart(yearFrom(first)), first);
        EXPECT_EQ(accountingYearStart(yearTo(first)), first);
        EXPECT_EQ(accountingYearStart(yearTo(first).addDays(1)), first + 1);
        EXPECT_EQ(accountingYearStart(yearFrom(first).addDays(-1)), first - 1);
    }
}

struct YearTextCase {
    const char* text;
    bool ok;
    int first;
};

TEST(DateText, AccountingYearText)
{
    EXPECT_EQ(accountingYearText(2026), "2026-2027");
    EXPECT_EQ(accountingYearText(1999), "1999-2000");

    // The second year must be the first plus one, with four digits on each side. +026-0027 would
    // pass a lenient integer conversion as 26 and 27, and 9999 has no four-digit successor.
    const YearTextCase cases[] = {
        {"2026-2027", true, 2026},
        {"1999-2000", true, 1999},
        {"2026-2026", false, 0},
        {"2026-2028", false, 0},
        {"2027-2026", false, 0},
        {"2026", false, 0},
        {"2026-27", false, 0},
        {" 2026-2027", false, 0},
        {"2026-2027 ", false, 0},
        {"2026/2027", false, 0},
        {"2026 -2027", false, 0},
        {"20a6-2027", false, 0},
        {"", false, 0},
        {"+026-0027", false, 0},
        {"9999-0000", false, 0},
    };
    for (const YearTextCase& c : cases) {
        // The start value is neither a year nor the 0 in the refused rows, so a parser that clears
        // its output on failure is caught.
        int first = -1;
        EXPECT_EQ(parseAccountingYear(c.text, &first), c.ok) << c.text;
        EXPECT_EQ(first, c.ok ? c.first : -1) << c.text; // untouched when refused
    }
    // The output pointer is optional, for callers that only want the verdict.
    EXPECT_TRUE(parseAccountingYear("2026-2027", nullptr));
}

} // namespace
} // namespace kovrel::dates
