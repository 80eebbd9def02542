#include "feed/FeedBills.h"

#include "accounts/Journal.h"
#include "accounts/AccountBalances.h"
#include "core/AmountInWords.h"
#include "core/DateText.h"
#include "core/Numbers.h"
#include "feed/FeedItems.h"
#include "members/MemberLookup.h"

#include <QSqlRecord>

namespace kovrel::feed {

QString feedPurchaseAccountName()
{
    return QStringLiteral("KaV KrodI");
}

QString feedSaleAccountName()
{
    return QStringLiteral("KaV iva\u00CBI");
}

QString supplierGroup()
{
    return QStringLiteral("KaV purvazodar");
}

const BillTables& tablesOf(BillKind kind)
{
    static const BillTables sale{QStringLiteral("OutwardMaster"), QStringLiteral("OutwardDetails"),
                                 QStringLiteral("OutwardDetailsTemp")};
    static const BillTables purchase{QStringLiteral("InwardMaster"), QStringLiteral("InwardDetails"),
                                     QStringLiteral("InwardDetailsTemp")};
    return kind == BillKind::Sale ? sale : purchase;
}

namespace {

const QString kLineColumns = QStringLiteral(
    "CompanyId, Out_Bill_No, Out_Sales_Date, Out_Sr_No, Out_Item_Code, Out_Item_Name, Out_MRP, Out_Qty, Out_Amount");
const QString kHeaderColumns = QStringLiteral("CompanyID, Out_Bill_No, Out_Sales_Date, Out_Party_Code, Out_Party_Name, "
                                              "Out_Total_Amt, Out_PreviousBal, Out_CurrentBal");

BillLine lineOf(const QSqlRecord& r)
{
    BillLine l;
    l.companyId = r.value(0).toInt();
    l.billNo = r.value(1).toLongLong();
    l.date = dates::fromIsoDate(r.value(2).toString());
    l.srNo = r.value(3).toLongLong();
    l.itemCode = r.value(4).toString();
    l.itemName = r.value(5).toString();
    l.rate = r.value(6).toDouble();
    l.qty = r.value(7).toDouble();
    l.amount = r.value(8).toDouble();
    return l;
}

QList<BillLine> linesOf(Database& db, const QString& table, qint64 billNo)
{
    QList<BillLine> out;
    for (const QSqlRecord& r : db.records(
             QStringLiteral("SELECT %1 FROM %2 WHERE Out_Bill_No = ? ORDER BY Out_Sr_No").arg(kLineColumns, table),
             {billNo}))
        out << lineOf(r);
    return out;
}

// The link column of a kind's posting.
QString linkColumn(BillKind kind)
{
    return kind == BillKind::Sale ? QStringLiteral("OPR_Bill_No") : QStringLiteral("OPR_Purchase_R_ID");
}

// The bill's postings as (date, number); a sale's only on the bill's date.
QList<std::pair<QDate, qint64>> postingsOf(Database& db, BillKind kind, qint64 billNo, const QDate& date)
{
    QList<std::pair<QDate, qint64>> out;
    if (billNo <= 0)
        return out;
    const QList<QSqlRecord> rows =
        kind == BillKind::Sale
            ? db.records(QStringLiteral("SELECT OPR_Date, OPR_TransactionID FROM OtherPaymentReceipt WHERE "
                                        "OPR_Bill_No = ? AND OPR_Date = ? ORDER BY rowid"),
                         {billNo, date})
            : db.records(QStringLiteral("SELECT OPR_Date, OPR_TransactionID FROM OtherPaymentReceipt WHERE "
                                        "OPR_Purchase_R_ID = ? ORDER BY rowid"),
                         {billNo});
    for (const QSqlRecord& r : rows)
        out.append({dates::fromIsoDate(r.value(0).toString()), r.value(1).toLongLong()});
    return out;
}

QString totalText(double total)
{
    return numbers::format(total, 2);
}

JournalRow postingOf(Database& db, BillKind kind, const BillSave& s)
{
    const BillHeader& h = s.header;
    JournalRow row;
    row.companyId = h.companyId;
    row.date = h.date;
    row.amount = h.total;
    row.inWords = AmountInWords(db, totalText(h.total));
    row.chequeDate = dates::isoDate(h.date);
    if (kind == BillKind::Sale) {
        row.drCode = s.party.accountCode;
        row.drName = s.party.accountName.trimmed();
        row.crCode = kFeedSaleAccount;
        row.crName = feedSaleAccountName();
        row.narration = QStringLiteral("]Qaar KaV iva\u00CBI jaavak naM.") + s.billNoText;
        row.voucherType = vouchertype::kCreditSale;
        row.billNo = h.billNo;
    } else {
        row.drCode = kFeedPurchaseAccount;
        row.drName = feedPurchaseAccountName();
        row.crCode = h.partyCode;
        row.crName = h.partyName.trimmed();
        row.narration = QStringLiteral("]Qaar KaV KrodI Aavak naM.") + s.billNoText;
        row.voucherType = vouchertype::kCreditPurchase;
        row.purchaseRId = h.billNo;
    }
    row.documentType = row.voucherType;
    return row;
}

// Header and lines of the bill written afresh from the screen and its working lines.
void writeBill(Database& db, BillKind kind, const BillHeader& h)
{
    const BillTables& t = tablesOf(kind);
    db.exec(QStringLiteral("DELETE FROM %1 WHERE Out_Bill_No = ?").arg(t.header), {h.billNo});
    db.exec(QStringLiteral("INSERT INTO %1 (%2) VALUES (?, ?, ?, ?, ?, ?, ?, ?)").arg(t.header, kHeaderColumns),
            {h.companyId, h.billNo, h.date, h.partyCode, h.partyName.trimmed(), h.total, h.previousBalance,
             h.currentBalance});
    db.exec(QStringLiteral("DELETE FROM %1 WHERE Out_Bill_No = ?").arg(t.lines), {h.billNo});
    db.exec(QStringLiteral("UPDATE %1 SET Out_Sales_Date = ? WHERE Out_Bill_No = ?").arg(t.working),
            {h.date, h.billNo});
    db.exec(QStringLiteral("INSERT INTO %1 (%2) SELECT %2 FROM %3 WHERE Out_Bill_No = ? ORDER BY Out_Sr_No")
                .arg(t.lines, kLineColumns, t.working),
            {h.billNo});
}

void recomputeBoth(Database& db, BillKind kind, qint64 partyAccount)
{
    if (kind == BillKind::Sale) {
        if (partyAccount > 0)
            UpdateAccountClosingBalance(db, partyAccount);
        UpdateAccountClosingBalance(db, kFeedSaleAccount);
    } else {
        UpdateAccountClosingBalance(db, kFeedPurchaseAccount);
        if (partyAccount > 0)
            UpdateAccountClosingBalance(db, partyAccount);
    }
}

} // namespace

namespace bills {

PartyLookup partyByNumber(Database& db, int companyId, BillKind kind, qint64 number)
{
    PartyLookup out;
    if (kind == BillKind::Sale) {
        const auto m = members::findMember(db, members::By::Number(number), members::Company::Open(companyId),
                                           members::Order::RowId);
        if (!m)
            return out;
        out.status = PartyLookup::Found;
        out.party.code = m->number;
        out.party.name = m->name;
        out.party.accountCode = m->feedAccount.value_or(0);
    } else {
        const auto a = db.record(
            QStringLiteral(
                "SELECT Ac_Code, Ac_Name, Ac_Gr_Name FROM AccountMaster WHERE Ac_Code = ? ORDER BY rowid LIMIT 1"),
            {number});
        if (!a)
            return out;
        if (a->value(2).toString() != supplierGroup()) {
            out.status = PartyLookup::NotSupplier;
            out.party.code = a->value(0).toLongLong();
            out.party.name = a->value(1).toString();
            return out;
        }
        out.status = PartyLookup::Found;
        out.party.code = a->value(0).toLongLong();
        out.party.name = a->value(1).toString();
        out.party.accountCode = out.party.code;
        out.party.accountName = out.party.name;
        return out;
    }
    if (out.party.accountCode > 0)
        out.party.accountName =
            db.scalar(QStringLiteral("SELECT Ac_Name FROM AccountMaster WHERE Ac_Code = ? ORDER BY rowid LIMIT 1"),
                      {out.party.accountCode})
                .toString();
    return out;
}

PartyLookup partyByName(Database& db, int companyId, BillKind kind, const QString& name)
{
    const QString n = name.trimmed();
    if (n.isEmpty())
        return {};
    if (kind == BillKind::Sale) {
        const auto m = members::findMember(db, members::By::TrimmedName(n), members::Company::Open(companyId),
                                           members::Order::RowId);
        if (!m)
            return {};
        return partyByNumber(db, companyId, kind, m->number);
    }
    const QVariant number = db.scalar(
        QStringLiteral(
            "SELECT Ac_Code FROM AccountMaster WHERE TRIM(Ac_Name) = ? ORDER BY (Ac_Gr_Name = ?) DESC, rowid LIMIT 1"),
        {n, supplierGroup()});
    if (number.isNull())
        return {};
    return partyByNumber(db, companyId, kind, number.toLongLong());
}

QStringList partyNames(Database& db, BillKind kind)
{
    const QList<QSqlRecord> rows =
        kind == BillKind::Sale
            ? db.records(
                  QStringLiteral("SELECT DISTINCT MemberName FROM MembersMaster WHERE MemberName IS NOT NULL AND "
                                 "MemberName <> ''"))
            : db.records(QStringLiteral("SELECT DISTINCT Ac_Name FROM AccountMaster WHERE Ac_Gr_Name = ? AND Ac_Name "
                                        "IS NOT NULL AND Ac_Name <> ''"),
                         {supplierGroup()});
    QStringList out;
    for (const QSqlRecord& r : rows)
        out << r.value(0).toString();
    sortNames(out);
    return out;
}

std::optional<qint64> nextBillNo(Database& db, BillKind kind)
{
    return nextBoxNumber(db.scalar(QStringLiteral("SELECT MAX(Out_Bill_No) FROM %1").arg(tablesOf(kind).header)));
}

std::optional<BillHeader> header(Database& db, BillKind kind, qint64 billNo)
{
    const auto r = db.record(QStringLiteral("SELECT %1 FROM %2 WHERE Out_Bill_No = ? ORDER BY rowid LIMIT 1")
                                 .arg(kHeaderColumns, tablesOf(kind).header),
                             {billNo});
    if (!r)
        return std::nullopt;
    BillHeader h;
    h.companyId = r->value(0).toInt();
    h.billNo = r->value(1).toLongLong();
    h.date = dates::fromIsoDate(r->value(2).toString());
    h.partyCode = r->value(3).toLongLong();
    h.partyName = r->value(4).toString();
    h.total = r->value(5).toDouble();
    h.previousBalance = r->value(6).toDouble();
    h.currentBalance = r->value(7).toDouble();
    return h;
}

QList<BillLine> savedLines(Database& db, BillKind kind, qint64 billNo)
{
    return linesOf(db, tablesOf(kind).lines, billNo);
}

std::optional<qint64> journalNoOf(Database& db, BillKind kind, qint64 billNo)
{
    if (billNo <= 0)
        return std::nullopt;
    const QVariant v = db.scalar(
        QStringLiteral("SELECT OPR_TransactionID FROM OtherPaymentReceipt WHERE %1 = ? ORDER BY rowid LIMIT 1")
            .arg(linkColumn(kind)),
        {billNo});
    if (v.isNull())
        return std::nullopt;
    return v.toLongLong();
}

std::optional<BillLine> workingLine(Database& db, BillKind kind, qint64 billNo, qint64 srNo)
{
    const auto r = db.record(QStringLiteral("SELECT %1 FROM %2 WHERE Out_Bill_No = ? AND Out_Sr_No = ? LIMIT 1")
                                 .arg(kLineColumns, tablesOf(kind).working),
                             {billNo, srNo});
    if (!r)
        return std::nullopt;
    return lineOf(*r);
}

QList<BillLine> workingLines(Database& db, BillKind kind, qint64 billNo)
{
    return linesOf(db, tablesOf(kind).working, billNo);
}

qint64 nextLineNo(Database& db, BillKind kind)
{
    const QVariant max = db.scalar(QStringLiteral("SELECT MAX(Out_Sr_No) FROM %1").arg(tablesOf(kind).working));
    return max.isNull() ? 1 : max.toLongLong() + 1;
}

void putLine(Database& db, BillKind kind, const BillLine& l)
{
    const QString& working = tablesOf(kind).working;
    Transaction t(db);
    db.exec(QStringLiteral("DELETE FROM %1 WHERE Out_Bill_No = ? AND Out_Sr_No = ?").arg(working), {l.billNo, l.srNo});
    db.exec(QStringLiteral("INSERT INTO %1 (%2) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)").arg(working, kLineColumns),
            {l.companyId, l.billNo, l.date, l.srNo, l.itemCode, l.itemName.trimmed(), l.rate, l.qty, l.amount});
    t.commit();
}

void removeLine(Database& db, BillKind kind, qint64 billNo, qint64 srNo)
{
    db.exec(QStringLiteral("DELETE FROM %1 WHERE Out_Bill_No = ? AND Out_Sr_No = ?").arg(tablesOf(kind).working),
            {billNo, srNo});
}

double workingTotal(Database& db, BillKind kind, qint64 billNo)
{
    return db
        .scalar(QStringLiteral("SELECT TOTAL(Out_Amount) FROM %1 WHERE Out_Bill_No = ?").arg(tablesOf(kind).working),
                {billNo})
        .toDouble();
}

void clearWorking(Database& db, BillKind kind)
{
    db.exec(QStringLiteral("DELETE FROM %1").arg(tablesOf(kind).working));
}

void purgeScratchWorking(Database& db, BillKind kind)
{
    db.exec(QStringLiteral("DELETE FROM %1 WHERE CompanyId = 0").arg(tablesOf(kind).working));
}

void purgePurchaseScratch(Database& db)
{
    db.exec(QStringLiteral("DELETE FROM InwardMaster WHERE CompanyID = 0"));
}

void loadIntoWorking(Database& db, BillKind kind, qint64 billNo)
{
    const BillTables& t = tablesOf(kind);
    Transaction tx(db);
    db.exec(QStringLiteral("DELETE FROM %1 WHERE Out_Bill_No = ?").arg(t.working), {billNo});
    db.exec(QStringLiteral("INSERT INTO %1 (%2) SELECT %2 FROM %3 WHERE Out_Bill_No = ? ORDER BY Out_Sr_No")
                .arg(t.working, kLineColumns, t.lines),
            {billNo});
    tx.commit();
}

Refusal check(Database& db, BillKind kind, const BillSave& s, const QDate& yearFrom, const QDate& yearTo)
{
    if (!db.record(QStringLiteral("SELECT 1 FROM %1 WHERE Out_Bill_No = ? LIMIT 1").arg(tablesOf(kind).working),
                   {s.header.billNo}))
        return Refusal::NoLines;
    if (s.header.companyId == 0)
        return Refusal::NoCompany;
    const QDate d = s.header.date;
    if (!d.isValid() || (yearFrom.isValid() && yearTo.isValid() && (d < yearFrom || d > yearTo)))
        return Refusal::OutsideYear;
    if (kind == BillKind::Sale) {
        const qint64 code = s.party.accountCode;
        if (code <= 0 || !db.record(QStringLiteral("SELECT 1 FROM AccountMaster WHERE Ac_Code = ? LIMIT 1"), {code}))
            return Refusal::NoFeedAccount;
    }
    return Refusal::None;
}

QString refusalText(Refusal r, const BillSave& s)
{
    switch (r) {
    case Refusal::NoLines:
        return QStringLiteral("Please enter record in Khadya Details");
    case Refusal::NoCompany:
        return QStringLiteral("No company-year is open; the bill is not saved.");
    case Refusal::OutsideYear:
        return {}; // the year's own notice
    case Refusal::NoFeedAccount:
        return QStringLiteral("The member %1 has no cattle-feed account; the bill is not saved.")
            .arg(s.party.name.trimmed());
    case Refusal::None:
        break;
    }
    return {};
}

qint64 saveNew(Database& db, BillKind kind, const BillSave& s)
{
    Transaction t(db);
    // A new bill never takes the place of a stored one, whose posting would stay beside its own.
    if (header(db, kind, s.header.billNo))
        throw DbError(QStringLiteral("Bill number %1 is already used; the bill is not saved.")
                          .arg(s.header.billNo)
                          .toStdString());
    writeBill(db, kind, s.header);
    JournalRow row = postingOf(db, kind, s);
    row.number = Journal::nextNumber(db, s.header.date);
    // The journal's writer recomputes both accounts of the posting.
    Journal::insertVoucher(db, row);
    t.commit();
    return row.number;
}

void saveChanged(Database& db, BillKind kind, const BillSave& s)
{
    Transaction t(db);
    writeBill(db, kind, s.header);
    const auto postings = postingsOf(db, kind, s.header.billNo, s.header.date);
    if (kind == BillKind::Sale) {
        for (const auto& [date, number] : postings)
            Journal::deleteVoucher(db, date, number);
        JournalRow row = postingOf(db, kind, s);
        row.number = Journal::nextNumber(db, s.header.date);
        Journal::insertVoucher(db, row);
    } else {
        const QString words = AmountInWords(db, totalText(s.header.total));
        for (const auto& [date, number] : postings) {
            const auto before = Journal::find(db, date, number);
            if (!before)
                continue;
            JournalChange c;
            c.drCode = before->drCode;
            c.drName = before->drName;
            c.crCode = before->crCode;
            c.crName = before->crName;
            c.amount = s.header.total;
            c.narration = before->narration;
            c.voucherType = before->voucherType;
            c.chequeNo = before->chequeNo;
            c.chequeDate = before->chequeDate;
            c.inWords = words;
            Journal::changeVoucher(db, date, number, c);
        }
    }
    t.commit();
}

void remove(Database& db, BillKind kind, qint64 billNo, const QDate& date, qint64 partyAccount)
{
    const BillTables& tables = tablesOf(kind);
    Transaction t(db);
    db.exec(QStringLiteral("DELETE FROM %1 WHERE Out_Bill_No = ?").arg(tables.header), {billNo});
    db.exec(QStringLiteral("DELETE FROM %1 WHERE Out_Bill_No = ?").arg(tables.lines), {billNo});
    const auto postings = postingsOf(db, kind, billNo, date);
    for (const auto& [d, number] : postings)
        Journal::deleteVoucher(db, d, number);
    // Without a posting the two balances are still worked out afresh.
    if (postings.isEmpty())
        recomputeBoth(db, kind, partyAccount);
    t.commit();
}

QString billListSql(BillKind kind)
{
    return kind == BillKind::Sale
               ? QStringLiteral(
                     "SELECT Out_Sales_Date, Out_Bill_No, Out_Party_Code, Out_Party_Name, Out_Total_Amt FROM "
                     "OutwardMaster ORDER BY Out_Bill_No DESC")
               : QStringLiteral(
                     "SELECT Out_Sales_Date, Out_Bill_No, Out_Party_Code, Out_Party_Name, Out_Total_Amt FROM "
                     "InwardMaster ORDER BY Out_Bill_No");
}

double dayTotal(Database& db, const QDate& date)
{
    return db.scalar(QStringLiteral("SELECT TOTAL(Out_Total_Amt) FROM OutwardMaster WHERE Out_Sales_Date = ?"), {date})
        .toDouble();
}

} // namespace bills

} // namespace kovrel::feed
