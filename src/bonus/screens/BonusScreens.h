#pragma once

namespace kovrel {

// Registers the bonus, payment list and transfer advice screens by their form names.
void registerBonusScreens();

} // namespace kovrel
