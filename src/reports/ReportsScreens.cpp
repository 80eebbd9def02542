/*
 * Binds six report screen classes to text names through registerScreen. The class and its name are
 * given separately, so renaming a class does not change the text it is registered under.
 */
#include "reports/ReportsScreens.h"

#include "core/ScreenRegistry.h"
#include "reports/frmAbsenseMemberCollection.h"
#include "reports/frmDudhSankalanAdhava.h"
#include "reports/frmMISMilkCollectionReport.h"
#include "reports/frmMilkPurchaseView.h"
#include "reports/frmReportMilkCollections.h"
#include "reports/frmSearchCollections.h"

namespace kovrel {

// A further screen needs its header included above and its own line here.
void registerReportsScreens()
{
    registerScreen<frmSearchCollections>(QStringLiteral("frmSearchCollections"));
    registerScreen<frmAbsenseMemberCollection>(QStringLiteral("frmAbsenseMemberCollection"));
    registerScreen<frmMilkPurchaseView>(QStringLiteral("frmMilkPurchaseView"));
    registerScreen<frmDudhSankalanAdhava>(QStringLiteral("frmDudhSankalanAdhava"));
    registerScreen<frmReportMilkCollections>(QStringLiteral("frmReportMilkCollections"));
    registerScreen<frmMISMilkCollectionReport>(QStringLiteral("frmMISMilkCollectionReport"));
}

} // namespace kovrel
