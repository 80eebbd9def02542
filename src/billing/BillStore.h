#pragma once

#include "billing/Bill.h"
#include "platform/db/Database.h"

#include <QDate>
#include <QSet>
#include <functional>
#include <optional>

namespace kovrel::billing {

class BillAccounts;

// The next bill number of the company: its largest plus 1, or 1.
qint64 GenerateNewBillNo(Database& db, int companyId);

// The net bill in words: the rupees' words and " $pyao f@t", or with the paise word added; empty for 0.
QString RsInWords(Database& db, double netBill);

// What a new bill of the member for the period meets among his saved bills.
enum class BillCheck {
    Ok,
    Duplicate, // a bill of his overlaps the period
    BackDated, // a bill of his starts after the period's end
};
BillCheck CheckNewBill(Database& db, int companyId, qint64 memberNo, const QDate& from, const QDate& to);
// True when the member has a bill that starts after the date.
bool HasLaterBill(Database& db, int companyId, qint64 memberNo, const QDate& after);

// A saved bill's row as the delete mode shows it.
struct StoredBill {
    BillKey key;
    QString memberName;
    double grossAmount = 0;
    double ekunJama = 0;
    double ekunNave = 0;
    double grossBill = 0;
    double netBill = 0;
    double currentBalance = 0;
};
// The member's bill of exactly this period.
std::optional<StoredBill> CheckExistingBill(Database& db, int companyId, qint64 memberNo, const QDate& from,
                                            const QDate& to);

enum class SaveOutcome {
    Saved,
    NoCompany,         // no company-year is open
    NoMember,          // no member number or name on the bill
    NotFormed,         // the deductions exceed the credit
    NegativeDeduction, // the deposit or a deduction of heads 1 to 4 is below 0: it would count but not post
    Duplicate,
    BackDated,
};
struct SaveResult {
    SaveOutcome outcome = SaveOutcome::NoMember;
    qint64 billNo = 0;
};

// The deposit or a deduction of heads 1 to 4 is below 0.
bool hasNegativeDeduction(const Bill& bill);

// Saves the bill in one transaction: its totals are formed first, the number is taken inside, then
// the bill row, the deduction row and, with postings, the period credits into head 7 and the journal
// rows of the milk purchase, the deposit and heads 1 to 4, and the closing balances of the accounts
// posted to, moved by the bill's postings (for a run, an account not yet in runAccounts is worked out
// from its journal instead, and added); no other account is touched. The member's accounts are read for the postings
// unless given. A run, which passes runAccounts, has checked the member for a bill of the period or
// a later one inside its own transaction; saveBill checks him itself otherwise.
SaveResult saveBill(Database& db, Bill& bill, const BillMember& member, bool withPostings,
                    QSet<qint64>* runAccounts = nullptr, const BillAccounts* accounts = nullptr);

// Deletes one bill with its deduction row, day lines and postings; the accounts its postings stood on
// are recomputed. One transaction.
void deleteBill(Database& db, const BillKey& key);

struct PeriodDelete {
    int members = 0;      // members who lost bills
    qint64 stoppedAt = 0; // the member at whom a failure stopped the delete (nothing of his went), or 0
    QString failure;      // what failed, for the log
};

// Deletes the bills of the period of a range of members, one transaction per member with the closing
// balances of the accounts his postings stood on, moved by what was taken off; a member with a later
// bill is passed over and told. Each bill's postings go by its own payment date and number. A failure
// stops the delete at that member; a delete that ends recomputes the accounts it moved once.
PeriodDelete deletePeriodBills(Database& db, int companyId, const QDate& from, const QDate& to, qint64 firstMember,
                               qint64 lastMember, const std::function<void(qint64 memberNo)>& backDated);

// What the screen says when a period delete stopped part-way.
QString deleteStoppedMessage(const PeriodDelete& report);

// The stored closing balances of the accounts, recomputed once each.
void recomputeAccounts(Database& db, int companyId, const QSet<qint64>& codes);

} // namespace kovrel::billing
