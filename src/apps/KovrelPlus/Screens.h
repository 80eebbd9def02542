#pragma once

namespace kovrel {

// Every screen of the program, by name.
void registerAllScreens();
// The shell's writes to engine tables, through the engines that own them.
void registerEngineHooks();

} // namespace kovrel
