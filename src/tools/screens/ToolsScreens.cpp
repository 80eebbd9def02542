/*
 * Registers four form classes under their screen names; the texts given here are the keys, so a
 * screen has to be asked for by exactly that name.
 */
#include "tools/screens/ToolsScreens.h"

#include "core/screens/ScreenRegistry.h"
#include "tools/screens/frmBackup.h"
#include "tools/screens/frmSystemTools.h"
#include "tools/screens/frmVerMigrationTool.h"

namespace kovrel {

void registerToolsScreens()
{
    registerScreen<frmBackup>(QStringLiteral("frmBackup"));
    registerScreen<frmMyDialog>(QStringLiteral("frmMyDialog"));
    registerScreen<frmVerMigrationTool>(QStringLiteral("frmVerMigrationTool"));
    registerScreen<frmSystemTools>(QStringLiteral("frmSystemTools"));
}

} // namespace kovrel
