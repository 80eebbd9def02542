// One morning shift of every member saved through the pouring store into a database that already holds a year of
// pourings (two shifts a day, the shared generator) and its ten-day bills and payments, beside bare SQLite C-API
// code doing the same reads and writes: the shift loads (the day before's, full, then the shift's own), then per
// pouring the pouring rule's checks, the expense row check, the duplicate test, the insert into both tables, the
// per-can lines, the balance, the member's closing litres worked out from his opening and every pouring of the
// year, and the receipt row, each pouring one transaction. Every row either side writes is compared (the shift's
// pourings, the working copy, the members, the receipt, the expenses). Disk syncs are off on both sides; the sides
// take turns to run first. Each side is timed by the measuring thread's processor time, which a busy machine moves
// far less than the time on the clock, and the wall time is printed beside it. Prints `ratio pouring_shift_save
// <v>` (2,000 members, a year behind), `ratio pouring_shift_save_4000 <v>`, `ratio pouring_shift_load <v>`, and two
// ratios of growth: `ratio pouring_shift_flat_year <v>`, how much more a pouring costs the program with a year behind
// than with none (2,000 members), over how much more it costs the bare code on the same files, and `ratio
// pouring_shift_flat_members <v>`, the same for 4,000 members over 1,000 with a year behind. Flat is 1: the program
// grows no more than SQLite does, whatever either side's growth alone (which a shared machine swings by a third).

#include "Bench.h"
#include "Society.h"

#include "collection/PouringStore.h"
#include "collection/Words.h"
#include "core/NewInstallation.h"
#include "platform/db/Database.h"
#include "platform/db/SchemaLoader.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <memory>
#include <sqlite3.h>
#include <vector>

using namespace kovrel;
using namespace kovrel::collection;

