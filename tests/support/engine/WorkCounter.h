#pragma once

#include "platform/db/Database.h"

#include <functional>

struct sqlite3;

namespace kovrel::test {

// The SQLite handle under the connection, or null when the driver is not SQLite.
sqlite3* sqliteOf(Database& db);

// The work SQLite does on the connection while action runs: the progress handler's calls, one at
// every step of a loop over rows. Unlike a clock it does not depend on the machine or the cache, so a
// path that reads rows it does not need shows it however fast the disk is.
long long workOf(Database& db, const std::function<void()>& action);

} // namespace kovrel::test
