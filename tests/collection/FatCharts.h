#pragma once

#include "platform/db/Database.h"

#include <QDate>
#include <QString>
#include <initializer_list>

namespace kovrel::test {

// One row of a dated fat-only chart, as its text columns store it.
struct FatChartRow {
    const char* city;
    const char* fat;
    const char* cowRate;
    const char* buffRate;
};

// A version of the fat-only chart from the date, in a table named as the chart screens name it.
inline void addFatVersion(Database& db, const QDate& from, std::initializer_list<FatChartRow> rows)
{
    const QString table = QStringLiteral("Fat") + from.toString(QStringLiteral("ddMMyy"));
    db.execute(
        QStringLiteral("CREATE TABLE IF NOT EXISTS %1 (City TEXT, Fat TEXT, CowRate TEXT, BuffRate TEXT)").arg(table));
    for (const FatChartRow& r : rows)
        db.execute(QStringLiteral("INSERT INTO %1 (City, Fat, CowRate, BuffRate) VALUES (?, ?, ?, ?)").arg(table),
                   {QString::fromUtf8(r.city), QString::fromLatin1(r.fat), QString::fromLatin1(r.cowRate),
                    QString::fromLatin1(r.buffRate)});
    db.execute(QStringLiteral("INSERT INTO FatDates (FromDate, FatFileName) VALUES (?, ?)"), {from, table});
}

} // namespace kovrel::test
