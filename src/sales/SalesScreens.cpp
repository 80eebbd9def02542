/*
 * Registers the sales screens under the names by which they are opened; each string repeats its
 * class name, and a screen has to be registered before it can be opened by name.
 */
#include "sales/SalesScreens.h"

#include "core/ScreenRegistry.h"
#include "sales/PackSaleScreens.h"
#include "sales/frmMilkSales.h"
#include "sales/frmReportRemPayment.h"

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
