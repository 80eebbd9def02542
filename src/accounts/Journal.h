#pragma once

#include "platform/db/Database.h"

#include <QDate>
#include <QList>
#include <QSet>
#include <QString>
#include <optional>

namespace kovrel {

// The voucher-type words of OPR_VoucherType, stored exactly as spelled.
namespace vouchertype {
inline const QString kReceipt = QStringLiteral("irsaIT");
inline const QString kPayment = QStringLiteral("pomaoMT");
inline const QString kContra = QStringLiteral("ka^nT/a");
inline const QString kJournal = QStringLiteral("jana-la");
inline const QString kCreditPurchase = QStringLiteral("]Qaar KrodI");
inline const QString kCashPurchase = QStringLiteral("raoK KrodI");
inline const QString kCreditSale = QStringLiteral("]Qaar ivaËI");
inline const QString kCashSale = QStringLiteral("raoK ivaËI");
// The member vouchers' own two words.
inline const QString kMemberReceipt = QStringLiteral("jamaa");
inline const QString kMemberPayment = QStringLiteral("naavao");

// The eight words of the quick vouchers, in their table order.
const QList<QString>& all();
// True only for one of the eight, compared exactly.
bool isValid(const QString& word);
} // namespace vouchertype

// One row of the journal OtherPaymentReceipt. Dates are stored as ISO text; the cheque date is the
// text the writer gives (dd/MM/yyyy, or the document's date on a posting).
struct JournalRow {
    int companyId = 0;
    qint64 number = 0;
    QDate date;
    qint64 drCode = 0;
    QString drName;
    qint64 crCode = 0;
    QString crName;
    double amount = 0;
    QString narration;
    QString voucherType;
    qint64 purchaseId = 0;  // milk bill
    qint64 purchaseRId = 0; // feed purchase bill
    qint64 billNo = 0;      // feed sale bill
    qint64 billRNo = 0;     // milk sale
    QString inWords;
    QString chequeNo;
    QString chequeDate;   // yyyy-MM-dd (a "dd/MM/yyyy" given is stored so), or empty
    QString documentType; // empty: none written
    std::optional<qint64> memberNo;

    // A row that belongs to a document: a link other than 0 or a document type.
    bool isDocumentRow() const
    {
        return purchaseId != 0 || purchaseRId != 0 || billNo != 0 || billRNo != 0 || !documentType.isEmpty();
    }
};

// What a change of a voucher sets; the date, number, company and links are kept.
struct JournalChange {
    qint64 drCode = 0;
    QString drName;
    qint64 crCode = 0;
    QString crName;
    double amount = 0;
    QString narration;
    QString voucherType;
    QString chequeNo;
    QString chequeDate;             // as JournalRow::chequeDate
    std::optional<QString> inWords; // unset: the stored words stay
    // A voucher moved to another member takes that member's number (none: the stamp is cleared).
    bool restampsMember = false;
    std::optional<qint64> memberNo;
};

// The one writer of the journal. A voucher is addressed by its date and its number within the date.
// Every write runs in one transaction; a voucher write also recomputes the stored closing balance of
// every account it touched (a change also those it took off the voucher).
namespace Journal {

// The next free number of a date over every writer, company and type: the largest number of the
// date plus 1, or 1. A deleted highest number comes back; a gap lower down is never filled.
qint64 nextNumber(Database& db, const QDate& date);

bool exists(Database& db, const QDate& date, qint64 number);
std::optional<JournalRow> find(Database& db, const QDate& date, qint64 number);

// Inserts a voucher and recomputes both accounts. Throws DbError; nothing is written then.
void insertVoucher(Database& db, const JournalRow& row);
// The same for a run that writes many vouchers on one account: the accounts in `moved` have their
// stored balance moved by the amount (by MoveClosingBalances' rules, so it must be right before),
// the others are recomputed.
void insertVoucher(Database& db, const JournalRow& row, const QSet<qint64>& moved);
// Changes the voucher of that date and number; false (and nothing written) when there is none.
bool changeVoucher(Database& db, const QDate& date, qint64 number, const JournalChange& change);
// Deletes it; false when there is none. The accounts it stood on are recomputed.
bool deleteVoucher(Database& db, const QDate& date, qint64 number);

// A document's posting, numbered by nextNumber inside the caller's transaction; no recompute, the
// documents read balances from the journal itself. Returns the number given.
qint64 insertPosting(Database& db, JournalRow row);

// A document's postings, each numbered as insertPosting would number it, one after the other: the number
// of a date is read once and counted on. Inside the caller's transaction, or in one of its own.
void insertPostings(Database& db, QList<JournalRow> rows);

// Removes the postings a milk bill made: the company's rows of the bill date whose OPR_Purchase_ID is the
// bill number. No recompute; returns the account codes they stood on, for the caller to recompute once.
QSet<qint64> deleteBillPostings(Database& db, int companyId, const QDate& date, qint64 billNo);

// Scratch rows of a list screen (company 0, or 999 of the statements).
void deleteScratchRows(Database& db, int companyId);

// An account renamed: the name copies that hold the old name take the new one.
void renameNameCopies(Database& db, const QString& oldName, const QString& newName);
// A member account renamed: every row that stands on the code takes the member's number and the
// account's name, but the member side of his own member vouchers ("jamaa", "naavao") his own name.
void renameMemberAccount(Database& db, qint64 code, const QString& accountName, const QString& memberName,
                         qint64 memberNo);
// The member's number written on every row of one of its accounts.
void stampMemberNo(Database& db, qint64 code, qint64 memberNo);
// The member vouchers of a deleted member: the rows of the company whose member side ("jamaa" on the
// credit, "naavao" on the debit) is one of the member's own accounts. The accounts they stood on are
// recomputed.
void deleteMemberVouchers(Database& db, int companyId, const QList<qint64>& memberAccounts);

} // namespace Journal

} // namespace kovrel
