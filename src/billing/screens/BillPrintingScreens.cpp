/*
 * Ties the form class frmReportMilkPayments to its name in the screen registry, for opening by
 * name.
 */
#include "billing/screens/BillPrintingScreens.h"

#include "billing/screens/frmReportMilkPayments.h"
#include "core/screens/ScreenRegistry.h"

namespace kovrel {

void registerBillPrintingScreens()
{
    registerScreen<frmReportMilkPayments>(QStringLiteral("frmReportMilkPayments"));
}

} // namespace kovrel
