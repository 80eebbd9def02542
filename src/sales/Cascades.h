#pragma once

namespace kovrel::sales {

// Adds this area's steps to the lists of the areas below it: a customer renamed or deleted carries into the milk sales. The program calls
// it once at start-up; calling it again changes nothing.
void registerCascades();

} // namespace kovrel::sales
