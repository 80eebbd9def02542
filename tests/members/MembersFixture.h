#pragma once

#include "core/RunTimeState.h"
#include "platform/reporting/ReportOutput.h"
#include "platform/ui/MessageService.h"
#include "support/Installation.h"
#include "support/Screens.h"

#include <QApplication>
#include <QLineEdit>
#include <QSqlRecord>
#include <QTest>
#include <QTextDocument>

namespace kovrel::test {

// A new installation with company 1 open, the centre list, the bill and sale tables of the subsystems that own them
// (only the columns the member screens touch), and previews caught as text.
class MembersTest : public InstallationTest
{
protected:
    void SetUp() override
    {
        InstallationTest::SetUp();
        makeNewInstallation();
        ASSERT_TRUE(startUp());
        db().exec(QStringLiteral("CREATE TABLE IF NOT EXISTS DudhBillTable (CompanyId INTEGER, MemberNo INTEGER, "
                                 "MemberName TEXT, City TEXT)"));
        db().exec(QStringLiteral("CREATE TABLE IF NOT EXISTS MilkSales (CompanyId INTEGER, CustomerNo INTEGER, "
                                 "CustomerName TEXT, Liters REAL)"));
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


    // What the user does: keys go to the control that has the focus.
    static void keys(const QString& text)
    {
        QTest::keyClicks(QApplication::focusWidget(), text);
        settle();
    }
    static void key(Qt::Key k)
    {
        QTest::keyClick(QApplication::focusWidget(), k);
        settle();
    }
    static void click(QWidget* w)
    {
        QTest::mouseClick(w, Qt::LeftButton);
        settle();
    }
    // Selects the field's text and types over it.
    static void typeInto(QWidget* field, const QString& text)
    {
        QTest::mouseClick(field, Qt::LeftButton);
        settle();
        if (auto* e = qobject_cast<QLineEdit*>(QApplication::focusWidget()))
            e->selectAll();
        QTest::keyClicks(QApplication::focusWidget(), text);
        settle();
    }

    QStringList previewed;
};

} // namespace kovrel::test

// The shared screen helpers, for the tests of this folder.
using kovrel::test::settle;
using kovrel::test::showScreen;
using kovrel::test::shownTexts;
