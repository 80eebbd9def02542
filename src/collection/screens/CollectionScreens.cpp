#include "collection/screens/CollectionScreens.h"

#include "collection/screens/frmCollectionFatSNFLtr.h"
#include "collection/screens/frmCollectionSNF.h"
#include "core/screens/ScreenRegistry.h"

namespace kovrel {

void registerCollectionScreens()
{
    registerScreen<frmCollectionSNF>(QStringLiteral("frmCollectionSNF"));
    registerScreen<frmCollectionFatSNFLtr>(QStringLiteral("frmCollectionFatSNFLtr"));
}

} // namespace kovrel
