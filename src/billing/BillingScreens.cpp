/*
 * Registers the screen class frmDudhBill with its own name as the key.
 */
#include "billing/BillingScreens.h"

#include "billing/frmDudhBill.h"
#include "core/ScreenRegistry.h"

namespace kovrel {

void registerBillingScreens()
{
    registerScreen<frmDudhBill>(QStringLiteral("frmDudhBill"));
}

} // namespace kovrel
