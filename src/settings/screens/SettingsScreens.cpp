/*
 * Makes the two settings forms available by name and points CommPort at the installation's device
 * names, both through registerSettingsScreens.
 */
#include "settings/screens/SettingsScreens.h"

#include "core/Installation.h"
#include "core/screens/ScreenRegistry.h"
#include "platform/serial/CommPort.h"
#include "settings/screens/frmAutoSettings.h"
#include "settings/screens/frmPersonalSetting.h"

namespace kovrel {

void useInstalledPortNames()
{
    // The function captures nothing and reads the setting whenever a name is needed, so port 4
    // looks up "Ports/COM4".
    CommPort::setDeviceNameMap(
        [](int port) { return settings::value(QStringLiteral("Ports/COM%1").arg(port)).toString(); });
}

void registerSettingsScreens()
{
    registerScreen<frmAutoSettings>(QStringLiteral("frmAutoSettings"));
    registerScreen<frmPersonalSetting>(QStringLiteral("frmPersonalSetting"));
    useInstalledPortNames();
}

} // namespace kovrel
