/*
 * Builds a table of milk purchases by centre, date and shift, and reads it back as rows or totals.
 * BuildPurchaseAnalysis does the calculation in one INSERT over the pourings, the centres and the
 * daily expenses. The three readers query the stored MilkPurchaseAnalysis without a company,
 * period or animal, so they show whatever the last build left. Totals are computed from the stored
 * rows, and lineFrom maps both query shapes by column position.
 */
#include "reports/PurchaseAnalysis.h"

#include "collection/Words.h"
#include "core/DateText.h"

#include <QSqlRecord>

namespace kovrel::reports {

namespace {

// The totals of a centre's rows; the rates and averages divide sums.
const QString kTotals = QStringLiteral(
    "SELECT Center, L, CASE WHEN L <> 0 THEN FL / L ELSE 0 END, CASE WHEN L <> 0 THEN SL / L ELSE 0 END, B, "
    "CASE WHEN L <> 0 THEN B / L ELSE 0 END, O, G, CASE WHEN L <> 0 THEN G / L ELSE 0 END, E, N, "
    "CASE WHEN L <> 0 THEN N / L ELSE 0 END FROM (SELECT Center, MIN(rowid) AS First, TOTAL(TotalLiters) AS L, "
    "TOTAL(Fat * TotalLiters) AS FL, TOTAL(Snf * TotalLiters) AS SL, TOTAL(BasicAmt) AS B, TOTAL(OverRateAmt) AS O, "
    "TOTAL(GrossAmt) AS G, TOTAL(DailyExp) AS E, TOTAL(NetPurAmt) AS N FROM MilkPurchaseAnalysis %1 GROUP BY Center) "
    "ORDER BY First");

// Detail rows have a date and shift after the centre, and totals go straight on to the litres. The
// running index covers both, giving 14 columns or 12. The order of the pointers must match the
// order of both SELECT lists.
PurchaseLine lineFrom(const QSqlRecord& r, bool total)
{
    PurchaseLine l;
    int i = 0;
    l.center = r.value(i++).toString();
    if (!total) {
        l.date = dates::fromIsoDate(r.value(i++).toString());
        l.shift = r.value(i++).toString();
    }
    for (double* v : {&l.liters, &l.fat, &l.snf, &l.basicAmt, &l.basicRate, &l.overRateAmt, &l.grossAmt, &l.grossRate,
                      &l.dailyExp, &l.netAmt, &l.netRate})
        *v = r.value(i++).toDouble();
    return l;
}

} // namespace

// Works in steps: g sums the pourings by centre, date and shift; r gives each centre's dates both
// shifts; x adds the expenses. A centre without pourings of the animal has no dates and gets no
// rows. The company is stamped on the rows but doesn't filter the pourings.
bool BuildPurchaseAnalysis(Database& db, int companyId, const QDate& from, const QDate& to, const QString& animal)
{
    if (companyId == 0)
        return false;
    // The trimmed word both selects the pourings and chooses the commission column, so the two
    // can't disagree.
    const QString a = animal.trimmed();
    Transaction t(db);
    // The rates divide by the shift's litres. With 10 litres, an amount of 300, over-rates of 20
    // and expenses of 50, the basic rate is 30, the gross 320 at 32 a litre, and the net 370 at
    // 37. The expenses of a date and shift are put in full on each centre with litres in it, and a
    // shift of 0 litres carries none.
    db.execute(QStringLiteral("DELETE FROM MilkPurchaseAnalysis"));
    // Centres outside, their dates inside, the morning before the evening; a shift without pourings is all 0.
    // A shift with a pouring that lacks its fat or SNF has no average of it: 0.
    db.execute(QStringLiteral(
                   "INSERT INTO MilkPurchaseAnalysis (CompanyID, Center, CollectionDate, CollectionTime, TotalLiters, "
                   "Fat, Snf, BasicAmt, BasicRate, OverRateAmt, GrossAmt, GrossRate, DailyExp, NetPurAmt, NetRate) "
                   "WITH g AS (SELECT COALESCE(City, '') AS City, CollectionDate, CollectionTime, TOTAL(Liters) AS L, "
                   "CASE WHEN COUNT(Fat) < COUNT(*) THEN 0 ELSE TOTAL(Fat * Liters) END AS FL, "
                   "CASE WHEN COUNT(SNF) < COUNT(*) THEN 0 ELSE TOTAL(SNF * Liters) END AS SL, TOTAL(Amount) AS B, "
                   "TOTAL(CASE WHEN ? = ? THEN CowCommission ELSE BuffCommission END) AS O FROM MilkCollections "
                   "WHERE CollectionDate >= ? AND CollectionDate <= ? AND Animal = ? "
                   "GROUP BY 1, CollectionDate, CollectionTime), "
                   "d AS (SELECT DISTINCT City, CollectionDate FROM g), "
                   "s(Ord, Shift) AS (VALUES (1, ?), (2, ?)), "
                   "c AS (SELECT rowid AS Ord, COALESCE(CityName, '') AS Center FROM CityMaster), "
                   "r AS (SELECT c.Ord AS COrd, s.Ord AS SOrd, c.Center, d.CollectionDate, s.Shift, "
                   "COALESCE(g.L, 0) AS L, COALESCE(g.FL, 0) AS FL, COALESCE(g.SL, 0) AS SL, COALESCE(g.B, 0) AS B, "
                   "COALESCE(g.O, 0) AS O FROM c JOIN d ON d.City = c.Center CROSS JOIN s LEFT JOIN g ON "
                   "g.City = d.City AND g.CollectionDate = d.CollectionDate AND g.CollectionTime = s.Shift), "
                   "x AS (SELECT r.*, CASE WHEN L > 0 THEN COALESCE((SELECT Exp1 + Exp2 + Exp3 + Exp4 + Exp5 + Exp6 + "
                   "Exp7 + Exp8 + Exp9 + Exp10 FROM DailyExpenses e WHERE e.ExpDate = r.CollectionDate AND "
                   "e.ExpShift = r.Shift ORDER BY e.rowid LIMIT 1), 0) ELSE 0 END AS E FROM r) "
                   "SELECT ?, Center, CollectionDate, Shift, L, CASE WHEN L <> 0 THEN FL / L ELSE 0 END, "
                   "CASE WHEN L <> 0 THEN SL / L ELSE 0 END, B, CASE WHEN L > 0 THEN B / L ELSE 0 END, O, "
                   "CASE WHEN L > 0 THEN B + O ELSE 0 END, CASE WHEN L > 0 THEN (B + O) / L ELSE 0 END, E, "
                   "CASE WHEN L > 0 THEN B + O + E ELSE 0 END, CASE WHEN L > 0 THEN (B + O + E) / L ELSE 0 END "
                   "FROM x ORDER BY COrd, CollectionDate, SOrd"),
               {a, collection::Cow, from, to, a, collection::Morning, collection::Evening, companyId});
    t.commit();
    return true;
}

// With no condition in the query, all centres are grouped. Fat and SNF are weighted again from the
// stored averages: 10 litres at 4.0 and 30 at 6.0 give 220 / 40 = 5.5, not 5.0.
QList<PurchaseLine> centreTotals(Database& db)
{
    QList<PurchaseLine> lines;
    for (const QSqlRecord& r : db.records(kTotals.arg(QString())))
        lines.append(lineFrom(r, true));
    return lines;
}

// The rowid order repeats the build's insertion order: by date, with morning before evening. The
// centre's name must match exactly.
QList<PurchaseLine> centreRows(Database& db, const QString& center)
{
    QList<PurchaseLine> lines;
    for (const QSqlRecord& r :
         db.records(QStringLiteral(
                        "SELECT Center, CollectionDate, CollectionTime, TotalLiters, Fat, Snf, BasicAmt, BasicRate, "
                        "OverRateAmt, "
                        "GrossAmt, GrossRate, DailyExp, NetPurAmt, NetRate FROM MilkPurchaseAnalysis WHERE Center = ? "
                        "ORDER BY rowid"),
                    {center}))
        lines.append(lineFrom(r, false));
    return lines;
}

PurchaseLine centreTotal(Database& db, const QString& center)
{
    const auto r = db.record(kTotals.arg(QStringLiteral("WHERE Center = ?")), {center});
    // Grouping yields no row for a centre absent from the table, so the caller gets a line of
    // zeros under the requested name.
    if (!r) {
        PurchaseLine none;
        none.center = center;
        return none;
    }
    return lineFrom(*r, true);
}

} // namespace kovrel::reports
