#pragma once

#include "platform/db/Database.h"

namespace kovrel::advances {

// Drops the advance rows of the scratch company 0.
void dropScratchAdvances(Database& db);

} // namespace kovrel::advances
