#pragma once

#include "../AccountRows.h"
#include "core/screens/RunTimeState.h"
#include "ProgramCascades.h"
#include "platform/ui/MessageService.h"
#include "support/Drive.h"
#include "support/Installation.h"

#include <QApplication>
#include <QTest>

// The screen-driving kit, for the tests of this folder.
namespace drive = kovrel::test::drive;

namespace kovrel::test {

// A new installation with company 1 open: the delivered groups and accounts 1 to 10.
class AccountsTest : public AccountRows<InstallationTest> {
protected:
    void SetUp() override
    {
        InstallationTest::SetUp();
        makeNewInstallation();
        ASSERT_TRUE(startUp());
        // An account's rename and delete reach the members and feed bills as in the program.
        registerAllCascades();
        // The village list belongs in the accounts schema; a database without it gets it here.
        db().exec(QStringLiteral("CREATE TABLE IF NOT EXISTS CityMaster (CompanyID INTEGER, CityName TEXT)"));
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
        w.show();
        QApplication::setActiveWindow(&w);
        (void)QTest::qWaitForWindowActive(&w, 1000);
        settle();
    }
    // Lets posted selections, lists and leave handlers run.
    static void settle()
    {
        for (int i = 0; i < 4; ++i)
            QApplication::processEvents();
    }

    // The screen-driving kit under the names the voucher tests built on this fixture use.
    static void type(QWidget* field, const QString& text) { drive::typeInto(field, text); }
    static void press(Qt::Key key) { drive::key(key); }
    static void enter(QWidget* field, const QString& text) { drive::enter(field, text); }
    static QWidget* focused() { return drive::focused(); }
};

} // namespace kovrel::test
