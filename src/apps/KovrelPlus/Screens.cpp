#include "Screens.h"

#include "core/CoreScreens.h"

namespace kovrel {

void registerAllScreens()
{
    registerCoreScreens();
}

} // namespace kovrel
