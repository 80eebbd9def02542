#include "sales/SalesScreens.h"

#include "core/ScreenRegistry.h"
#include "sales/frmMilkSales.h"
#include "sales/frmReportRemPayment.h"

namespace kovrel {

void registerSalesScreens()
{
    registerScreen<frmMilkSales>(QStringLiteral("frmMilkSales"));
    registerScreen<frmReportRemPayment>(QStringLiteral("frmReportRemPayment"));
}

} // namespace kovrel
