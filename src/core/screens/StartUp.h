#pragma once

#include <QString>

namespace kovrel {

// Which of the two programs runs in this process. The previous edition keeps its own folder, reads
// fewer settings, has no extra settings database and takes no automatic backup.
enum class Edition { KovrelPlus, KovrelVer2 };
// Set once, before anything reads the installation folder.
void setEdition(Edition e);
// The program's name as its messages give it.
QString programName();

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
// The previous edition's few settings: the payment period, the two reading switches and the scale.
void loadPreviousEditionSettings();
bool loadMenuRights();

// Steps 2 to 9 (the previous edition's own steps when it runs); false when the program must end (the message has been shown).
bool run();

} // namespace startup

inline constexpr const char* kContactSupport = "Contact Service provider for Technical Support";

// A screen handler that fails leaves no transaction open.
void watchHandlerFailures();

// The program: a new installation when the folder has none, start-up, the automatic backup,
// then the start screen. Returns the exit code.
int Main();

} // namespace kovrel
