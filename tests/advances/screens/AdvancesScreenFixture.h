#pragma once

#include "../AdvancesData.h"
#include "../../accounts/screens/QuickVoucherFixture.h"

#include "accounts/Journal.h"
#include "advances/screens/MemberVoucherForm.h"
#include "advances/screens/frmSelectInwards.h"
#include "core/screens/MainMenu.h"
#include "core/screens/ScreenRegistry.h"
#include "platform/reporting/ReportOutput.h"
#include "platform/ui/Controls.h"
#include "Screens.h"
#include "support/Drive.h"
#include "support/Modal.h"

#include <QTextDocument>
#include <functional>

namespace kovrel::test {

// The member voucher screens over a new installation (company 1, year 2026-2027, today 19/12/2026),
// with members whose deposit, advance and feed accounts are numbered 100, 200 and 300 plus the member.
class AdvancesScreenTest : public AdvancesData<QuickVoucherTest> {
protected:
    void SetUp() override
    {
        QuickVoucherTest::SetUp();
        registerAllScreens();
        // Each test is a run of its own: no voucher picked yet.
        frmSelectInwards::forgetLastPick();
        ReportOutput::setPrinterHook([this](QTextDocument& d) { printed.append(d.toPlainText()); });
    }
    void TearDown() override
    {
        ReportOutput::setPrinterHook({});
        QuickVoucherTest::TearDown();
    }

    // Opens the screen as the menu entry (or key) does, and runs body on it; closes it afterwards.
    void throughMenu(const MenuAction& a, const std::function<void(MemberVoucherForm&)>& body)
    {
        ASSERT_EQ(a.kind, MenuAction::OpenScreen);
        bool ran = false;
        onNextModal([&](QWidget* shown) {
            ran = true;
            auto* screen = qobject_cast<MemberVoucherForm*>(shown);
            ASSERT_TRUE(screen) << shown->objectName().toStdString();
            settle();
            body(*screen);
            if (screen->isVisible())
                screen->close();
        });
        EXPECT_EQ(ScreenRegistry::openModal(a.screen, a.handOver), ScreenRegistry::Opened::Shown);
        EXPECT_TRUE(ran);
    }
    MenuAction entry(const char16_t* text, MenuList list = MenuList::MilkTransactions)
    {
        return MenuModel(MenuConditions::fromRunTime()).action(list, t(text));
    }

    QStringList printed;
};

} // namespace kovrel::test
