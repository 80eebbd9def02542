#pragma once

#include "platform/db/Database.h"

#include <QStringList>

namespace kovrel::test {

// Every row of a table as its column texts joined by '|', in rowid order ("<null>" for a Null).
QStringList rowsOf(Database& db, const QString& table);

} // namespace kovrel::test
