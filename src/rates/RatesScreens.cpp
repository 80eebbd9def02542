/*
 * Registers the eight rate screens with the screen registry, one registerScreen call for each
 * class and the string key that goes with it.
 */
#include "rates/RatesScreens.h"

#include "core/ScreenRegistry.h"
#include "rates/FrmFlexGrid.h"
#include "rates/frmFatSnfRateToolNew.h"
#include "rates/frmOverRateAsFat.h"
#include "rates/frmFatSNFRates.h"
#include "rates/frmMemberPackRate.h"
#include "rates/frmNewFatRates.h"
#include "rates/frmOverRate.h"
#include "rates/frmSanghDarPatrak.h"

namespace kovrel {

void registerRatesScreens()
{
    // The key is a literal that the compiler does not compare with the class, so renaming a class
    // leaves its old key in place until the string is changed too.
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
