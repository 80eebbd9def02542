#include "platform/db/SchemaLoader.h"

#include "platform/db/Database.h"

#include <QDir>
#include <QFile>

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

void runScripts(Database& db, const QString& folder)
{
    const QDir dir(folder);
    const QStringList files = dir.entryList({QStringLiteral("*.sql")}, QDir::Files, QDir::Name);
    for (const QString& name : files) {
        QFile f(dir.filePath(name));
        if (!f.open(QIODevice::ReadOnly))
            throw DbError(("Cannot read " + dir.filePath(name)).toStdString());
        const QString script = QString::fromUtf8(f.readAll());
        for (const QString& statement : splitSqlScript(script))
            db.exec(statement);
    }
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
