#pragma once

namespace kovrel {

// The previous edition's screens, by name: the older table model's milk payment. Both programs call it.
void registerPreviousEditionScreens();

} // namespace kovrel
