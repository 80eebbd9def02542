#pragma once

#include <QString>

namespace kovrel {

// A journal left beside a database file that is not there (a crash of something else, a file
// copied in) must never be rolled into the database that takes that name: it is moved aside under
// a dated name first. Returns the name it was moved to, or empty when there was none.
QString setAsideStrayJournal(const QString& database);

// Renames a finished database file into place. The target must not exist; a stray journal of the
// target's name is set aside first. False with *error when it cannot be done.
bool renameDatabaseIntoPlace(const QString& temp, const QString& target, QString* error = nullptr);

// Owner-only modes where the platform has them: 0700 for folders, 0600 for files.
bool makeOwnerOnlyFolder(const QString& folder);
bool makeOwnerOnlyFile(const QString& file);

// True when a file can be created in the folder.
bool folderWritable(const QString& folder);

} // namespace kovrel
