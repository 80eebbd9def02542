/*
 * Ties each screen name to its form class, so registerAccountsScreens has to run before
 * ScreenRegistry is asked to open one of these screens by name.
 */
#include "accounts/AccountsScreens.h"

#include "accounts/frmAccountMaster.h"
#include "accounts/frmGroupMaster.h"
#include "accounts/QuickVoucherForm.h"
#include "core/ScreenRegistry.h"

namespace kovrel {

void registerAccountsScreens()
{
    registerScreen<frmGroupMaster>(QStringLiteral("frmGroupMaster"));
    registerScreen<frmAccountMaster>(QStringLiteral("frmAccountMaster"));
    registerScreen<frmQuickVoucher>(QStringLiteral("frmQuickVoucher"));
    registerScreen<frmQuickVoucherCashP>(QStringLiteral("frmQuickVoucherCashP"));
    registerScreen<frmQuickVoucherCheque>(QStringLiteral("frmQuickVoucherCheque"));
}

} // namespace kovrel
