/*
 * Registers the company list and the company login under fixed names; the list asks for the login
 * by its name.
 */
#include "company/screens/CompanyScreens.h"

#include "company/screens/frmPassWord.h"
#include "company/screens/frmSelectCompanyNew.h"
#include "core/screens/ScreenRegistry.h"

namespace kovrel {

void registerCompanyScreens()
{
    registerScreen<frmSelectCompanyNew>(QStringLiteral("frmSelectCompanyNew"));
    registerScreen<frmPassWord>(QStringLiteral("frmPassWord"));
}

} // namespace kovrel
