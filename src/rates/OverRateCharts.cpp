/*
 * Generates and deletes over-rate charts in the cow or buffalo table, and works out from them the
 * new prices of pourings already collected. tableFor turns an animal word into the table name the
 * other functions take. The chart is keyed by date, centre, fat and SNF, and the centre is trimmed
 * on writing, deleting and pricing alike so that the keys meet. generate and deleteChart change
 * the chart in a transaction, while price only reads and hands its results back.
 */
#include "rates/OverRateCharts.h"

#include "core/DateText.h"
#include "core/Numbers.h"
#include "rates/ChartGenerator.h"

#include <QSqlRecord>

namespace kovrel::overratecharts {

namespace {

void checkTable(const QString& table)
{
    // The name is put into the SQL text, where it cannot be bound as a value, so just the two
    // known tables pass. The empty name tableFor gives for an unknown animal ends here as a
    // DbError.
    if (table != kCowTable && table != kBuffaloTable)
        throw DbError("Not an over-rate chart: " + table.toStdString());
}

// A value a box shows after a step: single precision, seven significant digits, read back. Unlike
// the purchase charts, the over-rates are small and stepped often, so each step starts from the
// text shown (0.55 + 0.05 is 0.6, not 0.6000000238).
float shown(float value)
{
    return numbers::sevenDigitText(value).toFloat();
}

} // namespace

QString tableFor(const QString& animal)
{
    const QString w = animal.trimmed();
    if (w == QLatin1String("gaaya"))
        return kCowTable;
    if (w == QLatin1String("mhOsa"))
        return kBuffaloTable;
    return {};
}

Generated generate(Database& db, const QString& table, const Generation& g)
{
    checkTable(table);
    const QString group = g.group.trimmed();
    Generated out;
    // The running rate box: a non-zero number continues the chart; otherwise it starts over.
    float r = 0;
    const double running = numbers::val(g.running);
    if (numbers::isNumeric(g.running) && running != 0)
        r = float(running);
    // This is the answer when the fat range does not go up: no cell is written and the box shows
    // the base rate or the number it already held.
    out.running = r == 0 ? numbers::plainText(g.baseRate) : numbers::sevenDigitText(r);
    const float base = float(g.baseRate);
    const float fatStep = float(g.fatStep);
    const float snfStep = float(g.snfStep);
    // Ranges are counted in whole tenths, so both ends are written.
    const QList<double> snfs = rates::tenthSteps(g.snf1, g.snf2);
    Transaction t(db);
    if (g.fatUp) {
        for (double fat : rates::tenthSteps(g.fat1, g.fat2)) {
            // A continued chart starts one step on: a running rate of 0.5 with a step of 0.05
            // gives 0.55 in the first row. A fresh one with base 0.5 gives 0.5, then 0.55, then
            // 0.6.
            r = r != 0 ? shown(r + fatStep) : shown(base);
            // Reset for each fat row, so its first SNF cell takes the row's own rate and the SNF
            // steps of one row do not carry into the next.
            float c = 0;
            for (double snf : snfs) {
                c = c != 0 ? shown(c + snfStep) : r;
                db.exec(QStringLiteral("DELETE FROM %1 WHERE FromDate = ? AND RateGrp = ? AND Fat = ? AND Snf = ?")
                            .arg(table),
                        {g.date, group, fat, snf});
                // The rate goes in as the double read from its text; widening the float itself
                // would store 0.6000000238 for 0.6 and carry that into the amounts.
                db.exec(QStringLiteral("INSERT INTO %1 (FromDate, ToDate, RateGrp, Fat, Snf, Rate) "
                                       "VALUES (?, ?, ?, ?, ?, ?)")
                            .arg(table),
                        {g.date, g.date, group, fat, snf, numbers::sevenDigitText(c).toDouble()});
                ++out.cells;
            }
            out.lastCell = numbers::sevenDigitText(c);
        }
        out.running = numbers::sevenDigitText(r);
    }
    t.commit();
    return out;
}

void deleteChart(Database& db, const QString& table, const QDate& date, const QString& group)
{
    checkTable(table);
    Transaction t(db);
    db.exec(QStringLiteral("DELETE FROM %1 WHERE FromDate = ? AND RateGrp = ?").arg(table), {date, group.trimmed()});
    t.commit();
}

Applied price(Database& db, const QString& table, int companyId, const QString& animal, const QString& groupText,
              const QDate& date)
{
    checkTable(table);
    const QString group = groupText.trimmed();
    const QString word = animal.trimmed();
    Applied out;
    const QString where = QStringLiteral("FROM MilkCollections WHERE CompanyId = ? AND CollectionDate >= ? AND "
                                         "Animal = ? AND City = ?");
    // In the order of the question marks in the where text. The second query puts centre and date
    // in front, because its sub-query stands before that text.
    const QVariantList params{companyId, date, word, group};
    // Checked before any price is worked out, so one such pouring stops the whole run with an
    // empty price list; the earliest by date is the one named.
    if (const auto bad = db.record(
            QStringLiteral("SELECT CollectionDate, CollectionTime, CollectionNo %1 AND SNF IS NOT NULL AND Fat IS NULL "
                           "ORDER BY CollectionDate, rowid LIMIT 1")
                .arg(where),
            params)) {
        out.stoppedFor =
            QStringLiteral("The pouring no. %1 of %2 (%3) has an SNF and no fat; no pouring was re-priced.")
                .arg(bad->value(2).toString(), dates::dateText(dates::fromIsoDate(bad->value(0).toString())),
                     bad->value(1).toString());
        return out;
    }
    // The chart of exactly the date, cell by cell.
    const QList<QSqlRecord> found = db.records(
        QStringLiteral(
            "SELECT rowid, Liters, (SELECT c.Rate FROM %1 c WHERE c.RateGrp = ? AND c.Fat = MilkCollections.Fat "
            "AND c.Snf = MilkCollections.SNF AND c.FromDate = ? ORDER BY c.rowid LIMIT 1) %2 AND SNF IS NOT NULL")
            .arg(table, where),
        QVariantList{group, date} + params);
    for (const QSqlRecord& p : found) {
        // Null means no cell matched or the cell has no rate. A stored rate of 0 is not null and
        // does re-price the pouring, to an amount of 0.
        if (p.value(2).isNull())
            continue;
        const double rate = p.value(2).toDouble();
        // The amount is litres times rate: 7.5 litres at 0.6 give 4.5.
        out.prices.append({p.value(0).toLongLong(), rate, numbers::viaPlainText(p.value(1).toDouble() * rate)});
    }
    return out;
}

} // namespace kovrel::overratecharts
