// Applying a purchase chart to a quarter's pourings of a society of 2,000 members in four centres (two shifts, 90
// days: 360,000 pourings), beside bare SQLite code doing the same reads and writes: the paid-period check, the next
// chart's date, the chart's cells, the window of pourings and one update a re-priced pouring, in one transaction.

#include "Bench.h"
#include "Society.h"

#include "collection/Repricing.h"
#include "core/Numbers.h"
#include "rates/ApplyChart.h"
#include "rates/ChartGenerator.h"
#include "rates/PurchaseCharts.h"

#include <QCoreApplication>
#include <QFile>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <cstdio>
#include <map>
#include <random>
#include <string>
#include <vector>

using namespace kovrel;

namespace {

// Member m is put in kCentres[m % 4], so member 4 falls to the first centre and member 1 to the
// second. The applied chart is the first centre's, so only a quarter of the members can be
// re-priced.
const char* const kCentres[4] = {"gaava", "vaaDI", "wasta", "poola"};
constexpr int kDays = 90;
const QDate kStart(2026, 4, 1);
// Works out to 16 May 2026. The window of the applied chart ends before this date, so its last day
// is 15 May.
const QDate kNextChart = kStart.addDays(45);

// The quarter's pourings and the charts of every centre at its start, with a second chart of the first centre
// half-way, so that the applied chart reaches up to it.
void generateQuarter(Database& db)
{
    // One transaction holds the 360,000 inserts; outside one, SQLite would commit each insert on
    // its own.
    Transaction t(db);
    for (const char* c : kCentres) {
        rates::Generation g;
        g.table = rates::kCowChart;
        g.date = kStart;
        g.group = QString::fromLatin1(c);
        g.fatFrom = 3.0;
        g.fatTo = 6.0;
        g.snfFrom = 7.5;
        g.snfTo = 9.2;
        g.startRate = 22.0f;
        g.fatStep = 0.35f;
        g.snfStep = 0.07f;
        rates::generateChart(db, g);
    }
    rates::Generation later;
    later.table = rates::kCowChart;
    later.date = kNextChart;
    later.group = QString::fromLatin1(kCentres[0]);
    later.fatFrom = 3.0;
    later.fatTo = 6.0;
    later.snfFrom = 7.5;
    later.snfTo = 9.2;
    later.startRate = 24.0f;
    later.fatStep = 0.35f;
    later.snfStep = 0.07f;
    rates::generateChart(db, later);

    QSqlQuery insert(db.handle());
    // The nine placeholders are positional, so the addBindValue calls below must keep the order of
    // the columns. Rate and Amount start at 1, the value both sides are put back to in main.
    insert.prepare(
        QStringLiteral("INSERT INTO MilkCollections (CompanyId, CollectionDate, CollectionTime, CollectionNo, "
                       "MemberNo, Animal, City, Liters, Fat, SNF, Rate, Amount) "
                       "VALUES (1, ?, ?, ?, ?, ?, ?, ?, ?, ?, 1, 1)"));
    // The fixed seed repeats the same draws on each run with the same standard library. Each draw
    // stands in its own statement, which fixes their order; a member without SNF takes one draw
    // less, so changing that condition shifts the values of all pourings after it.
    std::mt19937 random(2026);
    std::uniform_int_distribution<int> fat(30, 62); // some fats beyond the chart
    std::uniform_int_distribution<int> snf(75, 92);
    std::uniform_int_distribution<int> liters(10, 150);
    for (int d = 0; d < kDays; ++d) {
        const QString date = kStart.addDays(d).toString(Qt::ISODate);
        for (const char* shift : {"sakaL", "saMQyaakaL"}) {
            for (int m = 1; m <= bench::kMembers; ++m) {
                insert.addBindValue(date);
                insert.addBindValue(QString::fromUtf8(shift));
                insert.addBindValue(m);
                insert.addBindValue(m);
                insert.addBindValue(m % 3 == 0 ? rates::kBuffalo : rates::kCow);
                insert.addBindValue(QString::fromLatin1(kCentres[m % 4]));
                insert.addBindValue(liters(random) / 10.0);
                insert.addBindValue(fat(random) / 10.0);
                insert.addBindValue(m % 50 == 0 ? QVariant() : QVariant(snf(random) / 10.0)); // a few without SNF
                if (!insert.exec())
                    throw DbError("a pouring was not added");
            }
        }
    }
    t.commit();
}

// The same reads and writes as the routine, with the same rounding of rates and amounts.
int bareApply(sqlite3* db, const std::string& centre, const std::string& date)
{
    using bench::Stmt;
    // ISO dates compare as text in date order. One payment ending on the chart's date or later is
    // enough to refuse the chart, and the refusal (-1) comes before anything is written.
    Stmt paid(db, "SELECT EXISTS (SELECT 1 FROM MilkPayments WHERE CompanyId = ? AND ToDate >= ?)");
    paid.bind(1, 1LL).bind(2, date).step();
    if (paid.integer(0))
        return -1;
    Stmt next(db, "SELECT MIN(FromDate) FROM FatSnfRateEnglishCow WHERE RateGrp = ? AND FromDate > ?");
    next.bind(1, centre).bind(2, date).step();
    // The end date is exclusive. MIN over no rows gives null, and then the far date leaves the
    // window open; for the first centre it is 2026-05-16, which takes in 45 days of two shifts.
    const std::string until = next.null(0) ? std::string("9999-12-31") : next.text(0);
    // Cells are found by exact equality of both doubles, so a fat or SNF that differs in its last
    // bit counts as not priced. emplace keeps the first entry, so of two rows for one cell the
    // lower rowid wins.
    std::map<std::pair<double, double>, double> cells;
    Stmt chart(db, "SELECT Fat, Snf, Rate FROM FatSnfRateEnglishCow WHERE RateGrp = ? AND FromDate = ? ORDER BY rowid");
    chart.bind(1, centre).bind(2, date);
    while (chart.step())
        cells.emplace(std::pair{chart.real(0), chart.real(1)}, chart.real(2));
    // The write lock is taken before the pourings are read, so no other connection can change them
    // between the read and the updates.
    bench::bareExec(db, "BEGIN IMMEDIATE");
    Stmt pourings(db,
                  "SELECT rowid, Fat, SNF, Liters, CollectionDate, CollectionTime, CollectionNo FROM MilkCollections "
                  "WHERE CompanyId = ? AND City = ? AND Animal = ? AND CollectionDate >= ? AND CollectionDate < ?");
    pourings.bind(1, 1LL).bind(2, centre).bind(3, "gaaya").bind(4, date).bind(5, until);
    struct Update {
        long long rowid;
        double rate, amount;
    };
    // Updates are collected first and run after the read has ended, because SQLite does not define
    // whether a running SELECT sees rows changed under it.
    std::vector<Update> updates;
    while (pourings.step()) {
        // SNF is tested before fat: a pouring without SNF keeps its old rate even if its fat is
        // missing too, while a missing fat beside a present SNF ends the run.
        if (pourings.null(2))
            continue;
        if (pourings.null(1))
            throw std::runtime_error("a pouring without fat");
        const auto it = cells.find({pourings.real(1), pourings.real(2)});
        if (it == cells.end())
            continue;
        // The amount is worked out from the rate after its pass through float and text, not from
        // the raw cell, so the stored amount belongs to the stored rate.
        const double rate = numbers::sevenDigitText(float(it->second)).toDouble();
        updates.push_back({pourings.integer(0), rate, numbers::viaPlainText(pourings.real(3) * rate)});
    }
    Stmt update(db, "UPDATE MilkCollections SET Rate = ?, Amount = ? WHERE rowid = ?");
    for (const Update& u : updates)
        update.bind(1, u.rate).bind(2, u.amount).bind(3, u.rowid).run();
    bench::bareExec(db, "COMMIT");
    return int(updates.size());
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    try {
        QTemporaryDir dir(bench::folder() + QStringLiteral("/kovrel-bench-XXXXXX"));
        const QString routinePath = dir.filePath(QStringLiteral("Rates.db"));
        const QString barePath = dir.filePath(QStringLiteral("RatesBare.db"));
        Database& db = bench::connection();
        bench::newDatabase(db, routinePath);
        generateQuarter(db);
        // The rest of the year, at a centre the chart does not price, so that the file holds a year.
        bench::addPourings(db, 1, bench::kMembers, kStart.addDays(kDays), bench::kYearDays - kDays,
                           {QStringLiteral("navaI vaaDI")});
        // The connection is closed before the copy, so that the file holds everything written so
        // far. Each side then works on its own file and neither sees the other's updates.
        db.close();
        QFile::copy(routinePath, barePath);
        QString error;
        if (!db.open(routinePath, QStringLiteral("bench"), &error))
            throw DbError(error.toStdString());
        sqlite3* bare = bench::openBare(barePath);
        const QString centre = QString::fromLatin1(kCentres[0]);
        const std::string date = kStart.toString(Qt::ISODate).toStdString();
        std::printf("%d members, %d pourings\n", bench::kMembers, kDays * 2 * bench::kMembers);

        int repriced = 0;
        int bareRepriced = 0;
        // The last two functions set the rate and amount of the whole table back to 1, the rest of
        // the year included, so a run cannot owe its prices to an earlier one and the two files
        // can be compared in full.
        bench::pair(
            "apply_rate_chart", 7,
            [&] { repriced = collection::applyRateChart(db, 1, rates::kCow, centre, kStart).repriced; },
            [&] { bareRepriced = bareApply(bare, centre.toStdString(), date); },
            [&] { db.exec(QStringLiteral("UPDATE MilkCollections SET Rate = 1, Amount = 1")); },
            [&] { bench::bareExec(bare, "UPDATE MilkCollections SET Rate = 1, Amount = 1"); });
        std::printf("%d pourings re-priced\n", repriced);
        db.close();
        sqlite3* routineSide = bench::openBare(routinePath);
        bench::sameDump("apply_rate_chart", bench::dumpTable(routineSide, "MilkCollections"),
                        bench::dumpTable(bare, "MilkCollections"));
        // Equal counts alone would also hold if both sides re-priced nothing or refused with -1;
        // the test for more than 0 rules that out.
        bench::check("apply_rate_chart",
                     repriced == bareRepriced && repriced > 0 &&
                         bench::dumpTable(routineSide, "MilkCollections") == bench::dumpTable(bare, "MilkCollections"));
        bench::closeBare(routineSide);
        bench::closeBare(bare);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "bench_apply_chart: %s\n", e.what());
        return 1;
    }
    bench::printRatios();
    return 0;
}
