#include "accounts/Journal.h"

#include "accounts/AccountBalances.h"
#include "core/DateText.h"

#include <QSqlRecord>

namespace kovrel {

namespace vouchertype {

const QList<QString>& all()
{
    static const QList<QString> words = {kReceipt,        kPayment,      kContra,     kJournal,
                                         kCreditPurchase, kCashPurchase, kCreditSale, kCashSale};
    return words;
}

bool isValid(const QString& word)
{
    return all().contains(word);
}

} // namespace vouchertype

namespace {

const QString kColumns = QStringLiteral(
    "CompanyID, OPR_TransactionID, OPR_Date, OPR_DR_Code, OPR_DR_Name, OPR_CR_Code, OPR_CR_Name, OPR_Amount, "
    "OPR_Narration, OPR_VoucherType, OPR_Purchase_ID, OPR_Purchase_R_ID, OPR_Bill_No, OPR_Bill_R_No, OPR_Inword, "
    "OPR_ChequeeNo, OPR_ChequeeDate, OPR_DocumentType, MemberNo");

QVariant textOrNull(const QString& s)
{
    return s.isEmpty() ? QVariant() : QVariant(s);
}

// Cheque dates are kept yyyy-MM-dd like every date; a writer that hands over the screen's
// "dd/MM/yyyy" gets it turned round. Anything else is kept as given.
QString storedChequeDate(const QString& given)
{
    const QDate d = dates::parseDateText(given);
    return d.isValid() ? dates::isoDate(d) : given;
}

void insertRow(Database& db, const JournalRow& r)
{
    // Words and cheque boxes are stored as empty texts when a writer has none.
    static const QString insert = QStringLiteral("INSERT INTO OtherPaymentReceipt (%1) VALUES (?, ?, ?, ?, ?, ?, ?, ?, "
                                                 "?, ?, ?, ?, ?, ?, COALESCE(?, ''), COALESCE(?, ''), COALESCE(?, ''), "
                                                 "?, ?)")
                                      .arg(kColumns);
    db.execute(insert, {r.companyId, r.number, r.date, r.drCode, r.drName, r.crCode, r.crName, r.amount, r.narration,
                        r.voucherType, r.purchaseId, r.purchaseRId, r.billNo, r.billRNo, r.inWords, r.chequeNo,
                        storedChequeDate(r.chequeDate), textOrNull(r.documentType),
                        r.memberNo ? QVariant(*r.memberNo) : QVariant()});
}

// Each account once, codes of 0 or less (no account) left out.
void recompute(Database& db, const QList<qint64>& codes)
{
    QList<qint64> done;
    for (const qint64 c : codes) {
        if (c <= 0 || done.contains(c))
            continue;
        done.append(c);
        UpdateAccountClosingBalance(db, c);
    }
}

qint64 integer(const QSqlRecord& r, const char* column)
{
    return r.value(QString::fromLatin1(column)).toLongLong();
}

QString text(const QSqlRecord& r, const char* column)
{
    return r.value(QString::fromLatin1(column)).toString();
}

} // namespace

namespace Journal {

qint64 nextNumber(Database& db, const QDate& date)
{
    const QVariant max =
        db.scalar(QStringLiteral("SELECT MAX(OPR_TransactionID) FROM OtherPaymentReceipt WHERE OPR_Date = ?"), {date});
    return max.isNull() ? 1 : max.toLongLong() + 1;
}

bool exists(Database& db, const QDate& date, qint64 number)
{
    return db
        .record(QStringLiteral("SELECT 1 FROM OtherPaymentReceipt WHERE OPR_Date = ? AND "
                               "OPR_TransactionID = ? LIMIT 1"),
                {date, number})
        .has_value();
}

std::optional<JournalRow> find(Database& db, const QDate& date, qint64 number)
{
    static const QString select = QStringLiteral("SELECT %1 FROM OtherPaymentReceipt WHERE OPR_Date = ? AND "
                                                 "OPR_TransactionID = ? ORDER BY rowid LIMIT 1")
                                      .arg(kColumns);
    const auto rec = db.record(select, {date, number});
    if (!rec)
        return std::nullopt;
    const QSqlRecord& r = *rec;
    JournalRow row;
    row.companyId = int(integer(r, "CompanyID"));
    row.number = integer(r, "OPR_TransactionID");
    row.date = QDate::fromString(text(r, "OPR_Date").left(10), Qt::ISODate);
    row.drCode = integer(r, "OPR_DR_Code");
    row.drName = text(r, "OPR_DR_Name");
    row.crCode = integer(r, "OPR_CR_Code");
    row.crName = text(r, "OPR_CR_Name");
    row.amount = r.value(QStringLiteral("OPR_Amount")).toDouble();
    row.narration = text(r, "OPR_Narration");
    row.voucherType = text(r, "OPR_VoucherType");
    row.purchaseId = integer(r, "OPR_Purchase_ID");
    row.purchaseRId = integer(r, "OPR_Purchase_R_ID");
    row.billNo = integer(r, "OPR_Bill_No");
    row.billRNo = integer(r, "OPR_Bill_R_No");
    row.inWords = text(r, "OPR_Inword");
    row.chequeNo = text(r, "OPR_ChequeeNo");
    row.chequeDate = text(r, "OPR_ChequeeDate");
    row.documentType = text(r, "OPR_DocumentType");
    if (!r.value(QStringLiteral("MemberNo")).isNull())
        row.memberNo = integer(r, "MemberNo");
    return row;
}

void insertVoucher(Database& db, const JournalRow& row)
{
    Transaction t(db);
    insertRow(db, row);
    recompute(db, {row.drCode, row.crCode});
    t.commit();
}

void insertVoucher(Database& db, const JournalRow& row, const QSet<qint64>& moved)
{
    Transaction t(db);
    insertRow(db, row);
    QHash<qint64, AccountMove> moves;
    QList<qint64> others;
    if (row.drCode > 0 && moved.contains(row.drCode))
        moves[row.drCode].debits += row.amount;
    else
        others.append(row.drCode);
    if (row.crCode > 0 && moved.contains(row.crCode))
        moves[row.crCode].credits += row.amount;
    else
        others.append(row.crCode);
    if (!moves.isEmpty())
        MoveClosingBalances(db, moves);
    recompute(db, others);
    t.commit();
}

bool changeVoucher(Database& db, const QDate& date, qint64 number, const JournalChange& c)
{
    Transaction t(db);
    const auto before = find(db, date, number);
    if (!before)
        return false;
    db.exec(QStringLiteral("UPDATE OtherPaymentReceipt SET OPR_DR_Code = ?, OPR_CR_Name = ?, OPR_Amount = ?, "
                           "OPR_Inword = ?, OPR_DR_Name = ?, OPR_CR_Code = ?, OPR_Narration = ?, "
                           "OPR_VoucherType = ?, OPR_ChequeeNo = ?, OPR_ChequeeDate = ? "
                           "WHERE OPR_Date = ? AND OPR_TransactionID = ?"),
            {c.drCode, c.crName, c.amount, c.inWords ? QVariant(*c.inWords) : QVariant(before->inWords), c.drName,
             c.crCode, c.narration, c.voucherType, c.chequeNo, storedChequeDate(c.chequeDate), date, number});
    if (c.restampsMember)
        db.exec(
            QStringLiteral("UPDATE OtherPaymentReceipt SET MemberNo = ? WHERE OPR_Date = ? AND OPR_TransactionID = ?"),
            {c.memberNo ? QVariant(*c.memberNo) : QVariant(), date, number});
    // The accounts now on the voucher, and those it was taken off.
    recompute(db, {c.drCode, c.crCode, before->drCode, before->crCode});
    t.commit();
    return true;
}

bool deleteVoucher(Database& db, const QDate& date, qint64 number)
{
    Transaction t(db);
    const auto before = find(db, date, number);
    if (!before)
        return false;
    db.exec(QStringLiteral("DELETE FROM OtherPaymentReceipt WHERE OPR_Date = ? AND OPR_TransactionID = ?"),
            {date, number});
    recompute(db, {before->drCode, before->crCode});
    t.commit();
    return true;
}

qint64 insertPosting(Database& db, JournalRow row)
{
    Transaction t(db);
    row.number = nextNumber(db, row.date);
    insertRow(db, row);
    t.commit();
    return row.number;
}

void insertPostings(Database& db, QList<JournalRow> rows)
{
    if (rows.isEmpty())
        return;
    // Inside the caller's transaction no savepoint is needed: a failure rolls the whole document back.
    std::optional<Transaction> own;
    if (!db.inTransaction())
        own.emplace(db);
    // One number read per date; the rows after the first count on from it, as nextNumber would give
    // them one by one.
    QHash<QDate, qint64> next;
    for (JournalRow& row : rows) {
        auto it = next.find(row.date);
        if (it == next.end())
            it = next.insert(row.date, nextNumber(db, row.date));
        row.number = (*it)++;
        insertRow(db, row);
    }
    if (own)
        own->commit();
}

QSet<qint64> deleteBillPostings(Database& db, int companyId, const QDate& date, qint64 billNo)
{
    QSet<qint64> codes;
    Transaction t(db);
    auto q = db.exec(QStringLiteral("SELECT OPR_DR_Code, OPR_CR_Code FROM OtherPaymentReceipt WHERE CompanyID = ? AND "
                                    "OPR_Date = ? AND OPR_Purchase_ID = ?"),
                     {companyId, date, billNo});
    while (q.next()) {
        codes.insert(q.value(0).toLongLong());
        codes.insert(q.value(1).toLongLong());
    }
    db.execute(QStringLiteral("DELETE FROM OtherPaymentReceipt WHERE CompanyID = ? AND OPR_Date = ? AND "
                              "OPR_Purchase_ID = ?"),
               {companyId, date, billNo});
    t.commit();
    return codes;
}

void deleteScratchRows(Database& db, int companyId)
{
    // The scratch companies are fixed numbers, written into the text: their rows are few and the company
    // index finds them. Any other company is bound.
    static const QString zero = QStringLiteral("DELETE FROM OtherPaymentReceipt WHERE CompanyID = 0");
    static const QString statements = QStringLiteral("DELETE FROM OtherPaymentReceipt WHERE CompanyID = 999");
    if (companyId == 0)
        db.exec(zero);
    else if (companyId == 999)
        db.exec(statements);
    else
        db.exec(QStringLiteral("DELETE FROM OtherPaymentReceipt WHERE CompanyID = ?"), {companyId});
}

void renameNameCopies(Database& db, const QString& oldName, const QString& newName)
{
    Transaction t(db);
    db.exec(QStringLiteral("UPDATE OtherPaymentReceipt SET OPR_DR_Name = ? WHERE OPR_DR_Name = ?"), {newName, oldName});
    db.exec(QStringLiteral("UPDATE OtherPaymentReceipt SET OPR_CR_Name = ? WHERE OPR_CR_Name = ?"), {newName, oldName});
    t.commit();
}

void renameMemberAccount(Database& db, qint64 code, const QString& accountName, const QString& memberName,
                         qint64 memberNo)
{
    Transaction t(db);
    // On the member side of his own member vouchers the member stands by his name; elsewhere the
    // account does, by the account's name.
    db.exec(QStringLiteral("UPDATE OtherPaymentReceipt SET OPR_DR_Name = CASE WHEN OPR_VoucherType IS ? THEN ? ELSE ? "
                           "END, MemberNo = ? WHERE OPR_DR_Code = ?"),
            {vouchertype::kMemberPayment, memberName, accountName, memberNo, code});
    db.exec(QStringLiteral("UPDATE OtherPaymentReceipt SET OPR_CR_Name = CASE WHEN OPR_VoucherType IS ? THEN ? ELSE ? "
                           "END, MemberNo = ? WHERE OPR_CR_Code = ?"),
            {vouchertype::kMemberReceipt, memberName, accountName, memberNo, code});
    t.commit();
}

void stampMemberNo(Database& db, qint64 code, qint64 memberNo)
{
    Transaction t(db);
    db.exec(QStringLiteral("UPDATE OtherPaymentReceipt SET MemberNo = ? WHERE OPR_DR_Code = ? OR OPR_CR_Code = ?"),
            {memberNo, code, code});
    t.commit();
}

void deleteMemberVouchers(Database& db, int companyId, const QList<qint64>& memberAccounts)
{
    static const QString where = QStringLiteral("WHERE CompanyID = ? AND ((OPR_VoucherType = ? AND OPR_CR_Code = ?) "
                                                "OR (OPR_VoucherType = ? AND OPR_DR_Code = ?))");
    static const QString select = QStringLiteral("SELECT OPR_DR_Code, OPR_CR_Code FROM OtherPaymentReceipt ") + where;
    static const QString remove = QStringLiteral("DELETE FROM OtherPaymentReceipt ") + where;
    Transaction t(db);
    QList<qint64> touched;
    for (const qint64 code : memberAccounts) {
        if (code <= 0)
            continue;
        const QVariantList key = {companyId, vouchertype::kMemberReceipt, code, vouchertype::kMemberPayment, code};
        auto q = db.exec(select, key);
        while (q.next()) {
            touched.append(q.value(0).toLongLong());
            touched.append(q.value(1).toLongLong());
        }
        db.exec(remove, key);
    }
    recompute(db, touched);
    t.commit();
}

} // namespace Journal

} // namespace kovrel
