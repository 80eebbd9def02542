#pragma once

#include "collection/CollectionRows.h"
#include "core/screens/RunTimeState.h"
#include "support/Installation.h"
#include "support/Screens.h"

namespace kovrel::test {

// A new installation started as the program starts, with company 1 open.
class CollectionScreenTest : public CollectionRows<InstallationTest> {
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
