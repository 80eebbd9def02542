/*
 * Builds the day, cash and bank books in the table DayBookReport and reads them back as report
 * rows. FillDayBook empties the table and walks the journal in date order with a running balance,
 * writing an opening row at each new date and rows for the vouchers the book shows. dayBookData
 * then turns the stored rows into display text in the order they were written. The books share the
 * one table, so a book has to be filled before its data is read, with the same Book value for
 * both.
 */
#include "accounts/DayBook.h"

#include "core/DateText.h"
#include "core/Numbers.h"

#include <QSqlQuery>

namespace kovrel::accountreports {

namespace {

// The voucher number and both account codes are 0, which is how dayBookData tells an opening row
// from a voucher.
const QString kOpeningRow = QStringLiteral(
    "INSERT INTO DayBookReport (CompanyID, OPR_TransactionID, OPR_Date, OPR_DR_Code, OPR_Dr_Name, OPR_CR_Code, "
    "OPR_Cr_Name, OPR_Amount, OPR_Narration, OPR_VoucherType, OPR_TDrAmt, OPR_TCrAmt, OPR_CDrAmt, OPR_CCrAmt, "
    "OPR_OpBal, OPR_ClBal, OPR_Text) VALUES (?, 0, ?, 0, '', 0, '', 0, '', '', 0, 0, 0, 0, ?, 0, '')");

// A book row of the day book, and a transfer row.
const QString kDayRow = QStringLiteral(
    "INSERT INTO DayBookReport (CompanyID, OPR_TransactionID, OPR_Date, OPR_DR_Code, OPR_Dr_Name, OPR_CR_Code, "
    "OPR_Cr_Name, OPR_Amount, OPR_Narration, OPR_VoucherType, OPR_TDrAmt, OPR_TCrAmt, OPR_CDrAmt, OPR_CCrAmt, "
    "OPR_OpBal, OPR_ClBal, OPR_Text) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, 0, 0, 0, ?, '')");

// Unlike a day book row it carries the date's opening balance, the purchase and bill references
// and the folded type in OPR_VoucherTypeNew. The four transfer and cash sums stay 0.
const QString kBookRow = QStringLiteral(
    "INSERT INTO DayBookReport (CompanyID, OPR_TransactionID, OPR_Date, OPR_DR_Code, OPR_Dr_Name, OPR_CR_Code, "
    "OPR_Cr_Name, OPR_Amount, OPR_Narration, OPR_VoucherType, OPR_TDrAmt, OPR_TCrAmt, OPR_CDrAmt, OPR_CCrAmt, "
    "OPR_OpBal, OPR_ClBal, OPR_Text, OPR_Purchase_ID, OPR_Purchase_R_ID, OPR_Bill_No, OPR_Bill_R_No, "
    "OPR_VoucherTypeNew) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, 0, 0, 0, 0, ?, ?, '', ?, ?, ?, ?, ?)");

// The two cash return types print under their cash type in the cash and bank books.
QString foldedType(const QString& type)
{
    // Only the copy in OPR_VoucherTypeNew is folded; OPR_VoucherType keeps the journal's own word.
    if (type == u"Cash Purchase Return")
        return QStringLiteral("Cash Purchase");
    if (type == u"Cash Sale Return")
        return QStringLiteral("Cash Sale");
    return type;
}

} // namespace

QString bookReport(Book book)
{
    switch (book) {
    case Book::Cash:
        return kCashBookReport;
    case Book::Bank:
        return kBankBookReport;
    case Book::Day:
        break;
    }
    return kDayBookReport;
}

BookResult FillDayBook(Database& db, const BookRun& run, const Progress& progress)
{
    // Emptying and refilling are committed together at the end, so an error on the way, also one
    // thrown by the progress callback, never reaches the commit.
    Transaction t(db);
    BookResult result;
    result.header.companyId = run.companyId;
    result.header.from = run.from;
    result.header.to = run.to;
    if (run.book == Book::Bank)
        result.header.numbers[8] = double(run.account);
    db.execute(QStringLiteral("DELETE FROM DayBookReport"));

    result.opening = AccountBalanceBefore(db, run.account, run.from, QString());
    // The account's nature fixes the sign of each movement for the whole run.
    const bool credit = result.opening.nature == u"CR";
    const QString from = dates::isoDate(run.from), to = dates::isoDate(run.to);
    // Uses the same date range as the query below, so the progress count ends exactly at this
    // total.
    const int total =
        db.scalar(QStringLiteral("SELECT COUNT(*) FROM OtherPaymentReceipt WHERE OPR_Date >= ? AND OPR_Date <= ?"),
                  {from, to})
            .toInt();
    QSqlQuery q = db.exec(QStringLiteral("SELECT OPR_TransactionID, OPR_Date, OPR_DR_Code, OPR_DR_Name, OPR_CR_Code, "
                                         "OPR_CR_Name, OPR_Amount, OPR_Narration, OPR_VoucherType, OPR_Purchase_ID, "
                                         "OPR_Purchase_R_ID, OPR_Bill_No, OPR_Bill_R_No FROM OtherPaymentReceipt "
                                         "WHERE OPR_Date >= ? AND OPR_Date <= ? ORDER BY OPR_Date, OPR_TransactionID, "
                                         "rowid"),
                          {from, to});
    // Kept to the paisa as the opening is; every row written shows it rounded.
    double balance = result.opening.balance;
    double dateOpening = balance;
    QString previousDate;
    int done = 0;
    while (q.next()) {
        const QString date = q.value(1).toString();
        if (date != previousDate) {
            // Rows come sorted by date, so each date forms one run and gets one opening row. Its
            // opening is the balance left by the last earlier date that had vouchers; dates
            // without journal rows get none.
            dateOpening = paisa(balance);
            db.execute(kOpeningRow, {run.companyId, date, dateOpening});
            ++result.rows;
        }
        const qint64 dr = q.value(2).toLongLong(), cr = q.value(4).toLongLong();
        const double amount = q.value(6).toDouble();
        if (dr == run.account || cr == run.account) {
            const double debit = dr == run.account ? amount : 0;
            const double creditPart = cr == run.account ? amount : 0;
            // With a balance of 1000, a debit of 200 gives 1200 on a debit account and 800 on a CR
            // one; a credit of 200 does the reverse. When the account is on both sides the two
            // parts cancel out.
            balance += credit ? creditPart - debit : debit - creditPart;
            if (run.book == Book::Day)
                db.execute(kDayRow, {run.companyId, q.value(0), date, dr, q.value(3), cr, q.value(5), amount,
                                     q.value(7), q.value(8), 0, 0, paisa(balance)});
            else
                db.execute(kBookRow, {run.companyId, q.value(0), date, dr, q.value(3), cr, q.value(5), amount,
                                      q.value(7), q.value(8), dateOpening, paisa(balance), q.value(9), q.value(10),
                                      q.value(11), q.value(12), foldedType(q.value(8).toString())});
            ++result.rows;
        } else if (run.book == Book::Day) {
            // A transfer has 0 as its amount and the voucher's sum in both transfer columns. The
            // balance is repeated unchanged, because the book's account took no part.
            db.execute(kDayRow, {run.companyId, q.value(0), date, dr, q.value(3), cr, q.value(5), 0, q.value(7),
                                 q.value(8), amount, amount, paisa(balance)});
            ++result.rows;
        }
        previousDate = date;
        // Counts each journal row read, including those a cash or bank book leaves out.
        if (progress)
            progress(++done, total);
    }
    t.commit();
    return result;
}

QStringList bankAccountNames(Database& db)
{
    QStringList names;
    // Accounts sharing a name give one entry, placed where the first of them stands in the table.
    QSqlQuery q =
        db.exec(QStringLiteral("SELECT Ac_Name FROM AccountMaster WHERE Ac_Gr_Base_Group = 'Bank' GROUP BY Ac_Name "
                               "ORDER BY MIN(rowid)"));
    while (q.next())
        if (const QString n = q.value(0).toString(); !n.isEmpty())
            names.append(n);
    return names;
}

std::optional<qint64> accountCodeByName(Database& db, const QString& name)
{
    // Only the name passed in is trimmed; the stored name is compared as it is. Among accounts of
    // the same name the lowest rowid wins, which matches the place bankAccountNames gives that
    // name.
    const auto r = db.values(
        QStringLiteral("SELECT Ac_Code FROM AccountMaster WHERE Ac_Name = ? ORDER BY rowid LIMIT 1"), {name.trimmed()});
    if (!r)
        return std::nullopt;
    return r->at(0).toLongLong();
}

ReportData dayBookData(Database& db, Book book, const QString& societyName, const QString& title, const QDate& from,
                       const QDate& to)
{
    ReportData d;
    d.setParameter(ReportData::SocietyName, societyName);
    d.setParameter(ReportData::Title, title);
    d.setParameter(ReportData::Period, dates::dateText(from) + QStringLiteral(" to ") + dates::dateText(to));
    d.setParameter(QStringLiteral("FDate"), dates::dateText(from));
    d.setParameter(QStringLiteral("TDate"), dates::dateText(to));
    QList<QVariantMap> rows;
    double transfers = 0;
    QSqlQuery q = db.exec(QStringLiteral("SELECT OPR_TransactionID, OPR_Date, OPR_DR_Code, OPR_Dr_Name, OPR_CR_Code, "
                                         "OPR_Cr_Name, OPR_Amount, OPR_Narration, OPR_VoucherType, OPR_TDrAmt, "
                                         "OPR_OpBal, OPR_ClBal, OPR_VoucherTypeNew FROM DayBookReport ORDER BY rowid"));
    while (q.next()) {
        QVariantMap r;
        // All three must be 0, as kOpeningRow writes them; such a row prints only its date and
        // opening balance.
        const bool opening = q.value(0).toLongLong() == 0 && q.value(2).toLongLong() == 0 &&
                             q.value(4).toLongLong() == 0;
        r[QStringLiteral("date")] = dates::dateText(dates::fromIsoDate(q.value(1).toString()));
        if (opening) {
            r[QStringLiteral("opening")] = numbers::format(q.value(10).toDouble(), 2);
        } else {
            r[QStringLiteral("voucher")] = q.value(0).toString();
            r[QStringLiteral("debitName")] = q.value(3).toString();
            r[QStringLiteral("creditName")] = q.value(5).toString();
            r[QStringLiteral("narration")] = q.value(7).toString();
            // Day book rows do not fill OPR_VoucherTypeNew, so their type comes from the journal's
            // own word.
            r[QStringLiteral("type")] = book == Book::Day ? q.value(8).toString() : q.value(12).toString();
            const double amount = q.value(6).toDouble(), transfer = q.value(9).toDouble();
            // Recognises the transfer rows of FillDayBook by their amount of 0. They print no
            // balance. A voucher whose sum is itself 0 has no transfer either and prints as an
            // ordinary row.
            if (amount == 0 && transfer != 0) {
                r[QStringLiteral("transfer")] = numbers::format(transfer, 2);
                transfers += transfer;
            } else {
                r[QStringLiteral("amount")] = numbers::format(amount, 2);
                r[QStringLiteral("balance")] = numbers::format(q.value(11).toDouble(), 2);
            }
        }
        rows.append(r);
    }
    d.setRows(ReportData::DefaultRows, rows);
    // Summed from the rows shown, so in the cash and bank books, which write no transfer rows, it
    // is 0.
    d.setTotal(QStringLiteral("transfer"), numbers::format(transfers, 2));
    return d;
}

} // namespace kovrel::accountreports
