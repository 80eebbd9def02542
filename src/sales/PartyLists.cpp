/*
 * Works out the balance of each account of a debtors or creditors list at a date, stores the list
 * in a scratch table and lays it out for a report. partyBalances does the reading and the
 * arithmetic, and the PartyBalance rows it returns feed both writePartyList and partyListReport,
 * which recalculate no account. listPartyBalances joins reading and storing under one transaction.
 * Amounts stay unrounded doubles here; rounding happens only in the zero test and in the report's
 * text.
 */
#include "sales/PartyLists.h"

#include "billing/ReportLists.h"
#include "core/Numbers.h"

#include <QSqlRecord>

namespace kovrel::sales {

namespace n = numbers;

PartyList partyListOf(const QString& reportType)
{
    return reportType == QLatin1String("DebitorsList") ? PartyList::Debtors : PartyList::Creditors;
}

QString partyListTitle(PartyList list)
{
    return list == PartyList::Debtors ? QStringLiteral("DoTsa- ilasT \u00B3yaoNaI\u00B4")
                                      : QStringLiteral("\u00CBoiDTsa- ilasT \u00B3doNaI\u00B4");
}

QList<PartyBalance> partyBalances(Database& db, PartyList list, const QDate& asOf, const QString& sundryDebtors,
                                  const QString& sundryCreditors)
{
    const QString base = (list == PartyList::Debtors ? sundryDebtors : sundryCreditors).trimmed();
    // The first base group's nature is the list's nature; with none every balance counts on the debit side.
    const QString nature =
        db.scalar(QStringLiteral("SELECT Gr_CrDr FROM GroupMaster WHERE Gr_Base_Group = ? ORDER BY rowid LIMIT 1"),
                  {base})
            .toString();
    // The match is exact, so a NULL or any spelling other than "CR" takes the debit side too.
    const bool credit = nature == QLatin1String("CR");
    // The query has two group placeholders; creditors have one base group, so it is bound twice,
    // which leaves the IN test unchanged.
    const QString second = list == PartyList::Debtors ? QStringLiteral("Advances Given") : base;
    QList<PartyBalance> rows;
    // One pass: each account's two sums come from the journal's code and date indexes.
    for (const QSqlRecord& r : db.records(
             QStringLiteral("SELECT a.Ac_Code, COALESCE(a.Ac_Name, ''), COALESCE(a.Ac_Address, ''), "
                            "COALESCE(a.Ac_City, ''), COALESCE(a.Ac_Mobile, ''), COALESCE(a.Ac_Op_Bal, 0), "
                            "(SELECT COALESCE(SUM(d.OPR_Amount), 0) FROM OtherPaymentReceipt d WHERE d.OPR_DR_Code = "
                            "a.Ac_Code AND d.OPR_Date <= ?), "
                            "(SELECT COALESCE(SUM(c.OPR_Amount), 0) FROM OtherPaymentReceipt c WHERE c.OPR_CR_Code = "
                            "a.Ac_Code AND c.OPR_Date <= ?) "
                            "FROM AccountMaster a WHERE a.Ac_Gr_Base_Group IN (?, ?) ORDER BY a.rowid"),
             {asOf, asOf, base, second})) {
        PartyBalance p;
        // Values are read by position, so the SELECT's column order and these indexes have to
        // change together.
        p.code = r.value(0).toLongLong();
        p.name = r.value(1).toString();
        p.address = r.value(2).toString();
        p.city = r.value(3).toString();
        p.mobile = r.value(4).toString();
        p.opening = r.value(5).toDouble();
        p.debits = r.value(6).toDouble();
        p.credits = r.value(7).toDouble();
        // With opening 100, debits 30 and credits 50, a credit-natured list gives 100 - 30 + 50 =
        // 120 and a debit-natured one 100 + 30 - 50 = 80.
        p.balance = credit ? p.opening - p.debits + p.credits : p.opening + p.debits - p.credits;
        // Double sums can leave a residue, as 0.1 + 0.2 - 0.3 does, that is not exactly 0;
        // rounding first drops such an account, and also one at 0.004.
        if (n::roundHalfAway(p.balance, 2) != 0)
            rows.append(p);
    }
    return rows;
}

QList<PartyBalance> listPartyBalances(Database& db, int companyId, PartyList list, const QDate& asOf,
                                      const QString& sundryDebtors, const QString& sundryCreditors)
{
    // writePartyList opens a Transaction of its own inside this one, so this relies on Transaction
    // nesting; the outer commit comes last.
    Transaction t(db);
    const QList<PartyBalance> rows = partyBalances(db, list, asOf, sundryDebtors, sundryCreditors);
    writePartyList(db, companyId, rows);
    t.commit();
    return rows;
}

void writePartyList(Database& db, int companyId, const QList<PartyBalance>& rows)
{
    QList<billing::VendorRemainingRow> list;
    for (const PartyBalance& p : rows) {
        billing::VendorRemainingRow r;
        r.companyId = companyId;
        r.code = p.code;
        r.name = p.name;
        r.address = p.address;
        r.city = p.city;
        r.mobileNo = p.mobile;
        r.openingBalance = p.opening;
        // Debits go to the payment column and credits to the received one, for both kinds of list.
        r.paymentBalance = p.debits;
        r.receivedBalance = p.credits;
        r.closingBalance = p.balance;
        list.append(r);
    }
    Transaction t(db);
    billing::fillVendorRemainingPayment(db, list);
    billing::deleteVendorRemainingScratch(db);
    t.commit();
}

ReportData partyListReport(const QList<PartyBalance>& rows, const QString& societyName, const QString& title,
                           const QString& dateText)
{
    ReportData d;
    d.setParameter(ReportData::SocietyName, societyName);
    d.setParameter(ReportData::Title, title);
    d.setParameter(QStringLiteral("rName"), title);
    d.setParameter(QStringLiteral("tDate"), dateText);
    QList<QVariantMap> list;
    // Totals add the unrounded amounts and are formatted once, so they can differ from the sum of
    // the printed rows: three openings of 1.004 print as 1.00 each but total 3.01.
    double opening = 0, debits = 0, credits = 0, balance = 0;
    for (const PartyBalance& p : rows) {
        list.append({{QStringLiteral("code"), QString::number(p.code)},
                     {QStringLiteral("name"), p.name},
                     {QStringLiteral("city"), p.city},
                     {QStringLiteral("mobile"), p.mobile},
                     {QStringLiteral("opening"), n::format(p.opening, 2)},
                     {QStringLiteral("debits"), n::format(p.debits, 2)},
                     {QStringLiteral("credits"), n::format(p.credits, 2)},
                     {QStringLiteral("balance"), n::format(p.balance, 2)}});
        opening += p.opening;
        debits += p.debits;
        credits += p.credits;
        balance += p.balance;
    }
    d.setRows(ReportData::DefaultRows, list);
    d.setTotal(QStringLiteral("opening"), n::format(opening, 2));
    d.setTotal(QStringLiteral("debits"), n::format(debits, 2));
    d.setTotal(QStringLiteral("credits"), n::format(credits, 2));
    d.setTotal(QStringLiteral("balance"), n::format(balance, 2));
    return d;
}

} // namespace kovrel::sales
