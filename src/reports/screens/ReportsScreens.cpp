/*
 * Binds nine report screen classes to text names through registerScreen, one call for each screen.
 * The functions of this program that compute or print report data are not touched here; only the
 * link between a class and its name is made.
 */
#include "reports/screens/ReportsScreens.h"

#include "core/screens/ScreenRegistry.h"
#include "reports/screens/frmAbsenseMemberCollection.h"
#include "reports/screens/frmDudhSankalanAdhava.h"
#include "reports/screens/frmMISMilkCollectionReport.h"
#include "reports/screens/frmMilkPurchaseView.h"
#include "reports/screens/frmReportMilkCollections.h"
#include "reports/screens/frmReportMilkPS.h"
#include "reports/screens/frmReportPurchaseSales.h"
#include "reports/screens/frmSearchCollections.h"
#include "reports/screens/frmVadhTootReport.h"

namespace kovrel {

// The name is a literal of its own, not derived from the class, so a renamed screen keeps its
// registered name until the text is changed as well. A new screen needs both its header above and
// a line here.
void registerReportsScreens()
{
    registerScreen<frmSearchCollections>(QStringLiteral("frmSearchCollections"));
    registerScreen<frmAbsenseMemberCollection>(QStringLiteral("frmAbsenseMemberCollection"));
    registerScreen<frmMilkPurchaseView>(QStringLiteral("frmMilkPurchaseView"));
    registerScreen<frmDudhSankalanAdhava>(QStringLiteral("frmDudhSankalanAdhava"));
    registerScreen<frmReportMilkCollections>(QStringLiteral("frmReportMilkCollections"));
    registerScreen<frmMISMilkCollectionReport>(QStringLiteral("frmMISMilkCollectionReport"));
    registerScreen<frmReportMilkPS>(QStringLiteral("frmReportMilkPS"));
    registerScreen<frmVadhTootReport>(QStringLiteral("frmVadhTootReport"));
    registerScreen<frmReportPurchaseSales>(QStringLiteral("frmReportPurchaseSales"));
}

} // namespace kovrel
