#pragma once

#include "../SalesData.h"

#include "core/screens/RunTimeState.h"
#include "support/Drive.h"
#include "support/Installation.h"
#include "support/Screens.h"

namespace kovrel::test {

// The sale screens over a new installation started up as the program starts, company 1 open.
class SalesScreenTest : public SalesData<InstallationTest> {
protected:
    void SetUp() override
    {
        InstallationTest::SetUp();
        makeNewInstallation();
        ASSERT_TRUE(startUp());
        runtime().gCompanyId = 1;
        seed();
    }
};

} // namespace kovrel::test
