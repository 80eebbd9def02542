/*
 * Reads a whole table and turns each row into one string, so tests can compare tables as plain
 * lists and tell a Null from an empty text.
 */
#include "engine/Rows.h"

#include <QSqlRecord>

namespace kovrel::test {

QStringList rowsOf(Database& db, const QString& table)
{
    QStringList rows;
    for (const QSqlRecord& r : db.records(QStringLiteral("SELECT * FROM %1 ORDER BY rowid").arg(table))) {
        QStringList cells;
        for (int i = 0; i < r.count(); ++i)
            cells.append(r.value(i).isNull() ? QStringLiteral("<null>") : r.value(i).toString());
        rows.append(cells.join(QLatin1Char('|')));
    }
    return rows;
}

} // namespace kovrel::test
