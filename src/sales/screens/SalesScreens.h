#pragma once

namespace kovrel {

// Adds the milk sale screens to the screen registry.
void registerSalesScreens();

} // namespace kovrel
