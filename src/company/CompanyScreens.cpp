/*
 * Registers the two company screens with the screen registry, each under its own class name as the
 * key.
 */
#include "company/CompanyScreens.h"

#include "company/frmPassWord.h"
#include "company/frmSelectCompanyNew.h"
#include "core/ScreenRegistry.h"

namespace kovrel {

void registerCompanyScreens()
{
    registerScreen<frmSelectCompanyNew>(QStringLiteral("frmSelectCompanyNew"));
    registerScreen<frmPassWord>(QStringLiteral("frmPassWord"));
}

} // namespace kovrel
