#include "platform/files/LateModule.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibrary>

#include <map>
#include <memory>
#include <mutex>
#include <string>

namespace kovrel {

namespace {

struct Modules {
    std::mutex mutex;
    QString folder; // empty: the program's folder
    // Libraries are never unloaded: objects made by a module live until the program ends.
    std::map<std::string, std::unique_ptr<QLibrary>> libraries;
    std::map<std::string, QFunctionPointer> functions;
};

Modules& modules()
{
    static Modules m;
    return m;
}

} // namespace

QFunctionPointer lateModuleFunction(const char* name, const char* symbol)
{
    Modules& m = modules();
    const std::lock_guard lock(m.mutex);
    const std::string key = std::string(name) + '/' + symbol;
    if (const auto found = m.functions.find(key); found != m.functions.end())
        return found->second;

    QFunctionPointer function = nullptr;
    // Only the program's own folder: a module is never looked for where outside input could point.
    const QString folder = !m.folder.isEmpty()            ? m.folder
                           : QCoreApplication::instance() ? QCoreApplication::applicationDirPath()
                                                          : QString();
    if (!folder.isEmpty()) {
        auto& library = m.libraries[name];
        if (!library)
            library = std::make_unique<QLibrary>(QDir(folder).filePath(QString::fromLatin1(name)));
        if (library->isLoaded() || library->load())
            function = library->resolve(symbol);
    }
    m.functions[key] = function;
    return function;
}

void setLateModuleFolder(const QString& folder)
{
    Modules& m = modules();
    const std::lock_guard lock(m.mutex);
    m.folder = folder;
    m.functions.clear();
    m.libraries.clear();
}

} // namespace kovrel
