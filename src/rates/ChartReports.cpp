/*
 * Prepares the printed list of one purchase or over-rate chart: the report name follows from the
 * animal, and the rows from the table, centre and date. The caller picks table and animal
 * separately; the animal is just passed on as a parameter and does not filter the rows.
 */
#include "rates/ChartReports.h"

#include "core/DateText.h"
#include "core/Numbers.h"
#include "rates/PurchaseCharts.h"

namespace kovrel::rates {

QString rateListReportFor(const QString& animal)
{
    // Any word other than the cow's gets the buffalo report.
    return animal.trimmed() == kCow ? QStringLiteral("CowRateList.rpt") : QStringLiteral("BuffRateList.rpt");
}

ReportData rateListData(Database& db, const QString& table, const QDate& date, const QString& group,
                        const QString& animal, const QString& societyName)
{
    // The over-rate charts share the layout of the purchase charts.
    static const QStringList known = {kCowChart, kBuffaloChart, QStringLiteral("OverRateCow"),
                                      QStringLiteral("OverRateBuff")};
    // The table name becomes part of the SQL text, so a name outside the list throws before a
    // query is built.
    if (!known.contains(table))
        throw DbError(("Not a chart table: " + table).toStdString());
    ReportData d;
    d.setParameter(ReportData::SocietyName, societyName);
    d.setParameter(ReportData::Title, QStringLiteral(" dr p~k"));
    d.setParameter(ReportData::Period, dates::dateText(date));
    d.setParameter(QStringLiteral("centre"), group.trimmed());
    d.setParameter(QStringLiteral("animal"), animal.trimmed());
    QList<QVariantMap> rows;
    // The date must match exactly: a day between two versions gives no rows and a cell total of 0.
    QSqlQuery q = db.exec(QStringLiteral("SELECT Fat, Snf, Rate FROM %1 WHERE RateGrp = ? AND FromDate = ? "
                                         "ORDER BY Fat, Snf")
                              .arg(table),
                          {group.trimmed(), date});
    while (q.next())
        rows.append({{QStringLiteral("fat"), numbers::format(q.value(0).toDouble(), 1)},
                     {QStringLiteral("snf"), numbers::format(q.value(1).toDouble(), 1)},
                     {QStringLiteral("rate"), numbers::format(q.value(2).toDouble(), 2)}});
    d.setRows(ReportData::DefaultRows, rows);
    d.setTotal(QStringLiteral("cells"), rows.size());
    return d;
}

} // namespace kovrel::rates
