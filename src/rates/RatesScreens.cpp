#include "rates/RatesScreens.h"

#include "core/ScreenRegistry.h"

namespace kovrel {

void registerRatesScreens()
{
}

} // namespace kovrel
