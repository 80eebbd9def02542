#pragma once

namespace kovrel::previous {

// Adds the older payment's steps to the members' lists: a renamed member's payments take the new name, a
// deleted member's payments and their lines go with him. Called once at start-up; calling it again changes
// nothing.
void registerCascades();

} // namespace kovrel::previous
