#pragma once

namespace kovrel {

// Adds the pouring entry screen to the screen registry.
void registerCollectionScreens();

} // namespace kovrel
