#pragma once

namespace kovrel {

// Registers the screens of the application core and makes the message service use them.
void registerCoreScreens();

} // namespace kovrel
