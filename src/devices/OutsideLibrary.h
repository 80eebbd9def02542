#pragma once

#include <QtGlobal>
#include <optional>

namespace kovrel::devices {

// The outside reading library "Dairy" of the installation folder (Dairy.dll, Dairy.so): its
// ReadDataCom1 takes no arguments and gives a 32-bit number. Nothing when the library or its export
// is not there. Loaded from the installation folder only, never from the system's search path.
std::optional<qint32> ReadDataCom1();

} // namespace kovrel::devices
