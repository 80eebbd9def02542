#pragma once

#include "platform/db/Database.h"

#include <QString>
#include <QStringList>
#include <QtGlobal>

namespace kovrel::members {

// The columns of a member's or customer's row that other areas keep up to date: the litres a saved
// pouring works out and the balance it moves, the litres a sale moves, the codes of the member's accounts.

// The four running figures the older payment moves: closing balance, cow and buffalo deposit, outstanding
// advance. Nothing happens for a member not in the company.
void setOlderPaymentFigures(Database& db, int companyId, qint64 memberNo, double closingBalance, double cowThev,
                            double buffThev, double closingUchal);

// Sets the member's closing litres of each animal.
void setClosingLits(Database& db, int companyId, qint64 memberNo, double cow, double buff);

// The closing litres stored for an animal: opening plus poured, each read into single precision and
// added there, as the member register shows them.
double closingLitres(double opening, double poured);

// Adds amount to the member's closing balance (by number: two members may share a name); the side
// becomes "C" above zero, "D" otherwise. Nothing happens for a member not in the company.
void UpdateMemberBalance(Database& db, int companyId, qint64 memberNo, double amount);

// An advance given to the member (a negative amount takes one back): the closing balance goes down by it and the
// outstanding advance up, each read and written rounded to the paisa. Nothing happens for a member not in the company.
void moveMemberAdvance(Database& db, int companyId, qint64 memberNo, double amount);

// Sets the closing litres of each animal of the company's customers of that name (blanks at either
// end do not count).
void setCustomerClosingLits(Database& db, int companyId, const QString& customerName, double cow, double buff);

// MembersMaster's 39 columns in table order.
const QStringList& memberColumns();
// A member's row: the leading columns in table order as given (a whole row taken over from another
// database, or a new member's first ones), the rest left to their defaults.
void insertMemberRow(Database& db, const QVariantList& columns);

// Points the member's milk-sale account column at code.
void setMilkSaleAccount(Database& db, int companyId, qint64 memberNo, qint64 code);

// Creates one ledger account of a member of the company in the fixed group of its kind, under the next
// free code, as accounts' createMemberAccount does, and returns that code. Except for "Kirana Udhari",
// the code also goes to the kind's MembersMaster column of the member's row. Both writes are one
// transaction: when either fails, nothing is written. Throws std::invalid_argument for a kind that is not one of the
// six, and DbError when a statement fails or the codes have reached their limit.
qint64 CreateMemberAccounts(Database& db, int companyId, const QString& accountName, const QString& kind,
                            qint64 memberNo);

} // namespace kovrel::members
