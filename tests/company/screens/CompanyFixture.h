#pragma once

#include "company/CompanyRecords.h"
#include "company/screens/CompanyScreens.h"
#include "company/CompanyYears.h"
#include "company/screens/CompanyYearRun.h"
#include "core/DateText.h"
#include "core/Installation.h"
#include "core/screens/RunTimeState.h"
#include "platform/files/InstallFolder.h"
#include "platform/ui/MessageService.h"
#include "support/Installation.h"

#include <QDir>
#include <QSqlRecord>

namespace kovrel::test {

// A new installation, started: company 1, year 2026-2027, in FinalAccounts.db.
class CompanyTest : public InstallationTest {
protected:
    void SetUp() override
    {
        InstallationTest::SetUp();
        registerCompanyScreens();
        freshInstallation();
    }
    void TearDown() override
    {
        companyyears::setStepHook({});
        InstallationTest::TearDown();
    }

    // Empties the installation folder and makes it new again.
    void freshInstallation()
    {
        resetRunTime();
        MessageService::reset();
        MessageService::setBatchMode(true);
        QDir folder(home());
        for (const QString& name : folder.entryList(QDir::Files | QDir::Hidden))
            folder.remove(name);
        makeNewInstallation();
        ASSERT_TRUE(startUp());
    }

    // The company-year of the open file, as "company:year".
    QString openYear() { return selectedIn(db()); }
    static QString selectedIn(Database& d)
    {
        const auto r = d.record(QStringLiteral("SELECT CompanyId, AccountingYear FROM CompanySelected"));
        return r ? r->value(0).toString() + QStringLiteral(":") + r->value(1).toString() : QString();
    }

    companyyears::Result open(qint64 companyId, int firstYear, companyyears::Options options = {})
    {
        return companyyears::openAsking(companyId, firstYear, options);
    }
    // Makes the year, answering yes to the question whether to make it (and to the carry, when asked).
    void create(qint64 companyId, int firstYear, companyyears::Options options = {}, bool carry = true)
    {
        MessageService::queueAnswer(true);
        if (options.prevBal)
            MessageService::queueAnswer(carry);
        const auto r = open(companyId, firstYear, options);
        ASSERT_EQ(r.outcome, companyyears::Outcome::Created) << r.message.toStdString();
    }

    // What start-up opens now, as a new start of the program would.
    QString restartedYear()
    {
        resetRunTime();
        if (!startUp())
            return QStringLiteral("start-up failed");
        if (db().scalar(QStringLiteral("PRAGMA integrity_check")).toString() != QLatin1String("ok"))
            return QStringLiteral("damaged");
        return openYear();
    }

    void addToDirectory(const CompanyRow& row)
    {
        CompanyDirectory dir;
        ASSERT_TRUE(dir.open(db(), runtime().gDbPassword));
        insertCompanyRow(dir.db(), QStringLiteral("CompanyMaster"), row);
        dir.close();
    }
    static CompanyRow company(qint64 id, const QString& name, int firstYear)
    {
        CompanyRow r;
        r.CompanyId = id;
        r.CompanyName = name;
        r.FromDate = dates::isoDate(dates::yearFrom(firstYear));
        r.ToDate = dates::isoDate(dates::yearTo(firstYear));
        r.AccountingYear = dates::accountingYearText(firstYear);
        return r;
    }

    // A company-year file opened beside the shared connection.
    void withFile(const QString& name, const std::function<void(Database&)>& fn)
    {
        Database d(QStringLiteral("fixtureFile"));
        ASSERT_TRUE(d.open(installPath(name), runtime().gDbPassword)) << name.toStdString();
        fn(d);
        d.close();
    }
};

} // namespace kovrel::test
