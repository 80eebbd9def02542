/*
 * Lets bonus tests drive real screens in a started program. ShellOpen prepares the installation
 * and the run-time state and collects the title and plain text of previewed documents, which tests
 * read after printing. BonusScreenTest adds the bonus data on top and opens a screen either
 * directly, owned by the test, or modally through its menu entry.
 */
#pragma once

#include "BonusFixture.h"

#include "core/screens/MainMenu.h"
#include "core/screens/RunTimeState.h"
#include "core/screens/ScreenRegistry.h"
#include "platform/reporting/ReportOutput.h"
#include "Screens.h"
#include "support/Drive.h"
#include "support/Installation.h"
#include "support/Modal.h"
#include "support/Screens.h"

#include <QTextDocument>
#include <functional>
#include <memory>

namespace kovrel::test {

// The program started on a new installation with company 1 open, every screen registered, and the
// previews caught.
class ShellOpen : public InstallationTest {
protected:
    void SetUp() override
    {
        InstallationTest::SetUp();
        makeNewInstallation();
        ASSERT_TRUE(startUp());
        runtime().gCompanyId = 1;
        runtime().gPaymentDuration = QStringLiteral("15 idvasa");
        registerAllScreens();
        ReportOutput::setPreviewHook([this](QTextDocument& d) {
            titles << d.metaInformation(QTextDocument::DocumentTitle);
            previewed << d.toPlainText();
        });
    }
    void TearDown() override
    {
        // The hook captures this fixture, so it is cleared before teardown goes on; a later
        // preview would otherwise write into a destroyed object.
        ReportOutput::setPreviewHook({});
        InstallationTest::TearDown();
    }
    QStringList titles;
    QStringList previewed;
};

class BonusScreenTest : public BonusData<ShellOpen> {
protected:
    template <class Screen>
    Screen& open(std::unique_ptr<Screen>& holder)
    {
        // The caller's holder owns the screen, so the returned reference is valid only until the
        // holder is reset or filled again.
        holder = std::make_unique<Screen>();
        showScreen(*holder);
        settle();
        return *holder;
    }
    // Opens the menu entry's screen as the menu does and runs body on it; closes it afterwards.
    template <class Screen>
    void throughMenu(MenuList list, const char16_t* entry, const std::function<void(Screen&)>& body)
    {
        const MenuAction a = MenuModel(MenuConditions::fromRunTime()).action(list, QString::fromUtf16(entry));
        ASSERT_EQ(a.kind, MenuAction::OpenScreen) << QString::fromUtf16(entry).toStdString();
        bool ran = false;
        // The callback is set up before openModal, because a modal call returns only once the
        // screen has closed. The ran flag then shows that body was really reached.
        onNextModal([&](QWidget* shown) {
            ran = true;
            auto* screen = qobject_cast<Screen*>(shown);
            ASSERT_TRUE(screen) << shown->objectName().toStdString();
            settle();
            body(*screen);
            // The body may already have closed the screen itself.
            if (screen->isVisible())
                screen->close();
        });
        EXPECT_EQ(ScreenRegistry::openModal(a.screen, a.handOver), ScreenRegistry::Opened::Shown);
        EXPECT_TRUE(ran);
    }
};

} // namespace kovrel::test
