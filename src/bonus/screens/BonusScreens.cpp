/*
 * Binds each screen class to a text key equal to its class name, so that a screen can be opened by
 * that string; run it before anything asks the registry for one of these names.
 */
#include "bonus/screens/BonusScreens.h"

#include "bonus/screens/frmBankRTGS.h"
#include "bonus/screens/frmBonusPayments.h"
#include "bonus/screens/frmNewBonusTool.h"
#include "bonus/screens/frmReportPaymentList.h"
#include "core/screens/ScreenRegistry.h"

namespace kovrel {

void registerBonusScreens()
{
    registerScreen<frmBankRTGS>(QStringLiteral("frmBankRTGS"));
    registerScreen<frmBonusPayments>(QStringLiteral("frmBonusPayments"));
    registerScreen<frmNewBonusTool>(QStringLiteral("frmNewBonusTool"));
    registerScreen<frmNewBonusCollectionBased>(QStringLiteral("frmNewBonusCollectionBased"));
    registerScreen<frmReportPaymentList>(QStringLiteral("frmReportPaymentList"));
}

} // namespace kovrel
