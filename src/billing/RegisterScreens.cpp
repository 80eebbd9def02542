/*
 * Registers the milk payments register form with the screen registry under its class name.
 */
#include "billing/RegisterScreens.h"

#include "billing/frmReportMilkPaymentsRegister.h"
#include "core/ScreenRegistry.h"

namespace kovrel {

void registerBillRegisterScreens()
{
    registerScreen<frmReportMilkPaymentsRegister>(QStringLiteral("frmReportMilkPaymentsRegister"));
}

} // namespace kovrel
