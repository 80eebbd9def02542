/*
 * Works out new rates and amounts for the pourings that one purchase chart governs and hands them
 * back for the caller to write. The paid-period check comes first; then the chart's cells go into
 * a hash keyed by fat and SNF, and each pouring in the date range is looked up there.
 */
#include "rates/ApplyChart.h"

#include "core/DateText.h"
#include "core/Numbers.h"
#include "rates/PaidPeriodGuard.h"
#include "rates/PurchaseCharts.h"

#include <QHash>
#include <utility>

namespace kovrel::rates {

ApplyResult priceRateChart(Database& db, int companyId, const QString& animal, const QString& group, const QDate& date)
{
    ApplyResult result;
    if (paidPeriodReaches(db, companyId, date)) {
        result.outcome = ApplyResult::Outcome::PaidPeriod;
        return result;
    }
    const QString table = chartTableFor(animal);
    const QString centre = group.trimmed();
    const std::optional<QDate> next = NextChartDate(db, table, centre, date);

    // The version's cells, the first row of a key winning as the cell lookup's would.
    QHash<std::pair<double, double>, double> cells;
    for (const ChartCell& c : chartVersion(db, table, date, centre))
        if (!cells.contains({c.fat, c.snf}))
            cells.insert({c.fat, c.snf}, c.rate);

    // The end date is exclusive: with the next chart on the 11th, the 10th is the last day taken.
    // With no next chart, 9999-12-31 leaves the range open.
    QSqlQuery pourings = db.exec(
        QStringLiteral("SELECT rowid, Fat, SNF, Liters, CollectionDate, CollectionTime, CollectionNo "
                       "FROM MilkCollections WHERE CompanyId = ? AND City = ? AND Animal = ? AND CollectionDate >= ? "
                       "AND CollectionDate < ?"),
        {companyId, centre, animal.trimmed(), date, next ? QVariant(*next) : QVariant(QStringLiteral("9999-12-31"))});
    while (pourings.next()) {
        const QVariant snf = pourings.value(2);
        // Tested before fat, so a pouring with neither value is passed over and does not stop the
        // run.
        if (snf.isNull())
            continue;
        const QVariant fat = pourings.value(1);
        if (fat.isNull()) {
            result.outcome = ApplyResult::Outcome::SnfWithoutFat;
            result.pouring = QStringLiteral("%1 %2 %3")
                                 .arg(dates::dateText(dates::fromIsoDate(pourings.value(4).toString())),
                                      pourings.value(5).toString(), pourings.value(6).toString());
            pourings.finish();
            // Prices gathered before the stop are dropped, so the caller never gets part of a run.
            result.prices.clear();
            return result;
        }
        const auto it = cells.constFind({fat.toDouble(), snf.toDouble()});
        if (it == cells.constEnd())
            continue;
        // Going through text gives the double the decimal the single shows: 25.3, not
        // 25.299999237.
        const double rate = numbers::sevenDigitText(numbers::toSingle(*it)).toDouble();
        const double amount = numbers::viaPlainText(pourings.value(3).toDouble() * rate);
        result.prices.append({pourings.value(0).toLongLong(), rate, amount});
    }
    pourings.finish();
    return result;
}

} // namespace kovrel::rates
