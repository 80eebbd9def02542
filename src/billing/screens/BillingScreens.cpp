#include "billing/screens/BillingScreens.h"

#include "billing/screens/frmDudhBill.h"
#include "core/screens/ScreenRegistry.h"

namespace kovrel {

void registerBillingScreens()
{
    registerScreen<frmDudhBill>(QStringLiteral("frmDudhBill"));
}

} // namespace kovrel
