/*
 * Fills a grid of fat and SNF cells by adding steps to a running rate, with one transaction around
 * the whole grid. The final running rate is handed back, so a later call can carry on from it.
 */
#include "rates/ChartGenerator.h"

#include "core/Numbers.h"
#include "rates/PurchaseCharts.h"

#include <cmath>

namespace kovrel::rates {

QList<double> tenthSteps(double from, double to)
{
    // Counted in whole tenths so that decimal drift never loses the last value.
    const long long a = std::llround(tenths(from) * 10);
    const long long b = std::llround(tenths(to) * 10);
    QList<double> out;
    for (long long t = a; t <= b; ++t)
        out << double(t) / 10.0;
    return out;
}

GenerationResult generateChart(Database& db, const Generation& g)
{
    GenerationResult result;
    if (!g.fatUpwards)
        return result;
    const QList<double> fats = tenthSteps(g.fatFrom, g.fatTo);
    const QList<double> snfs = tenthSteps(g.snfFrom, g.snfTo);
    Transaction t(db);
    float r = g.running;
    // From running 0, start rate 20, fat step 0.5 and SNF step 0.25, the first row runs 20, 20.25,
    // 20.5 and the second begins at 20.5.
    for (double fat : fats) {
        // A running value of exactly 0 means not started.
        r = r != 0.0f ? r + g.fatStep : g.startRate;
        float c = 0.0f;
        for (double snf : snfs) {
            c = c != 0.0f ? c + g.snfStep : r;
            WriteChartCell(db, g.table, g.date, g.group, fat, snf, numbers::sevenDigitText(c).toDouble());
            ++result.cells;
        }
        result.lastCell = c;
        result.running = r;
    }
    t.commit();
    return result;
}

} // namespace kovrel::rates
