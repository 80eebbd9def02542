/*
 * Prepares an open company with two known centres and gives chart tests short helpers to insert
 * pourings and read back what became of them. The base class supplies the database, so the same
 * helpers serve any fixture that has db() and SetUp(). The helpers rely on the company id that
 * SetUp() reads.
 */
#pragma once

#include "core/DateText.h"
#include "core/CompanyYear.h"
#include "engine/EngineTest.h"
#include "engine/Rows.h"

#include <QSqlRecord>

namespace kovrel::test {

// A new installation with company 1 open and two of its centres, for the dated, union and
// dealer charts, over the engine fixture or the started program.
template <class Base>
class ChartsOn : public Base {
protected:
    void SetUp() override
    {
        Base::SetUp();
        // A fatal assertion in the base only returns from the base's SetUp(), so without this
        // check the lines below would run on a half-made installation.
        if (this->HasFatalFailure())
            return;
        company = selectedCompanyYear(this->db()).companyId;
        this->db().exec(QStringLiteral("DELETE FROM CityMaster"));
        for (const char* c : {"Aasra", "Baner"})
            this->db().exec(QStringLiteral("INSERT INTO CityMaster (CompanyId, CityName) VALUES (?, ?)"),
                            {company, QString::fromLatin1(c)});
    }

    static QDate d(const char* text) { return dates::parseDateText(QString::fromLatin1(text)); }
    QVariant value(const QString& sql, const QVariantList& params = {}) { return this->db().scalar(sql, params); }
    // The table and condition become part of the SQL text, while params are bound to its
    // placeholders; the default condition 1 counts every row.
    int count(const QString& table, const QString& where = QStringLiteral("1"), const QVariantList& params = {})
    {
        return value(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE %2").arg(table, where), params).toInt();
    }
    // The qualifier is needed: inside the class the plain name finds this one-argument member.
    QStringList rowsOf(const QString& table) { return test::rowsOf(this->db(), table); }

    // A pouring of the company (or of another one).
    void pouring(const QString& date, int no, const QString& centre, const QString& animal, double liters,
                 const QVariant& fat, const QVariant& snf, double rate, int companyId = -1)
    {
        // One number serves as both collection and member number, and the amount follows from the
        // rest: 10 litres at 38.5 store 385.
        this->db().exec(
            QStringLiteral("INSERT INTO MilkCollections (CompanyId, CollectionDate, CollectionTime, CollectionNo, "
                           "MemberNo, Animal, City, Liters, Fat, SNF, Rate, Amount) "
                           "VALUES (?, ?, 'sakaL', ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
            {companyId < 0 ? company : companyId, d(date.toLatin1().constData()), no, no, animal, centre, liters, fat,
             snf, rate, liters * rate});
    }
    QString rateAndAmount(int no)
    {
        // Looks up by collection number alone, so a test should not reuse a number across dates or
        // companies; no row gives a null string.
        const auto r =
            this->db().record(QStringLiteral("SELECT Rate, Amount FROM MilkCollections WHERE CollectionNo = ?"), {no});
        return r ? r->value(0).toString() + QLatin1Char('/') + r->value(1).toString() : QString();
    }

    int company = 0;
};

using ChartsTest = ChartsOn<EngineTest>;

} // namespace kovrel::test
