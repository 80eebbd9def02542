#pragma once

namespace kovrel {

// Adds the pouring entry screens to the screen registry.
void registerCollectionScreens();

} // namespace kovrel
