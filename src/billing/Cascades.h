#pragma once

namespace kovrel::billing {

// Adds this area's steps to the lists of the areas below it: a member renamed carries into the milk bills. The program calls
// it once at start-up; calling it again changes nothing.
void registerCascades();

} // namespace kovrel::billing
