#include "Screens.h"

#include "accounts/AccountsScreens.h"
#include "advances/AdvancesScreens.h"
#include "billing/BillingScreens.h"
#include "billing/BillPrintingScreens.h"
#include "billing/RegisterScreens.h"
#include "collection/CollectionScreens.h"
#include "company/CompanyScreens.h"
#include "core/CoreScreens.h"
#include "feed/FeedScreens.h"
#include "members/MembersScreens.h"
#include "rates/RatesScreens.h"
#include "reports/ReportsScreens.h"
#include "sales/SalesScreens.h"
#include "settings/SettingsScreens.h"

namespace kovrel {

void registerAllScreens()
{
    registerCoreScreens();
    registerAccountsScreens();
    registerBillingScreens();
    registerBillPrintingScreens();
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
}

} // namespace kovrel
