/*
 * Registers the pouring entry screens, each under a text equal to its class name. The text is
 * separate from the class, so renaming a class does not change the name it is registered under.
 */
#include "collection/screens/CollectionScreens.h"

#include "collection/screens/frmCollectionFatSNFLtr.h"
#include "collection/screens/frmCollectionGate.h"
#include "collection/screens/frmCollectionSNF.h"
#include "collection/screens/frmDailyCollection.h"
#include "collection/screens/frmMemberwiseDataEntry.h"
#include "collection/screens/frmMilkCollections.h"
#include "core/screens/ScreenRegistry.h"

namespace kovrel {

void registerCollectionScreens()
{
    registerScreen<frmCollectionSNF>(QStringLiteral("frmCollectionSNF"));
    registerScreen<frmCollectionFatSNFLtr>(QStringLiteral("frmCollectionFatSNFLtr"));
    registerScreen<frmMilkCollections>(QStringLiteral("frmMilkCollections"));
    // No entry of this program opens it; the previous edition's menu does.
    registerScreen<frmCollectionGate>(QStringLiteral("frmCollectionGate"));
    registerScreen<frmMemberwiseDataEntry>(QStringLiteral("frmMemberwiseDataEntry"));
    // This class has no header of its own among the includes; its declaration comes in through one
    // of the others.
    registerScreen<frmCardEntry>(QStringLiteral("frmCardEntry"));
    registerScreen<frmDailyCollection>(QStringLiteral("frmDailyCollection"));
}

} // namespace kovrel
