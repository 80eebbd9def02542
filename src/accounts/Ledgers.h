#pragma once

#include "accounts/AccountReports.h"

namespace kovrel::accountreports {

struct LedgerRow {
    QDate date;
    qint64 voucherNo = 0;
    QString particulars; // the other side's account
    QString narration;
    double debit = 0;
    double credit = 0;
    double balance = 0; // after the row, signed as the brought-forward balance
};

// One account's ledger over a range: the balance brought forward to the from date and the journal rows
// of the range (both ends included) that stand on the account, on either side, by date and number.
struct Ledger {
    qint64 code = 0;
    QString name;
    QDate from;
    QDate to;
    AccountBalance broughtForward;
    QList<LedgerRow> rows;
    double debits = 0;
    double credits = 0;
    AccountBalance closing;
    ReportHeader header; // nature, side and name; the code and the brought-forward balance
};

// The ledger of an account. The journal rows of company 999 are scratch rows and are removed first.
Ledger accountLedger(Database& db, int companyId, qint64 code, const QString& name, const QDate& from, const QDate& to);

// What the account ledger prints.
ReportData ledgerData(const Ledger& l, const QString& societyName);

// The account of a code box: found, or the message to show (none for the code 0).
struct AccountLookup {
    std::optional<qint64> code;
    QString name;
    bool found = false;
};
AccountLookup accountByCode(Database& db, qint64 code);
AccountLookup accountByName(Database& db, const QString& name);
// Every account name, blanks left out, sorted as the list shows them.
QStringList accountNames(Database& db);

} // namespace kovrel::accountreports
