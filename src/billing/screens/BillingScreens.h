#pragma once

namespace kovrel {

// Registers the milk bill screens by their names.
void registerBillingScreens();

} // namespace kovrel
