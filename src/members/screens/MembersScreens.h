#pragma once

namespace kovrel {

// Registers the member and customer screens by their names.
void registerMembersScreens();

} // namespace kovrel
