/*
 * Registers the feed screens, each under its class name as text. The compiler does not compare the
 * text with the type, so the spelling has to be kept by hand, including the capital F of
 * FrmVendorMaster beside the small f of the others.
 */
#include "feed/FeedScreens.h"

#include "core/ScreenRegistry.h"
#include "feed/FeedBillForm.h"
#include "feed/OlderEntryForm.h"
#include "feed/frmKhadyaMaster.h"
#include "feed/frmReportStock.h"
#include "feed/FrmVendorMaster.h"

namespace kovrel {

void registerFeedScreens()
{
    registerScreen<frmKhadyaMaster>(QStringLiteral("frmKhadyaMaster"));
    registerScreen<frmKhadyaSale>(QStringLiteral("frmKhadyaSale"));
    registerScreen<frmKhadyaPurchase>(QStringLiteral("frmKhadyaPurchase"));
    registerScreen<frmReportStock>(QStringLiteral("frmReportStock"));
    registerScreen<FrmVendorMaster>(QStringLiteral("FrmVendorMaster"));
    registerScreen<frmAavakMaster>(QStringLiteral("frmAavakMaster"));
    registerScreen<frmJavakMaster>(QStringLiteral("frmJavakMaster"));
}

} // namespace kovrel
