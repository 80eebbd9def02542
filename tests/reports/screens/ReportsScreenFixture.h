#pragma once

#include "ReportsFixture.h"
#include "core/screens/RunTimeState.h"
#include "support/Installation.h"
#include "support/Screens.h"

namespace kovrel::test {

// A new installation with company 1 open in the program.
class ReportsTest : public ReportRows<InstallationTest> {
protected:
    void SetUp() override
    {
        InstallationTest::SetUp();
        makeNewInstallation();
        ASSERT_TRUE(startUp());
        runtime().gCompanyId = 1;
    }
};

} // namespace kovrel::test
