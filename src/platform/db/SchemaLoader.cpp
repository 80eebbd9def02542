/*
 * Turns folders of *.sql scripts into statements and runs them to create, complete or upgrade a
 * database. statementsOf reads and splits the files; runScripts executes the whole result, while
 * addMissingSchema picks statements with created and insertedTable. createSchema, addMissingSchema
 * and upgradeSchema each open a Transaction and commit last, so an exception on the way skips the
 * commit. runScripts opens none and leaves that to its caller.
 */
#include "platform/db/SchemaLoader.h"

#include "platform/db/Database.h"

#include <QDir>
#include <QFile>
#include <QSet>
#include <QStringView>

#include <algorithm>

#include <utility>

namespace kovrel {

QStringList splitSqlScript(const QString& script)
{
    // The text between comments is taken a stretch at a time rather than a character at a time.
    QStringList statements;
    QString current;
    qsizetype from = 0;
    QChar quote;
    auto take = [&](qsizetype to) { current += QStringView(script).mid(from, to - from); };
    auto finish = [&] {
        if (const QString s = current.trimmed(); !s.isEmpty())
            statements << s;
        current.clear();
    };
    for (qsizetype i = 0; i < script.size(); ++i) {
        const QChar c = script[i];
        // Inside quotes only the same quote character counts, so ';' and "--" are plain text
        // there. A doubled quote needs no case of its own: in 'it''s' the second quote closes the
        // text and the third opens it again.
        if (!quote.isNull()) {
            if (c == quote)
                quote = QChar();
            continue;
        }
        if (c == u'\'' || c == u'"') {
            quote = c;
        } else if (c == u'-' && i + 1 < script.size() && script[i + 1] == u'-') {
            take(i);
            while (i < script.size() && script[i] != u'\n')
                ++i;
            // The newline stands in for the comment: "a--x" with "b" on the next line stays two
            // words instead of becoming "ab".
            current += u'\n';
            from = qMin(i + 1, script.size());
        } else if (c == u';') {
            take(i);
            finish();
            from = i + 1;
        }
    }
    // The last statement may lack its ';'. Finishing it here also keeps it apart from the next
    // file's first statement.
    take(script.size());
    finish();
    return statements;
}

namespace {

// Every statement of the folder's scripts, in the order a new database runs them.
QStringList statementsOf(const QString& folder)
{
    QStringList all;
    const QDir dir(folder);
    // Names sort as text, so "10.sql" runs before "2.sql".
    const QStringList files = dir.entryList({QStringLiteral("*.sql")}, QDir::Files, QDir::Name);
    for (const QString& name : files) {
        QFile f(dir.filePath(name));
        if (!f.open(QIODevice::ReadOnly))
            throw DbError(("Cannot read " + dir.filePath(name)).toStdString());
        all << splitSqlScript(QString::fromUtf8(f.readAll()));
    }
    return all;
}

// Reads a statement's leading words, as SQL spells them: any case, any white space between.
class Words {
public:
    explicit Words(const QString& text) : m_text(text) {}
    // The next word, or an empty view at the end; a name's quotes ([x], "x", `x`) are left out.
    QStringView next()
    {
        while (m_at < m_text.size() && m_text[m_at].isSpace())
            ++m_at;
        qsizetype from = m_at;
        // Both positions step over an opening quote: for [Items] the word runs from 1 up to 6, and
        // the closing bracket is skipped afterwards.
        if (m_at < m_text.size() && (m_text[m_at] == u'[' || m_text[m_at] == u'"' || m_text[m_at] == u'`'))
            from = ++m_at;
        while (m_at < m_text.size() && (m_text[m_at].isLetterOrNumber() || m_text[m_at] == u'_'))
            ++m_at;
        const QStringView word = QStringView(m_text).mid(from, m_at - from);
        if (m_at < m_text.size() && (m_text[m_at] == u']' || m_text[m_at] == u'"' || m_text[m_at] == u'`'))
            ++m_at;
        return word;
    }
    bool nextIs(const char* word) { return next().compare(QLatin1String(word), Qt::CaseInsensitive) == 0; }

private:
    // A reference, not a copy: the string must outlive this object and the views next() returns,
    // so callers convert a word to QString before returning it.
    const QString& m_text;
    qsizetype m_at = 0;
};

// What a CREATE statement makes: its kind (TABLE, INDEX, VIEW, TRIGGER) and its name, lower-cased;
// both empty for any other statement.
std::pair<QString, QString> created(const QString& statement)
{
    Words words(statement);
    if (!words.nextIs("CREATE"))
        return {};
    QString kind = words.next().toString().toUpper();
    if (kind == QLatin1String("UNIQUE"))
        kind = words.next().toString().toUpper();
    if (kind != QLatin1String("TABLE") && kind != QLatin1String("INDEX") && kind != QLatin1String("VIEW") &&
        kind != QLatin1String("TRIGGER"))
        return {};
    QStringView name = words.next();
    // "CREATE UNIQUE INDEX IF NOT EXISTS Ix_A" passes through here and gives {"INDEX", "ix_a"}.
    if (name.compare(QLatin1String("IF"), Qt::CaseInsensitive) == 0) {
        if (!words.nextIs("NOT") || !words.nextIs("EXISTS"))
            return {};
        name = words.next();
    }
    if (name.isEmpty())
        return {};
    return {kind, name.toString().toLower()};
}

// The table an INSERT statement fills, lower-cased; empty for any other statement.
QString insertedTable(const QString& statement)
{
    Words words(statement);
    if (!words.nextIs("INSERT") || !words.nextIs("INTO"))
        return {};
    return words.next().toString().toLower();
}

} // namespace

void runScripts(Database& db, const QString& folder)
{
    // The list is complete before the first exec, so an unreadable file throws before any
    // statement of this folder has run.
    for (const QString& statement : statementsOf(folder))
        db.exec(statement);
}

int addMissingSchema(Database& db, const QString& schemaFolder, const QString& deliveredFolder)
{
    // One row of every name, read on each start: cheaper than a row per object.
    const QStringList names = db.scalar(QStringLiteral("SELECT group_concat(lower(name), char(31)) FROM sqlite_master"))
                                  .toString()
                                  .split(QChar(31), Qt::SkipEmptyParts);
    const QSet<QString> present(names.begin(), names.end());

    QStringList missing;
    QSet<QString> newTables;
    for (const QString& statement : statementsOf(schemaFolder)) {
        const auto [kind, name] = created(statement);
        // Only names are compared, so an existing object whose definition differs is left as it
        // is.
        if (name.isEmpty() || present.contains(name))
            continue;
        missing << statement;
        if (kind == QLatin1String("TABLE"))
            newTables.insert(name);
    }
    if (missing.isEmpty())
        return 0;

    Transaction t(db);
    for (const QString& statement : missing)
        db.exec(statement);
    if (!newTables.isEmpty() && !deliveredFolder.isEmpty()) {
        for (const QString& statement : statementsOf(deliveredFolder)) {
            // insertedTable is empty for a statement that does not start with INSERT INTO, and
            // newTables holds no empty name, so such statements are skipped.
            if (newTables.contains(insertedTable(statement)))
                db.exec(statement);
        }
    }
    t.commit();
    return int(missing.size());
}

int upgradeSchema(Database& db, const QList<SchemaStep>& steps)
{
    const int from = db.userVersion();
    QList<SchemaStep> due;
    for (const SchemaStep& s : steps)
        if (s.version > from)
            due << s;
    if (due.isEmpty())
        return 0;
    // With user_version 3 and steps listed as 5, 3, 4, due holds 5 and 4, runs as 4 then 5, and
    // the version becomes 5. The stable sort keeps steps of equal version in their listed order.
    std::stable_sort(due.begin(), due.end(),
                     [](const SchemaStep& a, const SchemaStep& b) { return a.version < b.version; });
    Transaction t(db);
    for (const SchemaStep& s : due) {
        for (const QString& statement : s.statements)
            db.exec(statement);
        if (s.work)
            s.work(db);
    }
    // Set inside the transaction, so the version and the changes it stands for are committed
    // together.
    db.setUserVersion(due.last().version);
    t.commit();
    return int(due.size());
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
