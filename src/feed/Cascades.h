#pragma once

namespace kovrel::feed {

// Adds this area's steps to the lists of the areas below it: a member or an account renamed carries into the feed bills. The program calls
// it once at start-up; calling it again changes nothing.
void registerCascades();

} // namespace kovrel::feed
