#include "rates/RatesScreens.h"

#include "core/ScreenRegistry.h"
#include "rates/frmFatSnfRateToolNew.h"

namespace kovrel {

void registerRatesScreens()
{
    registerScreen<frmFatSnfRateToolNew>(QStringLiteral("frmFatSnfRateToolNew"));
}

} // namespace kovrel
