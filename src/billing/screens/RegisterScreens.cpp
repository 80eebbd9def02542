/*
 * Enters the bill register form in the screen registry under a name equal to its class name.
 */
#include "billing/screens/RegisterScreens.h"

#include "billing/screens/frmReportMilkPaymentsRegister.h"
#include "core/screens/ScreenRegistry.h"

namespace kovrel {

void registerBillRegisterScreens()
{
    registerScreen<frmReportMilkPaymentsRegister>(QStringLiteral("frmReportMilkPaymentsRegister"));
}

} // namespace kovrel
