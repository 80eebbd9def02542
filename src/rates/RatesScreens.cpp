#include "rates/RatesScreens.h"

#include "core/ScreenRegistry.h"
#include "rates/frmFatSNFRates.h"
#include "rates/frmNewFatRates.h"

namespace kovrel {

void registerRatesScreens()
{
    registerScreen<frmNewFatRates>(QStringLiteral("frmNewFatRates"));
    registerScreen<frmFatSNFRates>(QStringLiteral("frmFatSNFRates"));
}

} // namespace kovrel
