#pragma once

namespace kovrel {

// Every area's steps in the rename and delete lists of the areas below it (a member renamed carries
// into the pourings, bills, feed bills ...). Both programs call it once at start; the tests call it too.
void registerAllCascades();

} // namespace kovrel
