#pragma once

namespace kovrel {

// Every screen of the program, by name.
void registerAllScreens();

} // namespace kovrel
