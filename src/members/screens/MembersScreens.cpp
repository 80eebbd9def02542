/*
 * Ties each member and customer screen class to the name under which the screen registry knows it.
 */
#include "members/screens/MembersScreens.h"

#include "core/screens/ScreenRegistry.h"
#include "members/screens/frmCustomers.h"
#include "members/screens/frmMemOpBal.h"
#include "members/screens/frmMemberBalance.h"
#include "members/screens/frmMembers.h"
#include "members/screens/frmReportMembersList.h"
#include "members/screens/frmVouchers.h"

namespace kovrel {

void registerMembersScreens()
{
    // The text is the key for opening by name, as ScreenRegistry::openModal does. The compiler
    // does not compare it with the class name, so a rename has to change both.
    registerScreen<frmMembers>(QStringLiteral("frmMembers"));
    registerScreen<frmCustomers>(QStringLiteral("frmCustomers"));
    registerScreen<frmMemberBalance>(QStringLiteral("frmMemberBalance"));
    registerScreen<frmMemOpBal>(QStringLiteral("frmMemOpBal"));
    registerScreen<frmReportMembersList>(QStringLiteral("frmReportMembersList"));
    // Opened by name, with nothing handed over, from the collection screens' F6.
    registerScreen<frmVouchers>(QStringLiteral("frmVouchers"));
}

} // namespace kovrel
