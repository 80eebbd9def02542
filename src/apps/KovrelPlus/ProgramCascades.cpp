/*
 * Joins the areas' rename and delete steps at program start: a table pairs each area's folder with
 * its registration function, and one pass over it runs them in table order. Afterwards the
 * advances area is handed the feed area's stock update.
 */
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

const std::vector<CascadeArea>& cascadeAreas()
{
    // Built at the first call and kept, so the reference returned stays valid until the program
    // ends.
    static const std::vector<CascadeArea> areas = {
        {"members", members::registerCascades},
        {"collection", collection::registerCascades},
        {"billing", billing::registerCascades},
        {"feed", feed::registerCascades},
        {"sales", sales::registerCascades},
        {"advances", advances::registerCascades},
        {"previous-edition", previous::registerCascades},
    };
    return areas;
}

void registerAllCascades()
{
    for (const CascadeArea& area : cascadeAreas())
        area.registration();
    // A deduction sheet's feed line moves the item's stock, which the feed area keeps.
    advances::registerFeedStock([](Database& db, const QString& item) { UpdateFeedClosingStock(db, item); });
}

} // namespace kovrel
