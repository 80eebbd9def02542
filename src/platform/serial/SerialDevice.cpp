/*
 * Fetches the port factory from the kovrel_serialport module through its exported
 * kovrel_serial_ports function.
 */
#include "platform/serial/SerialDevice.h"

#include "platform/files/LateModule.h"

namespace kovrel {

SerialPorts* serialPorts()
{
    return lateModuleInstance<SerialPorts>("kovrel_serialport", "kovrel_serial_ports");
}

} // namespace kovrel
