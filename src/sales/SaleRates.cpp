/*
 * Looks up, checks and formats the figures of a milk sale: rates from the settings row or the
 * charts, the amount, and the company's own collected litres and fat. The functions keep no state
 * and do not call each other, so the caller picks a rate source and applies the matching limit
 * itself. In the two society-rate lookups an unset result means an unknown animal, while 0 means
 * that no rate was found.
 */
#include "sales/SaleRates.h"

#include "core/Numbers.h"
#include "rates/DatedCharts.h"
#include "rates/UnionChart.h"
#include "sales/SaleWords.h"

namespace kovrel::sales::SaleRates {

namespace n = numbers;

std::optional<double> settingsRate(Database& db, int companyId, const QString& animal)
{
    const bool cow = animal == Cow;
    if (!cow && animal != Buffalo)
        return std::nullopt;
    const auto row =
        db.values(QStringLiteral("SELECT SalesRateCow, SalesRateBuff FROM AutoSettings WHERE CompanyId = ? "
                                 "ORDER BY rowid LIMIT 1"),
                  {companyId});
    if (!row)
        return std::nullopt;
    // The index follows the SELECT's order: 0 is SalesRateCow, 1 is SalesRateBuff; a NULL rate
    // reads as 0.
    return (*row)[cow ? 0 : 1].toDouble();
}

double unionRate(Database& db, const QString& animal, double fat, double snf)
{
    // The animal is trimmed here, whereas ourRate and settingsRate compare it as given.
    return unionchart::rateOf(db, fat, snf, animal.trimmed()).value_or(0);
}

std::optional<double> ourRate(Database& db, const QString& animal, double fat, double snf)
{
    if (animal != Cow && animal != Buffalo)
        return std::nullopt;
    return unionchart::rateOf(db, fat, snf, animal, true).value_or(0);
}

bool accepted(double rate)
{
    return rate > 0 && rate <= 100;
}

bool acceptedOlder(double rate)
{
    return rate > 0 && rate <= 60;
}

std::optional<double> olderOurRate(Database& db, const QDate& date, const QString& animal, double fat)
{
    if (animal != Cow && animal != Buffalo)
        return std::nullopt;
    // The chart in force on the sale's date, not merely the newest one: a sale entered late keeps its day's rate.
    const datedcharts::FatOnlyRate r = datedcharts::GetFatRate(db, date, fat, animal);
    return r.outcome == datedcharts::FatOnlyRate::Outcome::Rate ? r.rate : 0.0;
}

QString amountText(double liters, double rate)
{
    return n::format(liters * rate, 2);
}

OurReading ourLitersFat(Database& db, int companyId, const QDate& date, const QString& shift, const QString& animal)
{
    const auto row =
        db.values(QStringLiteral("SELECT COALESCE(SUM(Liters), 0), COALESCE(SUM(Liters * Fat), 0) FROM "
                                 "MilkCollections WHERE CompanyId = ? AND CollectionDate = ? AND Animal = ? "
                                 "AND CollectionTime = ?"),
                  {companyId, date, animal, shift});
    OurReading r;
    if (!row)
        return r;
    r.liters = (*row)[0].toDouble();
    const double weighted = (*row)[1].toDouble();
    // 10 litres at fat 4 and 30 at fat 6 give 220 / 40 = 5.5, not the plain mean 5; the test
    // avoids dividing by 0 when nothing was poured.
    r.fat = r.liters > 0 ? weighted / r.liters : 0;
    return r;
}

QString receiptSetting(Database& db, int companyId)
{
    const auto row = db.values(
        QStringLiteral(
            "SELECT COALESCE(MSRPrintStatus, '') FROM AutoSettings WHERE CompanyId = ? ORDER BY rowid LIMIT 1"),
        {companyId});
    return row ? (*row)[0].toString().trimmed() : QString();
}

} // namespace kovrel::sales::SaleRates
