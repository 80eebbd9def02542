/*
 * Ties each accounts screen class to the text name by which it is opened, so callers need not
 * include the screen's header. It has to run before any of these names is asked for.
 */
#include "accounts/screens/AccountsScreens.h"

#include "accounts/screens/frmAccountMaster.h"
#include "accounts/screens/frmGroupMaster.h"
#include "accounts/screens/QuickVoucherForm.h"
#include "accounts/screens/AccountLedgerReport.h"
#include "accounts/screens/AccountListReport.h"
#include "accounts/screens/ReportDayBook.h"
#include "accounts/screens/frmAccGroupReport.h"
#include "accounts/screens/frmReportAccLedger.h"
#include "accounts/screens/frmReportCashBook.h"
#include "core/screens/ScreenRegistry.h"

namespace kovrel {

// Each name repeats its class name exactly. The compiler cannot check the strings, so renaming a
// class means changing the text here and wherever the screen is opened. A new accounts screen
// needs its header above and a line here.
void registerAccountsScreens()
{
    registerScreen<frmGroupMaster>(QStringLiteral("frmGroupMaster"));
    registerScreen<frmAccountMaster>(QStringLiteral("frmAccountMaster"));
    registerScreen<frmQuickVoucher>(QStringLiteral("frmQuickVoucher"));
    registerScreen<frmQuickVoucherCashP>(QStringLiteral("frmQuickVoucherCashP"));
    registerScreen<frmQuickVoucherCheque>(QStringLiteral("frmQuickVoucherCheque"));
    registerScreen<ReportDayBook>(QStringLiteral("ReportDayBook"));
    registerScreen<AccountLedgerReport>(QStringLiteral("AccountLedgerReport"));
    registerScreen<frmReportAccLedger>(QStringLiteral("frmReportAccLedger"));
    registerScreen<AccountListReport>(QStringLiteral("AccountListReport"));
    registerScreen<frmAccGroupReport>(QStringLiteral("frmAccGroupReport"));
    registerScreen<frmReportCashBook>(QStringLiteral("frmReportCashBook"));
}

} // namespace kovrel
