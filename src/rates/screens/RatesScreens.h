#pragma once

namespace kovrel {

// Registers the rate chart screens by name.
void registerRatesScreens();

} // namespace kovrel
