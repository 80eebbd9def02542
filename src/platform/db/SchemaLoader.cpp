#include "platform/db/SchemaLoader.h"

#include "platform/db/Database.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSet>

namespace kovrel {

QStringList splitSqlScript(const QString& script)
{
    QStringList statements;
    QString current;
    QChar quote;
    for (qsizetype i = 0; i < script.size(); ++i) {
        const QChar c = script[i];
        if (!quote.isNull()) {
            current += c;
            if (c == quote)
                quote = QChar();
            continue;
        }
        if (c == u'\'' || c == u'"') {
            quote = c;
            current += c;
        } else if (c == u'-' && i + 1 < script.size() && script[i + 1] == u'-') {
            while (i < script.size() && script[i] != u'\n')
                ++i;
            current += u'\n';
        } else if (c == u';') {
            if (!current.trimmed().isEmpty())
                statements << current.trimmed();
            current.clear();
        } else {
            current += c;
        }
    }
    if (!current.trimmed().isEmpty())
        statements << current.trimmed();
    return statements;
}

namespace {

// Every statement of the folder's scripts, in the order a new database runs them.
QStringList statementsOf(const QString& folder)
{
    QStringList all;
    const QDir dir(folder);
    const QStringList files = dir.entryList({QStringLiteral("*.sql")}, QDir::Files, QDir::Name);
    for (const QString& name : files) {
        QFile f(dir.filePath(name));
        if (!f.open(QIODevice::ReadOnly))
            throw DbError(("Cannot read " + dir.filePath(name)).toStdString());
        all << splitSqlScript(QString::fromUtf8(f.readAll()));
    }
    return all;
}

// The object a CREATE statement makes, lower-cased; empty for any other statement.
QString createdName(const QString& statement)
{
    static const QRegularExpression create(
        QStringLiteral(R"(^CREATE\s+(?:UNIQUE\s+)?(?:TABLE|INDEX|VIEW|TRIGGER)\s+(?:IF\s+NOT\s+EXISTS\s+)?)"
                       R"([\["`]?(\w+))"),
        QRegularExpression::CaseInsensitiveOption);
    const auto m = create.match(statement);
    return m.hasMatch() ? m.captured(1).toLower() : QString();
}

bool createsTable(const QString& statement)
{
    static const QRegularExpression table(QStringLiteral(R"(^CREATE\s+TABLE\b)"),
                                          QRegularExpression::CaseInsensitiveOption);
    return table.match(statement).hasMatch();
}

// The table an INSERT statement fills, lower-cased; empty for any other statement.
QString insertedTable(const QString& statement)
{
    static const QRegularExpression insert(QStringLiteral(R"(^INSERT\s+INTO\s+[\["`]?(\w+))"),
                                           QRegularExpression::CaseInsensitiveOption);
    const auto m = insert.match(statement);
    return m.hasMatch() ? m.captured(1).toLower() : QString();
}

} // namespace

void runScripts(Database& db, const QString& folder)
{
    for (const QString& statement : statementsOf(folder))
        db.exec(statement);
}

int addMissingSchema(Database& db, const QString& schemaFolder, const QString& deliveredFolder)
{
    QSet<QString> present;
    for (const QSqlRecord& row : db.records(QStringLiteral("SELECT lower(name) FROM sqlite_master")))
        present.insert(row.value(0).toString());

    QStringList missing;
    QSet<QString> newTables;
    for (const QString& statement : statementsOf(schemaFolder)) {
        const QString name = createdName(statement);
        if (name.isEmpty() || present.contains(name))
            continue;
        missing << statement;
        if (createsTable(statement))
            newTables.insert(name);
    }
    if (missing.isEmpty())
        return 0;

    Transaction t(db);
    for (const QString& statement : missing)
        db.exec(statement);
    if (!newTables.isEmpty() && !deliveredFolder.isEmpty()) {
        for (const QString& statement : statementsOf(deliveredFolder)) {
            if (newTables.contains(insertedTable(statement)))
                db.exec(statement);
        }
    }
    t.commit();
    return int(missing.size());
}

void createSchema(Database& db, const QString& schemaFolder, const QString& deliveredFolder, int version)
{
    Transaction t(db);
    runScripts(db, schemaFolder);
    if (!deliveredFolder.isEmpty())
        runScripts(db, deliveredFolder);
    db.setUserVersion(version);
    t.commit();
}

} // namespace kovrel
