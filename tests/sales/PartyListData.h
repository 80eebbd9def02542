/*
 * Builds accounts and vouchers around one day and gives the resulting party balances as text.
 * SetUp() has to run before list(), which reads the balances as of that day, so the entry dated
 * one day later must not show in them.
 */
#pragma once

#include "accounts/Journal.h"
#include "sales/PartyLists.h"

#include <QDate>
#include <QStringList>

namespace kovrel::test {

// Debtors and creditors as of a date, over a small chart of accounts and its journal.
template <class Base>
class PartyListData : public Base {
protected:
    void SetUp() override
    {
        Base::SetUp();
        // Removes the seeded accounts 101 to 103, so that the expected lists consist of the
        // accounts added below.
        this->db().execute(QStringLiteral("DELETE FROM AccountMaster WHERE Ac_Code > 100"));
        this->addAccount(201, QStringLiteral("d1"), QStringLiteral("Sundry Debtors"), 1000,
                         QStringLiteral("Sundry Debtors"));
        this->addAccount(202, QStringLiteral("d2 zero"), QStringLiteral("Sundry Debtors"), 0,
                         QStringLiteral("Sundry Debtors"));
        this->addAccount(203, QStringLiteral("d3 nets"), QStringLiteral("Sundry Debtors"), 100,
                         QStringLiteral("Sundry Debtors"));
        this->addAccount(204, QStringLiteral("d4 over"), QStringLiteral("Sundry Debtors"), 0,
                         QStringLiteral("Sundry Debtors"));
        this->addAccount(205, QStringLiteral("adv"), QStringLiteral("A^Dvhansaosa \u00B3yaoNao\u00B4"), 50,
                         QStringLiteral("Advances Given"));
        this->addAccount(301, QStringLiteral("c1"), QStringLiteral("Sundry Creditors"), 1000,
                         QStringLiteral("Sundry Creditors"));
        // Account 2 is the other side of every entry. On the day itself 201 stands at 1000 + 300 -
        // 200 = 1100, 203 at 100 - 100 = 0, 204 at -40, and creditor 301 at 1000 - 300 + 200 =
        // 900.
        post(201, 2, 300, this->day);
        post(2, 201, 200, this->day);
        post(201, 2, 999, this->day.addDays(1)); // after the date: not counted
        post(2, 203, 100, this->day);
        post(2, 204, 40, this->day);
        post(301, 2, 300, this->day);
        post(2, 301, 200, this->day);
    }
    void post(qint64 dr, qint64 cr, double amount, const QDate& date)
    {
        JournalRow r;
        r.companyId = 1;
        r.date = date;
        r.number = Journal::nextNumber(this->db(), date);
        r.drCode = dr;
        r.crCode = cr;
        r.amount = amount;
        Journal::insertVoucher(this->db(), r);
    }
    QStringList list(sales::PartyList kind)
    {
        QStringList out;
        // One line per party, as code opening/debits/credits = balance, so a wrong balance also
        // shows which figure is off.
        for (const sales::PartyBalance& p : sales::partyBalances(
                 this->db(), kind, this->day, QStringLiteral("Sundry Debtors"), QStringLiteral("Sundry Creditors")))
            out << QStringLiteral("%1 %2/%3/%4 = %5")
                       .arg(p.code)
                       .arg(p.opening)
                       .arg(p.debits)
                       .arg(p.credits)
                       .arg(p.balance);
        return out;
    }
};

} // namespace kovrel::test
