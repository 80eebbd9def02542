#pragma once

#include "ChartsFixture.h"
#include "RatesFixture.h"
#include "core/screens/RunTimeState.h"
#include "platform/ui/MessageService.h"
#include "support/Drive.h"
#include "support/Installation.h"
#include "support/Screens.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>

namespace kovrel::test {

// The program started on a new installation with company 1 open, as the rate screens find it.
class ShellStarted : public InstallationTest {
protected:
    void SetUp() override
    {
        InstallationTest::SetUp();
        makeNewInstallation();
        ASSERT_TRUE(startUp());
        runtime().gCompanyId = 1;
    }
};

using RatesScreenTest = RatesOn<ShellStarted>;
using ChartsScreenTest = ChartsOn<ShellStarted>;

} // namespace kovrel::test

// The screens are driven as a user drives them.
using namespace kovrel::test::drive;
using kovrel::test::ChartsScreenTest;
using kovrel::test::RatesScreenTest;

using kovrel::test::settle;
using kovrel::test::shownTexts;
using kovrel::test::showScreen;
