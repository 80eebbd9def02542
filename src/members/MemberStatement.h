#pragma once

#include "platform/db/Database.h"
#include "platform/reportdata/ReportData.h"

#include <QDate>
#include <QList>
#include <QSqlRecord>
#include <QString>
#include <optional>

namespace kovrel {

namespace accountreports {
struct ReportHeader;
}

// The member account statement: the balances of a member's accounts, the statement of one account
// over the year to a date, and the aggregate statement of the journal rows stamped with the member.
namespace memberstatement {

inline const QString kAccountReport = QStringLiteral("AccountStatementNew.rpt");
inline const QString kAggregateReport = QStringLiteral("AccountStatementNewforAgreegate.rpt");

// Statement words, as kept for the heading.
inline const QString Deposit = QStringLiteral("zova");
inline const QString Feed = QStringLiteral("KaV");
inline const QString Advance = QStringLiteral("A^Dvhansa");
inline const QString MilkSale = QStringLiteral("dUQa iva\u00cbI");

struct MemberAccounts {
    qint64 thev = 0;
    qint64 dudhPurchase = 0;
    qint64 advance = 0;
    qint64 khadya = 0;
    qint64 dudhSale = 0;
};

// The five account codes of a member row (a null column is 0).
MemberAccounts loadAccounts(const QSqlRecord& member);
// The account of a statement word; 0 for another word.
qint64 accountOf(const MemberAccounts& accounts, const QString& word);

// Writes the member's number into the journal rows of the deposit, feed, advance and milk-sale
// accounts. A missing account (code 0) stamps nothing, nor does the member-number side of a member
// voucher, which is no ledger account's row.
void StampMemberNo(Database& db, qint64 memberNo, const MemberAccounts& accounts);

struct Balances {
    double khadya = 0;
    double advance = 0;
    double dudhSale = 0;
    double thev = 0;
    // The nature of the last balance worked out (feed, advance, milk sale, then deposit); none when
    // the member has none of the four accounts.
    std::optional<QString> lastNature;
};

// The four balances at the end of asOf; a member without an account of a kind has 0 on it.
Balances memberBalances(Database& db, const MemberAccounts& accounts, const QDate& asOf);

// Empties ReportDataTable and writes its one heading row: the company, the period, then blanks.
void writeHeading(Database& db, int companyId, const QDate& from, const QDate& to);
// Empties ReportDataTable and writes the header row a book or final account prints under.
void writeReportHeader(Database& db, const accountreports::ReportHeader& header);
// Fills a book's or final account's rows with fill() and writes the header of the result it returns
// (any result with a `header`), in one transaction.
template <class Fill>
auto fillWithHeader(Database& db, Fill&& fill)
{
    Transaction t(db);
    auto result = fill();
    writeReportHeader(db, result.header);
    t.commit();
    return result;
}
// The same heading row with two numbers (the bonus tool's rates per litre). One transaction.
void writeHeadingNumbers(Database& db, int companyId, const QDate& from, const QDate& to, double num1, double num2);
// Puts the member's feed, advance and milk-sale balances into the heading row.
void writeHeadingBalances(Database& db, double feed, double advance, double sale, qint64 memberNo);

// A member's balances at the start and the end of a period, as the combined bill register keeps them.
struct PeriodBalances {
    int companyId = 0;
    QDate from;
    QDate to;
    double thevFrom = 0, feedFrom = 0, advanceFrom = 0, saleFrom = 0;
    double thevTo = 0, feedTo = 0, advanceTo = 0, saleTo = 0;
    qint64 memberNo = 0;
};
// ReportDataTable holds these rows only afterwards, in order; in the caller's transaction when there is one.
void storePeriodBalances(Database& db, const QList<PeriodBalances>& rows);
// The milk statement's balance line: the period, the account's debits with its opening, its credits and its
// signed balance; every other value empty or 0.
void storeStatementBalance(Database& db, int companyId, const QDate& from, const QDate& to, double debits,
                           double credits, double balance);

struct Row {
    QDate date;
    qint64 voucherNo = 0;
    QString particulars; // the other side's account
    QString narration;
    double debit = 0;
    double credit = 0;
    double balance = 0; // signed, as the opening
};

struct Statement {
    QString word;
    qint64 accountCode = 0;
    QString accountName;
    qint64 memberNo = 0;
    QString memberName;
    QDate from;
    QDate to;
    QString nature;      // the group's side ("DR", "CR" or empty); "DR" for the aggregate
    double opening = 0;  // signed against the nature
    QString openingSide; // the nature, or the other side when negative
    QList<Row> rows;
    double debits = 0;
    double credits = 0;
    double closing = 0;
    QString closingSide;
};

// The statement of one account from 1 April of the year to asOf, its opening brought forward from the
// account's opening balance and the rows before the year's start. Writes the heading row; each
// statement is one transaction.
Statement accountStatement(Database& db, int companyId, const MemberAccounts& accounts, const QString& word,
                           qint64 memberNo, const QString& memberName, const QDate& yearStart, const QDate& asOf);

// Every journal row stamped with the member's number, whatever its date, against the opening of feed +
// advance + milk sale - deposit. Updates the heading row, writing one (from yearFrom, or asOf when
// not valid) when the table has none. The heading's account type is the one given: the caller's
// nature of the balance it worked out last, as the statement has always shown.
Statement aggregateStatement(Database& db, int companyId, const MemberAccounts& accounts, qint64 memberNo,
                             const QString& memberName, const QDate& asOf, const QDate& yearFrom,
                             const QString& accountType);

// The layout's data: parameters, rows and totals as text.
ReportData reportData(const Statement& s, const QString& societyName);

// Journal rows of company 999 are scratch rows; the statements remove them before they print.
void deleteScratchRows(Database& db);

} // namespace memberstatement

} // namespace kovrel
