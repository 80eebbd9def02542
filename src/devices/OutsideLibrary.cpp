#include "devices/OutsideLibrary.h"

#include "platform/files/InstallFolder.h"

#include <QFileInfo>
#include <QLibrary>

namespace kovrel::devices {

std::optional<qint32> ReadDataCom1()
{
#if defined(Q_OS_WIN)
    const QString file = installPath(QStringLiteral("Dairy.dll"));
#elif defined(Q_OS_MACOS)
    const QString file = installPath(QStringLiteral("Dairy.dylib"));
#else
    const QString file = installPath(QStringLiteral("Dairy.so"));
#endif
    // An exact file name: QLibrary would otherwise also try other names and the system's folders.
    if (!QFileInfo(file).isFile())
        return std::nullopt;
    QLibrary library(file);
    if (!library.load())
        return std::nullopt;
    using Read = qint32 (*)();
    const auto read = reinterpret_cast<Read>(library.resolve("ReadDataCom1"));
    if (!read)
        return std::nullopt;
    return read();
}

} // namespace kovrel::devices
