/*
 * Reads an executed SELECT into a list of maps, one for each row; a query that is inactive or not
 * a SELECT gives an empty list.
 */
#include "platform/reportdata/ReportData.h"

#include <QSqlQuery>
#include <QSqlRecord>

namespace kovrel {

QList<QVariantMap> ReportData::rowsFromQuery(QSqlQuery& query)
{
    QList<QVariantMap> rows;
    if (!query.isActive() || !query.isSelect())
        return rows;

    if (!query.isForwardOnly() && query.at() != QSql::BeforeFirstRow)
        query.seek(QSql::BeforeFirstRow);
    // isValid is asked first, so that next does not skip the row a forward-only query already
    // stands on.
    bool onRow = query.isValid() || query.next();

    while (onRow) {
        const QSqlRecord record = query.record();
        QVariantMap row;
        for (int i = 0; i < record.count(); ++i)
            row.insert(record.fieldName(i), record.value(i));
        rows.append(row);
        onRow = query.next();
    }
    return rows;
}

} // namespace kovrel
