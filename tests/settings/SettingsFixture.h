/*
 * Prepares a started installation for the settings screen tests and gives them helpers to seed
 * members, read tables back as text and drive widgets. SetUp runs the start-up before it touches
 * the database, then hooks the report preview so that printed documents land in previewed as plain
 * text. Tests act on a screen through its widgets and then compare rowsOf, value and shownTexts
 * with what they expect.
 */
#pragma once

#include "core/RunTimeState.h"
#include "platform/reporting/ReportOutput.h"
#include "platform/ui/MessageService.h"
#include "support/Installation.h"
#include "support/Modal.h"

#include <QApplication>
#include <QLineEdit>
#include <QSqlRecord>
#include <QTest>
#include <QTextDocument>

namespace kovrel::test {

// A new installation with company 1 open, a member register and no preview window.
class SettingsTest : public InstallationTest
{
protected:
    void SetUp() override
    {
        InstallationTest::SetUp();
        makeNewInstallation();
        ASSERT_TRUE(startUp());
        db().exec(QStringLiteral(
            "CREATE TABLE IF NOT EXISTS MembersMaster (CompanyId INTEGER, MemberNo INTEGER, MemberName TEXT)"));
        // The hook captures this, so TearDown must clear it before the fixture object goes away.
        ReportOutput::setPreviewHook([this](QTextDocument& d) { previewed.append(d.toPlainText()); });
    }
    void TearDown() override
    {
        ReportOutput::setPreviewHook({});
        InstallationTest::TearDown();
    }

    void addMember(int company, int memberNo, const QString& name)
    {
        db().exec(QStringLiteral("INSERT INTO MembersMaster (CompanyId, MemberNo, MemberName) VALUES (?, ?, ?)"),
                  {company, memberNo, name});
    }

    QVariant value(const QString& sql, const QVariantList& params = {}) { return db().scalar(sql, params); }

    // Every row of a table, each as its column texts, in a stable order.
    QStringList rowsOf(const QString& table)
    {
        QStringList rows;
        // Ordering by rowid makes two snapshots comparable. NULL is written as <null> to keep it
        // apart from an empty text: a row of 1, NULL and '' becomes 1|<null>|.
        for (const QSqlRecord& r : db().records(QStringLiteral("SELECT * FROM %1 ORDER BY rowid").arg(table))) {
            QStringList cells;
            for (int i = 0; i < r.count(); ++i)
                cells.append(r.value(i).isNull() ? QStringLiteral("<null>") : r.value(i).toString());
            rows.append(cells.join(QLatin1Char('|')));
        }
        return rows;
    }

    QStringList shownTexts()
    {
        QStringList texts;
        for (const auto& s : MessageService::shown())
            texts.append(s.text);
        return texts;
    }

    static void showScreen(QWidget& w)
    {
        // Activation is waited for up to a second and its result dropped, so a test goes on even
        // where the window does not become active.
        w.show();
        QApplication::setActiveWindow(&w);
        (void)QTest::qWaitForWindowActive(&w, 1000);
        QApplication::processEvents();
    }

    // A key typed into a field, as the user does it: the field takes the focus first.
    static void key(QWidget* field, Qt::Key k)
    {
        field->setFocus(Qt::TabFocusReason);
        QApplication::processEvents();
        QTest::keyClick(QApplication::focusWidget(), k);
        QApplication::processEvents();
    }
    static void type(QWidget* field, const QString& text)
    {
        field->setFocus(Qt::TabFocusReason);
        QApplication::processEvents();
        // Selecting the old text makes the typed keys replace it. The keys go to the focus widget,
        // since a field may hand its focus to an inner editor.
        if (auto* edit = qobject_cast<QLineEdit*>(QApplication::focusWidget()))
            edit->selectAll();
        QTest::keyClicks(QApplication::focusWidget(), text);
        QApplication::processEvents();
    }
    // Lets posted checks and moves run.
    static void settle()
    {
        // Work queued while one pass runs gets a further pass to run in.
        for (int i = 0; i < 3; ++i)
            QApplication::processEvents();
    }

    QStringList previewed;
};

} // namespace kovrel::test
