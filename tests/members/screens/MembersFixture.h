#pragma once

#include "ProgramCascades.h"
#include "core/screens/RunTimeState.h"
#include "platform/reporting/ReportOutput.h"
#include "platform/ui/MessageService.h"
#include "support/Drive.h"
#include "support/Installation.h"
#include "support/Screens.h"

#include <QApplication>
#include <QLineEdit>
#include <QSqlRecord>
#include <QTest>
#include <QTextDocument>

namespace kovrel::test {

// A new installation with company 1 open, the centre list, the bill table of the subsystem that owns it (only the
// columns the member screens touch), previews caught as text, and the areas' rename and delete steps registered as
// the program registers them.
class MembersTest : public InstallationTest {
protected:
    void SetUp() override
    {
        InstallationTest::SetUp();
        makeNewInstallation();
        ASSERT_TRUE(startUp());
        registerAllCascades();
        db().exec(QStringLiteral("CREATE TABLE IF NOT EXISTS DudhBillTable (CompanyId INTEGER, MemberNo INTEGER, "
                                 "MemberName TEXT, City TEXT)"));
        ReportOutput::setPreviewHook([this](QTextDocument& d) { previewed.append(d.toPlainText()); });
    }
    void TearDown() override
    {
        ReportOutput::setPreviewHook({});
        InstallationTest::TearDown();
    }

    QVariant value(const QString& sql, const QVariantList& params = {}) { return db().scalar(sql, params); }
    int count(const QString& table, const QString& where = QStringLiteral("1"), const QVariantList& params = {})
    {
        return value(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE %2").arg(table, where), params).toInt();
    }

    QStringList rowsOf(const QString& table) { return test::rowsOf(db(), table); }
    // The sale columns the member screens touch, one "company|customer no|name|litres" text a row.
    QStringList salesRows()
    {
        QStringList out;
        for (const QSqlRecord& r : db().records(
                 QStringLiteral("SELECT CompanyId, CustomerNo, CustomerName, Liters FROM MilkSales ORDER BY rowid")))
            out << QStringList{r.value(0).toString(), r.value(1).toString(), r.value(2).toString(),
                               r.value(3).toString()}
                       .join(QLatin1Char('|'));
        return out;
    }
    // Adds sales of (company, customer no, name, litres).
    void addSale(int company, int customerNo, const QString& name, double liters)
    {
        db().exec(
            QStringLiteral("INSERT INTO MilkSales (CompanyId, CustomerNo, CustomerName, Liters) VALUES (?, ?, ?, ?)"),
            {company, customerNo, name, liters});
    }

    QStringList previewed;
};

} // namespace kovrel::test

// The shared screen helpers, for the tests of this folder.
namespace drive = kovrel::test::drive;
using kovrel::test::settle;
using kovrel::test::shownTexts;
using kovrel::test::showScreen;
