#pragma once

#include "platform/db/Database.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

namespace kovrel::feed {

// The two feed bills share one design: a sale bill to a member, a purchase bill from a supplier.
enum class BillKind { Sale, Purchase };

// The fixed accounts of the feed bills.
inline constexpr qint64 kFeedPurchaseAccount = 9;
inline constexpr qint64 kFeedSaleAccount = 10;
QString feedPurchaseAccountName(); // "KaV KrodI"
QString feedSaleAccountName();     // "KaV ivaËI"
// The account group of the feed suppliers.
QString supplierGroup(); // "KaV purvazodar"

// The tables of a kind: header, saved lines and the working lines of the bill on the screen.
struct BillTables {
    QString header;
    QString lines;
    QString working;
};
const BillTables& tablesOf(BillKind kind);

// One bill line, as the working and the saved line tables hold it.
struct BillLine {
    int companyId = 0;
    qint64 billNo = 0;
    QDate date;
    qint64 srNo = 0;
    QString itemCode;
    QString itemName;
    double rate = 0;
    double qty = 0;
    double amount = 0;
};

// A bill's header row.
struct BillHeader {
    int companyId = 0;
    qint64 billNo = 0;
    QDate date;
    qint64 partyCode = 0; // the member's number, or the supplier's account code
    QString partyName;
    double total = 0;
    double previousBalance = 0;
    double currentBalance = 0;
};

// The party of a bill with the account its posting uses: the member's cattle-feed account on a sale,
// the supplier's own account on a purchase.
struct Party {
    qint64 code = 0;
    QString name;
    qint64 accountCode = 0;
    QString accountName;
};

struct PartyLookup {
    enum Status { Found, NotFound, NotSupplier };
    Status status = NotFound;
    Party party;
};

// What a save is given: the header, and for the posting the party's account.
struct BillSave {
    BillHeader header;
    QString billNoText; // as typed, for the narration
    Party party;
};

namespace bills {

// Parties: a member by number or name (sale), a supplier account by code or name (purchase). Names
// compare trimmed, case exact; an account outside the suppliers' group is refused by either. Members are
// those of the company given.
PartyLookup partyByNumber(Database& db, int companyId, BillKind kind, qint64 number);
PartyLookup partyByName(Database& db, int companyId, BillKind kind, const QString& name);
// The party list: member names, or the suppliers' account names, once each, sorted without regard to case.
QStringList partyNames(Database& db, BillKind kind);

// The next bill number (1 in an empty table), or nothing once it would pass the number box.
std::optional<qint64> nextBillNo(Database& db, BillKind kind);
std::optional<BillHeader> header(Database& db, BillKind kind, qint64 billNo);
QList<BillLine> savedLines(Database& db, BillKind kind, qint64 billNo);
// The journal number of the bill's own posting, found by its link column.
std::optional<qint64> journalNoOf(Database& db, BillKind kind, qint64 billNo);

// The working lines of the bill on the screen.
std::optional<BillLine> workingLine(Database& db, BillKind kind, qint64 billNo, qint64 srNo);
QList<BillLine> workingLines(Database& db, BillKind kind, qint64 billNo);
// One more than the largest line number of every working row, whatever its bill; 1 when there are none.
qint64 nextLineNo(Database& db, BillKind kind);
// Adds the line, or replaces the one of the same bill and line number.
void putLine(Database& db, BillKind kind, const BillLine& line);
void removeLine(Database& db, BillKind kind, qint64 billNo, qint64 srNo);
double workingTotal(Database& db, BillKind kind, qint64 billNo);
void clearWorking(Database& db, BillKind kind);
// Scratch rows (company 0) of the working table.
void purgeScratchWorking(Database& db, BillKind kind);
// Scratch rows of the purchase headers, which every bill list clears.
void purgePurchaseScratch(Database& db);

// Opening a saved bill for a change or a delete: its working lines are replaced by its saved lines,
// so opening it twice holds them once.
void loadIntoWorking(Database& db, BillKind kind, qint64 billNo);

// Why a bill cannot be saved, checked in this order; None when it can.
enum class Refusal { None, NoLines, NoCompany, OutsideYear, NoFeedAccount };
Refusal check(Database& db, BillKind kind, const BillSave& save, const QDate& yearFrom, const QDate& yearTo);
// The message of a refusal (the member's name in the one about a missing feed account).
QString refusalText(Refusal r, const BillSave& save);

// A new bill: header, lines copied from the working table with the header's date, one journal row under
// the date's next number and both balances, in one transaction. Returns the journal number. Throws DbError
// (nothing written) when a bill of that number is stored already.
qint64 saveNew(Database& db, BillKind kind, const BillSave& save);
// A changed bill: header and lines replaced; a sale's posting made again under the date's next number,
// a purchase's posting changed in place; the balances. One transaction.
void saveChanged(Database& db, BillKind kind, const BillSave& save);
// Deletes the bill, its lines and its posting, and recomputes the party's account and the feed account.
void remove(Database& db, BillKind kind, qint64 billNo, const QDate& date, qint64 partyAccount);

// The bill list: date, number, party code, party name, total.
QString billListSql(BillKind kind);
// The total of the sale bills of a date.
double dayTotal(Database& db, const QDate& date);

} // namespace bills

} // namespace kovrel::feed
