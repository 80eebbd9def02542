/*
 * Builds one account's statement from the journal, turns it into report data, and looks accounts
 * up in AccountMaster. accountLedger starts from the balance before the from date, runs it through
 * the journal rows and fills a Ledger. ledgerData then formats that Ledger without touching the
 * database. The lookups are independent of both and search the table whatever the company.
 */
#include "accounts/Ledgers.h"

#include "accounts/Journal.h"
#include "core/DateText.h"
#include "core/Numbers.h"

#include <QSqlQuery>
#include <algorithm>

namespace kovrel::accountreports {

// companyId goes into the header alone: the journal rows are not filtered by it. The name is taken
// as given, not checked against the code.
Ledger accountLedger(Database& db, int companyId, qint64 code, const QString& name, const QDate& from, const QDate& to)
{
    Transaction t(db);
    // The query below has no company filter, so a scratch row of this account left in the journal
    // would be listed and added up.
    Journal::deleteScratchRows(db, 999);
    Ledger l;
    l.code = code;
    l.name = name;
    l.from = from;
    l.to = to;
    // The same balance as the account's other statements bring forward.
    l.broughtForward = AccountBalanceBefore(db, code, from, QString());
    // With CR, credits raise the balance; with any other nature, an empty one too, debits do. For
    // CR and 500 brought forward, a debit of 200 gives 300 and a credit of 50 then gives 350.
    const bool creditNature = l.broughtForward.nature == u"CR";
    double balance = l.broughtForward.balance;
    // The running balance depends on the row order, so rowid settles ties between rows of the same
    // date and number.
    QSqlQuery q = db.exec(QStringLiteral("SELECT OPR_Date, OPR_TransactionID, OPR_DR_Code, OPR_DR_Name, OPR_CR_Code, "
                                         "OPR_CR_Name, OPR_Amount, OPR_Narration FROM OtherPaymentReceipt WHERE "
                                         "(OPR_DR_Code = ? OR OPR_CR_Code = ?) AND OPR_Date >= ? AND OPR_Date <= ? "
                                         "ORDER BY OPR_Date, OPR_TransactionID, rowid"),
                          {code, code, dates::isoDate(from), dates::isoDate(to)});
    while (q.next()) {
        LedgerRow r;
        r.date = dates::fromIsoDate(q.value(0).toString());
        r.voucherNo = q.value(1).toLongLong();
        const double amount = q.value(6).toDouble();
        // A row with the account on both sides fills both columns, leaves the balance as it was
        // and shows the credit name, since debit is tested first.
        const bool debit = q.value(2).toLongLong() == code;
        const bool credit = q.value(4).toLongLong() == code;
        r.debit = debit ? amount : 0;
        r.credit = credit ? amount : 0;
        r.particulars = debit ? q.value(5).toString() : q.value(3).toString();
        r.narration = q.value(7).toString();
        balance += creditNature ? r.credit - r.debit : r.debit - r.credit;
        // The row gets a rounded copy while balance itself stays unrounded, so rounding does not
        // build up over the rows.
        r.balance = paisa(balance);
        l.debits += r.debit;
        l.credits += r.credit;
        l.rows.append(r);
    }
    // Worked out from the brought-forward balance and the two totals, not from the last row, so it
    // also holds for a range without rows.
    l.closing = balanceByNature(l.broughtForward.nature, l.broughtForward.balance, l.debits, l.credits);
    l.header.companyId = companyId;
    l.header.from = from;
    l.header.to = to;
    l.header.text1 = l.broughtForward.nature;
    l.header.text2 = l.broughtForward.side;
    l.header.text3 = name;
    l.header.numbers[0] = l.broughtForward.balance;
    l.header.numbers[1] = double(code);
    t.commit();
    return l;
}

ReportData ledgerData(const Ledger& l, const QString& societyName)
{
    ReportData d;
    d.setParameter(ReportData::SocietyName, societyName);
    d.setParameter(ReportData::Title, QStringLiteral("Account Ledger"));
    d.setParameter(ReportData::Period, dates::dateText(l.from) + QStringLiteral(" to ") + dates::dateText(l.to));
    d.setParameter(QStringLiteral("FDate"), dates::dateText(l.from));
    d.setParameter(QStringLiteral("TDate"), dates::dateText(l.to));
    d.setParameter(QStringLiteral("accountCode"), QString::number(l.code));
    d.setParameter(QStringLiteral("accountName"), l.name);
    d.setParameter(QStringLiteral("opening"), numbers::format(l.broughtForward.balance, 2));
    d.setParameter(QStringLiteral("openingSide"), l.broughtForward.side);
    QList<QVariantMap> rows;
    for (const LedgerRow& r : l.rows)
        rows.append({{QStringLiteral("date"), dates::dateText(r.date)},
                     {QStringLiteral("voucher"), QString::number(r.voucherNo)},
                     {QStringLiteral("particulars"), r.particulars},
                     {QStringLiteral("narration"), r.narration},
                     {QStringLiteral("debit"), r.debit != 0 ? numbers::format(r.debit, 2) : QString()},
                     {QStringLiteral("credit"), r.credit != 0 ? numbers::format(r.credit, 2) : QString()},
                     {QStringLiteral("balance"), numbers::format(r.balance, 2)}});
    d.setRows(ReportData::DefaultRows, rows);
    d.setTotal(QStringLiteral("debit"), numbers::format(l.debits, 2));
    d.setTotal(QStringLiteral("credit"), numbers::format(l.credits, 2));
    d.setTotal(QStringLiteral("closing"), numbers::format(l.closing.balance, 2));
    d.setTotal(QStringLiteral("closingSide"), l.closing.side);
    return d;
}

AccountLookup accountByCode(Database& db, qint64 code)
{
    AccountLookup a;
    if (const auto r = db.values(QStringLiteral("SELECT Ac_Code, Ac_Name FROM AccountMaster WHERE Ac_Code = ? "
                                                "ORDER BY rowid LIMIT 1"),
                                 {code})) {
        a.found = true;
        a.code = r->at(0).isNull() ? std::nullopt : std::optional<qint64>(r->at(0).toLongLong());
        a.name = r->at(1).toString();
    }
    return a;
}

// The name asked for is trimmed, the stored one is compared as it stands. An account whose Ac_Code
// is NULL comes back with found set and no code, so found alone does not promise a code.
AccountLookup accountByName(Database& db, const QString& name)
{
    AccountLookup a;
    if (const auto r = db.values(QStringLiteral("SELECT Ac_Code, Ac_Name FROM AccountMaster WHERE Ac_Name = ? "
                                                "ORDER BY rowid LIMIT 1"),
                                 {name.trimmed()})) {
        a.found = true;
        a.code = r->at(0).isNull() ? std::nullopt : std::optional<qint64>(r->at(0).toLongLong());
        a.name = r->at(1).toString();
    }
    return a;
}

QStringList accountNames(Database& db)
{
    QStringList names;
    QSqlQuery q = db.exec(QStringLiteral("SELECT DISTINCT Ac_Name FROM AccountMaster"));
    while (q.next())
        if (const QString n = q.value(0).toString(); !n.isEmpty())
            names.append(n);
    // QString's own order goes by character code, not by the rules of a language.
    std::sort(names.begin(), names.end());
    return names;
}

} // namespace kovrel::accountreports
