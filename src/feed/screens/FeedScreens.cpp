/*
 * Ties each cattle-feed screen class to the text name under which the screen registry knows it, so
 * a name changed here must change wherever the registry is asked for it.
 */
#include "feed/screens/FeedScreens.h"

#include "core/screens/ScreenRegistry.h"
#include "feed/screens/FeedBillForm.h"
#include "feed/screens/OlderEntryForm.h"
#include "feed/screens/frmKhadyaMaster.h"
#include "feed/screens/frmReportStock.h"
#include "feed/screens/FrmVendorMaster.h"

namespace kovrel {

void registerFeedScreens()
{
    registerScreen<frmKhadyaMaster>(QStringLiteral("frmKhadyaMaster"));
    // This class and the next share FeedBillForm and differ in the bill kind they pass.
    registerScreen<frmKhadyaSale>(QStringLiteral("frmKhadyaSale"));
    registerScreen<frmKhadyaPurchase>(QStringLiteral("frmKhadyaPurchase"));
    registerScreen<frmReportStock>(QStringLiteral("frmReportStock"));
    registerScreen<FrmVendorMaster>(QStringLiteral("FrmVendorMaster"));
    registerScreen<frmAavakMaster>(QStringLiteral("frmAavakMaster"));
    registerScreen<frmJavakMaster>(QStringLiteral("frmJavakMaster"));
}

} // namespace kovrel
