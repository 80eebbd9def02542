#pragma once

#include <QString>

#include <functional>

namespace kovrel {

class Database;

// What the installer did: the working database with its delivered rows, the password file
// that yields its password, the extra settings database and the settings file.
namespace NewInstallation {

// 2: the journal's cheque dates are stored yyyy-MM-dd like every other date.
// 4: every member's closing litres agree with the pourings.
inline constexpr int kSchemaVersion = 4;
inline constexpr const char* kSchemaFolder = ":/data/schema";
inline constexpr const char* kDeliveredFolder = ":/data/delivered";
inline constexpr const char* kExtraInfoFolder = ":/data/extrainfo";

enum class State {
    Installed, // a working database is there: never touched
    Fresh,     // nothing of an installation is there
    HalfMade,  // no working database, and only what a new installation makes (a first start cut short)
    Lost,      // no working database beside the data of a real installation: said, never replaced
};
State state();

// True when the folder is fresh or half-made.
bool needed();
// Builds the whole installation in a temporary folder inside the installation folder and moves it into
// place, the working database last. A half-made one is finished: a password file that yields a password
// and an extra settings database that opens are kept.
// The previous edition's installation has no extra settings database (withExtraSettings false).
bool create(QString* error, bool withExtraSettings = true);

// A company-year database made by an earlier version gets the tables and indexes added since,
// with the rows a new database comes with in those tables, and then the changes of stored rows
// of each later schema version. Throws DbError when it cannot write.
int addMissingSchema(Database& db);

// The work of the closing litres' step, which only the engines above the kernel know: both programs set it
// at start. Until it is set, a file is brought no further than the step before it, and takes that step
// at an opening after it is set.
void setClosingLitresStep(std::function<void(Database&)> work);

// The temporary folder the new installation is built in.
QString buildFolder();

// Tests: called before each file step with its number; returning false stops there, as a program
// killed at that point would.
void setStepHook(std::function<bool(int step)> hook);

} // namespace NewInstallation

} // namespace kovrel
