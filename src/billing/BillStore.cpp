/*
 * Stores a bill with its number, its amount in words, its nave row and, when asked, its journal
 * postings, and takes bills off again together with those postings. saveBill writes the rows while
 * post() sums what each account is debited and credited; those sums then move the closing balances
 * in the same transaction. A period delete runs the same path backwards with negative sums. Within
 * a run or a period delete, a shared set of accounts decides whether a balance is worked out from
 * the journal or only moved.
 */
#include "billing/BillStore.h"

#include "accounts/Journal.h"
#include "billing/BillPreparation.h"
#include "accounts/AccountBalances.h"
#include "core/AmountInWords.h"
#include "core/DateText.h"
#include "core/Numbers.h"

#include <algorithm>
#include <cmath>

namespace kovrel::billing {

namespace {

// The fixed accounts the bills post to.
constexpr qint64 kMilkPurchaseAccount = 7;
inline const QString kMilkPurchaseName = QStringLiteral("dUQa KrodI");
constexpr qint64 kStationeryAccount = 4;
inline const QString kStationeryName = QStringLiteral("sToSanarI caajao-sa ³Gaotlaolao´");

// The 33 columns are filled by position: the six of keyValues first, then the 27 values saveBill
// streams after them. A column added or moved here needs the same change there.
const QString kInsertBill = QStringLiteral(
    "INSERT INTO DudhBillTable (CompanyId, FromDate, ToDate, PaymentDate, TranId, MemberNo, MemberName, Animal, "
    "CowLiters, BuffLiters, GrossLiters, CowAmount, BuffAmount, GrossAmount, CowCommission, BuffCommission, "
    "CowTransport, BuffTransport, GrossKharediAmount, MagilFarakJama, EkunJama, CowDeposit, BuffDeposit, "
    "MagilFarakNave, EkunNave, GrossBill, Discount, NetBill, PreviousBalance, CurrentBalance, Address, City, "
    "RsInWords) "
    "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");
const QString kDeleteNave = QStringLiteral(
    "DELETE FROM DudhBillNaveTable WHERE CompanyId = ? AND FromDate = ? AND ToDate = ? AND PaymentDate = ? AND "
    "TranId = ? AND MemberNo = ?");
// 37 values by position: the six key values, three for the deposit, then previous, added, deducted
// and current for each of the seven heads.
const QString kInsertNave =
    QStringLiteral("INSERT INTO DudhBillNaveTable (CompanyId, FromDate, ToDate, PaymentDate, TranId, MemberNo, "
                   "PreDepoBal, DepositPlus, CurrDepoBal, PreUchal1, UchalPlus1, UchalMinus1, CurrUchal1, PreUchal2, "
                   "UchalPlus2, UchalMinus2, CurrUchal2, PreUchal3, UchalPlus3, UchalMinus3, CurrUchal3, PreUchal4, "
                   "UchalPlus4, UchalMinus4, CurrUchal4, PreUchal5, UchalPlus5, UchalMinus5, CurrUchal5, PreUchal6, "
                   "UchalPlus6, UchalMinus6, CurrUchal6, PreUchal7, UchalPlus7, UchalMinus7, CurrUchal7) VALUES (?, ?, "
                   "?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, "
                   "?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");

// This order is relied on by both inserts, by kDeleteNave and by the WHERE text in deleteBill, all
// of which bind by position.
QVariantList keyValues(const BillKey& k)
{
    return {k.companyId, k.fromDate, k.toDate, k.paymentDate, k.tranId, k.memberNo};
}

// One journal line before it is written. The type is held by reference, so it has to outlive the
// posting; the callers pass the vouchertype constants.
struct Posting {
    qint64 dr;
    QString drName;
    qint64 cr;
    QString crName;
    double amount;
    const char* narration;
    const QString& type;
};

// Only collects: the row waits in rows for one insert of the whole bill, and the amount is added
// to the debit and credit sums of its two accounts. The bill's number must be set by now, because
// purchaseId ties the posting to its bill. A code of 0 or less still gives a row but moves no
// balance.
void post(Database& db, const Bill& bill, const Posting& p, QList<JournalRow>& rows, QHash<qint64, AccountMove>& moves)
{
    JournalRow row;
    row.companyId = bill.key.companyId;
    row.date = bill.key.paymentDate;
    row.drCode = p.dr;
    row.drName = p.drName;
    row.crCode = p.cr;
    row.crName = p.crName;
    row.amount = p.amount;
    row.narration = QString::fromUtf8(p.narration);
    row.voucherType = p.type;
    row.purchaseId = bill.key.tranId;
    row.inWords = AmountInWords(db, numbers::plainText(p.amount));
    row.chequeDate = dates::dateText(bill.key.paymentDate);
    row.documentType = vouchertype::kCreditPurchase;
    rows.append(row);
    if (p.dr > 0)
        moves[p.dr].debits += p.amount;
    if (p.cr > 0)
        moves[p.cr].credits += p.amount;
}

// The supplier account is credited with the bill's whole ekunJama and debited with every
// deduction, so its net move is what remains due. With an ekunJama of 1000, a deposit of 50 and
// 200 deducted in head 2, it gets credits of 1000 and debits of 250, a net credit of 750. Amounts
// of zero make no posting, and heads 5 to 7 are not posted at all.
void PostBillVouchers(Database& db, const Bill& bill, const BillMember& m, const BillAccounts& accounts,
                      QHash<qint64, AccountMove>& moves)
{
    const QString supplier = accounts.name(m.dudhPurchaseAccount);
    const QString thev = accounts.name(m.thevAccount);
    const QString feed = accounts.name(m.khadyaSaleAccount);
    const QString advance = accounts.name(m.advanceAccount);
    const QString milkSale = accounts.name(m.dudhSaleAccount);
    const qint64 s = m.dudhPurchaseAccount;
    const QString& j = vouchertype::kJournal;
    QList<JournalRow> rows;
    if (bill.ekunJama > 0)
        post(db, bill,
             {kMilkPurchaseAccount, kMilkPurchaseName, s, supplier, bill.ekunJama, "dUQa KrodI ³baIla´",
              vouchertype::kCreditPurchase},
             rows, moves);
    if (bill.depositPlus > 0)
        post(db, bill, {s, supplier, m.thevAccount, thev, bill.depositPlus, "zova ³baIla kpat´", j}, rows, moves);
    if (bill.head(1).deducted > 0)
        post(db, bill,
             {s, supplier, kStationeryAccount, kStationeryName, bill.head(1).deducted,
              "sToSanarI caajao-sa ³baIla kpat´", j},
             rows, moves);
    if (bill.head(2).deducted > 0)
        post(db, bill, {s, supplier, m.khadyaSaleAccount, feed, bill.head(2).deducted, "KaV ³baIla kpat´", j}, rows,
             moves);
    if (bill.head(3).deducted > 0)
        post(db, bill, {s, supplier, m.advanceAccount, advance, bill.head(3).deducted, "A^Dvhansa ³baIla kpat´", j},
             rows, moves);
    // Head 4 is posted only when the milk sale account has a name.
    if (bill.head(4).deducted > 0 && !milkSale.isEmpty())
        post(db, bill, {s, supplier, m.dudhSaleAccount, milkSale, bill.head(4).deducted, "dUQa ivaËI ³baIla kpat´", j},
             rows, moves);
    // One number taken for the bill's first posting, the rest counted on from it.
    Journal::insertPostings(db, rows);
}

// What taking off a bill's postings moves: the rows Journal::deleteBillPostings removes, read first
// in the same transaction.
void addRemovedPostings(Database& db, int companyId, const QDate& date, qint64 billNo,
                        QHash<qint64, AccountMove>& moves)
{
    // Has to run before the rows are deleted, as they are the only source of the amounts. A
    // removed posting of 200 counts as debits of -200 on one account and credits of -200 on the
    // other.
    auto q = db.exec(QStringLiteral("SELECT OPR_DR_Code, OPR_CR_Code, OPR_Amount FROM OtherPaymentReceipt WHERE "
                                    "CompanyID = ? AND OPR_Date = ? AND OPR_Purchase_ID = ?"),
                     {companyId, date, billNo});
    while (q.next()) {
        const qint64 dr = q.value(0).toLongLong(), cr = q.value(1).toLongLong();
        const double amount = q.value(2).toDouble();
        if (dr > 0)
            moves[dr].debits -= amount;
        if (cr > 0)
            moves[cr].credits -= amount;
    }
}

// An account the run reaches first is worked out from its journal, which holds this member's rows already, so
// a balance that was wrong before the run is put right once; the run's later members move it by their
// postings. Each member's transaction so leaves every account it touched with the journal, and a run that
// stops leaves nothing to put right.
void moveAccounts(Database& db, const QHash<qint64, AccountMove>& moves, QSet<qint64>& runAccounts)
{
    // Holds the accounts that are moved rather than recomputed. An account must not get both: the
    // recomputed balance already includes this member's rows, and moving it as well would count
    // them twice. For the same reason the journal has to be written or deleted before this is
    // called.
    QHash<qint64, AccountMove> later;
    for (auto it = moves.cbegin(); it != moves.cend(); ++it) {
        if (it.key() > 0 && !runAccounts.contains(it.key()))
            UpdateAccountClosingBalance(db, it.key());
        else
            later.insert(it.key(), it.value());
        runAccounts.insert(it.key());
    }
    MoveClosingBalances(db, later);
}

} // namespace

// One more than the company's highest number: 42 after 41, and 1 for a company without bills.
// Nothing reserves the number until the bill row is inserted, so both belong in one transaction.
// Deleting the highest bill frees its number for the next one.
qint64 GenerateNewBillNo(Database& db, int companyId)
{
    // The NOT NULL bound changes nothing (MAX passes over nulls) but lets the read seek the company's
    // highest number in the index rather than walk all his bills.
    return db.scalar(QStringLiteral("SELECT COALESCE(MAX(TranId), 0) FROM DudhBillTable WHERE CompanyId = ? AND "
                                    "TranId IS NOT NULL"),
                     {companyId})
               .toLongLong() +
           1;
}

QString RsInWords(Database& db, double netBill)
{
    // Empty text, not a missing value: the bill row stores text in this column.
    if (netBill == 0)
        return QStringLiteral("");
    const QString text = numbers::plainText(netBill);
    const QString rupees = AmountInWords(db, text);
    // True for a whole amount: 250 gives only the rupee words, while 250.75 leaves 0.75 and adds
    // the paise words.
    if (netBill - std::floor(netBill) <= 0)
        return rupees + QStringLiteral(" $pyao f@t");
    return rupees + QStringLiteral(" $pyao ") + PaiseInWords(db, text) + QStringLiteral(" pOsao f@t");
}

// Two periods clash when they share even one day, as both ends are inclusive; the dates are
// therefore bound crosswise, the new end against FromDate and the new start against ToDate. With a
// stored bill for the 1st to the 10th, a new one for the 10th to the 20th is a Duplicate, and one
// for the 11th to the 20th passes. A stored bill that starts after the new period makes it
// BackDated.
BillCheck CheckNewBill(Database& db, int companyId, qint64 memberNo, const QDate& from, const QDate& to)
{
    if (db.scalar(QStringLiteral("SELECT EXISTS (SELECT 1 FROM DudhBillTable WHERE CompanyId = ? AND MemberNo = ? AND "
                                 "FromDate <= ? AND ToDate >= ?)"),
                  {companyId, memberNo, to, from})
            .toBool())
        return BillCheck::Duplicate;
    return HasLaterBill(db, companyId, memberNo, to) ? BillCheck::BackDated : BillCheck::Ok;
}

// Strictly later: a bill that starts on the given day itself does not count.
bool HasLaterBill(Database& db, int companyId, qint64 memberNo, const QDate& after)
{
    return db
        .scalar(QStringLiteral("SELECT EXISTS (SELECT 1 FROM DudhBillTable WHERE CompanyId = ? AND MemberNo = ? AND "
                               "FromDate > ?)"),
                {companyId, memberNo, after})
        .toBool();
}

// Unlike CheckNewBill this wants the exact period, so an overlapping bill is not found. If several
// rows match, the one with the lowest rowid is taken. The key comes back complete with payment
// date and number, as deleteBill needs it.
std::optional<StoredBill> CheckExistingBill(Database& db, int companyId, qint64 memberNo, const QDate& from,
                                            const QDate& to)
{
    const auto r = db.values(QStringLiteral("SELECT FromDate, ToDate, PaymentDate, TranId, MemberNo, MemberName, "
                                            "GrossAmount, EkunJama, EkunNave, GrossBill, NetBill, CurrentBalance FROM "
                                            "DudhBillTable WHERE CompanyId = ? AND MemberNo = ? AND FromDate = ? AND "
                                            "ToDate = ? ORDER BY rowid LIMIT 1"),
                             {companyId, memberNo, from, to});
    if (!r)
        return std::nullopt;
    StoredBill b;
    b.key = {companyId,
             dates::fromIsoDate(r->value(0).toString()),
             dates::fromIsoDate(r->value(1).toString()),
             dates::fromIsoDate(r->value(2).toString()),
             r->value(3).toLongLong(),
             r->value(4).toLongLong()};
    b.memberName = r->value(5).toString();
    b.grossAmount = r->value(6).toDouble();
    b.ekunJama = r->value(7).toDouble();
    b.ekunNave = r->value(8).toDouble();
    b.grossBill = r->value(9).toDouble();
    b.netBill = r->value(10).toDouble();
    b.currentBalance = r->value(11).toDouble();
    return b;
}

// Covers exactly the amounts PostBillVouchers debits to the supplier. Its tests for more than zero
// would pass over a negative one, leaving it on the stored bill without a posting.
bool hasNegativeDeduction(const Bill& bill)
{
    if (bill.depositPlus < 0)
        return true;
    for (int k = 1; k <= 4; ++k)
        if (bill.head(k).deducted < 0)
            return true;
    return false;
}

// Refusals come before the first write and carry the number 0. The bill is changed on the way: its
// totals are worked out, its key gets the new number, and head 7 may be overwritten. A non-null
// runAccounts says that the caller has already made the CheckNewBill test in this transaction and
// wants the balances handled through that set.
SaveResult saveBill(Database& db, Bill& bill, const BillMember& member, bool withPostings, QSet<qint64>* runAccounts,
                    const BillAccounts* accounts)
{
    BillKey& k = bill.key;
    if (k.companyId <= 0)
        return {SaveOutcome::NoCompany, 0};
    if (k.memberNo <= 0 || bill.memberName.trimmed().isEmpty())
        return {SaveOutcome::NoMember, 0};
    if (hasNegativeDeduction(bill))
        return {SaveOutcome::NegativeDeduction, 0};
    // Worked out here whatever the caller did before, so that the row below stores totals made
    // from the bill as it was handed in.
    if (!CalBillTotals(bill))
        return {SaveOutcome::NotFormed, 0};
    // Inside the caller's transaction no savepoint is needed: a failure rolls the whole member back.
    std::optional<Transaction> t;
    if (!db.inTransaction())
        t.emplace(db);
    // The run checked the member in its transaction just before; nothing between wrote his bills.
    switch (runAccounts ? BillCheck::Ok : CheckNewBill(db, k.companyId, k.memberNo, k.fromDate, k.toDate)) {
    case BillCheck::Duplicate:
        return {SaveOutcome::Duplicate, 0};
    case BillCheck::BackDated:
        return {SaveOutcome::BackDated, 0};
    case BillCheck::Ok:
        break;
    }
    k.tranId = GenerateNewBillNo(db, k.companyId);
    const QString words = RsInWords(db, bill.netBill);
    // Must follow the numbering, because keyValues copies tranId as it stands.
    QVariantList row = keyValues(k);
    row << bill.memberName << bill.animal << bill.cowLiters << bill.buffLiters << bill.grossLiters() << bill.cowAmount
        << bill.buffAmount << bill.grossAmount << bill.cowCommission << bill.buffCommission << bill.cowTransport
        << bill.buffTransport << bill.grossKharediAmount << bill.magilFarakJama << bill.ekunJama << bill.cowDeposit
        << bill.buffDeposit << bill.magilFarakNave << bill.ekunNave << bill.grossBill << bill.discount << bill.netBill
        << bill.previousBalance << bill.currentBalance << bill.address << bill.city << words;
    db.execute(kInsertBill, row);
    if (withPostings && bill.format == PaymentFormat::One) {
        // The period credits are recorded in head 7; the bill row above keeps its totals. Formats 2 and
        // 3 keep head 7 as the bill shows it (format 3 deducts it).
        Head& h7 = bill.head(7);
        // Each credit replaces its own field only when it is above zero: with a periodCrKhadya of
        // 120 and the other two at 0, added becomes 120 while deducted and current stay. This has
        // to come before the heads are streamed into the nave row.
        if (bill.periodCrKhadya > 0)
            h7.added = bill.periodCrKhadya;
        if (bill.periodCrAdvance > 0)
            h7.deducted = bill.periodCrAdvance;
        if (bill.periodCrDudhSale > 0)
            h7.current = bill.periodCrDudhSale;
    }
    // Clears any row already under this full key, so the bill ends up with a single nave row.
    db.execute(kDeleteNave, keyValues(k));
    QVariantList nave = keyValues(k);
    nave << bill.preDepoBal << bill.depositPlus << bill.currDepoBal;
    for (const Head& h : bill.heads)
        nave << h.previous << h.added << h.deducted << h.current;
    db.execute(kInsertNave, nave);
    // The balances move with the postings, so a bill is never saved without them.
    QHash<qint64, AccountMove> moves;
    // Without postings moves stays empty, and no account has an amount to move by.
    if (withPostings)
        PostBillVouchers(db, bill, member, accounts ? *accounts : BillAccounts(db, member), moves);
    // Only the accounts posted move, by their postings: summing their journal again would grow with
    // the year (the milk purchase account holds a posting of every bill).
    if (runAccounts)
        moveAccounts(db, moves, *runAccounts);
    else
        MoveClosingBalances(db, moves);
    // Commits only a transaction opened here. For a caller with its own, Saved means written but
    // not yet committed.
    if (t)
        t->commit();
    return {SaveOutcome::Saved, k.tranId};
}

void recomputeAccounts(Database& db, int companyId, const QSet<qint64>& codes)
{
    Q_UNUSED(companyId);
    // One account at a time: one bill moves a handful of accounts, and the whole-chart pass would read
    // every account's journal.
    QList<qint64> sorted(codes.begin(), codes.end());
    // A QSet has no fixed order; sorting makes the accounts go in ascending order each time. Codes
    // of 0 or less are passed over, so {12, 0, 7} updates 7 and then 12.
    std::sort(sorted.begin(), sorted.end());
    for (qint64 c : sorted)
        if (c > 0)
            UpdateAccountClosingBalance(db, c);
}

// Removes one bill by its full key, in one transaction with its nave row, collection details and
// postings. It does not ask whether the member has a later bill, as deletePeriodBills does.
void deleteBill(Database& db, const BillKey& key)
{
    Transaction t(db);
    const QVariantList k = keyValues(key);
    const QString where = QStringLiteral(" WHERE CompanyId = ? AND FromDate = ? AND ToDate = ? AND PaymentDate = ? AND "
                                         "TranId = ? AND MemberNo = ?");
    db.execute(QStringLiteral("DELETE FROM DudhBillTable") + where, k);
    db.execute(QStringLiteral("DELETE FROM DudhBillNaveTable") + where, k);
    db.execute(QStringLiteral("DELETE FROM DudhBillCollectionDetails") + where, k);
    // The postings are deleted while the argument is evaluated, so the balances are recomputed
    // from a journal that no longer holds them. A bill without a positive number skips the
    // journal.
    if (key.tranId > 0)
        recomputeAccounts(db, key.companyId,
                          Journal::deleteBillPostings(db, key.companyId, key.paymentDate, key.tranId));
    t.commit();
}

// Takes off the bills of exactly this period, each member in a transaction of his own. A failure
// ends the loop, and the members done before it stay deleted.
PeriodDelete deletePeriodBills(Database& db, int companyId, const QDate& from, const QDate& to, qint64 firstMember,
                               qint64 lastMember, const std::function<void(qint64)>& backDated)
{
    PeriodDelete report;
    QSet<qint64> touched;
    // Only numbers with a bill of the period can lose one.
    QList<qint64> numbers;
    auto mq = db.exec(QStringLiteral("SELECT DISTINCT MemberNo FROM DudhBillTable WHERE CompanyId = ? AND FromDate = ? "
                                     "AND ToDate = ? AND MemberNo >= ? AND MemberNo <= ? ORDER BY MemberNo"),
                      {companyId, from, to, firstMember, lastMember});
    while (mq.next())
        numbers.append(mq.value(0).toLongLong());
    for (const qint64 m : numbers) {
        try {
            // Payment date and number are read up front, since the postings are found by them
            // after the bill rows are gone.
            QList<std::pair<QDate, qint64>> bills;
            auto q = db.exec(QStringLiteral("SELECT PaymentDate, TranId FROM DudhBillTable WHERE CompanyId = ? AND "
                                            "MemberNo = ? AND FromDate = ? AND ToDate = ?"),
                             {companyId, m, from, to});
            while (q.next())
                bills.append({dates::fromIsoDate(q.value(0).toString()), q.value(1).toLongLong()});
            if (bills.isEmpty())
                continue;
            // A member billed for the 11th to the 20th keeps his bill for the 1st to the 10th. He
            // is reported and not counted, and the loop goes on.
            if (HasLaterBill(db, companyId, m, to)) {
                if (backDated)
                    backDated(m);
                continue;
            }
            // The member's bills, postings and the balances they stood on go together.
            Transaction t(db);
            // Payment date and number are left out of this key, so all his bills of the period go
            // at once.
            const QVariantList k{companyId, from, to, m};
            const QString where =
                QStringLiteral(" WHERE CompanyId = ? AND FromDate = ? AND ToDate = ? AND MemberNo = ?");
            db.execute(QStringLiteral("DELETE FROM DudhBillTable") + where, k);
            db.execute(QStringLiteral("DELETE FROM DudhBillNaveTable") + where, k);
            db.execute(QStringLiteral("DELETE FROM DudhBillCollectionDetails") + where, k);
            QHash<qint64, AccountMove> moves;
            for (const auto& [payment, number] : bills)
                if (number > 0) {
                    // Read first, then delete; the other way round there would be no amounts left
                    // to take off the balances.
                    addRemovedPostings(db, companyId, payment, number, moves);
                    Journal::deleteBillPostings(db, companyId, payment, number);
                }
            moveAccounts(db, moves, touched);
            t.commit();
            // Counted after the commit, so the stop message names only members whose bills are
            // really gone.
            ++report.members;
        } catch (const std::exception& e) {
            report.stoppedAt = m;
            report.failure = QString::fromLocal8Bit(e.what());
            break;
        }
    }
    return report;
}

QString deleteStoppedMessage(const PeriodDelete& report)
{
    return QStringLiteral("The delete stopped at member %1: the data could not be read or written. Members whose "
                          "bills were deleted before it: %2. Nothing of member %1 was deleted. Delete again for the "
                          "rest.")
        .arg(report.stoppedAt)
        .arg(report.members);
}

} // namespace kovrel::billing
