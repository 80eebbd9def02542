#include "advances/screens/AdvancesScreens.h"

#include "advances/screens/MemberVoucherForm.h"
#include "advances/screens/frmInstallment.h"
#include "advances/screens/frmThevDate.h"
#include "advances/screens/frmUchalEntryForm.h"
#include "advances/screens/frmUchalSelection.h"
#include "core/screens/ScreenRegistry.h"

namespace kovrel {

void registerAdvancesScreens()
{
    registerScreen<frmUchalPayment>(QStringLiteral("frmUchalPayment"));
    registerScreen<frmUchalReceipt>(QStringLiteral("frmUchalReceipt"));
    registerScreen<frmThevNave>(QStringLiteral("frmThevNave"));
    registerScreen<frmKhadyNaveOnly>(QStringLiteral("frmKhadyNaveOnly"));
    registerScreen<frmThevDate>(QStringLiteral("frmThevDate"));
    registerScreen<frmInstallment>(QStringLiteral("frmInstallment"));
    registerScreen<frmDepositInstallment>(QStringLiteral("frmDepositInstallment"));
    registerScreen<frmUchalEntryForm>(QStringLiteral("frmUchalEntryForm"));
    registerScreen<frmUchalSelection>(QStringLiteral("frmUchalSelection"));
}

} // namespace kovrel
