/*
 * Gives the exchange tests helpers that insert members and rate charts straight into the tables,
 * and a temporary folder that goes with the fixture. A derived SetUp has to call this one before
 * it adds rows, because company is 0 until then.
 */
#pragma once

#include "core/DateText.h"
#include "engine/EngineTest.h"
#include "engine/Rows.h"
#include "exchange/ExchangeFiles.h"
#include "platform/db/Database.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <ostream>

// GoogleTest finds this by argument-dependent lookup, so it stands in the global namespace beside
// QString.
inline void PrintTo(const QString& s, std::ostream* os)
{
    *os << '"' << s.toStdString() << '"';
}

namespace kovrel::test {

// A fresh installation with a few members of its company and an exchange folder of the test's own.
class ExchangeTest : public EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        company = year().companyId;
    }
    void member(int company, qint64 no, const QVariant& name, const QVariant& animal, const QVariant& address,
                const QVariant& city)
    {
        db().execute(
            QStringLiteral("INSERT INTO MembersMaster (CompanyId, MemberNo, MemberName, Animal, Address, City) "
                           "VALUES (?, ?, ?, ?, ?, ?)"),
            {company, no, name, animal, address, city});
    }
    // The table name goes into the SQL text because a placeholder can stand for a value only.
    // FromDate is fixed, so charts differ in age by their end date.
    void chart(const char* table, const QString& to, const QString& group, double fat, double snf, double rate)
    {
        db().execute(
            QStringLiteral("INSERT INTO %1 (FromDate, ToDate, RateGrp, Fat, Snf, Rate) VALUES (?, ?, ?, ?, ?, ?)")
                .arg(QLatin1String(table)),
            {QStringLiteral("2026-04-01"), to, group, fat, snf, rate});
    }
    QStringList pourings() { return rowsOf(db(), QStringLiteral("MilkCollections")); }

    int company = 0;
    QTemporaryDir folder;
};

} // namespace kovrel::test
