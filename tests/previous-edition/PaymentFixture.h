/*
 * Seeds a test database with one member's milk, advances and settings, then runs the payment code
 * over it and reads back what was stored. Tests first write rows through the seeding helpers, then
 * build a request and either work the figures out themselves or let pay() do both steps.
 * Everything is written for company 1 through the db() of the base fixture, so a derived SetUp
 * must call the base one before it seeds.
 */
#pragma once

#include "engine/EngineTest.h"
#include "previous-edition/Payment.h"

#include <QDate>
#include <QSqlRecord>
#include <QStringList>
#include <QVariant>

namespace kovrel::test {

// A society of the older payment model: members, pourings, advances and the payment settings written as
// their own screens would, over a fixture that gives db() on a new installation (company 1).
template <class Base>
class PaymentData : public Base {
protected:
    using Base::db;

    static QDate day(int d, int m = 12) { return QDate(2026, m, d); }

    QVariant value(const QString& sql, const QVariantList& p = {}) { return db().scalar(sql, p); }
    // The table and condition are pasted into the SQL text, while p fills the placeholders in the
    // condition; the default condition 1 holds for every row.
    qint64 count(const QString& table, const QString& where = QStringLiteral("1"), const QVariantList& p = {})
    {
        return value(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE %2").arg(table, where), p).toLongLong();
    }
    void member(qint64 no, const QString& name, double balance = 0, double cowThev = 0, double buffThev = 0,
                double uchal = 0)
    {
        db().exec(QStringLiteral("INSERT INTO MembersMaster (CompanyId, MemberNo, MemberName, ClosingBalance, "
                                 "CowClosingThev, BuffClosingThev, ClosingUchal) VALUES (1, ?, ?, ?, ?, ?, ?)"),
                  {no, name, balance, cowThev, buffThev, uchal});
    }
    void pouring(qint64 no, const QDate& date, const QString& shift, const QString& animal, double litres, double rate)
    {
        // The amount is stored unrounded, so 4.5 litres at 30 gives 135.
        db().exec(
            QStringLiteral("INSERT INTO MilkCollections (CompanyId, CollectionDate, CollectionTime, CollectionNo, "
                           "MemberNo, Animal, Liters, Fat, Rate, Amount) VALUES (1, ?, ?, 1, ?, ?, ?, 4.5, ?, ?)"),
            {date, shift, no, animal, litres, rate, litres * rate});
    }
    // Two pourings a day over the days: cow in the morning, buffalo in the evening.
    void pourings(qint64 no, const QDate& first, const QDate& last, double cow, double buff)
    {
        // Both end days count, so day(1) to day(10) gives ten days; a last day before the first
        // writes nothing.
        for (QDate d = first; d <= last; d = d.addDays(1)) {
            // A quantity of 0 writes no row at all; a test that needs a row of 0 litres calls
            // pouring() itself.
            if (cow > 0)
                pouring(no, d, QStringLiteral("sakaL"), previous::words::kCow, cow, 30);
            if (buff > 0)
                pouring(no, d, QStringLiteral("saMQyaakaL"), previous::words::kBuffalo, buff, 45);
        }
    }
    void advance(qint64 no, const QDate& date, const QString& type, double amount)
    {
        // Only the transaction row is written: the member's ClosingUchal stays as member() set it.
        db().exec(QStringLiteral("INSERT INTO TransactionsDetails (CompanyId, TranDate, TranId, MemberNo, AdvanceType, "
                                 "Amount) VALUES (1, ?, 1, ?, ?, ?)"),
                  {date, no, type, amount});
    }
    void repaid(qint64 no, const QDate& date, double amount, const QString& type = QStringLiteral("Uchal Receipt"))
    {
        db().exec(QStringLiteral("INSERT INTO AdvanceReceipt (CompanyId, TranDate, TranId, MemberNo, AdvanceType, "
                                 "Amount) VALUES (1, ?, 1, ?, ?, ?)"),
                  {date, no, type, amount});
    }
    void settings(double cow, double buff, double fixed, const QString& decimal)
    {
        // Without a WHERE this changes every settings row and adds none, so the table must already
        // hold one. A test may call it again to switch rules midway.
        db().exec(QStringLiteral("UPDATE AutoSettings SET ThevKapatCow = ?, ThevKapatBuff = ?, FixedKapat = ?, "
                                 "DecimalPayment = ?"),
                  {cow, buff, fixed, decimal});
    }
    previous::PaymentRequest request(qint64 no, const QDate& from = day(1), const QDate& to = day(10),
                                     const QDate& bill = day(10))
    {
        // An unknown member gets an empty name here instead of an error. Tests turn on options
        // such as installmentCap on the returned request.
        return {1, no, previous::memberName(db(), 1, no).value_or(QString()), from, to, bill, false, false};
    }
    // The payment worked out and saved, as the screen's second New press does.
    previous::SaveOutcome pay(const previous::PaymentRequest& r)
    {
        const auto s = previous::readPaymentSettings(db());
        const auto p = previous::CalMemberPayment(db(), r, s);
        // A refused calculation never reaches the save and comes back with zero figures;
        // SavePayment can still refuse by itself, for example with AlreadyPaid.
        if (p.refusal != previous::Refusal::None)
            return {p.refusal, 0, 0, 0, 0};
        return previous::SavePayment(db(), r, p, s);
    }
    // Every row of the tables a payment writes, for before-and-after comparisons.
    QStringList snapshot()
    {
        QStringList out;
        // Scratch tables and ShortMemberList are left out, so a refused payment can fill those and
        // still compare equal.
        for (const char* sql :
             {"SELECT MemberNo, ClosingBalance, CowClosingThev, BuffClosingThev, ClosingUchal FROM MembersMaster",
              "SELECT * FROM MilkPayments", "SELECT * FROM MilkPaymentsDetails", "SELECT * FROM AdvanceReceipt"})
            for (const QSqlRecord& r : db().records(QString::fromLatin1(sql))) {
                QStringList cells;
                // A null cell becomes empty text, so null and an empty string look the same in a
                // comparison.
                for (int i = 0; i < r.count(); ++i)
                    cells << r.value(i).toString();
                out << cells.join(u'|');
            }
        return out;
    }
};

using PaymentTest = PaymentData<EngineTest>;

} // namespace kovrel::test
