/*
 * Hands three expense form classes to the screen registry, each under a key spelled exactly like
 * its class name, so the two change together.
 */
#include "expenses/screens/ExpensesScreens.h"

#include "core/screens/ScreenRegistry.h"
#include "expenses/screens/frmDailyExpenses.h"
#include "expenses/screens/frmDailyExpensesNew.h"
#include "expenses/screens/frmExpensesMaster.h"

namespace kovrel {

void registerExpensesScreens()
{
    registerScreen<frmExpensesMaster>(QStringLiteral("frmExpensesMaster"));
    registerScreen<frmDailyExpenses>(QStringLiteral("frmDailyExpenses"));
    registerScreen<frmDailyExpensesNew>(QStringLiteral("frmDailyExpensesNew"));
}

} // namespace kovrel
