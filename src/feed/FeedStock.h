#pragma once

#include "platform/db/Database.h"

#include <QString>
#include <optional>

namespace kovrel {

// Recomputes a feed item's stock in hand from its opening quantity and every purchase and sale bill
// line under its name (blanks around the name are ignored): ClQty = OpQty + bought - sold, stored on
// every KhadyaMaster row of that name. Returns the new closing quantity, or nothing when no item has
// the name (then nothing changes). A missing opening counts as 0; a negative result is stored as it is.
std::optional<double> UpdateFeedClosingStock(Database& db, const QString& itemName);

} // namespace kovrel
