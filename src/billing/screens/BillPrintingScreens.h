#pragma once

namespace kovrel {

// Adds the bill printing screen to the screen registry.
void registerBillPrintingScreens();

} // namespace kovrel
