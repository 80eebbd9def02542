#include "collection/ShiftTotals.h"

#include "collection/Words.h"
#include "core/Numbers.h"

namespace kovrel::collection {

namespace n = numbers;

void CalShiftLitres(const QList<TotalsRow>& rows, ShiftTotals& totals)
{
    double cow = 0;
    double buff = 0;
    for (const TotalsRow& r : rows) {
        if (r.animal == Cow)
            cow += r.liters;
        else if (r.animal == Buffalo)
            buff += r.liters;
    }
    totals.cowLiters = n::format(cow, 2);
    totals.buffLiters = n::format(buff, 2);
    totals.totalLiters = n::format(n::val(totals.cowLiters) + n::val(totals.buffLiters), 2);
}

void CalShiftAvg(const QList<TotalsRow>& rows, ShiftTotals& totals)
{
    struct Sums {
        double liters = 0, fat = 0, snf = 0;
    } cow, buff;
    for (const TotalsRow& r : rows) {
        Sums* s = r.animal == Cow ? &cow : r.animal == Buffalo ? &buff : nullptr;
        if (!s)
            continue;
        s->liters += r.liters;
        s->fat += r.fat * r.liters;
        s->snf += r.snf * r.liters;
    }
    auto average = [](double sum, double liters) { return liters != 0 ? sum / liters : 0.0; };
    totals.cowFat = n::format(average(cow.fat, cow.liters), 1);
    totals.cowSnf = n::format(average(cow.snf, cow.liters), 1);
    totals.buffFat = n::format(average(buff.fat, buff.liters), 1);
    totals.buffSnf = n::format(average(buff.snf, buff.liters), 1);
    const double total = n::val(totals.totalLiters);
    const double all = total > 0 ? (n::val(totals.cowFat) * n::val(totals.cowLiters) +
                                    n::val(totals.buffFat) * n::val(totals.buffLiters)) /
                                       total
                                 : 0.0;
    totals.totalFat = n::format(all, 1);
}

QList<TotalsRow> shiftRows(Database& db, int companyId)
{
    QList<TotalsRow> rows;
    QSqlQuery q = db.exec(QStringLiteral("SELECT Animal, Liters, Fat, SNF FROM MilkCollectionsTemp WHERE CompanyId = ?"),
                          {companyId});
    while (q.next())
        rows.append({q.value(0).toString(), q.value(1).toDouble(), q.value(2).toDouble(), q.value(3).toDouble()});
    return rows;
}

} // namespace kovrel::collection
