// Re-rating a centre's quarter of pourings from a dated fat-and-SNF chart version: a generated
// society of 2,000 members in 4 centres pouring morning and evening for 90 days, the version's 651
// cells (fat 3.0 to 6.0, SNF 7.5 to 9.5) with a cow and a buffalo rate each. The program's
// re-rating runs beside bare SQLite C-API code doing the same reads and writes on the same file;
// both must leave the same rates and amounts. Prints the median times and `ratio <name> <value>`.

#include "Bench.h"
#include "Society.h"

#include "collection/Repricing.h"
#include "core/NewInstallation.h"
#include "platform/db/Database.h"
#include "platform/db/SchemaLoader.h"
#include "rates/DatedCharts.h"

#include <QCoreApplication>
#include <QDate>
#include <QDir>
#include <QElapsedTimer>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <random>
#include <sqlite3.h>
#include <vector>

using namespace kovrel;

namespace {

// 2,000 members, two shifts and 90 days make 360,000 generated pourings. A quarter of the members,
// those whose number divides by 4, pour at C1, which gives 90,000 to re-rate.
constexpr int kMembers = 2000;
constexpr int kCentres = 4;
constexpr int kDays = 90;
// Odd, so that the median is a measured time.
constexpr int kRepetitions = 5;
const QDate kQuarterStart(2026, 4, 1);
const QString kCentre = QStringLiteral("C1");

// Fills the quarter's pourings and the chart. The fixed seed repeats the same data from run to run
// with the same standard library, as long as the draws keep their order of litres, fat, SNF.
void generate(Database& db)
{
    Transaction t(db);
    QSqlQuery pouring(db.handle());
    pouring.prepare(
        QStringLiteral("INSERT INTO MilkCollections (CompanyId, CollectionDate, CollectionTime, CollectionNo, "
                       "MemberNo, Animal, City, Liters, Fat, SNF, Rate, Amount) "
                       "VALUES (1, ?, ?, ?, ?, ?, ?, ?, ?, ?, 0, 0)"));
    std::mt19937 random(2026);
    // Drawn as whole tenths and divided by 10.0 exactly as the chart cells are below. Equal
    // readings thus become identical doubles, which the equality join on Fat and Snf depends on.
    std::uniform_int_distribution<int> fat(30, 60), snf(75, 95), liters(10, 150);
    for (int day = 0; day < kDays; ++day) {
        const QString date = kQuarterStart.addDays(day).toString(Qt::ISODate);
        for (const char* shift : {"sakaL", "saMQyaakaL"}) {
            for (int m = 1; m <= kMembers; ++m) {
                pouring.addBindValue(date);
                pouring.addBindValue(QString::fromLatin1(shift));
                pouring.addBindValue(m);
                pouring.addBindValue(m);
                // Among the members of C1 every third pours buffalo milk, 166 of 500, so both rate
                // columns get used.
                pouring.addBindValue(m % 3 == 0 ? QStringLiteral("mhOsa") : QStringLiteral("gaaya"));
                pouring.addBindValue(QStringLiteral("C%1").arg(1 + m % kCentres));
                pouring.addBindValue(liters(random) / 10.0);
                pouring.addBindValue(fat(random) / 10.0);
                pouring.addBindValue(snf(random) / 10.0);
                if (!pouring.exec())
                    throw DbError("pouring insert failed");
            }
        }
    }
    // 31 fat steps by 21 SNF steps cover the whole range drawn above, so each pouring of C1 finds
    // a cell. Fat 4.5 with SNF 8.5 gives 20 + 11.25 + 8.5 = 39.75 for cow and 30 + 13.5 + 8.5 = 52
    // for buffalo.
    for (int f = 30; f <= 60; ++f)
        for (int s = 75; s <= 95; ++s)
            db.exec(
                QStringLiteral("INSERT INTO NewFatSnfRates (City, Fat, Snf, CowRate, BuffRate) VALUES (?, ?, ?, ?, ?)"),
                {kCentre, f / 10.0, s / 10.0, 20 + f * 0.25 + s * 0.1, 30 + f * 0.3 + s * 0.1});
    t.commit();
    // The statistics are stored in the file, so the bare connection opened later plans with them
    // as well.
    db.exec(QStringLiteral("ANALYZE"));
}

// The lowest cell is 35, so a rate of 20 matches none and every row has to change in each run. The
// zero amounts let main notice a run that did nothing.
void resetRates(Database& db)
{
    db.exec(QStringLiteral("UPDATE MilkCollections SET Rate = 20, Amount = 0 WHERE City = ?"), {kCentre});
}

struct Sums {
    double rate = 0;
    double amount = 0;
    // Exact comparison, without tolerance: both sides must store the same doubles, down to the
    // last bit.
    bool operator==(const Sums& o) const { return rate == o.rate && amount == o.amount; }
};

// TOTAL gives 0.0 where SUM would give null, and an aggregate without GROUP BY returns one row
// even for no pourings, so the record can be read directly.
Sums sums(Database& db)
{
    const auto r =
        db.record(QStringLiteral("SELECT TOTAL(Rate), TOTAL(Amount) FROM MilkCollections WHERE City = ?"), {kCentre});
    return {r->value(0).toDouble(), r->value(1).toDouble()};
}

// Takes the result of exec, prepare and step alike, which is why three codes count as success.
void check(int rc, sqlite3* c)
{
    if (rc != SQLITE_OK && rc != SQLITE_DONE && rc != SQLITE_ROW)
        throw DbError(sqlite3_errmsg(c));
}

// The same work in bare SQL: for each animal one update of the rates from the cells with exactly
// the pouring's fat and SNF, then the amounts; one transaction.
void bareReRate(sqlite3* c, const QDate& from)
{
    const QByteArray date = from.toString(Qt::ISODate).toLatin1();
    const QByteArray centre = kCentre.toLatin1();
    check(sqlite3_exec(c, "BEGIN", nullptr, nullptr, nullptr), c);
    for (const char* column : {"CowRate", "BuffRate"}) {
        // A column name cannot be bound, so it is put into the text; arg replaces every %1 and
        // leaves the ?1 parameters alone. The newest of several equal cells wins. EXISTS repeats
        // the subquery's conditions because a pouring without a priced cell would otherwise have
        // its rate set to null instead of keeping it.
        const QByteArray sql =
            QStringLiteral(
                "UPDATE MilkCollections SET Rate = (SELECT w.%1 FROM NewFatSnfRates w WHERE w.City = ?1 AND "
                "w.Fat = MilkCollections.Fat AND w.Snf = MilkCollections.SNF AND w.%1 > 0 ORDER BY w.rowid "
                "DESC LIMIT 1) WHERE CompanyId = 1 AND City = ?1 AND Animal = ?2 AND CollectionDate >= ?3 "
                "AND EXISTS (SELECT 1 FROM NewFatSnfRates w WHERE w.City = ?1 AND w.Fat = MilkCollections.Fat "
                "AND w.Snf = MilkCollections.SNF AND w.%1 > 0)")
                .arg(QString::fromLatin1(column))
                .toLatin1();
        sqlite3_stmt* s = nullptr;
        check(sqlite3_prepare_v2(c, sql.constData(), -1, &s, nullptr), c);
        sqlite3_bind_text(s, 1, centre.constData(), -1, SQLITE_TRANSIENT);
        // Must pair the column with the words generate stores. The literals outlive the statement,
        // so SQLite need not copy them, unlike the byte arrays.
        sqlite3_bind_text(s, 2, QByteArray(column) == "CowRate" ? "gaaya" : "mhOsa", -1, SQLITE_STATIC);
        sqlite3_bind_text(s, 3, date.constData(), -1, SQLITE_TRANSIENT);
        // An UPDATE does all its work in a single step and reports DONE.
        check(sqlite3_step(s), c);
        sqlite3_finalize(s);
    }
    // Runs after both rate updates, since it multiplies by the rates they stored; one statement
    // covers both animals. The product is not rounded.
    sqlite3_stmt* s = nullptr;
    check(sqlite3_prepare_v2(c,
                             "UPDATE MilkCollections SET Amount = Liters * Rate WHERE CompanyId = 1 AND City = ?1 AND "
                             "CollectionDate >= ?2",
                             -1, &s, nullptr),
          c);
    sqlite3_bind_text(s, 1, centre.constData(), -1, SQLITE_TRANSIENT);
    sqlite3_bind_text(s, 2, date.constData(), -1, SQLITE_TRANSIENT);
    check(sqlite3_step(s), c);
    sqlite3_finalize(s);
    check(sqlite3_exec(c, "COMMIT", nullptr, nullptr, nullptr), c);
}

// Takes a copy to sort, so the caller's times keep their order. The list must not be empty; an
// even count would give the upper of the two middle values.
double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    // A RAM-backed folder where there is one, so disk syncs stay out of both sides.
    const QString base = QDir(QStringLiteral("/dev/shm")).exists() ? QStringLiteral("/dev/shm") : QDir::tempPath();
    QTemporaryDir folder(base + QStringLiteral("/kovrel-bench-XXXXXX"));
    const QString file = folder.path() + QStringLiteral("/Bench.db");
    Database& db = bench::connection();
    try {
        QString error;
        if (!db.create(file, QStringLiteral("bench"), &error))
            throw DbError(error.toStdString());
        createSchema(db, QString::fromLatin1(NewInstallation::kSchemaFolder),
                     QString::fromLatin1(NewInstallation::kDeliveredFolder), NewInstallation::kSchemaVersion);
        // The setting belongs to the connection, not the file, so the bare connection below has to
        // repeat it for equal conditions.
        db.exec(QStringLiteral("PRAGMA synchronous = OFF"));
        generate(db);
        // The rest of the year, at a centre the chart does not price, so that the file holds a year.
        bench::addPourings(db, 1, bench::kMembers, kQuarterStart.addDays(kDays), bench::kYearDays - kDays,
                           {QStringLiteral("navaI vaaDI")});
    } catch (const DbError& e) {
        std::fprintf(stderr, "setting up the benchmark database failed: %s\n", e.what());
        return 1;
    }
    // Opened beside the program's connection on the same file, so each side has to end its
    // transaction before the other can write.
    sqlite3* bare = nullptr;
    if (sqlite3_open(file.toUtf8().constData(), &bare) != SQLITE_OK) {
        std::fprintf(stderr, "opening the bare connection failed\n");
        return 1;
    }
    sqlite3_exec(bare, "PRAGMA synchronous = OFF", nullptr, nullptr, nullptr);
    const qint64 pourings = db.scalar(QStringLiteral("SELECT COUNT(*) FROM MilkCollections")).toLongLong();
    const qint64 centrePourings =
        db.scalar(QStringLiteral("SELECT COUNT(*) FROM MilkCollections WHERE City = ?"), {kCentre}).toLongLong();
    std::printf("%lld pourings, %lld of the re-rated centre, %d cells\n", static_cast<long long>(pourings),
                static_cast<long long>(centrePourings), 31 * 21);

