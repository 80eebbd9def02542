#pragma once

#include "platform/db/Database.h"
#include "platform/reportdata/ReportData.h"

#include <QDate>
#include <QList>
#include <QString>

namespace kovrel::sales {

// One account of a debtors or creditors list: its opening balance, its journal debits and credits up to
// the date and the balance they give, signed on the list's nature (a balance on the other side is negative).
struct PartyBalance {
    qint64 code = 0;
    QString name;
    QString address;
    QString city;
    QString mobile;
    double opening = 0;
    double debits = 0;
    double credits = 0;
    double balance = 0;
};

enum class PartyList { Debtors, Creditors };

// "DebitorsList" exactly gives the debtors list; any other report type the creditors list.
PartyList partyListOf(const QString& reportType);
// "DoTsa- ilasT (yaoNaI)" or "\u00CBoiDTsa- ilasT (doNaI)" in the legacy layout.
QString partyListTitle(PartyList list);

// The accounts of the list's base groups (debtors: "Advances Given" and the debtors' base group;
// creditors: the creditors' base group), whatever the company, in stored order, with their sums over
// the journal up to and including the date. Every account takes the nature of the list's own base group
// (the first group of that base group; none: "DR"). Accounts whose balance is 0 to the paisa are left out.
QList<PartyBalance> partyBalances(Database& db, PartyList list, const QDate& asOf, const QString& sundryDebtors,
                                  const QString& sundryCreditors);

// The list replaces every company's rows of the scratch list VendorRemainingPayment, the rows of company 0
// removed; one transaction.
void writePartyList(Database& db, int companyId, const QList<PartyBalance>& rows);
// The balances worked out and written to the scratch list in one transaction; returns them.
QList<PartyBalance> listPartyBalances(Database& db, int companyId, PartyList list, const QDate& asOf,
                                      const QString& sundryDebtors, const QString& sundryCreditors);

// The list for its report: title, date and one row per account, amounts to the paisa, with totals.
ReportData partyListReport(const QList<PartyBalance>& rows, const QString& societyName, const QString& title,
                           const QString& dateText);

} // namespace kovrel::sales
