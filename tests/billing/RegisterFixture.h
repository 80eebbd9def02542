/*
 * Puts hand-made member, journal, deduction and bill rows straight into their tables by SQL, so a
 * register test controls the amounts a run reads. Nothing is calculated or cross-checked on the
 * way in. Rows belong together through the member number and through the account numbers counted
 * from a member's base, which a journal row must use to reach that member. The database comes from
 * the base fixture the template is built on.
 */
#pragma once

#include "BillingFixture.h"
#include "billing/Registers.h"

namespace kovrel::test {

// Members with ledger accounts, bills, deduction rows and journal rows for the register runs.
template <class Base>
class RegisterOn : public BillingOn<Base> {
protected:
    // A member whose accounts are numbered from base: deposit base, advance base+1, feed base+2, milk sale base+3.
    void addMember(qint64 no, const QString& name, qint64 base, int company = 1,
                   const QString& city = QStringLiteral("gaava"))
    {
        // Base 100 gives accounts 100 to 104, the last for milk purchase; base 0 stores NULL in
        // all five. db() needs this-> because its class depends on the template parameter.
        this->db().execute(
            QStringLiteral("INSERT INTO MembersMaster (CompanyId, MemberNo, MemberName, City, Address, AccThevNo, "
                           "AccAdvanceNo, AccKhadyaSaleNo, AccDudhSaleNo, AccDudhPurchaseNo) "
                           "VALUES (?, ?, ?, ?, 'maaga-', ?, ?, ?, ?, ?)"),
            {company, no, name, city, base ? QVariant(base) : QVariant(), base ? QVariant(base + 1) : QVariant(),
             base ? QVariant(base + 2) : QVariant(), base ? QVariant(base + 3) : QVariant(),
             base ? QVariant(base + 4) : QVariant()});
    }
    // A journal row debiting dr and crediting cr.
    void post(const QDate& date, qint64 dr, qint64 cr, double amount, int id = 1)
    {
        this->db().execute(
            QStringLiteral("INSERT INTO OtherPaymentReceipt (CompanyID, OPR_TransactionID, OPR_Date, OPR_DR_Code, "
                           "OPR_CR_Code, OPR_Amount, OPR_Narration) VALUES (1, ?, ?, ?, ?, ?, 'naaoMd')"),
            {id, date, dr, cr, amount});
    }
    // Filled in this order, so {40, 100, 20, 120} means 40 + 100 - 20 = 120; the sum is not
    // enforced.
    struct HeadAmounts {
        double previous = 0, added = 0, deducted = 0, current = 0;
    };
    // A deduction row with the amounts on one head (0 the deposit, whose deducted amount is not kept).
    void addNave(qint64 member, qint64 tranId, const QDate& from, const QDate& to, const QDate& paid, int head,
                 HeadAmounts a, int company = 1)
    {
        this->db().execute(
            QStringLiteral("INSERT INTO DudhBillNaveTable (CompanyId, FromDate, ToDate, PaymentDate, TranId, "
                           "MemberNo) VALUES (?, ?, ?, ?, ?, ?)"),
            {company, from, to, paid, tranId, member});
        // The insert leaves the amounts out, so the row must be found again for the update. The
        // highest rowid is the new row as long as no other insert comes between.
        const qint64 row = this->db().scalar(QStringLiteral("SELECT MAX(rowid) FROM DudhBillNaveTable")).toLongLong();
        if (head == 0) {
            this->db().execute(
                QStringLiteral("UPDATE DudhBillNaveTable SET PreDepoBal = ?, DepositPlus = ?, CurrDepoBal = ? "
                               "WHERE rowid = ?"),
                {a.previous, a.added, a.current, row});
            return;
        }
        // Column names cannot be bound as parameters, so the number goes into the text: head 3
        // gives PreUchal3, UchalPlus3, UchalMinus3 and CurrUchal3.
        const QString k = QString::number(head);
        this->db().execute(
            QStringLiteral("UPDATE DudhBillNaveTable SET PreUchal%1 = ?, UchalPlus%1 = ?, UchalMinus%1 = ?, "
                           "CurrUchal%1 = ? WHERE rowid = ?")
                .arg(k),
            {a.previous, a.added, a.deducted, a.current, row});
    }
    void addBill(qint64 member, qint64 tranId, const QDate& from, const QDate& to, double net, double current = 0,
                 int company = 1, double cowLiters = 10)
    {
        // No deductions and no buffalo milk, so net fills GrossAmount, EkunJama and NetBill alike.
        // The period's end is also the payment date, and current is stored as given.
        this->db().execute(
            QStringLiteral("INSERT INTO DudhBillTable (CompanyId, FromDate, ToDate, PaymentDate, TranId, MemberNo, "
                           "MemberName, Animal, CowLiters, BuffLiters, GrossLiters, GrossAmount, EkunJama, "
                           "EkunNave, NetBill, PreviousBalance, CurrentBalance, City) VALUES (?, ?, ?, ?, ?, ?, "
                           "'naava', 'gaaya', ?, 0, ?, ?, ?, 0, ?, 0, ?, 'gaava')"),
            {company, from, to, to, tranId, member, cowLiters, cowLiters, net, net, net, current});
    }
    billing::RegisterRange range(const QDate& from, const QDate& to, qint64 first, qint64 last)
    {
        // The company is fixed at 1; a reversed member range passes through unchanged.
        return {1, from, to, first, last};
    }
};

using RegisterTest = RegisterOn<EngineTest>;

} // namespace kovrel::test
