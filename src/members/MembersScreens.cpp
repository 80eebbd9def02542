/*
 * Ties each of the six member screen classes to a text name in the screen registry, so that a
 * screen can be opened by its name.
 */
#include "members/MembersScreens.h"

#include "core/ScreenRegistry.h"
#include "members/frmCustomers.h"
#include "members/frmMemOpBal.h"
#include "members/frmMemberBalance.h"
#include "members/frmMembers.h"
#include "members/frmReportMembersList.h"
#include "members/frmVouchers.h"

namespace kovrel {

// Has to run before a screen is opened by one of these names.
void registerMembersScreens()
{
    registerScreen<frmMembers>(QStringLiteral("frmMembers"));
    registerScreen<frmCustomers>(QStringLiteral("frmCustomers"));
    registerScreen<frmMemberBalance>(QStringLiteral("frmMemberBalance"));
    registerScreen<frmMemOpBal>(QStringLiteral("frmMemOpBal"));
    registerScreen<frmReportMembersList>(QStringLiteral("frmReportMembersList"));
    // Opened by name, with nothing handed over, from the collection screens' F6.
    registerScreen<frmVouchers>(QStringLiteral("frmVouchers"));
}

} // namespace kovrel
