#include "ProgramCascades.h"

#include "advances/Cascades.h"
#include "advances/DeductionSheets.h"
#include "billing/Cascades.h"
#include "collection/Cascades.h"
#include "feed/Cascades.h"
#include "feed/FeedStock.h"
#include "members/MemberCascades.h"
#include "previous-edition/Cascades.h"
#include "sales/Cascades.h"

namespace kovrel {

void registerAllCascades()
{
    members::registerCascades();
    collection::registerCascades();
    billing::registerCascades();
    feed::registerCascades();
    sales::registerCascades();
    advances::registerCascades();
    previous::registerCascades();
    // A deduction sheet's feed line moves the item's stock, which the feed area keeps.
    advances::registerFeedStock([](Database& db, const QString& item) { UpdateFeedClosingStock(db, item); });
}

} // namespace kovrel
