#pragma once

#include <QString>

namespace kovrel {

// The steps of start-up, in the order Main runs them. Each reports through the message
// service; a step that leaves the program unable to work returns false with the reason.
namespace startup {

// Work that start-up begins before the application object exists, on threads of its own, so it runs
// beside the program's own set-up: the installation folder's lock is taken (its file is synced to
// disk) and the passwords of the working and the extra settings databases are checked. Opening the
// databases later finds them checked, or waits for the check under way; Main takes the lock's result.
void beginInBackground();
// Waits for that work and lets the folder's lock go (when the program ends).
void endInBackground();

void setStartValues();
// Checks that the working database is there ("file cannot be found" otherwise).
bool RegisterMainDsn();
bool ReadDatabasePassword(QString* error);
bool openConnection(QString* error);
void loadCompanyYear();
void loadCompanySettings();
bool loadMenuRights();
void LoadExtraSettings();

// Steps 2 to 9; false when the program must end (the message has been shown).
bool run();

} // namespace startup

inline constexpr const char* kContactSupport = "Contact Service provider for Technical Support";

// A screen handler that fails leaves no transaction open.
void watchHandlerFailures();

// The program: a new installation when the folder has none, start-up, the automatic backup,
// then the start screen. Returns the exit code.
int Main();

} // namespace kovrel
