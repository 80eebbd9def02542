/*
 * Enters the advances screens in the screen registry, pairing each class with the form name it is
 * opened by. The names are plain strings that the compiler cannot check against the classes, so a
 * renamed form needs its string changed here and wherever it is opened by name.
 */
#include "advances/screens/AdvancesScreens.h"

#include "advances/screens/MemberVoucherForm.h"
#include "advances/screens/frmInstallment.h"
#include "advances/screens/frmSelectInwards.h"
#include "advances/screens/frmThevDate.h"
#include "advances/screens/frmUchalEntryForm.h"
#include "advances/screens/frmUchalSelection.h"
#include "advances/screens/frmUchalVouchers.h"
#include "core/screens/ScreenRegistry.h"

namespace kovrel {

void registerAdvancesScreens()
{
    // These four share MemberVoucherForm and differ in the setup their constructors pass to it.
    registerScreen<frmUchalPayment>(QStringLiteral("frmUchalPayment"));
    registerScreen<frmUchalReceipt>(QStringLiteral("frmUchalReceipt"));
    registerScreen<frmThevNave>(QStringLiteral("frmThevNave"));
    registerScreen<frmKhadyNaveOnly>(QStringLiteral("frmKhadyNaveOnly"));
    registerScreen<frmThevDate>(QStringLiteral("frmThevDate"));
    registerScreen<frmInstallment>(QStringLiteral("frmInstallment"));
    registerScreen<frmDepositInstallment>(QStringLiteral("frmDepositInstallment"));
    // Opened by name: the previous edition's menu and centre screens lead to the vouchers, no entry of this menu.
    registerScreen<frmUchalVouchers>(QStringLiteral("frmUchalVouchers"));
    registerScreen<frmSelectInwards>(QStringLiteral("frmSelectInwards"));
    registerScreen<frmUchalEntryForm>(QStringLiteral("frmUchalEntryForm"));
    registerScreen<frmUchalSelection>(QStringLiteral("frmUchalSelection"));
}

} // namespace kovrel