namespace {

// A side's runs swing by a tenth from one repetition to the next on a shared machine; five hold the median
// steadier than three.
constexpr int kRepeats = 5;
const QDate kFirstDay = bench::kYearStart;
// The shift measured: its members and the days of history behind it.
int kMembers = 2000;
int kDays = bench::kYearDays;
QDate kShiftDay = kFirstDay.addDays(kDays);

double litresOf(int member, int day)
{
    return 2 + (member * 7 + day * 3) % 90 / 10.0;
}
double fatOf(int member)
{
    return 3.5 + member % 30 / 10.0;
}

void generate(const QString& path)
{
    Database& db = bench::connection();
    db.close();
    QString error;
    if (!db.create(path, QStringLiteral("bench"), &error))
        throw DbError(error.toStdString());
    createSchema(db, QString::fromLatin1(NewInstallation::kSchemaFolder),
                 QString::fromLatin1(NewInstallation::kDeliveredFolder), NewInstallation::kSchemaVersion);
    Transaction t(db);
    // A new database has no settings row yet; the company's row is the one the store reads.
    if (db.scalar(QStringLiteral("SELECT COUNT(*) FROM AutoSettings WHERE CompanyId = 1")).toInt() == 0)
        db.execute(QStringLiteral("INSERT INTO AutoSettings (CompanyId) VALUES (1)"));
    db.execute(QStringLiteral("UPDATE AutoSettings SET PurchaseEntry = 'Collection', RepeatCollection = 'naahI'"));
    QSqlQuery member(db.handle());
    member.prepare(
        QStringLiteral("INSERT INTO MembersMaster (CompanyId, MemberNo, MemberName, City, Animal, "
                       "ClosingBalance, CowOpeningLits, BuffOpeningLits) VALUES (1, ?, ?, 'gaava', ?, 0, 10, 5)"));
    for (int m = 1; m <= kMembers; ++m) {
        member.addBindValue(m);
        member.addBindValue(QStringLiteral("saBaasad %1").arg(m));
        member.addBindValue(m % 3 ? Cow : Buffalo);
        member.exec();
    }
    t.commit();
    bench::addPourings(db, 1, kMembers, kFirstDay, kDays);
    bench::addBills(db, 1, kMembers, kFirstDay, kDays);
    db.close();
}

Pouring pouringOf(int m)
{
    Pouring p;
    p.companyId = 1;
    p.date = kShiftDay;
    p.shift = Morning;
    p.number = m;
    p.memberNo = m;
    p.memberName = QStringLiteral("saBaasad %1").arg(m);
    p.animal = m % 3 ? Cow : Buffalo;
    p.liters = litresOf(m, kDays);
    p.fat = fatOf(m);
    p.rate = 30;
    p.amount = p.liters * 30;
    p.time = QStringLiteral("7.05");
    p.city = QStringLiteral("gaava");
    p.entryMode = EntryManual;
    return p;
}

// A side's times, milliseconds: by the measuring thread's processor time, and by the wall clock.
// The shifts loaded before the save: the day before's morning, full (as the operator opens it to mend a
// pouring), then the measured shift's own, new.
std::vector<QDate> loadedDays()
{
    return {kShiftDay.addDays(-1), kShiftDay};
}

struct Times {
    double load = 0;
    double save = 0;
    double loadWall = 0;
    double saveWall = 0;
};

// Times what runs between start and stop.
class Timing {
public:
    void start()
    {
        m_wall.start();
        m_cpu = bench::threadCpuMs();
    }
    void stop(double& cpu, double& wall)
    {
        cpu = bench::threadCpuMs() - m_cpu;
        wall = double(m_wall.nsecsElapsed()) / 1e6;
    }

private:
    QElapsedTimer m_wall;
    double m_cpu = 0;
};

Times throughStore(const QString& path)
{
    Database& db = bench::connection();
    QString error;
    if (!db.open(path, QStringLiteral("bench"), &error))
        throw DbError(error.toStdString());
    db.execute(QStringLiteral("PRAGMA synchronous = OFF"));
    PouringStore store(db, 1);
    const PouringSettings settings = readPouringSettings(db, 1);
    Times t;
    Timing timer;
    timer.start();
    for (const QDate& d : loadedDays()) {
        store.loadShift(d, Morning);
        store.nextSavedNumber(d, Morning);
    }
    timer.stop(t.load, t.loadWall);
    timer.start();
    for (int m = 1; m <= kMembers; ++m)
        if (store.save(pouringOf(m), settings) != SaveOutcome::Saved)
            throw DbError("save refused");
    timer.stop(t.save, t.saveWall);
    db.close();
    return t;
}

// Bare C-API statements, prepared once.
struct Bare {
    sqlite3* db = nullptr;
    std::vector<sqlite3_stmt*> all;
    sqlite3_stmt* prepare(const char* sql)
    {
        sqlite3_stmt* s = nullptr;
        if (sqlite3_prepare_v2(db, sql, -1, &s, nullptr) != SQLITE_OK)
            throw DbError(sqlite3_errmsg(db));
        all.push_back(s);
        return s;
    }
    void exec(const char* sql)
    {
        if (sqlite3_exec(db, sql, nullptr, nullptr, nullptr) != SQLITE_OK)
            throw DbError(sqlite3_errmsg(db));
    }
    ~Bare()
    {
        for (sqlite3_stmt* s : all)
            sqlite3_finalize(s);
        sqlite3_close(db);
    }
};

void text(sqlite3_stmt* s, int i, const QString& v)
{
    const QByteArray b = v.toUtf8();
    sqlite3_bind_text(s, i, b.constData(), int(b.size()), SQLITE_TRANSIENT);
}

bool step(sqlite3_stmt* s)
{
    const int rc = sqlite3_step(s);
    if (rc != SQLITE_ROW && rc != SQLITE_DONE)
        throw DbError("bare step failed");
    return rc == SQLITE_ROW;
}

void done(sqlite3_stmt* s)
{
    sqlite3_reset(s);
    sqlite3_clear_bindings(s);
}

Times bareSql(const QString& path)
{
    Bare b;
    if (sqlite3_open(path.toUtf8().constData(), &b.db) != SQLITE_OK)
        throw DbError("bare open failed");
    b.exec("PRAGMA synchronous = OFF");
    const QString day = kShiftDay.toString(Qt::ISODate);
    Times t;
    Timing timer;
    timer.start();
    {
        sqlite3_stmt* del = b.prepare("DELETE FROM MilkCollectionsTemp");
        sqlite3_stmt* copy =
            b.prepare("INSERT INTO MilkCollectionsTemp SELECT * FROM MilkCollections WHERE CollectionDate = ? AND "
                      "CollectionTime = ? AND CollectionNo <> 0");
        sqlite3_stmt* next =
            b.prepare("SELECT MAX(CollectionNo) FROM MilkCollections WHERE CollectionDate = ? AND CollectionTime = ?");
        for (const QDate& d : loadedDays()) {
            const QString loaded = d.toString(Qt::ISODate);
            b.exec("BEGIN");
            step(del);
            done(del);
            text(copy, 1, loaded);
            text(copy, 2, Morning);
            step(copy);
            done(copy);
            b.exec("COMMIT");
            text(next, 1, loaded);
            text(next, 2, Morning);
            step(next);
            done(next);
        }
    }
    timer.stop(t.load, t.loadWall);
    sqlite3_stmt* expense =
        b.prepare("SELECT 1 FROM DailyExpenses WHERE CompanyId = 1 AND ExpShift = ? AND ExpDate = ?");
    sqlite3_stmt* earlier = b.prepare("SELECT Exp1, Exp2, Exp3, Exp4, Exp5, Exp6, Exp7, Exp8, Exp9, Exp10 FROM "
                                      "DailyExpenses WHERE CompanyId = 1 AND ExpShift = ? AND ExpDate < ? ORDER BY "
                                      "ExpDate DESC LIMIT 1");
    sqlite3_stmt* addExpense = b.prepare("INSERT INTO DailyExpenses VALUES (1, ?, ?, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0)");
    sqlite3_stmt* duplicate = b.prepare("SELECT 1 FROM MilkCollectionsTemp WHERE CollectionDate = ? AND CollectionTime "
                                        "= ? AND CollectionNo <> ? AND MemberNo = ? AND trim(Animal) = ?");
    sqlite3_stmt* find = b.prepare(
        "SELECT * FROM MilkCollectionsTemp WHERE CollectionDate = ? AND CollectionTime = ? AND CollectionNo = ?");
    const char* insert = "VALUES (1, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, 0, ?, ?, 0, 0, 0, 0, 0, 0, 0, 0, 0, ?)";
    sqlite3_stmt* insertSaved = b.prepare(QByteArray("INSERT INTO MilkCollections ").append(insert).constData());
    sqlite3_stmt* insertWorking = b.prepare(QByteArray("INSERT INTO MilkCollectionsTemp ").append(insert).constData());
    sqlite3_stmt* dropLines = b.prepare(
        "DELETE FROM MilkCollectionsDetails WHERE CollectionDate = ? AND CollectionTime = ? AND CollectionNo = ?");
    sqlite3_stmt* copyLines = b.prepare("INSERT INTO MilkCollectionsDetails SELECT * FROM MilkCollectionsDetailsTemp "
                                        "WHERE CollectionDate = ? AND CollectionTime = ? AND CollectionNo = ?");
    sqlite3_stmt* balance = b.prepare("SELECT ClosingBalance FROM MembersMaster WHERE CompanyId = 1 AND MemberNo = ?");
    sqlite3_stmt* setBalance =
        b.prepare("UPDATE MembersMaster SET ClosingBalance = ?, ClosingDorC = ? WHERE CompanyId = 1 AND MemberNo = ?");
    sqlite3_stmt* dropZero = b.prepare("DELETE FROM MilkCollectionsTemp WHERE CollectionNo = 0");
    sqlite3_stmt* dropReceipt = b.prepare("DELETE FROM MilkReceipt");
    sqlite3_stmt* receipt = b.prepare("INSERT INTO MilkReceipt VALUES (1, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");
    sqlite3_stmt* dropEntryLines = b.prepare("DELETE FROM MilkCollectionsDetailsTemp");
    bench::BarePouringRule rule(b.db);
    bench::BareLitres litres(b.db);
    const std::string dayText = day.toStdString();
    timer.start();
    for (int m = 1; m <= kMembers; ++m) {
        const Pouring p = pouringOf(m);
        // One transaction a pouring: its checks read under it, and nothing is written twice.
        b.exec("BEGIN");
        rule.admit(m, dayText);
        text(expense, 1, Morning);
        text(expense, 2, day);
        const bool hasExpense = step(expense);
        done(expense);
        if (!hasExpense) {
            text(earlier, 1, Morning);
            text(earlier, 2, day);
            step(earlier);
            done(earlier);
            text(addExpense, 1, day);
            text(addExpense, 2, Morning);
            step(addExpense);
            done(addExpense);
        }
        text(duplicate, 1, day);
        text(duplicate, 2, Morning);
        sqlite3_bind_int(duplicate, 3, m);
        sqlite3_bind_int(duplicate, 4, m);
        text(duplicate, 5, p.animal);
        if (step(duplicate))
            throw DbError("bare duplicate");
        done(duplicate);
        text(find, 1, day);
        text(find, 2, Morning);
        sqlite3_bind_int(find, 3, m);
        step(find);
        done(find);
        for (sqlite3_stmt* s : {insertSaved, insertWorking}) {
            text(s, 1, day);
            text(s, 2, Morning);
            sqlite3_bind_int(s, 3, m);
            sqlite3_bind_int(s, 4, m);
            text(s, 5, p.memberName);
            text(s, 6, p.animal);
            sqlite3_bind_double(s, 7, p.liters);
            sqlite3_bind_double(s, 8, p.fat);
            sqlite3_bind_double(s, 9, p.rate);
            sqlite3_bind_double(s, 10, p.amount);
            text(s, 11, p.time);
            text(s, 12, p.city);
            text(s, 13, p.entryMode);
            step(s);
            done(s);
        }
        for (sqlite3_stmt* s : {dropLines, copyLines}) {
            text(s, 1, day);
            text(s, 2, Morning);
            sqlite3_bind_int(s, 3, m);
            step(s);
            done(s);
        }
        sqlite3_bind_int(balance, 1, m);
        step(balance);
        const double newBalance = sqlite3_column_double(balance, 0) + p.amount;
        done(balance);
        sqlite3_bind_double(setBalance, 1, newBalance);
        text(setBalance, 2, newBalance > 0 ? QStringLiteral("C") : QStringLiteral("D"));
        sqlite3_bind_int(setBalance, 3, m);
        step(setBalance);
        done(setBalance);
        litres.workOut(m);
        step(dropZero);
        done(dropZero);
        step(dropReceipt);
        done(dropReceipt);
        text(receipt, 1, day);
        text(receipt, 2, Morning);
        sqlite3_bind_int(receipt, 3, m);
        sqlite3_bind_int(receipt, 4, m);
        text(receipt, 5, p.memberName);
        text(receipt, 6, p.animal);
        sqlite3_bind_double(receipt, 7, p.liters);
        sqlite3_bind_double(receipt, 8, p.fat);
        sqlite3_bind_double(receipt, 9, p.rate);
        sqlite3_bind_double(receipt, 10, p.amount);
        text(receipt, 11, p.time);
        text(receipt, 12, p.city);
        step(receipt);
        done(receipt);
        step(dropEntryLines);
        done(dropEntryLines);
        b.exec("COMMIT");
    }
    timer.stop(t.save, t.saveWall);
    return t;
}

// Every row either side writes: the shift's pourings in both tables, the members' balances and litres, the
// receipt and the expense rows.
void compare(const QString& routinePath, const QString& barePath)
{
    sqlite3* a = bench::openBare(routinePath);
    sqlite3* b = bench::openBare(barePath);
    const std::string shift = "MilkCollections WHERE CollectionDate = '" +
                              kShiftDay.toString(Qt::ISODate).toStdString() + "'";
    const struct {
        std::string table;
        const char* order;
    } tables[] = {{shift, "CollectionTime, CollectionNo, rowid"},
                  {"MilkCollectionsTemp", "CollectionDate, CollectionTime, CollectionNo, rowid"},
                  {"MembersMaster", "CompanyId, MemberNo, rowid"},
                  {"MilkReceipt", "rowid"},
                  {"MilkCollectionsDetails", "CollectionDate, CollectionTime, CollectionNo, rowid"},
                  {"DailyExpenses", "ExpDate, ExpShift, rowid"}};
    for (const auto& t : tables)
        bench::sameRows("pouring_shift_save", bench::readRows(a, t.table.c_str(), t.order),
                        bench::readRows(b, t.table.c_str(), t.order), {"Amount", "ClosingBalance"},
                        /*emptyIsFine=*/t.table == "MilkCollectionsDetails");
    bench::closeBare(a);
    bench::closeBare(b);
}

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

} // namespace

