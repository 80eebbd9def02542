#pragma once

#include "accounts/AccountBalances.h"
#include "platform/db/Database.h"
#include "platform/reportdata/ReportData.h"

#include <QDate>
#include <QList>
#include <QString>
#include <array>
#include <functional>
#include <optional>

namespace kovrel::accountreports {

// Report files of the books and final accounts, spelled as installed.
inline const QString kDayBookReport = QStringLiteral("DayBookReoprt.rpt");
inline const QString kCashBookReport = QStringLiteral("CashReoprtNew.rpt");
inline const QString kBankBookReport = QStringLiteral("BankReoprtNew.rpt");
inline const QString kTrialBalanceReport = QStringLiteral("AccountReport.rpt");
inline const QString kGroupTrialBalanceReport = QStringLiteral("GroupWiseTrialBalance.rpt");
inline const QString kTradingReport = QStringLiteral("TradingReport.rpt");
inline const QString kProfitAndLossReport = QStringLiteral("ProfitAndLossReport.rpt");
inline const QString kBalanceSheetReport = QStringLiteral("BalanceSheetReport.rpt");
inline const QString kGroupReport = QStringLiteral("AccGroupReport.rpt");
inline const QString kLedgerReport = QStringLiteral("AccountStatement.rpt");

// Rows done out of a total, for a screen's progress display; may be empty.
using Progress = std::function<void(int done, int total)>;

// The one row of ReportDataTable a report prints under, in the table's column order.
struct ReportHeader {
    int companyId = 0;
    QDate from;
    QDate to;
    QString text1, text2, text3;
    std::array<double, 9> numbers{};
    QString text4, text5;
    double memberNo = 0;
};

// An account of the chart with its nature and its journal sums before the from date and within the
// range (from to to, both included); every company counts.
struct AccountFigures {
    qint64 code = 0;
    QString name;
    qint64 groupCode = 0;
    QString groupName;
    double storedOpening = 0; // Ac_Op_Bal, counted on the nature's side
    QString nature;
    QString baseGroup;
    QString statement;
    QString location;
    qint64 memberNo = 0;
    double debitsBefore = 0, creditsBefore = 0;
    double debits = 0, credits = 0;

    // The balance at the start of the from date and at the end of the to date.
    AccountBalance opening() const;
    AccountBalance closing() const;
    // The movement within the range alone, by the nature.
    AccountBalance movement() const;
};

// Every account in table order (or those whose group name is exactly the one given), in one read.
QList<AccountFigures> accountFigures(Database& db, const QDate& from, const QDate& to,
                                     const std::optional<QString>& groupName = {});

// Rounded to the paisa, never -0: what the zero tests and totals compare.
double paisa(double value);

// The value of a stock box: a number, thousands separators allowed; anything else reads 0.
double stockValue(const QString& text);
bool isStockValue(const QString& text);

// The trial balance: AccountReport emptied and given one row per account with a figure, then the rows
// of company 0 removed. Returns the rows written.
int FillTrialBalance(Database& db, int companyId, const QDate& from, const QDate& to);
// The layout of the trial balance by its two boxes: the plain list unless only the group box is ticked.
QString trialBalanceReport(bool simple, bool group);

// The group report: AccountReport holds the group's accounts (the name compared untrimmed) with a
// balance at the to date. Returns the rows left.
int FillGroupReport(Database& db, int companyId, const QString& groupName, const QDate& from, const QDate& to,
                    const Progress& progress = {});
// The distinct group names on the accounts, in table order, blanks left out.
QStringList groupNames(Database& db);

// What AccountReport holds, as a layout's rows (grouped rows carry their group's name first).
ReportData accountReportData(Database& db, const QString& societyName, const QString& title, const QDate& from,
                             const QDate& to);

// The account list screen's two choices and the file they print.
inline const QString kListContinuous = QStringLiteral("salaga");
inline const QString kListByGroup = QStringLiteral("g`aup nausaar");
inline const QString kOrderByName = QStringLiteral("naava");
inline const QString kOrderByNumber = QStringLiteral("naMbar");
// Empty when the order is neither of its two words.
QString accountListReport(const QString& type, const QString& order);
// Accounts of company 0 are scratch rows of the company screen; the list removes them first.
void deleteScratchAccounts(Database& db);
// The chart of accounts for one of the four lists.
ReportData accountListData(Database& db, const QString& reportName, const QString& societyName);

} // namespace kovrel::accountreports
