/*
 * Puts test rows into the tables with plain SQL, so a test can fix its starting data without
 * working any entry screen. The class template takes the fixture as its base and reaches the
 * database through that fixture's db(). Settings and pourings are not checked against the members,
 * so a test may pour for a number that has no member row.
 */
#pragma once

#include "collection/Words.h"
#include "platform/db/Database.h"

#include <QDate>

namespace kovrel::test {

// Members and pourings written straight into their tables of company 1, over the fixture's db(): the
// engine tests' widget-free installation or the screen tests' started program.
template <class Fixture>
class ReportRows : public Fixture {
protected:
    // db() comes from a base that depends on the template parameter, so the helpers must write
    // this->db(); the bare name would not compile.
    void addMember(qint64 no, const QString& name, const QString& city = QStringLiteral("gaava"),
                   const QString& fixTransport = QString(), const QString& type = QStringLiteral("saBaasad"))
    {
        this->db().execute(
            QStringLiteral("INSERT INTO MembersMaster (CompanyId, MemberNo, MemberName, City, FixTransport, "
                           "MemberType) VALUES (1, ?, ?, ?, ?, ?)"),
            {no, name, city, fixTransport, type});
    }
    void addSettings(qint64 no, double cowTransport, double buffTransport, double cowThev, double buffThev)
    {
        this->db().execute(QStringLiteral("INSERT INTO MembersPersonalSetting (CompanyId, MemberNo, CowTransport, "
                                          "BuffTransport, CowThev, BuffThev) VALUES (1, ?, ?, ?, ?, ?)"),
                           {no, cowTransport, buffTransport, cowThev, buffThev});
    }

    // Tests fill this by position, so the field order must stay. A {} given for city makes it
    // empty instead of "gaava".
    struct P {
        QDate date;
        QString shift;
        int number;
        qint64 member;
        QString animal;
        double liters;
        double fat = 4.0;
        double rate = 30;
        QString city = QStringLiteral("gaava");
        double snf = 8.5;
        double cowComm = 0;
        double buffComm = 0;
        QString name = {};
        int company = 1;
    };
    // Amount is always litres times rate, e.g. 10 litres at 30 store 300. An empty name is stored
    // as "maombar 7" for member 7, not as the name in MembersMaster.
    void pour(const P& p)
    {
        this->db().execute(
            QStringLiteral("INSERT INTO MilkCollections (CompanyId, CollectionDate, CollectionTime, "
                           "CollectionNo, MemberNo, MemberName, Animal, Liters, Fat, Rate, Amount, City, CLR, "
                           "SNF, CowCommission, BuffCommission, ActualCollectionTime) "
                           "VALUES (?,?,?,?,?,?,?,?,?,?,?,?,28,?,?,?,'7.00')"),
            {p.company, p.date, p.shift, p.number, p.member,
             p.name.isEmpty() ? QStringLiteral("maombar %1").arg(p.member) : p.name, p.animal, p.liters, p.fat, p.rate,
             p.liters * p.rate, p.city, p.snf, p.cowComm, p.buffComm});
    }
    QVariant value(const QString& sql, const QVariantList& params = {}) { return this->db().scalar(sql, params); }
    // Counts the rows of every company. A table name cannot be a bound parameter, so it is put
    // into the SQL text.
    int count(const QString& table) { return value(QStringLiteral("SELECT COUNT(*) FROM %1").arg(table)).toInt(); }

    const QString& Cow = collection::Cow;
    const QString& Buffalo = collection::Buffalo;
    const QString& Morning = collection::Morning;
    const QString& Evening = collection::Evening;
};

} // namespace kovrel::test
