/*
 * Enters the form classes of the three bill formats in the screen registry, each under a name
 * equal to its class name.
 */
#include "billing/screens/BillingScreens.h"

#include "billing/screens/frmDudhBill.h"
#include "billing/screens/frmDudhBillFormats.h"
#include "core/screens/ScreenRegistry.h"

namespace kovrel {

void registerBillingScreens()
{
    registerScreen<frmDudhBill>(QStringLiteral("frmDudhBill"));
    registerScreen<frmDudhBillFormat2>(QStringLiteral("frmDudhBillFormat2"));
    registerScreen<frmDudhBillFormat3>(QStringLiteral("frmDudhBillFormat3"));
}

} // namespace kovrel
