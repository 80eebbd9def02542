#pragma once

#include "SalesData.h"

#include "engine/EngineTest.h"

namespace kovrel::test {

// The sales engine over a new installation, without widgets.
class SalesTest : public SalesData<EngineTest> {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        seed();
    }
};

} // namespace kovrel::test
