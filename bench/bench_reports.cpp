// A year of a society's pourings (2,000 members in four centres, two shifts a day) and three reports over it, each
// beside bare SQLite C-API code doing the same job: the collection review of members 1 to 2000 over a ten-day
// period (pourings, settings, over-rates, the running sums, the scratch rows), the purchase analysis of cow milk
// over a month (centre by date by shift with the day's expenses, one grouped INSERT ... SELECT) and the MIS-1
// statement fill of a month (one INSERT ... SELECT). Every scratch row each side writes is compared. Disk syncs
// are off on both sides. Prints `ratio review_summary <v>`,
// `ratio purchase_analysis <v>` and `ratio mis1_fill <v>`.

#include "collection/Words.h"
#include "core/NewInstallation.h"
#include "core/Numbers.h"
#include "platform/db/Database.h"
#include "platform/db/SchemaLoader.h"
#include "reports/CollectionReview.h"
#include "reports/MisStatements.h"
#include "reports/PurchaseAnalysis.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <map>
#include "Bench.h"
#include "Society.h"

#include <sqlite3.h>
#include <vector>

using namespace kovrel;
using namespace kovrel::collection;

namespace {

constexpr int kMembers = 2000;
constexpr int kDays = 365;
constexpr int kRepeats = 3;
// The 365 days run from 1 April 2026 to 31 March 2027, so the November periods set further down
// lie inside the generated year.
const QDate kFirstDay(2026, 4, 1);
// Position matters twice: member m belongs to entry m % 4 (member 1 to kond), and the insertion
// order gives the CityMaster rowids by which barePurchase sorts its centres.
const char* const kCentres[] = {"pUva", "kond", "vaDgaava", "saaMgaola"};

// Year-first text sorts in date order, which lets the SQL below compare dates as strings with
// BETWEEN.
QString iso(const QDate& d)
{
    return d.toString(Qt::ISODate);
}

using bench::Stmt;

std::string utf8(const QString& v)
{
    return v.toStdString();
}

// Builds the year's file in two stages: the program's own Database creates the schema and closes,
// then a bare connection fills the tables. main has to run this before it opens the file for the
// reports.
void generate(const QString& path)
{
    Database& db = bench::connection();
    QString error;
    if (!db.create(path, QStringLiteral("bench"), &error))
        throw DbError(error.toStdString());
    createSchema(db, QString::fromLatin1(NewInstallation::kSchemaFolder),
                 QString::fromLatin1(NewInstallation::kDeliveredFolder), NewInstallation::kSchemaVersion);
    db.close();
    sqlite3* b = bench::openBare(path);
    // SQLite keeps this setting per connection, not in the file, so main sets it again on both
    // connections it opens.
    bench::bareExec(b, "PRAGMA synchronous=OFF");
    // One transaction holds the inserts of the block below; without it each row would be committed
    // on its own. The block also ends the Stmt objects before the COMMIT.
    bench::bareExec(b, "BEGIN");
    {
        Stmt centre(b, "INSERT INTO CityMaster (CompanyID, CityName) VALUES (1, ?)");
        for (const char* c : kCentres)
            centre.bind(1, c).run();
        Stmt member(b, "INSERT INTO MembersMaster (CompanyId, MemberNo, MemberName, City, FixTransport) "
                       "VALUES (1, ?, ?, ?, ?)");
        Stmt setting(b, "INSERT INTO MembersPersonalSetting (CompanyId, MemberNo, CowTransport, "
                        "BuffTransport, CowThev, BuffThev) VALUES (1, ?, 0.25, 0.5, 0.1, 0.2)");
        Stmt over(b, "INSERT INTO OverRates (MemberNo, Fat, CowRate, BuffRate) VALUES (?, ?, ?, ?)");
        for (int m = 1; m <= kMembers; ++m) {
            // Multiples of 5 get fixed transport, so bareReview pays them litres times a transport
            // rate instead of over-rates. Multiples of 50 are among them and have no settings row,
            // so their transport comes out as 0.
            member.bind(1, (long long)m)
                .bind(2, utf8(QStringLiteral("saBaasad %1").arg(m)))
                .bind(3, kCentres[m % 4])
                .bind(4, utf8(m % 5 == 0 ? Yes : No))
                .run();
            if (m % 50 != 0) // a few members have no settings
                setting.bind(1, (long long)m).run();
            // Ten fats per member, 3.5 to 6.2 in steps of 0.3. For f = 9 the row is fat 4.4, cow
            // rate 0.105 * 2 = 0.21 and buffalo rate 0.2 * 4 = 0.8. Some cow rates have three
            // decimals (0.315 for f = 3), which gives the rounding in bareReview something to do.
            // That function looks fats up as exact doubles, so they pass through
            // numbers::viaPlainText before they are stored.
            for (int f = 0; f < 30; f += 3)
                over.bind(1, (long long)m)
                    .bind(2, numbers::viaPlainText(3.5 + f / 10.0))
                    .bind(3, 0.105 * (f % 7))
                    .bind(4, 0.2 * (f % 5))
                    .run();
        }
        Stmt expense(b, "INSERT INTO DailyExpenses (CompanyId, ExpDate, ExpShift, Exp1, Exp2) VALUES (1, ?, ?, ?, 15)");
        for (int d = 0; d < kDays; ++d) {
            const std::string day = utf8(iso(kFirstDay.addDays(d)));
            // Both shifts of a day carry the same amounts: day 45 has 100 + 5 in Exp1 and 15 in
            // Exp2, 120 together.
            for (const QString& shift : {Morning, Evening})
                expense.bind(1, day).bind(2, utf8(shift)).bind(3, 100.0 + d % 40).run();
        }
    }
    bench::bareExec(b, "COMMIT");
    QStringList centres;
    for (const char* c : kCentres)
        centres << QString::fromUtf8(c);
    bench::addPourings(b, 1, kMembers, kFirstDay, kDays, centres);
    bench::closeBare(b);
}

// Both ends count, since the SQL uses BETWEEN: 1 to 10 November is ten days, or twenty shifts.
const QDate kReviewFrom(2026, 11, 1);
const QDate kReviewTo(2026, 11, 10);
const QDate kMonthFrom(2026, 11, 1);
const QDate kMonthTo(2026, 11, 30);

// The program's side of each report.
void programReview(Database& db)
{
    // BothAnimals corresponds to bareReview having no animal filter. The period and the member
    // range must also stay equal to what that function binds, or the two tables will differ.
    reports::computeReview(db, 1, {kReviewFrom, kReviewTo, 1, kMembers, BothAnimals});
}
void programPurchase(Database& db)
{
    reports::BuildPurchaseAnalysis(db, 1, kMonthFrom, kMonthTo, Cow);
}
void programMis(Database& db)
{
    reports::FillMorningEveningByShift(db, 1, kMonthFrom, kMonthTo);
}

// Loads the pourings and the over-rates into memory, then walks the pourings member by member,
// keeping running sums and writing one row for a member with milk.
void bareReview(sqlite3* b)
{
    // The unary plus keeps the member range from using an index, leaving the date range to pick
    // the rows. The rowid in ORDER BY matters too: the sums are rounded after each pouring, so the
    // order of a member's pourings can change the result.
    Stmt read(b, "SELECT p.MemberNo, p.MemberName, p.Animal, p.Liters, p.Fat, p.Amount FROM MilkCollections p WHERE "
                 "+p.MemberNo BETWEEN ? AND ? AND p.CollectionDate BETWEEN ? AND ? ORDER BY p.MemberNo, p.rowid");
    Stmt settings(b, "SELECT CowTransport, BuffTransport, CowThev, BuffThev FROM MembersPersonalSetting WHERE "
                     "CompanyId = 1 AND MemberNo = ? LIMIT 1");
    Stmt fix(b, "SELECT FixTransport FROM MembersMaster WHERE CompanyId = 1 AND MemberNo = ? LIMIT 1");
    Stmt over(b, "SELECT MemberNo, Fat, CowRate, BuffRate FROM OverRates WHERE MemberNo BETWEEN ? AND ? ORDER BY "
                 "MemberNo, Fat, rowid");
    // Without a column list the values follow the table's column order: the constant 1, then
    // parameters 1 to 4 for the period and the member, and 5 to 13 for the nine figures.
    Stmt insert(b, "INSERT INTO SankalanReport VALUES (1, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");
    const std::string cow = utf8(Cow), yes = utf8(Yes), from = utf8(iso(kReviewFrom)), to = utf8(iso(kReviewTo));
    bench::bareExec(b, "BEGIN");
    bench::bareExec(b, "DELETE FROM SankalanReport");
    read.bind(1, 1LL).bind(2, (long long)kMembers).bind(3, from).bind(4, to);
    struct Row {
        long long member;
        std::string name;
        bool cow;
        double liters, fat, amount;
    };
    std::vector<Row> rows;
    while (read.step())
        rows.push_back({read.integer(0), read.text(1), read.text(2) == cow, read.real(3), read.real(4), read.real(5)});
    read.reset();
    // The members' over-rates, read once: the first row of a member's fat counts.
    std::map<std::pair<long long, double>, std::pair<double, double>> overRates;
    over.bind(1, 1LL).bind(2, (long long)kMembers);
    // try_emplace leaves an existing key alone, so with rowid as the last sort term a later
    // duplicate of a member's fat is ignored.
    while (over.step())
        overRates.try_emplace({over.integer(0), over.real(1)}, over.real(2), over.real(3));
    over.reset();
    auto r1 = [](double v) { return numbers::roundHalfAway(v, 1); };
    auto r2 = [](double v) { return numbers::roundHalfAway(v, 2); };
    // The header has no increment because the inner loop moves i to the next member's first row.
    // It takes at least one row per pass, as rows[i].member equals m at its start, so the outer
    // loop ends.
    for (size_t i = 0; i < rows.size();) {
        const long long m = rows[i].member;
        double cowT = 0, buffT = 0, cowThev = 0, buffThev = 0;
        // A member without a settings row keeps the four zeros: no transport and no thev.
        if (settings.bind(1, m).step()) {
            cowT = settings.real(0);
            buffT = settings.real(1);
            cowThev = settings.real(2);
            buffThev = settings.real(3);
        }
        settings.reset();
        // A member not found in MembersMaster counts as not fixed, because the text is read only
        // after step() has found a row.
        const bool fixed = fix.bind(1, m).step() && fix.text(0) == yes;
        fix.reset();
        double cowL = 0, buffL = 0, cowA = 0, buffA = 0, cowX = 0, buffX = 0;
        const std::string name = rows[i].name;
        for (; i < rows.size() && rows[i].member == m; ++i) {
            const Row& r = rows[i];
            // Rounding follows each addition and is not left to the end. Two pourings of 1.24
            // litres give 1.2 and then 2.4, while rounding their sum of 2.48 once would give 2.5.
            if (r.cow) {
                cowL = r1(cowL + r.liters);
                cowA = r2(cowA + r.amount);
            } else {
                buffL = r1(buffL + r.liters);
                buffA = r2(buffA + r.amount);
            }
            if (!fixed) {
                // The fat must equal a stored one exactly as a double; no nearest fat is sought,
                // and a miss pays 0. The rate is rounded to two places before use, but the product
                // and its sum are not.
                const auto it = overRates.find({m, r.fat});
                const double rate = it == overRates.end() ? 0 : (r.cow ? it->second.first : it->second.second);
                (r.cow ? cowX : buffX) += r.liters * r2(rate);
            } else {
                // Assigned, not added, because cowL and buffL are already running totals. With
                // litres reaching 4 and then 9 at 0.25 the value goes from 1 to 2.25; adding would
                // count the first 4 litres twice.
                cowX = cowL * cowT;
                buffX = buffL * buffT;
            }
        }
        const double totalL = cowL + buffL;
        const double totalA = cowA + buffA;
        // Thev is deducted, transport or over-rate is added. For 10 cow litres worth 300 with thev
        // 0.1 and fixed transport 0.25: 300 - 1 + 2.5 = 301.5.
        const double thev = cowL * cowThev + buffL * buffThev;
        const double net = totalA - thev + cowX + buffX;
        // Members whose litres round to nothing get no row. The inner loop has already moved i on,
        // so continue cannot repeat the member.
        if (!(totalL > 0))
            continue;
        insert.bind(1, from).bind(2, to).bind(3, m).bind(4, name);
        const double values[] = {cowL, buffL, totalL, cowA, buffA, totalA, thev, cowX + buffX, net};
        for (int k = 0; k < 9; ++k)
            insert.bind(5 + k, values[k]);
        insert.run();
    }
    bench::bareExec(b, "COMMIT");
}

// One statement: the month's cow pourings summed by centre, date and shift, every date a centre poured on
// given both shifts (a shift without milk all 0), centres in their list's order, each shift with its
// day's expenses.
void barePurchase(sqlite3* b)
{
    // g sums pourings by centre, date and shift. Fat and SNF are weighted by litres: 10 litres at
    // fat 4 and 30 at fat 5 give 190 / 40 = 4.75, but one missing value in a group turns its
    // average to 0. e keeps the first expense row of a date and shift; a NULL among its ten
    // columns makes the amount 0. t crosses the centre-dates having milk with both shifts, and
    // charges each centre the full shift expense when it has litres.
    Stmt fill(b,
              "WITH g AS (SELECT COALESCE(City, '') AS centre, CollectionDate AS day, CollectionTime AS shift, "
              "TOTAL(Liters) AS l, CASE WHEN COUNT(Fat) = COUNT(*) THEN TOTAL(Fat * Liters) ELSE 0 END AS fl, "
              "CASE WHEN COUNT(SNF) = COUNT(*) THEN TOTAL(SNF * Liters) ELSE 0 END AS sl, TOTAL(Amount) AS a, "
              "TOTAL(CowCommission) AS o FROM MilkCollections WHERE CollectionDate BETWEEN ?1 AND ?2 AND "
              "Animal = ?3 GROUP BY 1, 2, 3), "
              "e AS (SELECT ExpDate, ExpShift, Exp1 + Exp2 + Exp3 + Exp4 + Exp5 + Exp6 + Exp7 + Exp8 + Exp9 + "
              "Exp10 AS amount FROM DailyExpenses WHERE rowid IN (SELECT MIN(rowid) FROM DailyExpenses WHERE "
              "ExpDate BETWEEN ?1 AND ?2 GROUP BY ExpDate, ExpShift)), "
              "t AS (SELECT c.rowid AS ord, k.centre, k.day, s.ord AS sord, s.shift, COALESCE(g.l, 0) AS l, "
              "COALESCE(g.fl, 0) AS fl, COALESCE(g.sl, 0) AS sl, COALESCE(g.a, 0) AS a, COALESCE(g.o, 0) AS o, "
              "CASE WHEN g.l > 0 THEN COALESCE(e.amount, 0) ELSE 0 END AS x FROM CityMaster c "
              "JOIN (SELECT DISTINCT centre, day FROM g) k ON k.centre = COALESCE(c.CityName, '') "
              "CROSS JOIN (SELECT 1 AS ord, ?4 AS shift UNION ALL SELECT 2, ?5) s "
              "LEFT JOIN g ON g.centre = k.centre AND g.day = k.day AND g.shift = s.shift "
              "LEFT JOIN e ON e.ExpDate = k.day AND e.ExpShift = s.shift) "
              "INSERT INTO MilkPurchaseAnalysis SELECT 1, centre, day, shift, l, iif(l <> 0, fl / l, 0), "
              "iif(l <> 0, sl / l, 0), a, iif(l > 0, a / l, 0), o, iif(l > 0, a + o, 0), iif(l > 0, (a + o) / l, 0), "
              "x, iif(l > 0, a + o + x, 0), iif(l > 0, (a + o + x) / l, 0) FROM t ORDER BY ord, day, sord");
    bench::bareExec(b, "BEGIN");
    bench::bareExec(b, "DELETE FROM MilkPurchaseAnalysis");
    // Parameters 1 and 2 are used in both g and e. Morning must be 4 and Evening 5, since those
    // places carry the sort numbers 1 and 2 that order the shifts of a day.
    fill.bind(1, utf8(iso(kMonthFrom))).bind(2, utf8(iso(kMonthTo))).bind(3, utf8(Cow)).bind(4, utf8(Morning));
    fill.bind(5, utf8(Evening)).run();
    bench::bareExec(b, "COMMIT");
}

// One statement: every pouring of the month, its figures on the morning or the evening half. The company
// term is kept off the index so that the date range picks the rows.
void bareMis(sqlite3* b)
{
    // m is 1 for a morning pouring and 0 for anything else, a NULL shift included, so a row's
    // figures land on one half and the other half gets zeros. ORDER BY ord makes the new rowids
    // follow the pourings' order, and main reads the table back by rowid.
    Stmt fill(b, "INSERT INTO MilkCollectionSNFReportMETable SELECT 1, City, ' ', City, ' ', ' ', CollectionDate, "
                 "MemberNo, MemberName, Animal, iif(m, Liters, 0), iif(m, Fat, 0), iif(m, Rate, 0), iif(m, Amount, 0), "
                 "iif(m, 0, Liters), iif(m, 0, Fat), iif(m, 0, Rate), iif(m, 0, Amount), iif(m, SNF, 0), "
                 "iif(m, 0, SNF) FROM (SELECT *, rowid AS ord, COALESCE(CollectionTime = ?1, 0) AS m FROM "
                 "MilkCollections WHERE CollectionDate BETWEEN ?2 AND ?3 AND +CompanyId = 1) ORDER BY ord");
    bench::bareExec(b, "BEGIN");
    bench::bareExec(b, "DELETE FROM MilkCollectionSNFReportMETable");
    fill.bind(1, utf8(Morning)).bind(2, utf8(iso(kMonthFrom))).bind(3, utf8(iso(kMonthTo))).run();
    bench::bareExec(b, "COMMIT");
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    // Qt deletes the folder with the database when dir goes out of scope, after the try block has
    // ended.
    QTemporaryDir dir(bench::folder() + QStringLiteral("/kovrel-bench-XXXXXX"));
    const QString path = dir.filePath(QStringLiteral("year.db"));
    try {
        generate(path);
        Database& db = bench::connection();
        QString error;
        if (!db.open(path, QStringLiteral("bench"), &error))
            throw DbError(error.toStdString());
        db.execute(QStringLiteral("PRAGMA synchronous = OFF"));
        // Both connections stay open on one file, so a side has to commit before the other can
        // write.
        sqlite3* bare = bench::openBare(path);
        bench::bareExec(bare, "PRAGMA synchronous=OFF");
        // One report to measure: its two sides, the scratch table both fill, and the money columns
        // that are passed to bench::sameRows.
        struct Pair {
            const char* name;
            std::function<void(Database&)> program;
            std::function<void(sqlite3*)> bare;
            const char* table;
            const char* order; // the report reads its rows in this order
            std::vector<std::string> money;
        };
        const Pair pairs[] = {
            {"review_summary",
             programReview,
             bareReview,
             "SankalanReport",
             "MemberNo, rowid",
             {"CowAmt", "BuffAmt", "TotalAmt", "Thev", "Sankalan", "NetAmt"}},
            {"purchase_analysis",
             programPurchase,
             barePurchase,
             "MilkPurchaseAnalysis",
             "rowid",
             {"BasicAmt", "OverRateAmt", "GrossAmt", "DailyExp", "NetPurAmt"}},
            {"mis1_fill", programMis, bareMis, "MilkCollectionSNFReportMETable", "rowid", {"AmountM", "AmountE"}}};
        for (const Pair& p : pairs) {
            // Both sides write the same scratch table of one file: each side's rows are read as it left them.
            bench::Rows ours, theirs;
            bench::pair(
                p.name, kRepeats, [&] { p.program(db); }, [&] { p.bare(bare); });
            // After the timed runs each side runs once more. The program's rows must be read
            // before p.bare empties the table, or the bare rows would be compared with themselves.
            p.program(db);
            ours = bench::readRows(bare, p.table, p.order);
            p.bare(bare);
            theirs = bench::readRows(bare, p.table, p.order);
            std::printf("%s: %zu rows on each side compared\n", p.name, theirs.rows.size());
            bench::sameRows(p.name, ours, theirs, p.money);
        }
        bench::closeBare(bare);
        db.close();
        bench::printRatios();
    } catch (const std::exception& e) {
        // An exception ends the run with exit code 1 before printRatios is reached, so a failed
        // run prints no ratios from there.
        std::fprintf(stderr, "bench failed: %s\n", e.what());
        return 1;
    }
    return 0;
}
