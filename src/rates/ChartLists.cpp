/*
 * Turns rate charts into report data: one function lists a dated chart's work table, the other the
 * union chart. Both read the rows in fat order, format the numbers as text, and add the titles and
 * a row count for the layout.
 */
#include "rates/ChartLists.h"

#include "core/Numbers.h"
#include "rates/ChartText.h"

#include <QSqlRecord>

namespace kovrel::chartlists {

namespace {

// Columns are read by position, with the index moving on past each one present. The flags must
// therefore match the SELECT: with both set the order is city, fat, SNF, cow rate, buffalo rate;
// without SNF the cow rate moves up to third place.
QVariantMap row(const QSqlRecord& r, bool withSnf, bool withCity)
{
    QVariantMap m;
    int i = 0;
    if (withCity)
        m.insert(QStringLiteral("city"), r.value(i++).toString());
    m.insert(QStringLiteral("fat"), numbers::format(r.value(i++).toDouble(), 1));
    if (withSnf)
        m.insert(QStringLiteral("snf"), numbers::format(r.value(i++).toDouble(), 1));
    m.insert(QStringLiteral("cowRate"), numbers::format(r.value(i++).toDouble(), 2));
    m.insert(QStringLiteral("buffRate"), numbers::format(r.value(i).toDouble(), 2));
    return m;
}

} // namespace

ReportData datedChartList(Database& db, const QString& workTable, bool withSnf, bool cow, const QString& centre,
                          const QString& societyName)
{
    // SNF has to sit between fat and the rates, where row() reads it. FatRates has no such column,
    // so withSnf must agree with the work table passed in.
    const QString snf = withSnf ? QStringLiteral("Snf, ") : QString();
    const QString order = withSnf ? QStringLiteral("City, Fat, Snf") : QStringLiteral("City, Fat");
    QList<QSqlRecord> records;
    if (cow)
        records = db.records(QStringLiteral("SELECT City, Fat, %1CowRate, BuffRate FROM %2 WHERE Fat > 0 AND City = ? "
                                            "ORDER BY %3")
                                 .arg(snf, workTable, order),
                             {centre.trimmed()});
    else
        records = db.records(
            QStringLiteral("SELECT City, Fat, %1CowRate, BuffRate FROM %2 ORDER BY %3").arg(snf, workTable, order));
    QList<QVariantMap> rows;
    for (const QSqlRecord& r : records)
        rows.append(row(r, withSnf, true));
    ReportData d;
    d.setParameter(ReportData::SocietyName, societyName);
    d.setParameter(ReportData::Title, cow ? QStringLiteral("gaaya dr p~k") : QStringLiteral("dr p~k"));
    // Left empty for the other list, whose rows can come from several centres.
    d.setParameter(QStringLiteral("centre"), cow ? centre.trimmed() : QString());
    d.setParameter(QStringLiteral("withSnf"), withSnf);
    d.setParameter(QStringLiteral("cow"), cow);
    d.setRows(ReportData::DefaultRows, rows);
    d.setTotal(QStringLiteral("rows"), rows.size());
    return d;
}

ReportData unionChartList(Database& db, bool cow, const QString& societyName)
{
    // A column name cannot be bound as a value, so it is picked from two fixed words and put into
    // the SQL text.
    const QString column = cow ? QStringLiteral("CowRate") : QStringLiteral("BuffRate");
    QList<QVariantMap> rows;
    for (const QSqlRecord& r : db.records(
             QStringLiteral("SELECT Fat, Snf, %1 FROM FatSnfRates WHERE %1 > 0 ORDER BY Fat, Snf").arg(column))) {
        QVariantMap m;
        m.insert(QStringLiteral("fat"), numbers::format(r.value(0).toDouble(), 1));
        // The union's SNF may carry up to three decimals, as the sale screen reads it.
        m.insert(QStringLiteral("snf"), numbers::plainText(r.value(1).toDouble()));
        // One key serves both animals here, while the dated lists carry cowRate and buffRate side
        // by side.
        m.insert(QStringLiteral("rate"), numbers::format(r.value(2).toDouble(), 2));
        rows.append(m);
    }
    ReportData d;
    d.setParameter(ReportData::SocietyName, societyName);
    d.setParameter(ReportData::Title,
                   cow ? QStringLiteral("saMGa gaaya dr p~k") : QStringLiteral("saMGa mhOsa dr p~k"));
    d.setRows(ReportData::DefaultRows, rows);
    d.setTotal(QStringLiteral("rows"), rows.size());
    return d;
}

} // namespace kovrel::chartlists
