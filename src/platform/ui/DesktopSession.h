#pragma once

namespace kovrel {

// Call first in main(), before any thread or the application object exists: it may set an
// environment variable.
//
// Qt's accessibility bridge looks for the desktop's session bus when the first control gets its
// text. In a session that has none, D-Bus would start one through dbus-launch: a fork of the whole
// program on the way to the first screen, and a helper that outlives it. A session without a bus has
// no screen reader listening on it either, so the look-up is told at once that there is none.
void skipSessionBusAutolaunch();

} // namespace kovrel
