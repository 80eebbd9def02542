/*
 * Adds booking and dealer rows to a sales fixture and reads back the table that the dealer lists
 * are written to; Base has to supply db() and rowsOf().
 */
#pragma once

#include <QDate>
#include <QStringList>

namespace kovrel::test {

// The pack-sale reports over bookings, pouch and tanker entries that the tests write.
template <class Base>
class PackSalesData : public Base {
protected:
    void book(qint64 party, const QDate& date, double bill, double received, double given, double back, int company = 1,
              const QString& route = QStringLiteral("gaava"))
    {
        this->db().execute(
            QStringLiteral("INSERT INTO PackSalesBooking (CompanyId, CustomerNo, BookingDate, Route, NetBill, "
                           "RecdAmt, GivenCrate, RecdCrate) VALUES (?, ?, ?, ?, ?, ?, ?, ?)"),
            {company, party, date, route, bill, received, given, back});
    }
    void dealer(qint64 code, const QString& name, double opening)
    {
        // CustType 'iDlar' marks the account as a dealer. An account from addAccount() has no such
        // type and stays out of the dealer lists, even with bookings.
        this->db().execute(
            QStringLiteral("INSERT INTO AccountMaster (CompanyID, Ac_Code, Ac_Name, Ac_Op_Bal, CustType, Ac_City) "
                           "VALUES (1, ?, ?, ?, 'iDlar', 'gaava')"),
            {code, name, opening});
    }
    QStringList remaining() { return this->rowsOf(this->db(), QStringLiteral("CustomerRemainingPayment")); }

    const QDate billDay{2026, 6, 10};
};

} // namespace kovrel::test
