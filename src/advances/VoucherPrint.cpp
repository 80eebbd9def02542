/*
 * Writes an amount in words and prepares a stored advance voucher for printing. The words and the
 * signer's name go into the voucher's row first, that row is then copied to the print table, and
 * the report's parameter and single data row are built from the copy.
 */
#include "advances/VoucherPrint.h"

#include "core/AmountInWords.h"
#include "core/DateText.h"
#include "core/Numbers.h"

#include <QSqlRecord>

namespace kovrel::advances {

QString voucherWords(Database& db, double amount)
{
    // Rupees and paise are both taken from the same two-decimal text, so the two parts cannot be
    // rounded differently.
    const QString text = numbers::format(amount, 2);
    const QString paise = PaiseInWords(db, text);
    QString words = AmountInWords(db, text) + QStringLiteral(" $pyao  ");
    if (!paise.isEmpty())
        words += paise + QStringLiteral(" pOsao");
    return words;
}

std::optional<ReportData> PrintPaymentVoucher(Database& db, int companyId, const QDate& date, int voucherNo,
                                              const QString& printName, const QString& societyName)
{
    Transaction t(db);
    const QVariant amount =
        db.scalar(QStringLiteral("SELECT Amount FROM TransactionsMaster WHERE CompanyId = ? AND TranDate = ? AND "
                                 "TranId = ? ORDER BY rowid LIMIT 1"),
                  {companyId, date, voucherNo});
    if (!amount.isValid())
        return std::nullopt;
    // The stored amount is what was paid, whatever the screen shows.
    const QString words = voucherWords(db, numbers::roundHalfAway(amount.toDouble(), 2));
    // This must come before the copy below, which takes RsInWords and Printname from the row.
    db.execute(QStringLiteral("UPDATE TransactionsMaster SET RsInWords = ?, Printname = ? WHERE CompanyId = ? AND "
                              "TranDate = ? AND TranId = ?"),
               {words, printName, companyId, date, voucherNo});
    db.execute(QStringLiteral("DELETE FROM TransactionsMasterTemp"));
    // No columns are named, so TransactionsMasterTemp must have the same columns in the same order
    // as TransactionsMaster; a column added to one has to be added to the other.
    db.execute(QStringLiteral("INSERT INTO TransactionsMasterTemp SELECT * FROM TransactionsMaster WHERE CompanyId = ? "
                              "AND TranDate = ? AND TranId = ? ORDER BY rowid LIMIT 1"),
               {companyId, date, voucherNo});
    // No condition is needed, as the table was emptied and given one row in this transaction.
    const auto r = db.record(QStringLiteral("SELECT TranId, TranDate, DAccountName, CAccountName, Amount, Narration, "
                                            "RsInWords, Printname FROM TransactionsMasterTemp"));
    t.commit();
    ReportData d;
    d.setParameter(ReportData::SocietyName, societyName);
    QVariantMap row;
    row.insert(QStringLiteral("number"), r->value(0).toString());
    row.insert(QStringLiteral("date"), dates::dateText(r->value(1).toDate()));
    row.insert(QStringLiteral("memberName"), r->value(2).toString().trimmed());
    row.insert(QStringLiteral("cashName"), r->value(3).toString());
    row.insert(QStringLiteral("amount"), numbers::format(r->value(4).toDouble(), 2));
    row.insert(QStringLiteral("narration"), r->value(5).toString());
    row.insert(QStringLiteral("inWords"), r->value(6).toString());
    row.insert(QStringLiteral("printName"), r->value(7).toString());
    d.setRows(ReportData::DefaultRows, {row});
    return d;
}

} // namespace kovrel::advances
