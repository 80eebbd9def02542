/*
 * Registers four screen classes, each under a string equal to its class name, so that the registry
 * can find them by name.
 */
#include "advances/AdvancesScreens.h"

#include "advances/MemberVoucherForm.h"
#include "core/ScreenRegistry.h"

namespace kovrel {

void registerAdvancesScreens()
{
    registerScreen<frmUchalPayment>(QStringLiteral("frmUchalPayment"));
    registerScreen<frmUchalReceipt>(QStringLiteral("frmUchalReceipt"));
    registerScreen<frmThevNave>(QStringLiteral("frmThevNave"));
    registerScreen<frmKhadyNaveOnly>(QStringLiteral("frmKhadyNaveOnly"));
}

} // namespace kovrel
