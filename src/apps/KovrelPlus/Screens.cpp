#include "Screens.h"

#include "accounts/screens/AccountsScreens.h"
#include "advances/Cascades.h"
#include "advances/screens/AdvancesScreens.h"
#include "billing/Cascades.h"
#include "billing/MemberCity.h"
#include "billing/screens/BillingScreens.h"
#include "billing/screens/BillPrintingScreens.h"
#include "billing/screens/RegisterScreens.h"
#include "bonus/screens/BonusScreens.h"
#include "collection/Cascades.h"
#include "collection/screens/CollectionScreens.h"
#include "company/screens/CompanyScreens.h"
#include "core/screens/CoreScreens.h"
#include "feed/Cascades.h"
#include "core/screens/EngineHooks.h"
#include "expenses/screens/ExpensesScreens.h"
#include "feed/screens/FeedScreens.h"
#include "members/MemberCascades.h"
#include "members/screens/MembersScreens.h"
#include "previous-edition/Cascades.h"
#include "previous-edition/screens/PreviousEditionScreens.h"
#include "rates/screens/RatesScreens.h"
#include "reports/screens/ReportsScreens.h"
#include "sales/Cascades.h"
#include "sales/screens/SalesScreens.h"
#include "settings/CompanySettings.h"
#include "settings/screens/SettingsScreens.h"
#include "tools/screens/ToolsScreens.h"
#include "exchange/screens/ExchangeScreens.h"

namespace kovrel {

void registerAllScreens()
{
    registerCoreScreens();
    registerAccountsScreens();
    registerBillingScreens();
    registerBillPrintingScreens();
    registerPreviousEditionScreens();
    registerBillRegisterScreens();
    registerCollectionScreens();
    registerCompanyScreens();
    registerMembersScreens();
    registerRatesScreens();
    registerReportsScreens();
    registerSalesScreens();
    registerSettingsScreens();
    registerFeedScreens();
    registerAdvancesScreens();
    registerBonusScreens();
    registerToolsScreens();
    registerExpensesScreens();
    registerExchangeScreens();
    registerEngineHooks();
}

void registerEngineHooks()
{
    EngineHooks& hooks = engineHooks();
    hooks.storeBackupFolder = CompanySettings::storeBackupFolder;
    hooks.storeLactoScanner = CompanySettings::storeLactoScanner;
    hooks.propagateMemberCity = billing::propagateMemberCity;
}

void registerAllCascades()
{
    members::registerCascades();
    collection::registerCascades();
    billing::registerCascades();
    feed::registerCascades();
    sales::registerCascades();
    advances::registerCascades();
    previous::registerCascades();
}

} // namespace kovrel
