/*
 * Swaps one rate group's rows in the cow or the buffalo chart table: the old rows are deleted and
 * the new ones inserted inside one Transaction, committed last.
 */
#include "rates/StationCharts.h"

namespace kovrel::rates::stationcharts {

void replaceGroupChart(Database& transfer, const QString& table, const QString& group, const QList<QVariantList>& rows)
{
    // The table is one of the two chart tables, chosen by the caller, never typed.
    const bool cow = table == QLatin1String("FatSnfRateEnglishCow");
    Transaction t(transfer);
    transfer.execute(cow ? QStringLiteral("DELETE FROM FatSnfRateEnglishCow WHERE RateGrp = ?")
                         : QStringLiteral("DELETE FROM FatSnfRateEnglishBuff WHERE RateGrp = ?"),
                     {group});
    // RateGrp is stored from the row's third value, not from group, so the two have to be equal
    // for a later call to find the row. An empty list leaves the group without rows.
    for (const QVariantList& row : rows)
        transfer.execute(cow ? QStringLiteral("INSERT INTO FatSnfRateEnglishCow (FromDate, ToDate, RateGrp, Fat, Snf, "
                                              "Rate) VALUES (?, ?, ?, ?, ?, ?)")
                             : QStringLiteral("INSERT INTO FatSnfRateEnglishBuff (FromDate, ToDate, RateGrp, Fat, Snf, "
                                              "Rate) VALUES (?, ?, ?, ?, ?, ?)"),
                         row);
    t.commit();
}

} // namespace kovrel::rates::stationcharts
