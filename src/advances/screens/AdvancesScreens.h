#pragma once

namespace kovrel {

// Registers the member voucher screens by their form names.
void registerAdvancesScreens();

} // namespace kovrel
