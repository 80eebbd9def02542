/*
 * Enters the rate screens in the screen registry, pairing a text name with the class that is to be
 * created for it.
 */
#include "rates/screens/RatesScreens.h"

#include "core/screens/ScreenRegistry.h"
#include "rates/screens/FrmFlexGrid.h"
#include "rates/screens/frmFatSnfRateToolNew.h"
#include "rates/screens/frmOverRateAsFat.h"
#include "rates/screens/frmFatSNFRates.h"
#include "rates/screens/frmMemberPackRate.h"
#include "rates/screens/frmNewFatRates.h"
#include "rates/screens/frmOverRate.h"
#include "rates/screens/frmSanghDarPatrak.h"

namespace kovrel {

void registerRatesScreens()
{
    // The key repeats the class name letter for letter, so FrmFlexGrid keeps its capital F while
    // the others begin small. A new screen needs its include above and a line here.
    registerScreen<frmFatSnfRateToolNew>(QStringLiteral("frmFatSnfRateToolNew"));
    registerScreen<FrmFlexGrid>(QStringLiteral("FrmFlexGrid"));
    registerScreen<frmOverRateAsFat>(QStringLiteral("frmOverRateAsFat"));
    registerScreen<frmNewFatRates>(QStringLiteral("frmNewFatRates"));
    registerScreen<frmFatSNFRates>(QStringLiteral("frmFatSNFRates"));
    registerScreen<frmSanghDarPatrak>(QStringLiteral("frmSanghDarPatrak"));
    registerScreen<frmMemberPackRate>(QStringLiteral("frmMemberPackRate"));
    registerScreen<frmOverRate>(QStringLiteral("frmOverRate"));
}

} // namespace kovrel
