#pragma once

namespace kovrel {

// The cattle-feed screens, by their names.
void registerFeedScreens();

} // namespace kovrel
