#pragma once

namespace kovrel {

// Every screen of the program, by name.
void registerAllScreens();
// The shell's writes to engine tables, through the engines that own them.
void registerEngineHooks();

// Every area's steps in the rename and delete lists of the areas below it (a member renamed carries
// into the pourings, bills, feed bills ...).
void registerAllCascades();

} // namespace kovrel
