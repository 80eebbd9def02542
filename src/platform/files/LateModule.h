#pragma once

#include <QString>
#include <QtGlobal>

namespace kovrel {

// Features that need a large library of their own (printing, serial ports, the network, spreadsheets)
// live in modules beside the program and are loaded the first time they are used, so the program starts
// without them. Each module exports one extern "C" factory.

// The factory `symbol` of the module `name` (file name without prefix or suffix) in the program's own
// folder, resolved once and kept. Null when the module is missing or lacks the factory; the feature
// then fails as it fails on an I/O error.
QFunctionPointer lateModuleFunction(const char* name, const char* symbol);

// The factory's instance, typed: Factory is `Interface* (*)()`. Null as above, or when the factory gives none.
template <typename Interface>
Interface* lateModuleInstance(const char* name, const char* symbol)
{
    using Factory = Interface* (*)();
    const auto factory = reinterpret_cast<Factory>(lateModuleFunction(name, symbol));
    return factory ? factory() : nullptr;
}

// Tests: look for the modules in this folder instead, forgetting what was resolved. An empty folder
// name goes back to the program's folder.
void setLateModuleFolder(const QString& folder);

// Tests: the modules are looked for in folder while this lives.
class ScopedLateModuleFolder {
public:
    explicit ScopedLateModuleFolder(const QString& folder) { setLateModuleFolder(folder); }
    ~ScopedLateModuleFolder() { setLateModuleFolder({}); }
    ScopedLateModuleFolder(const ScopedLateModuleFolder&) = delete;
    ScopedLateModuleFolder& operator=(const ScopedLateModuleFolder&) = delete;
};

} // namespace kovrel
