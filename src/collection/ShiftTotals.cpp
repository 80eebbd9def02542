/*
 * Adds up a shift's litres and quality per animal and turns the sums into the texts the totals
 * boxes show. Rows are first gathered into ShiftSums, then CalShiftLitres must fill the litres
 * texts before CalShiftAvg, which reads them back for the overall fat. The overloads taking rows
 * only build the sums first.
 */
#include "collection/ShiftTotals.h"

#include "collection/Words.h"
#include "core/Numbers.h"

namespace kovrel::collection {

namespace n = numbers;

void addPouring(ShiftSums& sums, const TotalsRow& r)
{
    // The animal is compared untrimmed, and a row of neither word adds nothing.
    ShiftSums::Animal* s = r.animal == Cow ? &sums.cow : r.animal == Buffalo ? &sums.buff : nullptr;
    if (!s)
        return;
    s->liters += r.liters;
    // Fat and SNF are weighted by litres: 10 litres at 4.0 and 30 at 6.0 sum to 220, which over 40
    // litres averages 5.5, not 5.0.
    s->fat += r.fat * r.liters;
    s->snf += r.snf * r.liters;
}

ShiftSums shiftSums(const QList<TotalsRow>& rows)
{
    ShiftSums sums;
    for (const TotalsRow& r : rows)
        addPouring(sums, r);
    return sums;
}

void CalShiftLitres(const ShiftSums& sums, ShiftTotals& totals)
{
    totals.cowLiters = n::format(sums.cow.liters, 2);
    totals.buffLiters = n::format(sums.buff.liters, 2);
    // Adds the rounded texts, not the raw sums, so the total agrees with the two figures shown
    // beside it.
    totals.totalLiters = n::format(n::val(totals.cowLiters) + n::val(totals.buffLiters), 2);
}

void CalShiftLitres(const QList<TotalsRow>& rows, ShiftTotals& totals)
{
    CalShiftLitres(shiftSums(rows), totals);
}

void CalShiftAvg(const ShiftSums& sums, ShiftTotals& totals)
{
    // An animal without litres averages 0 instead of dividing by zero.
    auto average = [](double sum, double liters) { return liters != 0 ? sum / liters : 0.0; };
    totals.cowFat = n::format(average(sums.cow.fat, sums.cow.liters), 1);
    totals.cowSnf = n::format(average(sums.cow.snf, sums.cow.liters), 1);
    totals.buffFat = n::format(average(sums.buff.fat, sums.buff.liters), 1);
    totals.buffSnf = n::format(average(sums.buff.snf, sums.buff.liters), 1);
    const double total = n::val(totals.totalLiters);
    // Built from the rounded averages and litres already shown, so it can differ slightly from an
    // average over the raw rows.
    const double all = total > 0 ? (n::val(totals.cowFat) * n::val(totals.cowLiters) +
                                    n::val(totals.buffFat) * n::val(totals.buffLiters)) /
                                       total
                                 : 0.0;
    totals.totalFat = n::format(all, 1);
}

void CalShiftAvg(const QList<TotalsRow>& rows, ShiftTotals& totals)
{
    CalShiftAvg(shiftSums(rows), totals);
}

QList<TotalsRow> shiftRows(Database& db, int companyId)
{
    QList<TotalsRow> rows;
    // Filters by company only; the rows are whatever the working copy holds at that moment.
    QSqlQuery q = db.exec(
        QStringLiteral("SELECT Animal, Liters, Fat, SNF FROM MilkCollectionsTemp WHERE CompanyId = ?"), {companyId});
    while (q.next())
        rows.append({q.value(0).toString(), q.value(1).toDouble(), q.value(2).toDouble(), q.value(3).toDouble()});
    return rows;
}

} // namespace kovrel::collection
