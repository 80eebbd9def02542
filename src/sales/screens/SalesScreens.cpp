/*
 * Ties six screen classes to the names ScreenRegistry opens them by, so a caller such as openModal
 * needs just the string and no class header; registerSalesScreens has to run before one of these
 * names is asked for.
 */
#include "sales/screens/SalesScreens.h"

#include "core/screens/ScreenRegistry.h"
#include "sales/screens/PackSaleScreens.h"
#include "sales/screens/frmMilkSales.h"
#include "sales/screens/frmReportRemPayment.h"

namespace kovrel {

void registerSalesScreens()
{
    registerScreen<frmMilkSales>(QStringLiteral("frmMilkSales"));
    registerScreen<frmReportRemPayment>(QStringLiteral("frmReportRemPayment"));
    // The pack-sale reports have no menu entry; they open by name.
    registerScreen<frmBillReport>(QStringLiteral("frmBillReport"));
    registerScreen<frmRemainingPayment>(QStringLiteral("frmRemainingPayment"));
    registerScreen<frmDailyBillReport>(QStringLiteral("frmDailyBillReport"));
    registerScreen<frmCommonReportDialog>(QStringLiteral("frmCommonReportDialog"));
}

} // namespace kovrel
