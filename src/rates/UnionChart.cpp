/*
 * Keeps the chart of cow and buffalo rates by fat and SNF in FatSnfRates and prices union milk
 * sales from it. saveCell and rateOf both take the lowest rowid when a pair occurs twice, so a
 * saved rate is the one read back. priceUnionSales asks rateOf for each side of a sale and returns
 * the prices for the caller to write.
 */
#include "rates/UnionChart.h"

#include "core/DateText.h"
#include "core/Numbers.h"
#include "rates/DatedCharts.h"

#include <QSqlRecord>

namespace kovrel::unionchart {

void dropFat99(Database& db)
{
    db.exec(QStringLiteral("DELETE FROM FatSnfRates WHERE Fat = 99"));
}

void saveCell(Database& db, bool cow, double fat, double snf, double rate)
{
    Transaction t(db);
    const auto row = db.record(
        QStringLiteral("SELECT rowid FROM FatSnfRates WHERE Fat = ? AND Snf = ? ORDER BY rowid LIMIT 1"), {fat, snf});
    // An existing row has just the animal's own column changed. A new pair gets 0 for the other
    // animal: a cow rate of 30 at fat 4 and SNF 8.5 is stored as (4, 8.5, 30, 0).
    if (row)
        db.exec(QStringLiteral("UPDATE FatSnfRates SET %1 = ? WHERE rowid = ?")
                    .arg(cow ? QStringLiteral("CowRate") : QStringLiteral("BuffRate")),
                {rate, row->value(0)});
    else
        db.exec(QStringLiteral("INSERT INTO FatSnfRates (Fat, Snf, CowRate, BuffRate) VALUES (?, ?, ?, ?)"),
                {fat, snf, cow ? rate : 0.0, cow ? 0.0 : rate});
    // Runs after the write and inside the same transaction, so a cell saved under fat 99 is gone
    // again at the commit.
    dropFat99(db);
    t.commit();
}

std::optional<double> rateOf(Database& db, double fat, double snf, const QString& animal, bool strictBuffalo)
{
    const QString word = animal.trimmed();
    const bool cow = word == datedcharts::Cow;
    if (strictBuffalo && !cow && word != datedcharts::Buffalo)
        return std::nullopt;
    const auto row = db.record(
        QStringLiteral("SELECT CowRate, BuffRate FROM FatSnfRates WHERE Fat = ? AND Snf = ? ORDER BY Fat, Snf, rowid "
                       "LIMIT 1"),
        {fat, snf});
    if (!row)
        return std::nullopt;
    return row->value(cow ? 0 : 1).toDouble();
}

ReRateResult priceUnionSales(Database& db, int companyId, const QDate& from)
{
    ReRateResult result;
    const QString where = QStringLiteral("FROM MilkSales WHERE CompanyId = ? AND SaleType1 = ? AND SalesDate >= ?");
    const QVariantList params{companyId, UnionSale, from};
    // This check comes before any price is gathered, which is why the loop below can read SNF
    // without testing it for null.
    if (const auto bad = db.record(
            QStringLiteral("SELECT SalesDate, SalesTime, SalesNo %1 AND SNF IS NULL ORDER BY SalesDate, rowid LIMIT 1")
                .arg(where),
            params)) {
        result.stoppedFor = QStringLiteral("The union sale no. %1 of %2 (%3) has no SNF; no sale was re-priced.")
                                .arg(bad->value(2).toString(),
                                     dates::dateText(dates::fromIsoDate(bad->value(0).toString())),
                                     bad->value(1).toString());
        return result;
    }
    for (const QSqlRecord& s :
         db.records(QStringLiteral("SELECT rowid, Animal, Fat, SNF1, Liters, OurFat, SNF, OurLiters %1 ORDER BY rowid")
                        .arg(where),
                    params)) {
        const QString animal = s.value(1).toString();
        bool changed = false;
        // The buyer's side needs both its figures; 10 litres at a rate of 30.5 give an amount of
        // 305.
        if (!s.value(2).isNull() && !s.value(3).isNull()) {
            if (const auto r = rateOf(db, s.value(2).toDouble(), s.value(3).toDouble(), animal)) {
                result.prices.append(
                    {s.value(0).toLongLong(), false, *r, numbers::viaPlainText(s.value(4).toDouble() * *r)});
                changed = true;
            }
        }
        if (!s.value(5).isNull()) {
            if (const auto r = rateOf(db, s.value(5).toDouble(), s.value(6).toDouble(), animal, true)) {
                result.prices.append(
                    {s.value(0).toLongLong(), true, *r, numbers::viaPlainText(s.value(7).toDouble() * *r)});
                changed = true;
            }
        }
        // A sale with both sides priced adds two entries to prices but counts once here.
        if (changed)
            ++result.repriced;
    }
    return result;
}

} // namespace kovrel::unionchart
