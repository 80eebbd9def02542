/*
 * Makes frmCollectionSNF known to the screen registry under its own class name.
 */
#include "collection/CollectionScreens.h"

#include "collection/frmCollectionSNF.h"
#include "core/ScreenRegistry.h"

namespace kovrel {

void registerCollectionScreens()
{
    registerScreen<frmCollectionSNF>(QStringLiteral("frmCollectionSNF"));
}

} // namespace kovrel
