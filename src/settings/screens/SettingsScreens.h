#pragma once

namespace kovrel {

// The settings screens, by name, and the serial device names the installation gives the ports.
void registerSettingsScreens();

// Port n's device name from the installation settings ("Ports/COM<n>"); empty when not set.
void useInstalledPortNames();

} // namespace kovrel
