#pragma once

namespace kovrel {

// The company list and the company login, by name.
void registerCompanyScreens();

} // namespace kovrel
