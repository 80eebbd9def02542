#pragma once

namespace kovrel::collection {

// Adds this area's steps to the lists of the areas below it: a member renamed or deleted carries into the pourings. The program calls
// it once at start-up; calling it again changes nothing.
void registerCascades();

} // namespace kovrel::collection
