/*
 * Asks the file system whether paths meet in one file, and checks a path that way against each
 * open Qt SQL connection.
 */
#include "platform/db/OpenDatabases.h"

#include <QFile>
#include <QSqlDatabase>
#include <QStringList>

#include <filesystem>
#include <system_error>

namespace kovrel {

bool isSameFile(const QString& a, const QString& b)
{
    if (a.isEmpty() || b.isEmpty())
        return false;
    std::error_code ec;
    const bool same = std::filesystem::equivalent(std::filesystem::path(QFile::encodeName(a).toStdString()),
                                                  std::filesystem::path(QFile::encodeName(b).toStdString()), ec);
    return !ec && same;
}

bool isOpenDatabaseFile(const QString& path)
{
    for (const QString& name : QSqlDatabase::connectionNames()) {
        // Passing false keeps this lookup from opening a connection that is closed; such a
        // connection then fails the isOpen test.
        const QSqlDatabase db = QSqlDatabase::database(name, false);
        if (db.isOpen() && isSameFile(db.databaseName(), path))
            return true;
    }
    return false;
}

} // namespace kovrel
