#pragma once

#include <QString>
#include <QStringList>

#include <functional>

namespace kovrel {

class Database;

// Splits a script of our own (schema or delivered rows) into statements: ';' ends a statement,
// "--" starts a comment to the end of the line, quoted text is kept whole.
QStringList splitSqlScript(const QString& script);

// Runs every *.sql file of the folder (a path or a resource folder) in name order.
// Throws DbError on the first failing statement; the caller's transaction undoes the rest.
void runScripts(Database& db, const QString& folder);

// Creates the schema of a new database from schemaFolder, then its delivered rows from
// deliveredFolder, and sets PRAGMA user_version, all in one transaction.
void createSchema(Database& db, const QString& schemaFolder, const QString& deliveredFolder, int version);

// Brings a database made by an earlier version up to the schema: every table, index, view or
// trigger of schemaFolder it lacks is created, and a table created so gets the rows of
// deliveredFolder a new database comes with. Existing objects and rows are never touched; nothing
// is written when nothing is missing. One transaction; returns how many objects were added.
int addMissingSchema(Database& db, const QString& schemaFolder, const QString& deliveredFolder);

// One change of stored rows that a schema version brings; its statements are our own SQL. work, when
// given, runs after them, for a change SQL alone cannot make.
struct SchemaStep {
    int version = 0;
    QStringList statements;
    std::function<void(Database&)> work = {};
};

// Runs, in version order, every step above the database's PRAGMA user_version, then sets the version
// to the last one run, all in one transaction. Nothing is written when the database is up to date.
// Returns how many steps ran.
int upgradeSchema(Database& db, const QList<SchemaStep>& steps);

} // namespace kovrel
