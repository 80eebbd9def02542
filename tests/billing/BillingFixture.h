#pragma once

#include "core/RunTimeState.h"
#include "support/Installation.h"

#include <QDate>

namespace kovrel::test {

// A new installation with company 1 open.
class BillingTest : public InstallationTest {
protected:
    void SetUp() override
    {
        InstallationTest::SetUp();
        makeNewInstallation();
        ASSERT_TRUE(startUp());
        runtime().gCompanyId = 1;
    }

    void addPouring(qint64 member, const QDate& date, const QString& shift, int number, const QString& animal,
                    double liters, double fat, double rate, double amount, double snf = 0, int company = 1)
    {
        db().execute(QStringLiteral("INSERT INTO MilkCollections (CompanyId, CollectionDate, CollectionTime, CollectionNo, "
                                    "MemberNo, MemberName, Animal, Liters, Fat, Rate, Amount, SNF) "
                                    "VALUES (?, ?, ?, ?, ?, 'naava', ?, ?, ?, ?, ?, ?)"),
                     {company, date, shift, number, member, animal, liters, fat, rate, amount, snf});
    }
    QVariant value(const QString& sql, const QVariantList& params = {}) { return db().scalar(sql, params); }
    int count(const QString& table, const QString& where = QStringLiteral("1"), const QVariantList& params = {})
    {
        return value(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE %2").arg(table, where), params).toInt();
    }
};

} // namespace kovrel::test
