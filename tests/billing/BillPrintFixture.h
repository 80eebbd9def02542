/*
 * Gives the bill print tests a date parser and a fixture layer over the shared billing fixture.
 * The helpers write member, bill and pouring rows straight into the tables, a test then prepares a
 * print from them, and the stored day lines are read back as short texts to compare. The pourings
 * mix rows a print takes with rows it leaves out, so the counts the tests expect depend on the
 * exact set written here.
 */
#pragma once

#include "BillingFixture.h"
#include "billing/BillPrinting.h"
#include "billing/PaymentPeriod.h"
#include "collection/Words.h"
#include "core/DateText.h"

namespace kovrel::test {

// The text is day/month/year: "01/03/2020" is 1 March 2020.
inline QDate d(const char* text)
{
    return dates::parseDateText(QString::fromLatin1(text));
}

// Members, bills and the pourings of one ten-day period, for the bill prints.
template <class Base>
class BillPrintOn : public BillingOn<Base> {
protected:
    void addMember(qint64 no, const QString& name, int company = 1)
    {
        // The base class depends on a template parameter, so its members are found only through
        // this->.
        this->db().execute(
            QStringLiteral("INSERT INTO MembersMaster (CompanyId, MemberNo, MemberName) VALUES (?, ?, ?)"),
            {company, no, name});
    }
    void addBill(qint64 member, const QDate& from, const QDate& to, qint64 number, double net, int company = 1)
    {
        // The end date is bound twice, as ToDate and as PaymentDate, and net fills GrossAmount,
        // EkunJama and NetBill alike, since EkunNave is 0.
        this->db().execute(
            QStringLiteral("INSERT INTO DudhBillTable (CompanyId, FromDate, ToDate, PaymentDate, TranId, "
                           "MemberNo, MemberName, GrossLiters, GrossAmount, EkunJama, EkunNave, NetBill) "
                           "VALUES (?, ?, ?, ?, ?, ?, 'naava', 10, ?, ?, 0, ?)"),
            {company, from, to, to, number, member, net, net, net});
    }
    // The member's day lines: serial, cow litres and buffalo litres.
    QStringList lines(qint64 member)
    {
        QStringList out;
        auto q =
            this->db().exec(QStringLiteral("SELECT BillwiseSrNo, Animal, LitersM, LitersE, TranId, MemberName FROM "
                                           "DudhBillCollectionDetails WHERE MemberNo = ? ORDER BY BillwiseSrNo"),
                            {member});
        while (q.next())
            out << QStringLiteral("%1 %2 %3/%4 #%5 %6")
                       .arg(q.value(0).toInt())
                       .arg(q.value(1).toString())
                       .arg(q.value(2).toDouble())
                       .arg(q.value(3).toDouble())
                       .arg(q.value(4).toInt())
                       .arg(q.value(5).toString());
        return out;
    }
    // A fixture period 01/03/2020 - 10/03/2020 for members 5 and 6.
    void addPeriodPourings()
    {
        const QString m = collection::Morning;
        const QString e = collection::Evening;
        const QString cow = collection::Cow;
        const QString buff = collection::Buffalo;
        // After the animal come litres, fat, rate and amount (5 x 30 = 150). Ten rows of member 5
        // and one of member 6 belong to company 1 and the period.
        this->addPouring(5, d("01/03/2020"), m, 1, cow, 5, 4.0, 30, 150);
        this->addPouring(5, d("01/03/2020"), m, 2, buff, 4, 6.5, 50, 200);
        this->addPouring(5, d("01/03/2020"), m, 3, cow, 3, 4.1, 31, 93);
        this->addPouring(5, d("01/03/2020"), e, 1, cow, 0, 0, 0, 0); // nothing poured: no line
        for (int n = 1; n <= 6; ++n)                                 // a sixth cow pouring of one shift finds no line
            this->addPouring(5, d("02/03/2020"), m, n, cow, n, 4.0, 30, 30.0 * n);
        this->addPouring(6, d("10/03/2020"), e, 1, buff, 7, 6.0, 48, 336);
        this->addPouring(6, d("11/03/2020"), m, 1, buff, 9, 6.0, 48, 432);      // the next period
        this->addPouring(5, d("01/03/2020"), m, 1, cow, 8, 4.0, 30, 240, 0, 2); // another company
        this->addPouring(9, d("01/03/2020"), m, 1, cow, 8, 4.0, 30, 240);       // outside the range
        this->addPouring(5, d("03/03/2020"), m, 1, cow, 1, 4.0, 30, 30, 0, 0);  // a scratch row
    }
};

using BillPrintTest = BillPrintOn<EngineTest>;

} // namespace kovrel::test
