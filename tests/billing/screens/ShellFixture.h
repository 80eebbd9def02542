#pragma once

#include "BillingFixture.h"
#include "RegisterFixture.h"
#include "core/screens/RunTimeState.h"
#include "support/Installation.h"

namespace kovrel::test {

// The program started on a new installation with company 1 open and the ten-day payment period,
// as the bill screens find it.
class ShellStarted : public InstallationTest {
protected:
    void SetUp() override
    {
        InstallationTest::SetUp();
        makeNewInstallation();
        ASSERT_TRUE(startUp());
        runtime().gCompanyId = 1;
        runtime().gPaymentDuration = QStringLiteral("10 idvasa");
    }
};

using BillingScreenTest = BillingOn<ShellStarted>;
using RegisterScreenBase = RegisterOn<ShellStarted>;

} // namespace kovrel::test