struct Measured {
    Times store, bare; // the medians of each side
};

// The median of kRepeats shifts over copies of one seed of members and days.
Measured measure(const QString& folder, int members, int days)
{
    kMembers = members;
    kDays = days;
    kShiftDay = kFirstDay.addDays(days);
    const QString seed = QDir(folder).filePath(QStringLiteral("Seed.db"));
    generate(seed);
    std::vector<Times> runs[2];
    for (int r = 0; r < kRepeats; ++r) {
        const QString a = QDir(folder).filePath(QStringLiteral("Store%1.db").arg(r));
        const QString b = QDir(folder).filePath(QStringLiteral("Bare%1.db").arg(r));
        QFile::copy(seed, a);
        QFile::copy(seed, b);
        // Which side goes first alternates.
        if (r % 2 == 0) {
            runs[0].push_back(throughStore(a));
            runs[1].push_back(bareSql(b));
        } else {
            runs[1].push_back(bareSql(b));
            runs[0].push_back(throughStore(a));
        }
        compare(a, b);
        QFile::remove(a);
        QFile::remove(b);
    }
    QFile::remove(seed);
    Measured m;
    for (int side = 0; side < 2; ++side) {
        const auto of = [&](double Times::*field) {
            std::vector<double> v;
            for (const Times& t : runs[side])
                v.push_back(t.*field);
            return median(v);
        };
        (side ? m.bare : m.store) = {of(&Times::load), of(&Times::save), of(&Times::loadWall), of(&Times::saveWall)};
    }
    std::printf("shift of %d pourings over %d days, processor time: save through the store %9.1f ms (%.3f ms a "
                "pouring), bare %9.1f ms; load through the store %7.1f ms, bare %7.1f ms; wall time: save %9.1f ms "
                "against %9.1f ms, load %7.1f ms against %7.1f ms; every row written agreed\n",
                members, days, m.store.save, m.store.save / members, m.bare.save, m.store.load, m.bare.load,
                m.store.saveWall, m.bare.saveWall, m.store.loadWall, m.bare.loadWall);
    std::fflush(stdout);
    return m;
}

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    // A RAM-backed folder where there is one.
    auto holder = QDir(QStringLiteral("/dev/shm")).exists()
                      ? std::make_unique<QTemporaryDir>(QStringLiteral("/dev/shm/kovrel-bench-XXXXXX"))
                      : std::make_unique<QTemporaryDir>();
    QTemporaryDir& folder = *holder;
    try {
        const Measured year = measure(folder.path(), 2000, bench::kYearDays);
        const Measured none = measure(folder.path(), 2000, 0);
        const Measured small = measure(folder.path(), 1000, bench::kYearDays);
        const Measured large = measure(folder.path(), 4000, bench::kYearDays);
        std::printf("ratio pouring_shift_save %.2f\n", year.store.save / year.bare.save);
        std::printf("ratio pouring_shift_save_4000 %.2f\n", large.store.save / large.bare.save);
        std::printf("ratio pouring_shift_load %.2f\n", year.store.load / year.bare.load);
        // What a pouring costs a side on the larger files over what it costs on the smaller.
        const auto growth = [](const Times& more, int moreMembers, const Times& fewer, int fewerMembers) {
            return (more.save / moreMembers) / (fewer.save / fewerMembers);
        };
        const double yearProgram = growth(year.store, 2000, none.store, 2000);
        const double yearBare = growth(year.bare, 2000, none.bare, 2000);
        const double membersProgram = growth(large.store, 4000, small.store, 1000);
        const double membersBare = growth(large.bare, 4000, small.bare, 1000);
        std::printf("pouring_shift_flat_year: a pouring with a year behind over one with none, the program %.2f, the "
                    "bare code %.2f\n",
                    yearProgram, yearBare);
        std::printf("pouring_shift_flat_members: a pouring among 4,000 members over one among 1,000, the program "
                    "%.2f, the bare code %.2f\n",
                    membersProgram, membersBare);
        std::printf("ratio pouring_shift_flat_year %.2f\n", yearProgram / yearBare);
        std::printf("ratio pouring_shift_flat_members %.2f\n", membersProgram / membersBare);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "bench_pouring: %s\n", e.what());
        return 1;
    }
    return 0;
}
