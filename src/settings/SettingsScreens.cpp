/*
 * Registers both settings forms under the names they are opened by, and installs the COM port name
 * lookup in the same call.
 */
#include "settings/SettingsScreens.h"

#include "core/Installation.h"
#include "core/ScreenRegistry.h"
#include "platform/serial/CommPort.h"
#include "settings/frmAutoSettings.h"
#include "settings/frmPersonalSetting.h"

namespace kovrel {

void useInstalledPortNames()
{
    // The setting is read at each lookup, not once here; port 3 asks for "Ports/COM3".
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