    std::vector<double> program, bareTimes;
    Sums programSums, bareSums;
    try {
        // The sides alternate, so a drift in the machine's speed touches both. Resetting and
        // summing stay outside the timed part.
        for (int i = 0; i < kRepetitions; ++i) {
            resetRates(db);
            QElapsedTimer timer;
            timer.start();
            collection::reRateFromWorkingRows(db, datedcharts::fatSnf(), 1, kCentre, kQuarterStart);
            program.push_back(double(timer.nsecsElapsed()) / 1e6);
            programSums = sums(db);

            resetRates(db);
            timer.restart();
            bareReRate(bare, kQuarterStart);
            bareTimes.push_back(double(timer.nsecsElapsed()) / 1e6);
            // Read through the program's connection for both sides, which sees the bare side's
            // work because that has been committed.
            bareSums = sums(db);
        }
    } catch (const DbError& e) {
        std::fprintf(stderr, "the re-rating failed: %s\n", e.what());
        return 1;
    }
    sqlite3_close(bare);
    db.close();
    // Compares the totals of the last repetition. Two sides that both did nothing would agree as
    // well, hence the test for a zero amount.
    if (!(programSums == bareSums) || programSums.amount == 0) {
        std::fprintf(stderr, "the program and the bare SQL disagree: %.4f/%.4f against %.4f/%.4f\n", programSums.rate,
                     programSums.amount, bareSums.rate, bareSums.amount);
        return 1;
    }
    const double p = median(program), b = median(bareTimes);
    std::printf("re-rate a fat-and-SNF version: program %.1f ms, bare SQL %.1f ms (median of %d)\n", p, b,
                kRepetitions);
    // Above 1 means the program is the slower side.
    std::printf("ratio rerate_fat_snf_version %.2f\n", p / b);
    return 0;
}
