#pragma once

#include "platform/db/Database.h"

namespace kovrel::billing {

// Copies every member's city into that member's collection and bill rows, in one transaction.
void propagateMemberCity(Database& db);

} // namespace kovrel::billing
