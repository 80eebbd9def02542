#pragma once

namespace kovrel {

// Registers the collection report and review screens by name.
void registerReportsScreens();

} // namespace kovrel
