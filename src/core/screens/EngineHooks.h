#pragma once

#include "platform/db/Database.h"

#include <QString>
#include <functional>

namespace kovrel {

// Writes the shell makes to tables owned by engines it does not link. The program fills these in at
// start (the shell sits below the engines' screens); one left empty writes nothing.
struct EngineHooks {
    // The backup folder chosen at start-up, and "NO" for a settings row without an analyser.
    std::function<void(Database&, const QString&)> storeBackupFolder;
    std::function<void(Database&, const QString&)> storeLactoScanner;
    // The menu's copy of every member's city onto its pourings and bills.
    std::function<void(Database&)> propagateMemberCity;
};

EngineHooks& engineHooks();

} // namespace kovrel
