/*
 * Finds statements that read more rows than they should, from SQLite's query plans and not from
 * timing. statementsRunBy traces the SQL of an action; fullScans and readsNotBy then ask for the
 * plan of each statement and match the text of its steps. Names in a plan may be aliases, so
 * tableOf turns them back into tables before they are compared. The result is a list of findings,
 * so an empty list means that none were found.
 */
#include "support/QueryPlan.h"

#include <QRegularExpression>
#include <QSqlRecord>

namespace kovrel::test {

namespace {

// The number of ? placeholders outside quoted text.
int placeholders(const QString& sql)
{
    // For "a = ? AND b = 'x?'" the result is 1. A doubled quote inside a text closes and reopens
    // it at once, so the count stays right.
    int n = 0;
    QChar quote;
    for (const QChar c : sql) {
        if (!quote.isNull()) {
            if (c == quote)
                quote = QChar();
        } else if (c == u'\'' || c == u'"') {
            quote = c;
        } else if (c == u'?') {
            ++n;
        }
    }
    return n;
}

// False for transaction control, schema changes and the like, which are not looked at for row
// reads. EXPLAIN is among them because the callers put their own in front.
bool planned(const QString& sql)
{
    static const QRegularExpression control(QStringLiteral("^\\s*(BEGIN|COMMIT|ROLLBACK|SAVEPOINT|RELEASE|PRAGMA|"
                                                           "EXPLAIN|VACUUM|CREATE|DROP|ANALYZE)\\b"),
                                            QRegularExpression::CaseInsensitiveOption);
    return !control.match(sql).hasMatch();
}

// The table a name in a plan stands for: itself, or the table it is the alias of in the statement.
QString tableOf(Database& db, const QString& sql, const QString& name)
{
    // Asks the schema of the open database, so a subquery's name in a plan does not pass for a
    // table.
    const auto isTable = [&db](const QString& t) {
        return db.scalar(QStringLiteral("SELECT count(*) FROM sqlite_master WHERE type = 'table' AND name = ?"), {t})
                   .toInt() > 0;
    };
    if (isTable(name))
        return name;
    // With "FROM Orders AS o" the name "o" gives "Orders", and the AS may be left out. The name is
    // escaped, since it goes into a pattern. A name that leads to no table gives an empty string.
    const QRegularExpression alias(QStringLiteral("\\b(?:FROM|JOIN|UPDATE|INTO)\\s+(\\w+)\\s+(?:AS\\s+)?%1\\b")
                                       .arg(QRegularExpression::escape(name)),
                                   QRegularExpression::CaseInsensitiveOption);
    const auto m = alias.match(sql);
    return m.hasMatch() && isTable(m.captured(1)) ? m.captured(1) : QString();
}

// Whether the statement names its company by a fixed number (the scratch company 0), whose rows are few.
bool literalCompany(const QString& sql)
{
    // "CompanyId = 0" matches and "CompanyId = ?" does not.
    static const QRegularExpression literal(QStringLiteral("\\bCompanyId\\s*=\\s*\\d"),
                                            QRegularExpression::CaseInsensitiveOption);
    return literal.match(sql).hasMatch();
}

} // namespace

const QSet<QString>& smallTables()
{
    static const QSet<QString> tables = {
        QStringLiteral("DatabaseSecurity"),  QStringLiteral("CompanySelected"),
        QStringLiteral("CompanyMaster"),     QStringLiteral("AutoSettings"),
        QStringLiteral("PortTable"),         QStringLiteral("MenuAccessTable"),
        QStringLiteral("rswords"),           QStringLiteral("MRView"),
        QStringLiteral("MilkReceipt"),       QStringLiteral("ReportDataTable"),
        QStringLiteral("MembersListReport"), QStringLiteral("MembersPersonalSettingTemp"),
    };
    return tables;
}

QStringList fullScans(Database& db, const QString& sql, const QSet<QString>& allowed, bool companyOnlyScans)
{
    QStringList out;
    if (!planned(sql))
        return out;
    // A scan through an index still reads every row, only in the index's order.
    static const QRegularExpression scan(QStringLiteral("^SCAN (\\S+)( USING .*)?$"));
    // The bracket must close right after the company: "(CompanyId=?)" matches, while "(CompanyId=?
    // AND Code=?)" is narrowed further and does not.
    static const QRegularExpression companyOnly(
        QStringLiteral("^SEARCH (\\S+) USING (?:COVERING )?INDEX \\S+ \\(CompanyId=\\?\\)$"),
        QRegularExpression::CaseInsensitiveOption);
    // Each placeholder needs a bound value before the statement can be explained. Nulls will do,
    // since EXPLAIN QUERY PLAN describes the statement without running it.
    QVariantList nulls;
    for (int i = 0; i < placeholders(sql); ++i)
        nulls.append(QVariant());
    for (const QSqlRecord& r : db.records(QStringLiteral("EXPLAIN QUERY PLAN ") + sql, nulls)) {
        const QString detail = r.value(QStringLiteral("detail")).toString();
        auto m = scan.match(detail);
        // Tried only when the step is not a scan. Both patterns capture the table name first, so
        // the code below serves either.
        if (!m.hasMatch() && companyOnlyScans && !literalCompany(sql))
            m = companyOnly.match(detail);
        if (!m.hasMatch())
            continue;
        const QString table = tableOf(db, sql, m.captured(1));
        // Passes over names that are no table, tables that may be read whole and those already
        // listed, so a table scanned twice in one statement is named once.
        if (!table.isEmpty() && !smallTables().contains(table) && !allowed.contains(table) && !out.contains(table))
            out.append(table);
    }
    return out;
}

QStringList statementsRunBy(Database& db, const std::function<void()>& action)
{
    QStringList texts;
    // The connection is given the address of a local list, so tracing must be switched off before
    // this function is left, by return or by exception.
    db.traceStatements(&texts);
    try {
        action();
    } catch (...) {
        db.traceStatements(nullptr);
        // The exception goes on to the caller, and the texts gathered so far are dropped.
        throw;
    }
    db.traceStatements(nullptr);
    return texts;
}

QStringList fullScansOf(Database& db, const QList<HotPath>& paths)
{
    QStringList out;
    for (const HotPath& p : paths) {
        // Tracing has ended by the time the plans are read, so the EXPLAIN queries and schema
        // lookups are not taken for statements of the path.
        for (const QString& sql : statementsRunBy(db, p.run)) {
            for (const QString& table : fullScans(db, sql, p.wholeTables, p.companyOnlyScans))
                out.append(QStringLiteral("%1: %2: %3").arg(QLatin1String(p.name), sql, table));
        }
    }
    return out;
}

// Unlike fullScans this looks at one table, small or not, and reports the plan step itself, once
// for each time it occurs.
QStringList readsNotBy(Database& db, const QList<HotPath>& paths, const QString& table, const QString& column)
{
    // The constraint of a search, in brackets at the end of its step.
    static const QRegularExpression step(QStringLiteral("^(SCAN|SEARCH) (\\S+)\\b(?:.*\\((.*)\\))?$"));
    // Looks for the column with a comparison after it: for "Code" both "(CompanyId=? AND Code=?)"
    // and "(Code>?)" match. The word boundary keeps "ZipCode=?" from counting.
    const QRegularExpression held(QStringLiteral("\\b%1[=<>]").arg(QRegularExpression::escape(column)),
                                  QRegularExpression::CaseInsensitiveOption);
    QStringList out;
    for (const HotPath& p : paths) {
        for (const QString& sql : statementsRunBy(db, p.run)) {
            if (!planned(sql))
                continue;
            QVariantList nulls;
            for (int i = 0; i < placeholders(sql); ++i)
                nulls.append(QVariant());
            for (const QSqlRecord& r : db.records(QStringLiteral("EXPLAIN QUERY PLAN ") + sql, nulls)) {
                const QString detail = r.value(QStringLiteral("detail")).toString();
                const auto m = step.match(detail);
                // Steps that are neither scan nor search, such as a sort, fail the pattern and are
                // skipped. The table is compared without regard to case.
                if (!m.hasMatch() || tableOf(db, sql, m.captured(2)).compare(table, Qt::CaseInsensitive) != 0)
                    continue;
                // A search is let through when its constraint names the column or when the
                // statement fixes the company by a number.
                if (m.captured(1) == QLatin1String("SCAN") ||
                    (!held.match(m.captured(3)).hasMatch() && !literalCompany(sql)))
                    out.append(QStringLiteral("%1: %2: %3").arg(QLatin1String(p.name), sql, detail));
            }
        }
    }
    return out;
}

} // namespace kovrel::test
