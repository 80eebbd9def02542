#pragma once

namespace kovrel {

void registerExchangeScreens();

} // namespace kovrel
