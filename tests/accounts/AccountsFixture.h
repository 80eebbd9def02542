#pragma once

#include "AccountRows.h"
#include "engine/EngineTest.h"
#include "ProgramCascades.h"

namespace kovrel::test {

// A new installation: the delivered groups and accounts 1 to 10, company 1 selected.
class AccountsTest : public AccountRows<EngineTest> {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        // An account's rename and delete reach the members and feed bills as in the program.
        registerAllCascades();
        // The village list belongs in the accounts schema; a database without it gets it here.
        db().exec(QStringLiteral("CREATE TABLE IF NOT EXISTS CityMaster (CompanyID INTEGER, CityName TEXT)"));
    }
};

} // namespace kovrel::test
