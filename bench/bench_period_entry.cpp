// A 31-day morning period typed for each of 2,000 members and saved through the member-wise save, over a year of
// pourings, beside bare SQLite C-API code doing the same reads and writes as a careful engineer would: per member
// in one transaction the member check, per date the chart rate of the centre, the paid-period test, the next
// number of the date and shift, the delete of the member's pouring and the insert of the new one, then the
// member's closing litres. Both sides must leave the same pourings and members. Prints
// `ratio period_entry_save <v>`.

#include "Bench.h"
#include "Society.h"

#include "collection/PeriodEntry.h"
#include "collection/QualityRules.h"
#include "collection/Words.h"
#include "core/Numbers.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cstdio>
#include <string>
#include <vector>

using namespace kovrel;
using namespace kovrel::collection;
namespace n = kovrel::numbers;

namespace {

// The period runs from day 300 to day 330 of the year, both ends included, hence the minus one in
// kLast. The chart's second rate date is day 310, so the first 10 dates take the earlier rate and
// the other 21 the later one.
constexpr int kDays = 31;
const QDate kFirst = bench::kYearStart.addDays(300);
const QDate kLast = kFirst.addDays(kDays - 1);

QString tenthText(double v)
{
    return QString::number(v, 'f', 1);
}

// The values typed for a member's date: litres, fat, degree and SNF as the grid holds them after tidying.
QStringList typedRow(int member, int day)
{
    // The figures depend only on member and day, so every run types the same grid. Member 1 on day
    // 0 gets 3.1 litres, fat 3.8 and SNF 8.1. Fat stays within 3.5 to 5.0 and SNF within 8.0 to
    // 9.0, the span addChart fills; widening either here needs a wider chart.
    const QDate d = kFirst.addDays(day);
    const double litres = 3 + (member + day) % 90 / 10.0;
    const QString fat = tenthText(3.5 + (member * 3 + day) % 16 / 10.0);
    const QString snf = tenthText(8 + (member + day * 7) % 11 / 10.0);
    // Worked out from the rounded texts, not the raw sums, so the degree agrees with the fat and
    // SNF in the same row.
    const QString clr = qualityText(clrFromSnf(snf.toDouble(), fat.toDouble()));
    // Every seventh date is left without litres: priced, nothing written.
    const QString litresText = (member + day) % 7 == 0 ? QStringLiteral("0") : n::format(litres, 3);
    // The order is fixed: bare reads these cells by position, date, litres, fat, degree, SNF.
    return {periodDateText(d), litresText, fat, clr, snf};
}

// Fills the chart for centre 'gaava' with 16 fats by 11 SNFs at two dates, 352 rows. The later
// date pays 1 more, so a lookup that picks the wrong date changes the amount.
void addChart(Database& db)
{
    Transaction t(db);
    for (int f = 0; f <= 15; ++f)
        for (int s = 0; s <= 10; ++s) {
            // The rate query compares Fat and Snf for exact equality. A raw sum of tenths can
            // differ from the parsed text in its last bit and would then find no rate.
            const double fat = tenthText(3.5 + f / 10.0).toDouble();
            const double snf = tenthText(8 + s / 10.0).toDouble();
            for (const QDate& to : {bench::kYearStart, bench::kYearStart.addDays(310)})
                db.execute(
                    QStringLiteral("INSERT INTO FatSnfRateEnglishCow (FromDate, ToDate, RateGrp, Fat, Snf, Rate) "
                                   "VALUES (?, ?, 'gaava', ?, ?, ?)"),
                    {to, to, fat, snf, 25 + f * 0.4 + s * 0.2 + (to == bench::kYearStart ? 0 : 1)});
        }
    t.commit();
}

void copyFile(const QString& from, const QString& to)
{
    // QFile::copy refuses to overwrite, so the copy left by an earlier run has to go first.
    QFile::remove(to);
    if (!QFile::copy(from, to))
        throw DbError("cannot copy the society database");
}

int routine(Database& db, const std::vector<PeriodSaveInput>& inputs)
{
    int written = 0;
    for (const PeriodSaveInput& in : inputs)
        written += SavePeriodPourings(db, 1, in).written;
    return written;
}

int bare(sqlite3* db, const std::vector<PeriodSaveInput>& inputs)
{
    // Prepared once and reused for every member, so preparing is not paid per row. Each query is
    // reset after its columns are read and before it is bound again.
    bench::Stmt member(db, "SELECT MemberName FROM MembersMaster WHERE MemberNo = ? ORDER BY rowid LIMIT 1");
    bench::Stmt rate(db, "SELECT Rate FROM FatSnfRateEnglishCow WHERE RateGrp = ? AND Fat = ? AND Snf = ? AND "
                         "ToDate <= ? ORDER BY ToDate DESC LIMIT 1");
    bench::Stmt paid(db, "SELECT EXISTS (SELECT 1 FROM MilkPayments WHERE CompanyId = 1 AND MemberNo = ?1 AND "
                         "FromDate <= ?2 AND ToDate >= ?2) OR EXISTS (SELECT 1 FROM DudhBillTable WHERE CompanyId = 1 "
                         "AND MemberNo = ?1 AND FromDate <= ?2 AND ToDate >= ?2)");
    bench::Stmt next(db,
                     "SELECT MAX(CollectionNo) FROM MilkCollections WHERE CollectionDate = ? AND CollectionTime = ?");
    bench::Stmt drop(db, "DELETE FROM MilkCollections WHERE CompanyId = 1 AND CollectionDate = ? AND "
                         "CollectionTime = ? AND MemberNo = ? AND trim(Animal) = ?");
    bench::Stmt insert(db, "INSERT INTO MilkCollections (CompanyId, CollectionDate, CollectionTime, CollectionNo, "
                           "MemberNo, MemberName, Animal, Liters, Fat, Rate, Amount, TranId, ActualCollectionTime, "
                           "City, CLR, SNF, CowTransport, BuffTransport, CowCommission, BuffCommission, CowDep, "
                           "BuffDep, ExtraAmount) VALUES (1,?,?,?,?,?,?,?,?,?,?,0,'',?,?,?,0,0,0,0,0,0,0)");
    bench::Stmt opening(db, "SELECT CowOpeningLits, BuffOpeningLits FROM MembersMaster WHERE CompanyId = 1 AND "
                            "MemberNo = ?");
    bench::Stmt poured(db, "SELECT TOTAL(CASE WHEN Animal = ?2 THEN Liters END), TOTAL(CASE WHEN Animal = ?3 "
                           "THEN Liters END) FROM MilkCollections WHERE CompanyId = 1 AND MemberNo = ?1");
    bench::Stmt closing(db, "UPDATE MembersMaster SET CowClosingLits = ?, BuffClosingLits = ? WHERE CompanyId = 1 "
                            "AND MemberNo = ?");
    const std::string cow = Cow.toStdString(), buff = Buffalo.toStdString();
    // Adds in single precision and passes the sum through seven-digit text, so the stored closing
    // litres carry no further digits.
    auto single = [](double a, double b) { return n::val(n::sevenDigitText(n::toSingle(a) + n::toSingle(b))); };
    int written = 0;
    for (const PeriodSaveInput& in : inputs) {
        const long long no = in.memberNo.toLongLong();
        bench::bareExec(db, "BEGIN");
        member.bind(1, no);
        // An absent member and one whose trimmed name differs are treated alike: the transaction
        // is rolled back and nothing is counted.
        const bool known = member.step() && QString::fromStdString(member.text(0)).trimmed() == in.memberName.trimmed();
        member.reset();
        if (!known) {
            bench::bareExec(db, "ROLLBACK");
            continue;
        }
        const std::string name = in.memberName.toStdString(), shift = in.shift.trimmed().toStdString();
        const std::string centre = in.centre.trimmed().toStdString(), animal = in.animal.toStdString();
        int here = 0;
        for (const QStringList& row : in.rows) {
            const std::string date = periodDate(row[0]).toString(Qt::ISODate).toStdString();
            const double litres = n::val(row[1]), fat = n::val(row[2]), clr = n::val(row[3]), snf = n::val(row[4]);
            rate.bind(1, centre).bind(2, fat).bind(3, snf).bind(4, date);
            // No chart row gives a rate of 0, which makes the amount 0 and drops the date below.
            // Member 1 on day 0 finds 26.4, and 3.1 litres come to 81.84.
            const double r = rate.step() ? n::val(n::format(rate.real(0), 2)) : 0.0;
            rate.reset();
            const double amount = n::val(n::format(r * litres, 2));
            // Dates typed with 0 litres leave here, after the rate lookup but before any write, so
            // a pouring already stored for that date stays.
            if (amount <= 0)
                continue;
            paid.bind(1, no).bind(2, date);
            paid.step();
            const bool isPaid = paid.integer(0) != 0;
            paid.reset();
            if (isPaid)
                continue;
            next.bind(1, date).bind(2, shift);
            next.step();
            // MAX over no rows still returns one row, holding NULL, so an empty shift starts at 1.
            // The number is read before the delete: if the member's own old pouring holds the
            // highest, say 2000, the new one becomes 2001. Deleting first would hand out 2000
            // again and change the rows compared at the end.
            const long long number = next.null(0) ? 1 : next.integer(0) + 1;
            next.reset();
            drop.bind(1, date).bind(2, shift).bind(3, no).bind(4, animal).run();
            insert.bind(1, date).bind(2, in.shift.toStdString()).bind(3, number).bind(4, no).bind(5, name);
            insert.bind(6, animal).bind(7, litres).bind(8, fat).bind(9, r).bind(10, amount).bind(11, centre);
            insert.bind(12, clr).bind(13, snf).run();
            ++here;
        }
        // The totals cover all the member's pourings, not just this period, so they are taken
        // once, after the last insert and inside the same transaction. TOTAL gives 0.0 where SUM
        // would give NULL for a member with none of one animal.
        if (here > 0) {
            opening.bind(1, no);
            opening.step();
            const double cowOpening = opening.real(0), buffOpening = opening.real(1);
            opening.reset();
            poured.bind(1, no).bind(2, cow).bind(3, buff);
            poured.step();
            const double cowPoured = poured.real(0), buffPoured = poured.real(1);
            poured.reset();
            closing.bind(1, single(cowOpening, cowPoured)).bind(2, single(buffOpening, buffPoured)).bind(3, no).run();
        }
        bench::bareExec(db, "COMMIT");
        written += here;
    }
    return written;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    try {
        QTemporaryDir dir(bench::folder() + QStringLiteral("/kovrel-bench-XXXXXX"));
        const QString society = dir.filePath(QStringLiteral("Society.db"));
        const QString routinePath = dir.filePath(QStringLiteral("Routine.db"));
        const QString barePath = dir.filePath(QStringLiteral("Bare.db"));
        Database& db = bench::connection();
        bench::yearSociety(db, society);
        addChart(db);
        // Built once from the society file and shared by both sides, so neither is timed on
        // preparing its input.
        std::vector<PeriodSaveInput> inputs;
        for (const QSqlRecord& r : db.records(QStringLiteral("SELECT MemberNo, MemberName, City FROM MembersMaster "
                                                             "WHERE CompanyId = 1 ORDER BY MemberNo"))) {
            PeriodSaveInput in;
            in.shift = Morning;
            in.first = in.builtFirst = kFirst;
            in.last = in.builtLast = kLast;
            in.memberNo = r.value(0).toString();
            in.memberName = r.value(1).toString();
            in.animal = Cow;
            in.centre = r.value(2).toString();
            for (int d = 0; d < kDays; ++d)
                in.rows.append(typedRow(r.value(0).toInt(), d));
            inputs.push_back(std::move(in));
        }
        // Closed before copying, so that the file is complete on disk when the setups below
        // duplicate it.
        db.close();

        sqlite3* other = nullptr;
        int written = 0, bareWritten = 0;
        bench::pair(
            "period_entry_save", 3, [&] { written = routine(db, inputs); }, [&] { bareWritten = bare(other, inputs); },
            [&] {
                // Each setup starts its side from a fresh copy. A save on top of an earlier one
                // would delete and renumber that run's pourings.
                db.close();
                copyFile(society, routinePath);
                QString error;
                if (!db.open(routinePath, QStringLiteral("bench"), &error))
                    throw DbError(error.toStdString());
            },
            [&] {
                // Null before the first setup, when there is nothing to close yet. The run lambda
                // captures the handle by reference and so sees the one opened here.
                if (other)
                    bench::closeBare(other);
                copyFile(society, barePath);
                other = bench::openBare(barePath);
            });
        // Both sides let go of their files before these are reopened for reading. They hold the
        // last run's result, as do the two counts.
        db.close();
        bench::closeBare(other);
        sqlite3* a = bench::openBare(routinePath);
        sqlite3* b = bench::openBare(barePath);
        const char* order = "CollectionDate, CollectionTime, CollectionNo, MemberNo";
        bench::sameRows("period_entry_save pourings", bench::readRows(a, "MilkCollections", order),
                        bench::readRows(b, "MilkCollections", order), {"Amount", "Rate"});
        bench::sameRows("period_entry_save members", bench::readRows(a, "MembersMaster", "MemberNo"),
                        bench::readRows(b, "MembersMaster", "MemberNo"));
        bench::closeBare(a);
        bench::closeBare(b);
        // The counts must also be above zero, since two sides that wrote nothing would agree as
        // well.
        bench::check("period_entry_save", written == bareWritten && written > 0,
                     std::to_string(written) + " and " + std::to_string(bareWritten) + " pourings");
        bench::printRatios();
    } catch (const std::exception& e) {
        std::fprintf(stderr, "bench_period_entry: %s\n", e.what());
        return 1;
    }
    return 0;
}
