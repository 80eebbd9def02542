#pragma once

#include "platform/db/Database.h"

namespace kovrel::perfatrates {

// The per-fat cow and buffalo rates (rupees a litre for one unit of fat) that the chart screens
// generate from; a missing row or an empty value reads 0.
struct Rates {
    double cow = 0;
    double buff = 0;
};
Rates read(Database& db);                          // from the first settings row
void store(Database& db, double cow, double buff); // into every settings row

} // namespace kovrel::perfatrates
