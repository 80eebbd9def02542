#pragma once

#include "ReportsFixture.h"
#include "engine/EngineTest.h"

#include <QSqlRecord>

namespace kovrel::test {

// A new installation on the engine tests' own connection, company 1 selected.
class ReportsTest : public ReportRows<EngineTest> {
protected:
    // Every row of the table in rowid order, its cells joined by '|' (<null> for a null).
    QStringList rowsOf(Database& d, const QString& table)
    {
        QStringList rows;
        for (const QSqlRecord& r : d.records(QStringLiteral("SELECT * FROM %1 ORDER BY rowid").arg(table))) {
            QStringList cells;
            for (int i = 0; i < r.count(); ++i)
                cells.append(r.value(i).isNull() ? QStringLiteral("<null>") : r.value(i).toString());
            rows.append(cells.join(QLatin1Char('|')));
        }
        return rows;
    }
};

} // namespace kovrel::test
