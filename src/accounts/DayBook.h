#pragma once

#include "accounts/AccountReports.h"

#include <QStringList>

namespace kovrel::accountreports {

enum class Book { Day, Cash, Bank };

// The book's account is the cash account (1) in the day and cash books, the chosen bank account in the
// bank book.
struct BookRun {
    Book book = Book::Day;
    int companyId = 0;
    QDate from;
    QDate to;
    qint64 account = 1;
};

struct BookResult {
    AccountBalance opening; // the book's account before the from date
    ReportHeader header;    // the report's header row (the bank account ninth in the bank book)
    int rows = 0;           // rows written
};

// DayBookReport emptied and filled for the range: an opening row for every date that has a journal row,
// a row for each voucher of the book's account with its balance after it, and (day book only) the other
// vouchers as transfers. The balance runs on the account's own nature, so its last value is the account's
// balance at the end of the to date; a voucher with the account on both sides leaves it unchanged.
BookResult FillDayBook(Database& db, const BookRun& run, const Progress& progress = {});

// The report file of a book.
QString bookReport(Book book);

// The names of the accounts whose base group is the bank group, in table order, blanks left out.
QStringList bankAccountNames(Database& db);
// The code of the first account of that name (blanks around it ignored); none when there is no such account.
std::optional<qint64> accountCodeByName(Database& db, const QString& name);

// What DayBookReport holds, as a layout's rows.
ReportData dayBookData(Database& db, Book book, const QString& societyName, const QString& title, const QDate& from,
                       const QDate& to);

} // namespace kovrel::accountreports
