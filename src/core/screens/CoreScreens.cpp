/*
 * Binds each core screen class to a string name, so that code holding just the name, such as the
 * menu's actions, can ask for the screen.
 */
#include "core/screens/CoreScreens.h"

#include "core/screens/MainMenuFrm.h"
#include "core/screens/ScreenRegistry.h"
#include "core/screens/frmAppDate.h"
#include "core/screens/frmAbout.h"
#include "core/screens/frmKeyboardTutor.h"
#include "core/screens/frmMessages.h"
#include "core/screens/frmNarrations.h"

namespace kovrel {

void registerCoreScreens()
{
    registerScreen<frmAbout>(QStringLiteral("frmAbout"));
    registerScreen<frmTip>(QStringLiteral("frmTip"));
    registerScreen<frmMessages>(QStringLiteral("frmMessages"));
    registerScreen<frmNarrations>(QStringLiteral("frmNarrations"));
    registerScreen<MainMenuFrm>(QStringLiteral("MainMenuFrm"));
    registerScreen<frmAppDate>(QStringLiteral("frmAppDate"));
    registerScreen<frmKeyboardTutor>(QStringLiteral("frmKeyboardTutor"));
    // Comes last, so the names above are already registered when the message service is switched
    // over.
    installMessageScreens();
}

} // namespace kovrel
