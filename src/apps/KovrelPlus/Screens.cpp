#include "Screens.h"

#include "core/CoreScreens.h"
#include "settings/SettingsScreens.h"

namespace kovrel {

void registerAllScreens()
{
    registerCoreScreens();
    registerSettingsScreens();
}

} // namespace kovrel
