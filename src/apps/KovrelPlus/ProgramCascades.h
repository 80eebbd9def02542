#pragma once

#include <vector>

namespace kovrel {

// An area that adds steps to the lower areas' rename and delete lists: its folder under src/ and its
// registration.
struct CascadeArea {
    const char* folder;
    void (*registration)();
};

// Every such area, once: registerAllCascades runs each, and the tests check the list against the areas
// the source tree holds.
const std::vector<CascadeArea>& cascadeAreas();

// Every area's steps in the rename and delete lists of the areas below it (a member renamed carries
// into the pourings, bills, feed bills ...). Both programs call it once at start; the tests call it too.
void registerAllCascades();

} // namespace kovrel
