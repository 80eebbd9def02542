/*
 * Ties each core screen class to a text key spelled like the class, so that the registry can find
 * it by name, then calls the message screens' own installer. A key changed here must change
 * wherever it is asked for.
 */
#include "core/CoreScreens.h"

#include "core/MainMenuFrm.h"
#include "core/ScreenRegistry.h"
#include "core/frmAppDate.h"
#include "core/frmAbout.h"
#include "core/frmKeyboardTutor.h"
#include "core/frmMessages.h"
#include "core/frmNarrations.h"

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
    installMessageScreens();
}

} // namespace kovrel
