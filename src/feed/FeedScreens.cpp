#include "feed/FeedScreens.h"

#include "core/Installation.h"
#include "core/ScreenRegistry.h"
#include "feed/FeedBillForm.h"
#include "feed/FeedUi.h"
#include "feed/OlderEntryForm.h"
#include "feed/frmKhadyaMaster.h"
#include "feed/frmReportStock.h"
#include "feed/FrmVendorMaster.h"

namespace kovrel {

bool feedsettings::smsBoxHidden()
{
    const QString v = settings::value(QString::fromLatin1(kSmsBoxHidden)).toString().trimmed();
    return v.compare(QLatin1String("yes"), Qt::CaseInsensitive) == 0 || v == QLatin1String("1") ||
           v.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0;
}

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
