#pragma once

namespace kovrel {

// Registers the register screen of the milk bills by its name.
void registerBillRegisterScreens();

} // namespace kovrel
