#pragma once

#include "ProgramCascades.h"

#include <QString>

namespace kovrel {

// The hidden mode in which the program reads one .xls file for the chart import: no installation, no
// lock, no window; a damaged file can end only this child. True when argv asks for it, with its exit code.
bool runHiddenMode(int argc, char** argv, int* exitCode);

// What both programs do before their application object exists: files for the owner only, the names
// that place the installation folder, and the start-up work begun in the background.
void prepareProgram(const QString& applicationName, const QString& version);

// Every screen of the program, by name.
void registerAllScreens();
// The shell's writes to engine tables, through the engines that own them, and the schema step that
// works the members' closing litres out again.
void registerEngineHooks();

} // namespace kovrel
