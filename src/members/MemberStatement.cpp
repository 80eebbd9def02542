/*
 * Works out a member's ledger statement, for one account or over all of them, and turns it into
 * report data. Both kinds start from an opening balance, walk the journal rows in date order and
 * carry a running balance signed by the statement's nature. They also leave a heading in
 * ReportDataTable, a table shared by the writers here, so a new heading replaces the last one.
 * aggregateStatement picks journal rows by the member number on them, so they must carry it before
 * it runs.
 */
#include "members/MemberStatement.h"

#include "accounts/Journal.h"
#include "accounts/AccountBalances.h"
#include "accounts/AccountReports.h"
#include "core/DateText.h"
#include "core/Numbers.h"

#include <QSqlQuery>
#include <cmath>

namespace kovrel::memberstatement {

namespace {

// A column that is null, blank or absent from the record reads as 0, which the functions below
// take as no account.
qint64 code(const QSqlRecord& r, const char* column)
{
    return r.value(QLatin1String(column)).toLongLong();
}

QString otherSide(const QString& nature)
{
    return nature == QLatin1String("DR") ? QStringLiteral("CR") : QStringLiteral("DR");
}

// Signed against the nature: "CR" counts credits up, anything else debits.
double move(const QString& nature, double balance, double debit, double credit)
{
    // From 100, a debit of 30 leads to 70 on a "CR" nature and to 130 on "DR". A balance below
    // zero therefore lies on the side opposite to the nature.
    return nature == QLatin1String("CR") ? balance - debit + credit : balance + debit - credit;
}

// A balance of -30 on a "CR" nature is shown as "DR"; zero stays on the nature's own side.
QString sideOf(const QString& nature, double balance)
{
    return balance < 0 ? otherSide(nature) : nature;
}

QString money(double v)
{
    return numbers::format(v, 2);
}

// A heading already in the table is kept along with its dates. Only an empty table gets a new one,
// which starts at asOf when no valid start of the year is given.
void ensureHeading(Database& db, int companyId, const QDate& yearFrom, const QDate& asOf)
{
    if (!db.record(QStringLiteral("SELECT 1 FROM ReportDataTable LIMIT 1")))
        writeHeading(db, companyId, yearFrom.isValid() ? yearFrom : asOf, asOf);
}

} // namespace

MemberAccounts loadAccounts(const QSqlRecord& m)
{
    MemberAccounts a;
    a.advance = code(m, "AccAdvanceNo");
    a.khadya = code(m, "AccKhadyaSaleNo");
    a.dudhSale = code(m, "AccDudhSaleNo");
    a.dudhPurchase = code(m, "AccDudhPurchaseNo");
    a.thev = code(m, "AccThevNo");
    return a;
}

// An unknown word gives 0. The milk purchase account has no word of its own, so it cannot be
// reached this way.
qint64 accountOf(const MemberAccounts& a, const QString& word)
{
    if (word == Deposit)
        return a.thev;
    if (word == Feed)
        return a.khadya;
    if (word == Advance)
        return a.advance;
    if (word == MilkSale)
        return a.dudhSale;
    return 0;
}

void StampMemberNo(Database& db, qint64 memberNo, const MemberAccounts& a)
{
    Transaction t(db);
    for (const qint64 c : {a.thev, a.khadya, a.advance, a.dudhSale}) {
        // Codes of 0 or less are skipped, since they stand for an account the member does not
        // have.
        if (c <= 0)
            continue;
        Journal::stampMemberNo(db, c, memberNo);
    }
    t.commit();
}

Balances memberBalances(Database& db, const MemberAccounts& a, const QDate& asOf)
{
    Balances b;
    // A member without an account of a kind has nothing on it.
    const auto balance = [&db, &asOf, &b](qint64 c) {
        if (c <= 0)
            return 0.0;
        const AccountBalance r = AccountBalanceAsOf(db, c, asOf, std::nullopt);
        // Each account that is read overwrites this, so the last one to exist decides it. The
        // order of the four calls below matters: with a feed and a deposit account, the deposit's
        // nature remains.
        b.lastNature = r.nature;
        return r.balance;
    };
    b.khadya = balance(a.khadya);
    b.advance = balance(a.advance);
    b.dudhSale = balance(a.dudhSale);
    b.thev = balance(a.thev);
    return b;
}

// Delete and insert share one transaction, so a failed insert does not leave the table without a
// heading. The text and number fields start out empty or 0 for a later UPDATE to fill.
void writeHeading(Database& db, int companyId, const QDate& from, const QDate& to)
{
    Transaction t(db);
    db.exec(QStringLiteral("DELETE FROM ReportDataTable"));
    db.exec(QStringLiteral(
                "INSERT INTO ReportDataTable (CompanyId, FromDate, ToDate, TextField1, TextField2, TextField3, "
                "NumField1, NumField2, NumField3, NumField4, NumField5, NumField6, NumField7, NumField8, NumField9, "
                "TextField4, TextField5, MemberNo) VALUES (?, ?, ?, '', '', '', 0, 0, 0, 0, 0, 0, 0, 0, 0, '', '', 0)"),
            {companyId, dates::dateText(from), dates::dateText(to)});
    t.commit();
}

void writeReportHeader(Database& db, const accountreports::ReportHeader& h)
{
    Transaction t(db);
    db.exec(QStringLiteral("DELETE FROM ReportDataTable"));
    // Texts not given are empty, never null, as the layouts read them.
    const auto text = [](const QString& s) { return s.isNull() ? QStringLiteral("") : s; };
    // Values must follow the column list: company and two dates, three texts, the nine numbers,
    // then two texts and the member number, 18 in all.
    QVariantList values{h.companyId,   dates::dateText(h.from), dates::dateText(h.to),
                        text(h.text1), text(h.text2),           text(h.text3)};
    for (const double n : h.numbers)
        values.append(n);
    values << text(h.text4) << text(h.text5) << h.memberNo;
    db.exec(QStringLiteral(
                "INSERT INTO ReportDataTable (CompanyId, FromDate, ToDate, TextField1, TextField2, TextField3, "
                "NumField1, NumField2, NumField3, NumField4, NumField5, NumField6, NumField7, NumField8, NumField9, "
                "TextField4, TextField5, MemberNo) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
            values);
    t.commit();
}

// Only the first two numbers are given; the rest of the heading keeps the defaults of
// ReportHeader.
void writeHeadingNumbers(Database& db, int companyId, const QDate& from, const QDate& to, double num1, double num2)
{
    accountreports::ReportHeader h;
    h.companyId = companyId;
    h.from = from;
    h.to = to;
    h.numbers[0] = num1;
    h.numbers[1] = num2;
    writeReportHeader(db, h);
}

// The UPDATE has no WHERE, so it changes whatever rows the table holds and does nothing when it is
// empty. A heading must therefore be written first.
void writeHeadingBalances(Database& db, double feed, double advance, double sale, qint64 memberNo)
{
    db.exec(QStringLiteral("UPDATE ReportDataTable SET NumField1 = ?, NumField2 = ?, NumField3 = ?, MemberNo = ?"),
            {feed, advance, sale, memberNo});
}

void deleteScratchRows(Database& db)
{
    Journal::deleteScratchRows(db, 999);
}

Statement accountStatement(Database& db, int companyId, const MemberAccounts& accounts, const QString& word,
                           qint64 memberNo, const QString& memberName, const QDate& yearStart, const QDate& asOf)
{
    // The heading and the scratch rows are written in one go: one sync, and no half-written heading.
    Transaction t(db);
    Statement s;
    s.word = word;
    s.accountCode = accountOf(accounts, word);
    s.memberNo = memberNo;
    s.memberName = memberName.trimmed();
    s.from = yearStart;
    s.to = asOf;

    // Without a matching account the opening stays 0 and the names stay empty; the statement is
    // still produced.
    double opBal = 0;
    QString groupName;
    if (const auto acc = db.record(QStringLiteral("SELECT Ac_Op_Bal, Ac_Gr_Name, Ac_Name FROM AccountMaster WHERE "
                                                  "Ac_Code = ? ORDER BY rowid LIMIT 1"),
                                   {s.accountCode})) {
        opBal = acc->value(0).toDouble();
        groupName = acc->value(1).toString().trimmed();
        s.accountName = acc->value(2).toString();
    }
    s.nature = db.scalar(QStringLiteral("SELECT Gr_CrDr FROM GroupMaster WHERE Gr_Name = ? LIMIT 1"), {groupName})
                   .toString()
                   .trimmed();
    // The journal's dates are compared as ISO text, whose alphabetical order is also the order of
    // the dates.
    const QString from = dates::isoDate(yearStart);
    // Entries before the period are folded into the opening. With a "CR" nature, an account
    // opening of 1000, earlier debits of 200 and credits of 50, the statement opens at 850. A SUM
    // over no rows is null and counts as 0.
    const double before_dr = db.scalar(QStringLiteral("SELECT SUM(OPR_Amount) FROM OtherPaymentReceipt WHERE "
                                                      "OPR_DR_Code = ? AND OPR_Date < ?"),
                                       {s.accountCode, from})
                                 .toDouble();
    const double before_cr = db.scalar(QStringLiteral("SELECT SUM(OPR_Amount) FROM OtherPaymentReceipt WHERE "
                                                      "OPR_CR_Code = ? AND OPR_Date < ?"),
                                       {s.accountCode, from})
                                 .toDouble();
    s.opening = move(s.nature, opBal, before_dr, before_cr);
    s.openingSide = sideOf(s.nature, s.opening);

    // Has to come before the UPDATE below, which needs a row to fill.
    writeHeading(db, companyId, yearStart, asOf);
    // The account code goes to NumField2 and the opening to NumField1; the SET list names them in
    // that order, and the values must follow it.
    db.exec(QStringLiteral("UPDATE ReportDataTable SET TextField1 = ?, TextField2 = ?, TextField3 = ?, NumField2 = ?, "
                           "NumField1 = ?, TextField4 = ?"),
            {s.nature, s.openingSide, s.memberName, s.accountCode, s.opening, word});

    double balance = s.opening;
    // Both end dates are included. Voucher number and rowid settle ties within a day, so the
    // running balances come out the same on each run.
    QSqlQuery r = db.exec(QStringLiteral("SELECT OPR_Date, OPR_TransactionID, OPR_DR_Code, OPR_DR_Name, OPR_CR_Code, "
                                         "OPR_CR_Name, OPR_Amount, OPR_Narration FROM OtherPaymentReceipt WHERE "
                                         "(OPR_DR_Code = ? OR OPR_CR_Code = ?) AND OPR_Date >= ? AND OPR_Date <= ? "
                                         "ORDER BY OPR_Date, OPR_TransactionID, rowid"),
                          {s.accountCode, s.accountCode, from, dates::isoDate(asOf)});
    while (r.next()) {
        Row row;
        row.date = dates::fromIsoDate(r.value(0).toString());
        row.voucherNo = r.value(1).toLongLong();
        const double amount = r.value(6).toDouble();
        const bool debit = r.value(2).toLongLong() == s.accountCode;
        const bool credit = r.value(4).toLongLong() == s.accountCode;
        // An entry with this account on both sides fills both columns: the balance does not move,
        // but both totals grow by the amount.
        row.debit = debit ? amount : 0;
        row.credit = credit ? amount : 0;
        // Names the opposite party: a debit shows the account credited, and a credit the account
        // debited.
        row.particulars = debit ? r.value(5).toString() : r.value(3).toString();
        row.narration = r.value(7).toString();
        balance = move(s.nature, balance, row.debit, row.credit);
        row.balance = balance;
        s.debits += row.debit;
        s.credits += row.credit;
        s.rows.append(row);
    }
    // Ends the read before rows are deleted and the transaction is committed.
    r.finish();
    // Without entries in the period this equals the opening.
    s.closing = balance;
    s.closingSide = sideOf(s.nature, s.closing);
    deleteScratchRows(db);
    t.commit();
    return s;
}

Statement aggregateStatement(Database& db, int companyId, const MemberAccounts& a, qint64 memberNo,
                             const QString& memberName, const QDate& asOf, const QDate& yearFrom,
                             const QString& accountType)
{
    Transaction t(db);
    // Word and start date are left unset here, and reportData recognises a statement over all
    // accounts by that.
    Statement s;
    s.memberNo = memberNo;
    s.memberName = memberName.trimmed();
    s.to = asOf;
    // Seen as what the member owes: feed, advance and milk sale count up, the deposit counts
    // against them. Openings of 500, 1000 and 200 with a deposit of 300 give 1400 on the "DR"
    // side.
    s.nature = QStringLiteral("DR");
    const auto opening = [&db](qint64 c) {
        return c > 0 ? db.scalar(QStringLiteral("SELECT Ac_Op_Bal FROM AccountMaster WHERE Ac_Code = ? LIMIT 1"), {c})
                           .toDouble()
                     : 0.0;
    };
    // Read afresh for this member: a kept figure of an earlier member must not count.
    s.opening = opening(a.khadya) + opening(a.advance) + opening(a.dudhSale) - opening(a.thev);
    s.openingSide = s.opening >= 0 ? QStringLiteral("DR") : QStringLiteral("CR");

    ensureHeading(db, companyId, yearFrom, asOf);
    // Fills the fields of the heading found or just written; its dates are not touched.
    db.exec(QStringLiteral("UPDATE ReportDataTable SET TextField1 = ?, TextField2 = ?, NumField2 = ?, NumField1 = ?"),
            {accountType, s.openingSide, memberNo, s.opening});

    // An entry's side is recognised by whether its code is in this list, so accounts that carry
    // the member's number in AccountMaster are added to the five linked ones. A code listed twice
    // does no harm.
    QList<qint64> own = {a.thev, a.dudhPurchase, a.advance, a.khadya, a.dudhSale};
    for (const QSqlRecord& r :
         db.records(QStringLiteral("SELECT Ac_Code FROM AccountMaster WHERE MemberNo = ?"), {memberNo}))
        own.append(r.value(0).toLongLong());
    // Zero stands for a missing account; left in, it would make each entry with a code of 0 count
    // as the member's own.
    own.removeAll(0);

    double balance = s.opening;
    QSqlQuery r = db.exec(QStringLiteral("SELECT OPR_Date, OPR_TransactionID, OPR_DR_Code, OPR_DR_Name, OPR_CR_Code, "
                                         "OPR_CR_Name, OPR_Amount, OPR_Narration FROM OtherPaymentReceipt WHERE "
                                         "MemberNo = ? ORDER BY OPR_Date, OPR_TransactionID, rowid"),
                          {memberNo});
    while (r.next()) {
        Row row;
        row.date = dates::fromIsoDate(r.value(0).toString());
        row.voucherNo = r.value(1).toLongLong();
        const double amount = r.value(6).toDouble();
        // Both flags are true for a transfer between the member's own accounts. Moving 200 from
        // deposit to advance then adds 200 to each total and leaves the balance as it was.
        const bool debit = own.contains(r.value(2).toLongLong());
        const bool credit = own.contains(r.value(4).toLongLong());
        row.debit = debit ? amount : 0;
        row.credit = credit ? amount : 0;
        row.particulars = debit ? r.value(5).toString() : r.value(3).toString();
        row.narration = r.value(7).toString();
        balance = move(s.nature, balance, row.debit, row.credit);
        row.balance = balance;
        s.debits += row.debit;
        s.credits += row.credit;
        s.rows.append(row);
    }
    r.finish();
    s.closing = balance;
    s.closingSide = sideOf(s.nature, s.closing);
    deleteScratchRows(db);
    t.commit();
    return s;
}

// Balances are printed without a sign, the side beside them carrying it: -50 on a "DR" nature
// becomes 50.00 and "CR". The Statement is only read, so no database is needed at this point.
ReportData reportData(const Statement& s, const QString& societyName)
{
    ReportData d;
    d.setParameter(ReportData::SocietyName, societyName);
    d.setParameter(ReportData::Title,
                   s.word.isEmpty() ? QStringLiteral("Member account statement") : QStringLiteral("Account statement"));
    // Without a valid start date the period reads "Up to" the end date, as for a statement over
    // all accounts.
    d.setParameter(ReportData::Period, s.from.isValid()
                                           ? dates::dateText(s.from) + QStringLiteral(" to ") + dates::dateText(s.to)
                                           : QStringLiteral("Up to ") + dates::dateText(s.to));
    d.setParameter(QStringLiteral("statementWord"), s.word);
    d.setParameter(QStringLiteral("memberNo"), QString::number(s.memberNo));
    d.setParameter(QStringLiteral("memberName"), s.memberName);
    d.setParameter(QStringLiteral("accountCode"), s.accountCode ? QString::number(s.accountCode) : QString());
    d.setParameter(QStringLiteral("accountName"), s.accountName);
    d.setParameter(QStringLiteral("opening"), money(std::fabs(s.opening)));
    d.setParameter(QStringLiteral("openingSide"), s.openingSide);
    QList<QVariantMap> rows;
    for (const Row& r : s.rows) {
        // A debit or credit of 0 is left blank, so an ordinary entry shows an amount on one side
        // only.
        rows.append({{QStringLiteral("date"), dates::dateText(r.date)},
                     {QStringLiteral("voucherNo"), QString::number(r.voucherNo)},
                     {QStringLiteral("particulars"), r.particulars},
                     {QStringLiteral("narration"), r.narration},
                     {QStringLiteral("debit"), r.debit ? money(r.debit) : QString()},
                     {QStringLiteral("credit"), r.credit ? money(r.credit) : QString()},
                     {QStringLiteral("balance"), money(std::fabs(r.balance))},
                     {QStringLiteral("side"), sideOf(s.nature, r.balance)}});
    }
    d.setRows(ReportData::DefaultRows, rows);
    d.setTotal(QStringLiteral("debit"), money(s.debits));
    d.setTotal(QStringLiteral("credit"), money(s.credits));
    d.setTotal(QStringLiteral("closing"), money(std::fabs(s.closing)));
    d.setTotal(QStringLiteral("closingSide"), s.closingSide);
    return d;
}

// Unlike the heading writers, this stores one row per entry of the list, and an empty list leaves
// the table empty. No transaction is opened here, so a caller that wants the old rows back after a
// failure must hold one.
void storePeriodBalances(Database& db, const QList<PeriodBalances>& rows)
{
    db.execute(QStringLiteral("DELETE FROM ReportDataTable"));
    const QString insert = QStringLiteral(
        "INSERT INTO ReportDataTable (CompanyId, FromDate, ToDate, TextField1, TextField2, TextField3, NumField1, "
        "NumField2, NumField3, NumField4, NumField5, NumField6, NumField7, NumField8, NumField9, TextField4, "
        "TextField5, MemberNo) VALUES (?, ?, ?, '', '', '', ?, ?, ?, ?, ?, ?, ?, ?, 0, '', '', ?)");
    // NumField1 to 4 take the balances at the start and NumField5 to 8 those at the end, both in
    // the order deposit, feed, advance, sale.
    for (const PeriodBalances& b : rows)
        db.execute(insert, {b.companyId, b.from, b.to, b.thevFrom, b.feedFrom, b.advanceFrom, b.saleFrom, b.thevTo,
                            b.feedTo, b.advanceTo, b.saleTo, b.memberNo});
}

// Debits, credits and balance go to NumField7, 8 and 9, with the first six numbers at 0. As above,
// the delete and the insert are tied together only if the caller holds a transaction.
void storeStatementBalance(Database& db, int companyId, const QDate& from, const QDate& to, double debits,
                           double credits, double balance)
{
    db.execute(QStringLiteral("DELETE FROM ReportDataTable"));
    db.execute(
        QStringLiteral(
            "INSERT INTO ReportDataTable (CompanyId, FromDate, ToDate, TextField1, TextField2, TextField3, NumField1, "
            "NumField2, NumField3, NumField4, NumField5, NumField6, NumField7, NumField8, NumField9, TextField4, "
            "TextField5, MemberNo) VALUES (?, ?, ?, '', '', '', 0, 0, 0, 0, 0, 0, ?, ?, ?, '', '', 0)"),
        {companyId, from, to, debits, credits, balance});
}

} // namespace kovrel::memberstatement
