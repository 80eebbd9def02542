/*
 * Puts the frmReportMilkPayments form into the screen registry under its own class name.
 */
#include "billing/BillPrintingScreens.h"

#include "billing/frmReportMilkPayments.h"
#include "core/ScreenRegistry.h"

namespace kovrel {

void registerBillPrintingScreens()
{
    registerScreen<frmReportMilkPayments>(QStringLiteral("frmReportMilkPayments"));
}

} // namespace kovrel
