#pragma once

#include "platform/db/Database.h"

#include <QDate>
#include <QHash>
#include <QSet>
#include <QString>
#include <QtGlobal>
#include <optional>

namespace kovrel {

// Balances worked out afresh from an account's opening balance and the journal (OtherPaymentReceipt),
// over every company id. A balance is signed against the nature (Gr_CrDr) of the account's group:
// nature exactly "CR": opening - debits + credits; any other nature: opening + debits - credits. It is
// rounded to the paisa before its side is chosen: the nature when zero or more, otherwise the other
// side ("CR" for "DR", "DR" for anything else). An account that does not exist counts with opening 0
// and an empty nature; its journal rows still count.
//
// Every routine returns the balance, its side and the nature; statements run on the database given; a
// failing one, or a date that is not valid, throws DbError.
struct AccountBalance {
    double balance = 0;  // signed, rounded to the paisa
    QString side;        // "DR", "CR" or empty
    QString nature;      // the group's Gr_CrDr, or empty
    double opening = 0;  // the opening that was counted (0 for movements)
    QString openingSide; // the side the account's opening was typed on (Ac_Op_CrDr), when it exists
    double debits = 0;   // the journal amounts counted on each side
    double credits = 0;
    double exact = 0; // balances brought forward: the signed balance in four decimals, before the paisa
};

// The rule every balance follows, from an opening and the debits and credits counted: signed against
// the nature, rounded to the paisa, its side chosen from the rounded value. The reports use it too.
AccountBalance balanceByNature(const QString& nature, double opening, double debits, double credits);

// The account code of a code box: blanks around it ignored; throws DbError when it is not a whole number.
qint64 accountCodeFromText(const QString& text);

// The closing balance over the whole journal, stored in the account's Ac_Cl_Bal and Ac_Cl_CrDr.
AccountBalance UpdateAccountClosingBalance(Database& db, qint64 accountCode);

// The closing balances of the company's accounts whose codes are given, worked out and stored exactly
// as UpdateAccountClosingBalance does one by one, but in one read of the journal's indexes and one
// prepared update, in one transaction. Keyed by account code.
QHash<qint64, AccountBalance> UpdateClosingBalances(Database& db, qint64 companyId, const QSet<qint64>& codes);

// One account's movement: the journal amounts added on each side (negative for rows taken off).
struct AccountMove {
    double debits = 0;
    double credits = 0;
};

// Moves the stored closing balance of each account by its movement alone, by the rules of the full
// recompute with the stored balance in place of the opening and the journal: so a balance that was
// right before stays equal to its journal, without summing the journal again. One read and one update
// per account; an account whose movement holds a part of a paisa is worked out from its journal
// instead, since the stored balance has lost its own parts of a paisa. An account that does not exist
// is passed over.
void MoveClosingBalances(Database& db, const QHash<qint64, AccountMove>& moves);

// The balance at the end of asOf. With a voucher limit, rows dated asOf count only when their
// OPR_TransactionID is below it (the balance just before that voucher). The opening and its side are
// the account's row's.
AccountBalance AccountBalanceAsOf(Database& db, qint64 accountCode, const QDate& asOf,
                                  std::optional<qint64> voucherLimit);

// The balance brought forward to date: rows before it, or on or before it for the kind "Thev" (blanks
// around the kind ignored). Summed in fixed point of four decimals, kept in exact; the balance is that
// sum rounded to the paisa as every balance is.
AccountBalance AccountBalanceBefore(Database& db, qint64 accountCode, const QDate& date, const QString& kind);

// The net movement from first to last, both included, without the opening.
AccountBalance AccountMovement(Database& db, qint64 accountCode, const QDate& first, const QDate& last);

// AccountBalanceBefore(first, kind) and AccountMovement(first, last) of one account, in one statement.
struct BalanceAndMovement {
    AccountBalance before;
    AccountBalance movement;
};
BalanceAndMovement AccountBalanceBeforeAndMovement(Database& db, qint64 accountCode, const QDate& first,
                                                   const QDate& last, const QString& kind);

// The net movement after one date up to and including last, without the opening.
AccountBalance AccountMovementAfter(Database& db, qint64 accountCode, const QDate& after, const QDate& last);

} // namespace kovrel
