// The three bonus runs over a society of 2,000 members and a year of pourings (two shifts a day): the member
// run with the outstanding advances, the pouring-wise run with its regrouping, and the fat-band run, each
// beside bare SQLite code that makes the same reads and writes, and each checked row for row.

#include "Bench.h"
#include "Society.h"

#include "bonus/BonusRuns.h"
#include "core/Numbers.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <random>
#include <string>
#include <unordered_map>
#include <vector>

using namespace kovrel;

namespace {

// Both ends are inclusive: a start on 1 April would give a last day of 31 March, so the loop in
// addYear and the BETWEEN clauses below cover the same days.
const QDate kFrom = bench::kYearStart;
const QDate kTo = bench::kYearStart.addYears(1).addDays(-1);
// ISO text sorts in date order, which is what lets the bare SQL compare dates as strings with
// BETWEEN.
const std::string kFromText = kFrom.toString(Qt::ISODate).toStdString();
const std::string kToText = kTo.toString(Qt::ISODate).toStdString();
// These codes are both written by addYear and bound in the bare reads, so they must match the
// stored Animal text byte for byte.
const std::string kCow = "gaaya";
const std::string kBuff = "mhOsa";
// The narration that makes a payment count as an advance. Payments with other wording are left out
// of the sum in bareMemberRun.
const std::string kAdvancePaid = "]cala idlaI.";
constexpr double kCowRate = 1.35;
constexpr double kBuffRate = 2.1;

// A year of pourings, two shifts a day, each member pouring his own animal; a monthly advance paid to each
// member by name and a part received back by number. Written here until the shared generator lands.
long long addYear(const QString& path)
{
    sqlite3* db = bench::openBare(path);
    // One transaction covers the whole year. With 2,000 members and two shifts a day that is well
    // over a million inserts, which would crawl if each were committed alone.
    bench::bareExec(db, "BEGIN");
    // The rate is fixed at 30 in the statement, so the amount bound further down has to be litres
    // times 30 to agree with it.
    bench::Stmt pour(db,
                     "INSERT INTO MilkCollections (CompanyId, CollectionDate, CollectionTime, CollectionNo, MemberNo, "
                     "MemberName, Animal, Liters, Fat, Rate, Amount) VALUES (1, ?, ?, ?, ?, ?, ?, ?, ?, 30, ?)");
    bench::Stmt paid(db,
                     "INSERT INTO TransactionsMaster (CompanyId, TranDate, TranId, DAccountName, Amount, Narration) "
                     "VALUES (1, ?, ?, ?, ?, ?)");
    bench::Stmt back(
        db, "INSERT INTO AdvanceReceipt (CompanyId, TranDate, TranId, MemberNo, Amount) VALUES (1, ?, ?, ?, ?)");
    // The fixed seed gives the same year of milk on every run with the same standard library, so
    // timings and row counts can be compared between runs.
    std::mt19937 random(2026);
    // Whole tenths: 20 to 150 become 2.0 to 15.0 litres, and 30 to 80 become fat of 3.0 to 8.0.
    std::uniform_int_distribution<int> decilitres(20, 150);
    std::uniform_int_distribution<int> fat(30, 80);
    long long rows = 0;
    std::vector<std::string> names;
    for (int m = 1; m <= bench::kMembers; ++m)
        names.push_back(QStringLiteral("saBaasad %1").arg(m).toStdString());
    for (QDate d = kFrom; d <= kTo; d = d.addDays(1)) {
        const std::string date = d.toString(Qt::ISODate).toStdString();
        for (const char* shift : {"sakaL", "saMQyaakaL"}) {
            for (int m = 1; m <= bench::kMembers; ++m) {
                // Every third member pours buffalo milk and the others cow milk, so nobody has
                // both, and the pouring-wise grouping gives one row per member.
                const bool buffalo = m % 3 == 0;
                const double litres = decilitres(random) / 10.0;
                // Buffalo fat is shifted up by 2.0 to run from 5.0 to 10.0. Both animals then have
                // milk below, between and above the limits of the fat-band run.
                const double f = (buffalo ? fat(random) + 20 : fat(random)) / 10.0;
                pour.bind(1, date).bind(2, shift).bind(3, (long long)m).bind(4, (long long)m).bind(5, names[m - 1]);
                pour.bind(6, buffalo ? kBuff : kCow).bind(7, litres).bind(8, f).bind(9, litres * 30).run();
                ++rows;
            }
        }
        // Advances move on the first of each month, twelve times in the year.
        if (d.day() == 1) {
            for (int m = 1; m <= bench::kMembers; ++m) {
                // The amount varies by member from 500 to 506, so a sum credited to the wrong
                // member is likely to show in the comparison.
                paid.bind(1, date).bind(2, (long long)m).bind(3, names[m - 1]).bind(4, 500.0 + m % 7);
                // Every fifth member's payment gets another narration and must not count. Member 5
                // thus ends with nothing paid and 12 times 120.25 received, an advance of -1443.
                paid.bind(5, m % 5 == 0 ? std::string("ApaNa") : kAdvancePaid).run();
                back.bind(1, date).bind(2, (long long)m).bind(3, (long long)m).bind(4, 120.25).run();
            }
        }
    }
    bench::bareExec(db, "COMMIT");
    bench::closeBare(db);
    return rows;
}

// The number keys the litres and the receipts, and the name keys the advances paid.
struct Member {
    long long no;
    std::string name;
};

// Lists the members in number order, including those without pourings. The serial numbers of the
// member and fat-band runs rest on this order.
std::vector<Member> bareMembers(sqlite3* db)
{
    std::vector<Member> out;
    bench::Stmt q(db, "SELECT MemberNo, MemberName FROM MembersMaster WHERE CompanyId = 1 AND MemberNo BETWEEN 1 AND ? "
                      "ORDER BY MemberNo");
    q.bind(1, (long long)bench::kMembers);
    while (q.step())
        out.push_back({q.integer(0), q.text(1)});
    return out;
}

// Sixteen values are bound, in column order after the fixed ones. The company, the first account
// and the milk type are written into the text.
const char* kMemberInsert =
    "INSERT INTO BonusPayments (CompanyId, FromDate, ToDate, FromAcNo, ToAcNo, MilkType, "
    "CowBonusRate, BuffBonusRate, SerialNo, MemberNo, MemberName, CurrentCowLiters, "
    "CurrentBuffLiters, TotalCowLiters, TotalBuffLiters, TotalCowBonus, TotalBuffBonus, "
    "TotalBonus, Advance) VALUES (1, ?, ?, 1, ?, 'gaaya', ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)";

// Makes three grouped reads into maps and then one insert per member, so each source table is read
// once and not once per member.
void bareMemberRun(sqlite3* db)
{
    // IMMEDIATE takes the write lock at the start, so the reads and the inserts that rest on them
    // form one transaction that needs no later lock upgrade.
    bench::bareExec(db, "BEGIN IMMEDIATE");
    bench::bareExec(db, "DELETE FROM BonusPayments");
    const std::vector<Member> members = bareMembers(db);
    std::unordered_map<long long, std::pair<double, double>> litres;
    {
        // The CASE has no ELSE, so pourings of the other animal become null and SUM skips them. A
        // member with cow milk alone gets a null buffalo sum.
        bench::Stmt q(db, "SELECT MemberNo, SUM(CASE WHEN Animal = ?1 THEN Liters END), SUM(CASE WHEN Animal = ?2 THEN "
                          "Liters END) FROM MilkCollections WHERE MemberNo BETWEEN 1 AND ?3 AND CollectionDate BETWEEN "
                          "?4 AND ?5 GROUP BY MemberNo");
        q.bind(1, kCow).bind(2, kBuff).bind(3, (long long)bench::kMembers).bind(4, kFromText).bind(5, kToText);
        while (q.step())
            litres[q.integer(0)] = {q.real(1), q.real(2)};
    }
    // Keyed by name because these rows carry an account name and no member number. The name must
    // equal the one in MembersMaster exactly, or the payment finds no member.
    std::unordered_map<std::string, double> paid;
    {
        bench::Stmt q(db, "SELECT DAccountName, SUM(Amount) FROM TransactionsMaster WHERE CompanyId = 1 AND TranDate "
                          "BETWEEN ? AND ? AND Narration = ? GROUP BY DAccountName");
        q.bind(1, kFromText).bind(2, kToText).bind(3, kAdvancePaid);
        while (q.step())
            paid[q.text(0)] = q.real(1);
    }
    // Receipts carry the member number, so this map is keyed by it, unlike the one above.
    std::unordered_map<long long, double> received;
    {
        bench::Stmt q(db, "SELECT MemberNo, SUM(Amount) FROM AdvanceReceipt WHERE CompanyId = 1 AND MemberNo BETWEEN 1 "
                          "AND ? AND TranDate BETWEEN ? AND ? GROUP BY MemberNo");
        q.bind(1, (long long)bench::kMembers).bind(2, kFromText).bind(3, kToText);
        while (q.step())
            received[q.integer(0)] = q.real(1);
    }
    bench::Stmt insert(db, kMemberInsert);
    long long serial = 0;
    for (const Member& m : members) {
        // Indexing the map creates a zero pair for a member who poured nothing, so he still gets a
        // row and a serial number.
        const auto l = litres[m.no];
        const double cow = l.first, buff = l.second;
        // Nothing is rounded in this run: 100 litres of cow milk give 135 and 100 litres of
        // buffalo milk give 210.
        const double cowBonus = cow * kCowRate, buffBonus = buff * kBuffRate;
        const double total = cowBonus + buffBonus;
        // Paid less received, with a missing entry counting as 0. Member 1 was paid 501 twelve
        // times and gave back 120.25 twelve times: 6012 - 1443 = 4569.
        const double advance = paid[m.name] - received[m.no];
        insert.bind(1, kFromText)
            .bind(2, kToText)
            .bind(3, (long long)bench::kMembers)
            .bind(4, kCowRate)
            .bind(5, kBuffRate);
        insert.bind(6, ++serial).bind(7, m.no).bind(8, m.name).bind(9, cow).bind(10, buff);
        // The current and the total litres take the same figures in this run.
        insert.bind(11, cow).bind(12, buff).bind(13, cowBonus).bind(14, buffBonus);
        insert.bind(15, total).bind(16, advance).run();
    }
    bench::bareExec(db, "COMMIT");
}

// Sums the society's litres first, then lets one INSERT with a grouped SELECT write all account
// rows, and last copies them into the final table.
void barePouringRun(sqlite3* db)
{
    bench::bareExec(db, "BEGIN IMMEDIATE");
    bench::bareExec(db, "DELETE FROM BonusPayments");
    bench::bareExec(db, "DELETE FROM BonusPaymentsTemp");
    double cowSum = 0, buffSum = 0;
    {
        // Without GROUP BY this returns exactly one row, even when no pouring falls in the range.
        bench::Stmt q(db,
                      "SELECT SUM(CASE WHEN Animal = ?1 THEN Liters END), SUM(CASE WHEN Animal = ?2 THEN Liters END) "
                      "FROM MilkCollections WHERE CollectionDate BETWEEN ?3 AND ?4 AND MemberNo BETWEEN 1 AND ?5");
        q.bind(1, kCow).bind(2, kBuff).bind(3, kFromText).bind(4, kToText).bind(5, (long long)bench::kMembers);
        if (q.step()) {
            cowSum = q.real(0);
            buffSum = q.real(1);
        }
    }
    const double cow = cowSum, buff = buffSum;
    // The bonuses pass through text with two decimals before they are added, so the total is a sum
    // of rounded figures. Two bonuses of 1.004 become 1.00 each and give 2.00, not 2.01.
    const QString cowBonus = numbers::formatPattern(kCowRate * cow, QStringLiteral("#####0.00"));
    const QString buffBonus = numbers::formatPattern(kBuffRate * buff, QStringLiteral("####0.00"));
    const QString total =
        numbers::formatPattern(numbers::val(cowBonus) + numbers::val(buffBonus), QStringLiteral("####0.00"));
    // The accounts and their rows written in one statement.
    bench::Stmt insert(
        db, "INSERT INTO BonusPaymentsTemp (CompanyId, FromDate, ToDate, FromAcNo, ToAcNo, MilkType, "
            "CowBonusRate, BuffBonusRate, SerialNo, AcNo, AccountName, Animal, TotalMilk, BonusCharges, "
            "CurrentCowLiters, CurrentBuffLiters, TotalCowBonus, TotalBuffBonus, TotalBonus) "
            "SELECT 1, ?1, ?2, 1, ?3, 'daonhI', ?4, ?5, row_number() OVER (ORDER BY MemberNo, Animal = ?7), "
            "MemberNo, (SELECT c.MemberName FROM MilkCollections c WHERE c.MemberNo = g.MemberNo AND "
            "c.CollectionDate BETWEEN ?1 AND ?2 AND c.Animal = g.Animal ORDER BY c.CollectionDate, c.rowid "
            "LIMIT 1), Animal, s, CASE WHEN Animal = ?6 THEN ?8 ELSE ?9 END * s, ?10, ?11, ?12, ?13, ?14 "
            "FROM (SELECT MemberNo, Animal, SUM(Liters) AS s FROM MilkCollections WHERE MemberNo BETWEEN 1 "
            "AND ?3 AND CollectionDate BETWEEN ?1 AND ?2 AND Animal IN (?6, ?7) GROUP BY MemberNo, Animal) g "
            "ORDER BY MemberNo, Animal = ?7");
    // Numbered parameters are reused across the statement. The test against ?7 is 0 for cow and 1
    // for buffalo, so a member's cow row comes first in the serial order. The name comes from the
    // member's earliest pouring of that animal in the range.
    insert.bind(1, kFromText).bind(2, kToText).bind(3, (long long)bench::kMembers).bind(4, kCowRate).bind(5, kBuffRate);
    insert.bind(6, kCow).bind(7, kBuff).bind(8, kCowRate).bind(9, kBuffRate);
    // These are figures for the whole society, not the member, and they repeat on every row.
    insert.bind(10, cow).bind(11, buff).bind(12, numbers::val(cowBonus));
    insert.bind(13, numbers::val(buffBonus)).bind(14, numbers::val(total)).run();
    // SELECT * copies by position, so both tables need the same columns in the same order. The
    // temporary rows stay behind because main compares that table too.
    bench::bareExec(db, "INSERT INTO BonusPayments SELECT * FROM BonusPaymentsTemp");
    bench::bareExec(db, "COMMIT");
}

// Sums four bands of litres per member in one read, then prices and rounds them in memory before
// the insert.
void bareFatBandRun(sqlite3* db)
{
    bench::bareExec(db, "BEGIN IMMEDIATE");
    bench::bareExec(db, "DELETE FROM BonusPaymentsConditional");
    const std::vector<Member> members = bareMembers(db);
    // Index 1 is the upper band and index 2 the lower, for cow and buffalo. The zero defaults
    // serve members without pourings.
    struct Bands {
        double c1 = 0, c2 = 0, b1 = 0, b2 = 0;
    };
    std::unordered_map<long long, Bands> bands;
    {
        // Milk between the limits earns nothing. Cow milk at 4.5 is in the upper band and at 3.9
        // in the lower, while 4.0 and 4.2 are in neither. For buffalo the gap runs from 6 up to,
        // but not including, 6.5.
        bench::Stmt q(db, "SELECT MemberNo, SUM(CASE WHEN Animal = ?1 AND Fat >= 4.5 THEN Liters END), "
                          "SUM(CASE WHEN Animal = ?1 AND Fat < 4 THEN Liters END), "
                          "SUM(CASE WHEN Animal = ?2 AND Fat >= 6.5 THEN Liters END), "
                          "SUM(CASE WHEN Animal = ?2 AND Fat < 6 THEN Liters END) FROM MilkCollections "
                          "WHERE MemberNo BETWEEN 1 AND ?3 AND CollectionDate BETWEEN ?4 AND ?5 GROUP BY MemberNo");
        q.bind(1, kCow).bind(2, kBuff).bind(3, (long long)bench::kMembers).bind(4, kFromText).bind(5, kToText);
        while (q.step())
            bands[q.integer(0)] = {q.real(1), q.real(2), q.real(3), q.real(4)};
    }
    // There is no column list, so the values must fill the table's columns by position. The limits
    // are text while the rates are numbers, as the literals here have to repeat what main sets in
    // the FatBandRun.
    bench::Stmt insert(db,
                       "INSERT INTO BonusPaymentsConditional VALUES (1, ?, ?, 1, ?, 'gaaya', '4.5', '4', '6.5', '6', "
                       "1.5, 0.5, 2.5, 0.75, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, 0, 0, 0)");
    // Rounds to two places with halves away from zero: 0.125 becomes 0.13.
    const auto money = [](double v) { return numbers::roundHalfAway(v, 2); };
    long long serial = 0;
    for (const Member& m : members) {
        const Bands b = bands[m.no];
        const double c1 = b.c1, c2 = b.c2, b1 = b.b1, b2 = b.b2;
        // Each band is rounded before the sums are made, so the stored total equals the sum of the
        // stored parts. Rounding once at the end could differ by a paisa.
        const double cb1 = money(c1 * 1.5), cb2 = money(c2 * 0.5);
        const double bb1 = money(b1 * 2.5), bb2 = money(b2 * 0.75);
        const double total = money(cb1 + cb2 + bb1 + bb2);
        // The serial rises before the test below, so a member without a bonus leaves a gap: if the
        // second member earns nothing, the rows are numbered 1 and 3.
        ++serial;
        // Written as a negation so that a total that is not a number is skipped as well as zero.
        if (!(total > 0))
            continue;
        insert.bind(1, kFromText).bind(2, kToText).bind(3, (long long)bench::kMembers).bind(4, serial).bind(5, m.no);
        insert.bind(6, m.name).bind(7, c1).bind(8, c2).bind(9, b1).bind(10, b2);
        // These litres add the two paid bands and leave out the milk between them.
        insert.bind(11, numbers::roundHalfAway((c1 + c2), 3));
        insert.bind(12, numbers::roundHalfAway((b1 + b2), 3));
        insert.bind(13, cb1).bind(14, cb2).bind(15, money(cb1 + cb2)).bind(16, bb1).bind(17, bb2);
        insert.bind(18, money(bb1 + bb2)).bind(19, total).run();
    }
    bench::bareExec(db, "COMMIT");
}

void copyFile(const QString& from, const QString& to)
{
    // QFile::copy refuses to overwrite an existing file, so an earlier copy has to go first. Both
    // callers close their connection to the target before they come here.
    QFile::remove(to);
    if (!QFile::copy(from, to))
        throw DbError("cannot copy the society database");
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    try {
        // The folder and the three databases in it are deleted when this object goes out of scope.
        QTemporaryDir dir(bench::folder() + QStringLiteral("/kovrel-bench-XXXXXX"));
        const QString society = dir.filePath(QStringLiteral("Society.db"));
        const QString routinePath = dir.filePath(QStringLiteral("Routine.db"));
        const QString barePath = dir.filePath(QStringLiteral("Bare.db"));
        Database& db = bench::connection();
        bench::newDatabase(db, society);
        bench::addMembers(db, 1, bench::kMembers);
        // The file is released here because addYear writes through its own connection and the file
        // is copied afterwards.
        db.close();
        const long long rows = addYear(society);
        std::printf("%d members, %lld pourings\n", bench::kMembers, rows);

        const bonus::Range range{kFrom, kTo, 1, bench::kMembers};
        // These limits and rates must stay equal to the literals in bareFatBandRun, or the row
        // comparison fails.
        bonus::FatBandRun bands;
        bands.companyId = 1;
        bands.range = range;
        bands.milkType = QStringLiteral("gaaya");
        bands.cowCond1 = QStringLiteral("4.5");
        bands.cowCond2 = QStringLiteral("4");
        bands.buffCond1 = QStringLiteral("6.5");
        bands.buffCond2 = QStringLiteral("6");
        bands.cowRate1 = 1.5;
        bands.cowRate2 = 0.5;
        bands.buffRate1 = 2.5;
        bands.buffRate2 = 0.75;
        // The table named here is the one compared after the run. The bare function takes its
        // handle as an argument because a new one is opened for each copy.
        struct Run {
            const char* name;
            const char* table;
            std::function<void()> routine;
            std::function<void(sqlite3*)> bare;
        } runs[] = {
            {"bonus_member_run", "BonusPayments",
             [&] {
                 bonus::runByMember(db, {1, range, QStringLiteral("gaaya"), kCowRate, kBuffRate, true});
             },
             bareMemberRun},
            {"bonus_pouring_run", "BonusPayments",
             [&] {
                 bonus::runByPouring(db, {1, range, QStringLiteral("daonhI"), kCowRate, kBuffRate, false},
                                     QString::number(kCowRate), QString::number(kBuffRate));
             },
             barePouringRun},
            {"bonus_fat_band_run", "BonusPaymentsConditional", [&] { bonus::runByFatBands(db, bands); },
             bareFatBandRun},
        };
        for (const Run& run : runs) {
            // Null until the first preparation has run. The lambdas capture it by reference, so
            // each bare run uses the newest handle.
            sqlite3* bare = nullptr;
            bench::pair(
                run.name, 5, run.routine, [&] { run.bare(bare); },
                [&] {
                    // Gives the routine a fresh copy of the society. The connection must be closed
                    // before its file is replaced.
                    db.close();
                    copyFile(society, routinePath);
                    QString error;
                    if (!db.open(routinePath, QStringLiteral("bench"), &error))
                        throw DbError(error.toStdString());
                },
                [&] {
                    // There is nothing to close the first time. Later the handle has to go before
                    // its file is removed.
                    if (bare)
                        bench::closeBare(bare);
                    copyFile(society, barePath);
                    bare = bench::openBare(barePath);
                });
            // Both sides are closed and reopened so that the comparison reads what was committed
            // to the two files.
            db.close();
            bench::closeBare(bare);
            sqlite3* a = bench::openBare(routinePath);
            sqlite3* b = bench::openBare(barePath);
            const std::string mine = bench::dumpTable(a, run.table);
            // BonusPaymentsTemp is compared after every run. The bare member and fat-band runs
            // leave it alone, so there it also shows that the routine left it alone.
            const bool same = mine == bench::dumpTable(b, run.table) &&
                              bench::dumpTable(a, "BonusPaymentsTemp") == bench::dumpTable(b, "BonusPaymentsTemp");
            // Counts the lines of the dump. Asking for more than zero keeps two empty tables from
            // passing as a match.
            const long long written = std::count(mine.begin(), mine.end(), '\n');
            bench::closeBare(a);
            bench::closeBare(b);
            bench::check(run.name, same && written > 0, std::to_string(written) + " rows");
        }
    } catch (const std::exception& e) {
        // A failure ends the bench with code 1 before the ratios are printed.
        std::fprintf(stderr, "bench_bonus: %s\n", e.what());
        return 1;
    }
    bench::printRatios();
    return 0;
}
