/*
 * Lists one member's pourings over a range of dates and turns pourings into the texts of the
 * totals cells. memberRange reads the rows and rangeCells sums them by animal and shift;
 * shiftFigures does the same by animal only, for rows of another type. Sums are kept as plain
 * numbers and become text at the very end, so rounding does not build up.
 */
#include "collection/MemberRange.h"

#include "collection/Words.h"
#include "core/DateText.h"
#include "core/Numbers.h"

#include <QSqlRecord>

namespace kovrel::collection {

// The comparison with 'sakal' is 0 for the morning and 1 for anything else, which sorts the
// morning first within a date. The running number takes the name CollectionNo in the result, so
// the stored number comes back as StoredNo; ORDER BY 1 sorts by the running number.
const QString kMemberRangeQuery = QStringLiteral(
    "SELECT ROW_NUMBER() OVER (ORDER BY CollectionDate, lower(CollectionTime) <> 'sakal', "
    "CollectionTime COLLATE NOCASE, CollectionNo, rowid) AS CollectionNo, CollectionDate, CollectionTime, Animal, "
    "Liters, Fat, Rate, Amount, CollectionNo AS StoredNo FROM MilkCollections WHERE CompanyId = ? AND MemberNo = ? "
    "AND CollectionDate >= ? AND CollectionDate <= ? ORDER BY 1");

QList<RangeRow> memberRange(Database& db, int companyId, qint64 memberNo, const QDate& from, const QDate& to)
{
    QList<RangeRow> out;
    for (const QSqlRecord& r : db.records(kMemberRangeQuery, {companyId, memberNo, from, to})) {
        RangeRow row;
        // The positions follow the statement's column order, in which the stored number comes
        // last.
        row.serial = r.value(0).toInt();
        row.date = dates::fromIsoDate(r.value(1).toString());
        row.shift = r.value(2).toString();
        row.animal = r.value(3).toString();
        row.liters = r.value(4).toDouble();
        row.fat = r.value(5).toDouble();
        row.rate = r.value(6).toDouble();
        row.amount = r.value(7).toDouble();
        row.storedNo = r.value(8).toInt();
        out.append(row);
    }
    return out;
}

namespace {

QString litresText(double v)
{
    return numbers::formatPattern(v, QStringLiteral("#######0.000"));
}

QString fatText(double v)
{
    return numbers::formatPattern(v, QStringLiteral("#######0.0"));
}

} // namespace

RangeCells emptyRangeCells()
{
    // No rows leave the sums at zero, so the starting cells get the same formatting as real ones.
    return rangeCells({});
}

RangeCells rangeCells(const QList<RangeRow>& rows)
{
    double litres[2][2] = {};
    double fatLitres[2][2] = {};
    double amount[2][2] = {};
    for (const RangeRow& r : rows) {
        // A row whose animal or shift is not exactly one of the known words gets -1 and is left
        // out of all the cells, though memberRange still lists it.
        const int animal = r.animal == Cow ? 0 : r.animal == Buffalo ? 1 : -1;
        const int shift = r.shift == Morning ? 0 : r.shift == Evening ? 1 : -1;
        if (animal < 0 || shift < 0)
            continue;
        litres[animal][shift] += r.liters;
        // Fat is summed as fat times litres so that it can be averaged by weight: 10 litres at 4.0
        // and 20 at 7.0 give 180 / 30 = 6.0, where the plain mean would be 5.5.
        fatLitres[animal][shift] += r.fat * r.liters;
        amount[animal][shift] += r.amount;
    }
    RangeCells c;
    // A cell without litres shows an average of 0 instead of dividing by zero.
    auto average = [](double fl, double l) { return l == 0 ? 0.0 : fl / l; };
    for (int a = 0; a < 2; ++a) {
        for (int s = 0; s < 2; ++s) {
            c.litres[a][s] = litresText(litres[a][s]);
            c.amount[a][s] = litresText(amount[a][s]);
            c.avgFat[a][s] = fatText(average(fatLitres[a][s], litres[a][s]));
        }
        // Adds the unrounded sums, so the total can differ in its last decimal from the two cells
        // shown beside it.
        c.litres[a][2] = litresText(litres[a][0] + litres[a][1]);
        c.amount[a][2] = litresText(amount[a][0] + amount[a][1]);
        // Weighted by the litres of both shifts, not the mean of the two averages.
        c.avgFat[a][2] = fatText(average(fatLitres[a][0] + fatLitres[a][1], litres[a][0] + litres[a][1]));
    }
    return c;
}

ShiftFigures shiftFigures(const QList<TotalsRow>& rows)
{
    double litres[2] = {};
    double fatLitres[2] = {};
    for (const TotalsRow& r : rows) {
        const int animal = r.animal == Cow ? 0 : r.animal == Buffalo ? 1 : -1;
        if (animal < 0)
            continue;
        litres[animal] += r.liters;
        fatLitres[animal] += r.fat * r.liters;
    }
    // Reads the sums by reference, so it must be called after the loop has filled them.
    auto average = [&](int a) { return litres[a] == 0 ? 0.0 : fatLitres[a] / litres[a]; };
    // The order is that of ShiftFigures: both litres first, then both fats, cow before buffalo.
    return {litresText(litres[0]), litresText(litres[1]), fatText(average(0)), fatText(average(1))};
}

} // namespace kovrel::collection
