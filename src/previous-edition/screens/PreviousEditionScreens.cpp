/*
 * Registers the milk payment form under its name, which is how callers ask for it.
 */
#include "previous-edition/screens/PreviousEditionScreens.h"

#include "core/screens/ScreenRegistry.h"
#include "previous-edition/screens/frmNewMilkPayment.h"

namespace kovrel {

void registerPreviousEditionScreens()
{
    registerScreen<frmNewMilkPayment>(QStringLiteral("frmNewMilkPayment"));
}

} // namespace kovrel
