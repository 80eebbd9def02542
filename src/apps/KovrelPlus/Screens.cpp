#include "Screens.h"

#include "accounts/AccountsScreens.h"
#include "core/CoreScreens.h"
#include "settings/SettingsScreens.h"

namespace kovrel {

void registerAllScreens()
{
    registerCoreScreens();
    registerAccountsScreens();
    registerSettingsScreens();
}

} // namespace kovrel
