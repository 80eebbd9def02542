#pragma once

namespace kovrel {

// Registers the backup, migration and system tools screens.
void registerToolsScreens();

} // namespace kovrel
