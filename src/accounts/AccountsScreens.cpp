#include "accounts/AccountsScreens.h"

#include "accounts/frmAccountMaster.h"
#include "accounts/frmGroupMaster.h"
#include "core/ScreenRegistry.h"

namespace kovrel {

void registerAccountsScreens()
{
    registerScreen<frmGroupMaster>(QStringLiteral("frmGroupMaster"));
    registerScreen<frmAccountMaster>(QStringLiteral("frmAccountMaster"));
}

} // namespace kovrel
