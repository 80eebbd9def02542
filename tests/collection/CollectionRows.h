/*
 * Puts rows of company 1 into a test database with plain SQL and reads them back, without going
 * through the pouring store. The class is a mixin over a base that supplies db(), so engine and
 * screen fixtures can share it. Values are bound as parameters, while table and column names are
 * pasted into the SQL text. The pouring builder only fills a struct; a test hands that to the
 * store itself.
 */
#pragma once

#include "collection/PouringStore.h"
#include "collection/Words.h"
#include "engine/Rows.h"
#include "platform/db/Database.h"

#include <QDate>
#include <QSqlRecord>
#include <QStringList>

namespace kovrel::test {

// Members, settings and pourings of company 1 written straight into the fixture's database, for the
// engine tests and the screen tests alike.
template <class Base>
class CollectionRows : public Base {
protected:
    // A member of company 1 with its centre (the rate group), opening litres and fixed SNFs.
    void addMember(qint64 no, const QString& name, const QString& animal = collection::Cow,
                   const QString& city = QStringLiteral("gaava"), double cowOpening = 0, double buffOpening = 0,
                   double fixSnfCow = 0, double fixSnfBuff = 0)
    {
        // Calls to db() and value() need this-> because Base is a template parameter: the compiler
        // does not look into it for a plain name.
        this->db().execute(
            QStringLiteral("INSERT INTO MembersMaster (CompanyId, MemberNo, MemberName, City, Animal, Address, "
                           "ClosingBalance, CowOpeningLits, BuffOpeningLits, FixSnfCow, FixSnfBuff) "
                           "VALUES (1, ?, ?, ?, ?, '9876543210', 0, ?, ?, ?, ?)"),
            {no, name, city, animal, cowOpening, buffOpening, fixSnfCow, fixSnfBuff});
    }
    void setting(const QString& column, const QString& value)
    {
        // The column names come from the tests only.
        this->db().execute(QStringLiteral("UPDATE AutoSettings SET %1 = ? WHERE CompanyId = 1").arg(column), {value});
    }
    // Makes from..to a paid period of the member; a later change of a pouring dated inside it is
    // expected to be refused as Paid.
    void addPayment(qint64 member, const QDate& from, const QDate& to)
    {
        this->db().execute(
            QStringLiteral("INSERT INTO MilkPayments (CompanyId, MemberNo, FromDate, ToDate) VALUES (1, ?, ?, ?)"),
            {member, from, to});
    }
    QStringList tableRows(const QString& table) { return test::rowsOf(this->db(), table); }
    QVariant value(const QString& sql, const QVariantList& params = {}) { return this->db().scalar(sql, params); }
    // The default condition "1" is true for each row, so a call with the table alone counts it
    // whole.
    int count(const QString& table, const QString& where = QStringLiteral("1"), const QVariantList& params = {})
    {
        return this->value(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE %2").arg(table, where), params).toInt();
    }
    double balance(qint64 member)
    {
        return this->value(QStringLiteral("SELECT ClosingBalance FROM MembersMaster WHERE MemberNo = ?"), {member})
            .toDouble();
    }

    // The amount is the unrounded product, 12.5 l at 20 giving 250. A test that needs another
    // amount overwrites it afterwards.
    collection::Pouring pouring(int number, qint64 member, const QString& name, double liters, double fat, double rate,
                                const QString& animal = collection::Cow)
    {
        collection::Pouring p;
        p.companyId = 1;
        p.date = day;
        p.shift = collection::Morning;
        p.number = number;
        p.memberNo = member;
        p.memberName = name;
        p.animal = animal;
        p.liters = liters;
        p.fat = fat;
        p.rate = rate;
        p.amount = liters * rate;
        p.time = QStringLiteral("7.05");
        p.city = QStringLiteral("gaava");
        p.snf = 8.5;
        p.clr = 28;
        p.entryMode = collection::EntryManual;
        return p;
    }

    // The builder's date. Tests place chart versions and paid periods around it, so moving it
    // changes which of them apply.
    QDate day{2026, 6, 5};
};

} // namespace kovrel::test
