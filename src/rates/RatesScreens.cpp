#include "rates/RatesScreens.h"

#include "core/ScreenRegistry.h"
#include "rates/frmFatSnfRateToolNew.h"
#include "rates/frmFatSNFRates.h"
#include "rates/frmNewFatRates.h"

namespace kovrel {

void registerRatesScreens()
{
    registerScreen<frmFatSnfRateToolNew>(QStringLiteral("frmFatSnfRateToolNew"));
    registerScreen<frmNewFatRates>(QStringLiteral("frmNewFatRates"));
    registerScreen<frmFatSNFRates>(QStringLiteral("frmFatSNFRates"));
}

} // namespace kovrel
