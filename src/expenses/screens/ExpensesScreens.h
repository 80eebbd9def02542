#pragma once

namespace kovrel {

// Registers the expense screens by their form names.
void registerExpensesScreens();

} // namespace kovrel
