/*
 * Writes the source rows that the bonus and advice tests start from, and gives short ways to read
 * results back. The helpers sit in a template over the base fixture, so they work on whatever
 * database that base opens; BonusFixture binds them to EngineTest. Each writer is a single INSERT
 * that adds to what is there, and nothing checks that rows fit together: a test has to pass
 * matching numbers and names itself.
 */
#pragma once

#include "engine/EngineTest.h"
#include "engine/Rows.h"

#include <QDate>
#include <QVariant>

namespace kovrel::test {

// A member's payment and bank fields.
struct BankFields {
    // These two defaults describe a member whom the transfer list leaves out; tests set both
    // fields to get one paid by transfer and bank.
    QString rtgs = QStringLiteral("naahI");
    QString paymentType = QStringLiteral("raoK");
    QString bankName, accountNo, branch, payTo, ifsc;
    QString city, address;
};

// The members, pourings, payment records, advances and bills the bonus runs and advices read, written as
// their own writers would, over a fixture that gives db().
template <class Base>
class BonusData : public Base {
protected:
    using Base::db;

    QVariant value(const QString& sql, const QVariantList& params = {}) { return db().scalar(sql, params); }
    qint64 count(const QString& table, const QString& where = QStringLiteral("1"), const QVariantList& p = {})
    {
        // Table and condition become part of the SQL text, while values belong in p, one for each
        // ? in the condition. The default condition "1" is true for all rows.
        return value(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE %2").arg(table, where), p).toLongLong();
    }
    void member(qint64 no, const QString& name, int company = 1, const BankFields& b = {})
    {
        // The values follow the column list, not the order of BankFields; a column added here
        // needs its value at the same position.
        db().exec(QStringLiteral("INSERT INTO MembersMaster (CompanyId, MemberNo, MemberName, Address, City, "
                                 "PaymentType, BankName, BankAccountNo, BranchName, PayTo, RTGS, IFSC) "
                                 "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                  {company, no, name, b.address, b.city, b.paymentType, b.bankName, b.accountNo, b.branch, b.payTo,
                   b.rtgs, b.ifsc});
    }
    // The name is the one written on the pouring and may differ from the member's own; the
    // pouring-wise run shows this one.
    void pouring(const QDate& date, qint64 no, const QString& animal, double liters, double fat = 4.0, int company = 1,
                 const QString& name = QStringLiteral("naava"))
    {
        db().exec(QStringLiteral("INSERT INTO MilkCollections (CompanyId, CollectionDate, CollectionTime, MemberNo, "
                                 "MemberName, Animal, Liters, Fat) VALUES (?, ?, 'sakaL', ?, ?, ?, ?, ?)"),
                  {company, date, no, name, animal, liters, fat});
    }
    void payment(const QDate& from, const QDate& to, qint64 no, const QString& animal, double cow, double buff,
                 double thevCow = 0, double thevBuff = 0, int company = 1)
    {
        // The period end is bound twice, so the payment date is the last day of the period.
        db().exec(
            QStringLiteral("INSERT INTO MilkPayments (CompanyId, FromDate, ToDate, PaymentDate, MemberNo, Animal, "
                           "LitersCow, LitersBuff, ThevKapatCow, ThevKapatBuff) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
            {company, from, to, to, no, animal, cow, buff, thevCow, thevBuff});
    }
    // A payment is tied to the member by name alone, so the name must equal the member's. The
    // default narration is the one the member run counts as an advance.
    void advancePaid(const QDate& date, const QString& name, double amount,
                     const QString& narration = QStringLiteral("]cala idlaI."), int company = 1)
    {
        db().exec(
            QStringLiteral("INSERT INTO TransactionsMaster (CompanyId, TranDate, DAccountName, Amount, Narration) "
                           "VALUES (?, ?, ?, ?, ?)"),
            {company, date, name, amount, narration});
    }
    void advanceReceived(const QDate& date, qint64 no, double amount, int company = 1)
    {
        db().exec(
            QStringLiteral("INSERT INTO AdvanceReceipt (CompanyId, TranDate, MemberNo, Amount) VALUES (?, ?, ?, ?)"),
            {company, date, no, amount});
    }
    void bill(const QDate& from, const QDate& to, const QDate& paid, qint64 no, const QString& name, double net,
              int company = 1)
    {
        // Litres and deposits are fixed at 10 cow, 5 buffalo, 1 and 2, so expected slip amounts
        // follow from the rates alone.
        db().exec(QStringLiteral("INSERT INTO DudhBillTable (CompanyId, FromDate, ToDate, PaymentDate, MemberNo, "
                                 "MemberName, CowLiters, BuffLiters, CowDeposit, BuffDeposit, NetBill) "
                                 "VALUES (?, ?, ?, ?, ?, ?, 10, 5, 1, 2, ?)"),
                  {company, from, to, paid, no, name, net});
    }
};

using BonusFixture = BonusData<EngineTest>;

} // namespace kovrel::test
