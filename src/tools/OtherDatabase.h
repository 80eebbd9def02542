#pragma once

#include "platform/db/Database.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace kovrel::tools {

// A table another database must hold, with the columns read or written there.
struct TableNeed {
    QString table;
    QStringList columns;
};

// Another installation's or edition's database, opened by path on a connection of its own and checked
// before anything is read from it or written to it.
class OtherDatabase {
public:
    OtherDatabase();
    OtherDatabase(const OtherDatabase&) = delete;
    OtherDatabase& operator=(const OtherDatabase&) = delete;

    // Empty when the file opened, passed its integrity check and holds every table and column needed;
    // else why not, naming what is missing (what names the file for the user: "The transfer file").
    QString open(const QString& path, bool readOnly, const QList<TableNeed>& needs, const QString& what);
    Database& db() { return m_db; }

private:
    Database m_db;
};

// "ok", or the integrity check's first findings.
QString integrityOf(Database& db);

} // namespace kovrel::tools
