/*
 * Prepares a database with known centres and gives tests short ways to store pourings and to read
 * back counts, chart cells and prices. The set-up is a template over the base fixture, so the same
 * helpers serve different ways of starting the engine. Results come back as plain texts, which
 * keeps expected values short and failures readable.
 */
#pragma once

#include "engine/EngineTest.h"
#include "rates/PurchaseCharts.h"

#include <QSqlRecord>

namespace kovrel::test {

// A new installation with company 1 open and its centres "gaava" and "vaaDI", over the engine
// fixture or the started program.
template <class Base>
class RatesOn : public Base {
protected:
    void SetUp() override
    {
        Base::SetUp();
        // A fatal failure in the base set-up only returns from that function, so it has to be
        // checked here before the database is used.
        if (this->HasFatalFailure())
            return;
        this->db().exec(QStringLiteral("DELETE FROM CityMaster"));
        for (const char* c : {"vaaDI", "gaava"})
            this->db().exec(QStringLiteral("INSERT INTO CityMaster (CompanyId, CityName) VALUES (1, ?)"),
                            {QString::fromLatin1(c)});
        // A centre of another company, which a query limited to company 1 must not return.
        this->db().exec(QStringLiteral("INSERT INTO CityMaster (CompanyId, CityName) VALUES (2, 'dUsarI')"));
    }

    QVariant value(const QString& sql, const QVariantList& params = {}) { return this->db().scalar(sql, params); }
    int count(const QString& table, const QString& where = QStringLiteral("1"), const QVariantList& params = {})
    {
        // The table and condition become part of the SQL text, and only params are bound. The
        // default condition "1" is true for every row. Both texts go in through one arg call, so a
        // "%2" inside the first is not replaced.
        return value(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE %2").arg(table, where), params).toInt();
    }
    // The cells of a chart version as "fat|snf|rate" texts, in table order.
    QStringList cells(const QString& table, const QDate& date, const QString& group)
    {
        QStringList out;
        for (const rates::ChartCell& c : rates::chartVersion(this->db(), table, date, group))
            out << QStringLiteral("%1|%2|%3").arg(c.fat).arg(c.snf).arg(c.rate);
        return out;
    }
    // A pouring of the company; empty fat or SNF when given as NaN.
    void pour(const QDate& date, const QString& shift, int no, const QString& animal, const QString& city,
              double liters, QVariant fat, QVariant snf, double rate = 0, double amount = 0, int company = 1)
    {
        // The member is fixed to 1, and the amount is stored as given, not worked out from litres
        // and rate.
        this->db().exec(
            QStringLiteral("INSERT INTO MilkCollections (CompanyId, CollectionDate, CollectionTime, CollectionNo, "
                           "MemberNo, Animal, City, Liters, Fat, SNF, Rate, Amount) "
                           "VALUES (?, ?, ?, ?, 1, ?, ?, ?, ?, ?, ?, ?)"),
            {company, date, shift, no, animal, city, liters, fat, snf, rate, amount});
    }
    // "rate|amount" of a pouring.
    QString priced(const QDate& date, const QString& shift, int no)
    {
        // Date, shift and number alone pick the row, so pourings read back this way need distinct
        // ones.
        auto r =
            this->db().record(QStringLiteral("SELECT Rate, Amount FROM MilkCollections WHERE CollectionDate = ? AND "
                                             "CollectionTime = ? AND CollectionNo = ?"),
                              {date, shift, no});
        // An empty text means there is no such pouring, which differs from "0|0" for one not yet
        // priced.
        return r ? r->value(0).toString() + QLatin1Char('|') + r->value(1).toString() : QString();
    }

    // Being inline, these static members need no separate definition outside the template.
    static const inline QString gaava = QStringLiteral("gaava");
    static const inline QString vaaDI = QStringLiteral("vaaDI");
    static const inline QString morning = QStringLiteral("sakaL");
    static const inline QString evening = QStringLiteral("saMQyaakaL");
};

using RatesTest = RatesOn<EngineTest>;

} // namespace kovrel::test
