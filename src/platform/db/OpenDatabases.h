#pragma once

#include <QString>

namespace kovrel {

// Whether two paths name one file, however they reach it (links, "..", letter case where the file system
// ignores it): false when either is not there.
bool isSameFile(const QString& a, const QString& b);

// Whether the path names the file of a database connection the program has open. A copy or restore never
// writes such a file: its connection would go on writing to the file the copy replaced.
bool isOpenDatabaseFile(const QString& path);

} // namespace kovrel
