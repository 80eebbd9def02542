// A morning of 2,000 members saved through the fat-only save into a database that already holds a year of
// pourings (two shifts a day), beside bare SQLite C-API code doing the same reads and writes as a careful engineer
// would: per pouring, in one transaction, the pouring rule's checks, the duplicate test and the look-up by key in
// the working copy, the thirteen-column row into both tables, the balance, the member's closing litres worked out
// from his opening and every pouring of the year, and the receipt row. Both sides must leave every row they write
// the same. The sides take turns to run first and are timed by the measuring thread's processor time. Prints
// `ratio pouring_shift_save_fat_only <v>`.

#include "Bench.h"
#include "Society.h"

#include "collection/PouringStore.h"
#include "collection/Words.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSqlQuery>
#include <cstdio>
#include <string>

using namespace kovrel;
using namespace kovrel::collection;

namespace {

constexpr int kMembers = 2000;
constexpr int kDays = 365;
// A side's runs swing by a tenth, at times by a third, on a shared machine: the median of nine holds the ratio.
constexpr int kRepeats = 9;
const QDate kFirstDay(2026, 4, 1);
// Day number 364, 31 March 2027, is the last day of the year that the seed covers, so the measured
// morning lies inside the year's history and not after it.
const QDate kShiftDay = kFirstDay.addDays(kDays - 1);

double litresOf(int member, int day)
{
    // Gives 2.0 to 10.9 litres in tenths. Member 1 on day 0 has 2 + 7 / 10.0 = 2.7.
    return 2 + (member * 7 + day * 3) % 90 / 10.0;
}

double fatOf(int member)
{
    // Gives 3.5 to 6.4, the same for a member on each day; member 31 is back at 3.6, like member
    // 1.
    return 3.5 + member % 30 / 10.0;
}

QString nameOf(int member)
{
    return QStringLiteral("saBaasad %1").arg(member);
}

QString animalOf(int member)
{
    return member % 3 ? Cow : Buffalo;
}

// The year before the morning: every member's two pourings a day, the evening of the last day too.
void generateYear(const QString& path)
{
    Database& db = bench::connection();
    db.close();
    // A seed left behind under the same name is dropped, so the year is never added to old rows.
    QFile::remove(path);
    bench::newDatabase(db, path);
    // All the rows go in under one transaction, as a commit for each insert would make the seed
    // very slow to build.
    Transaction t(db);
    if (db.scalar(QStringLiteral("SELECT COUNT(*) FROM AutoSettings WHERE CompanyId = 1")).toInt() == 0)
        db.execute(QStringLiteral("INSERT INTO AutoSettings (CompanyId) VALUES (1)"));
    // Both columns are read again by the two sides: they decide whether the duplicate test runs
    // and whether the amount is credited to the member's balance.
    db.execute(QStringLiteral("UPDATE AutoSettings SET PurchaseEntry = 'Collection', RepeatCollection = 'naahI'"));
    QSqlQuery member(db.handle());
    member.prepare(
        QStringLiteral("INSERT INTO MembersMaster (CompanyId, MemberNo, MemberName, City, Animal, "
                       "ClosingBalance, CowOpeningLits, BuffOpeningLits) VALUES (1, ?, ?, 'gaava', ?, 0, 10, 5)"));
    for (int m = 1; m <= kMembers; ++m) {
        // Values are bound by position, so the calls must keep the order of the question marks. Qt
        // starts again at the first one after each exec.
        member.addBindValue(m);
        member.addBindValue(nameOf(m));
        member.addBindValue(animalOf(m));
        member.exec();
    }
    QSqlQuery pouring(db.handle());
    // The columns are named, so those left out, such as SNF and City, take the table's defaults.
    // The rate is 30 and TranId 0 in each row.
    pouring.prepare(
        QStringLiteral("INSERT INTO MilkCollections (CompanyId, CollectionDate, CollectionTime, CollectionNo, "
                       "MemberNo, MemberName, Animal, Liters, Fat, Rate, Amount, TranId, "
                       "ActualCollectionTime) VALUES (1, ?, ?, ?, ?, ?, ?, ?, ?, 30, ?, 0, '7.05')"));
    for (int d = 0; d < kDays; ++d)
        for (const QString& shift : {Morning, Evening}) {
            // This one shift is left for the measured run. The remaining 729 shifts of 2,000
            // pourings make 1,458,000 rows.
            if (d == kDays - 1 && shift == Morning)
                continue;
            for (int m = 1; m <= kMembers; ++m) {
                pouring.addBindValue(kFirstDay.addDays(d).toString(Qt::ISODate));
                pouring.addBindValue(shift);
                pouring.addBindValue(m);
                pouring.addBindValue(m);
                pouring.addBindValue(nameOf(m));
                pouring.addBindValue(animalOf(m));
                pouring.addBindValue(litresOf(m, d));
                pouring.addBindValue(fatOf(m));
                pouring.addBindValue(litresOf(m, d) * 30);
                pouring.exec();
            }
        }
    // Comes after the year's pourings, on which the closing litres depend, and before the commit,
    // so the seed never holds one without the other.
    bench::settleClosingLitres(db, 1, kMembers);
    t.commit();
    // The file is copied for each side later, so it is closed once everything is committed.
    db.close();
}

Pouring pouringOf(int m)
{
    Pouring p;
    p.companyId = 1;
    p.date = kShiftDay;
    p.shift = Morning;
    // The pouring number equals the member number, so within the shift no number and no member
    // comes twice.
    p.number = m;
    p.memberNo = m;
    p.memberName = nameOf(m);
    p.animal = animalOf(m);
    p.liters = litresOf(m, kDays);
    p.fat = fatOf(m);
    p.rate = 30;
    // The amount is not rounded here, and both sides take it from this function. Member 5 pours
    // 7.0 litres, worth 210.
    p.amount = p.liters * 30;
    p.time = QStringLiteral("7.05");
    return p;
}

void throughStore(const QString& path)
{
    Database& db = bench::connection();
    QString error;
    if (!db.open(path, QStringLiteral("bench"), &error))
        throw DbError(error.toStdString());
    // No shift is loaded first: the seed writes pourings only to MilkCollections, and the measured
    // shift has none there.
    PouringStore store(db, 1);
    const PouringSettings settings = readPouringSettings(db, 1);
    // A refused pouring ends the run at once, because skipped work would make this side look
    // faster than it is.
    for (int m = 1; m <= kMembers; ++m)
        if (store.saveFatOnly(pouringOf(m), settings) != SaveOutcome::Saved)
            throw DbError("the fat-only save refused a pouring");
    db.close();
}

std::string utf8(const QString& s)
{
    return s.toStdString();
}

void bareSql(const QString& path)
{
    using bench::Stmt;
    sqlite3* db = bench::openBare(path);
    {
        const std::string day = utf8(kShiftDay.toString(Qt::ISODate));
        const std::string morning = utf8(Morning);
        // Read once before the loop, just as the store's side reads its settings once for the
        // whole shift.
        Stmt settings(db, "SELECT RepeatCollection, PurchaseEntry FROM AutoSettings WHERE CompanyId = 1 LIMIT 1");
        settings.step();
        const bool noRepeats = settings.text(0) == utf8(No);
        const bool credit = settings.text(1) == utf8(PurchaseAtCollection);
        settings.reset();
        // The pouring's own number is excluded, so only another pouring of the same member and
        // animal in this shift counts as a duplicate.
        Stmt duplicate(db, "SELECT 1 FROM MilkCollectionsTemp WHERE CollectionDate = ? AND CollectionTime = ? AND "
                           "CollectionNo <> ? AND MemberNo = ? AND trim(Animal) = ? LIMIT 1");
        Stmt find(db,
                  "SELECT MemberNo, Amount FROM MilkCollectionsTemp WHERE CollectionDate = ? AND CollectionTime = ? "
                  "AND CollectionNo = ? LIMIT 1");
        // Thirteen columns but eleven parameters, as the company and TranId are constants. One
        // text serves both tables, so the saved row and the working row cannot differ.
        const char* values =
            "(CompanyId, CollectionDate, CollectionTime, CollectionNo, MemberNo, MemberName, Animal, "
            "Liters, Fat, Rate, Amount, TranId, ActualCollectionTime) VALUES (1, ?, ?, ?, ?, ?, ?, ?, ?, "
            "?, ?, 0, ?)";
        Stmt insertSaved(db, std::string("INSERT INTO MilkCollections ").append(values).c_str());
        Stmt insertWorking(db, std::string("INSERT INTO MilkCollectionsTemp ").append(values).c_str());
        Stmt balance(db, "SELECT ClosingBalance FROM MembersMaster WHERE CompanyId = 1 AND MemberNo = ? LIMIT 1");
        Stmt setBalance(db, "UPDATE MembersMaster SET ClosingBalance = ?, ClosingDorC = ? WHERE CompanyId = 1 AND "
                            "MemberNo = ?");
        bench::BarePouringRule rule(db);
        bench::BareLitres litres(db);
        Stmt dropZero(db, "DELETE FROM MilkCollectionsTemp WHERE CollectionNo = 0");
        Stmt dropReceipt(db, "DELETE FROM MilkReceipt");
        Stmt receipt(db, "INSERT INTO MilkReceipt (CompanyId, CollectionDate, CollectionTime, CollectionNo, MemberNo, "
                         "MemberName, Animal, Liters, Fat, Rate, Amount, ActualCollectionTime, City) VALUES "
                         "(1, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, NULL)");
        Stmt begin(db, "BEGIN");
        Stmt commit(db, "COMMIT");
        for (int m = 1; m <= kMembers; ++m) {
            const Pouring p = pouringOf(m);
            const std::string name = utf8(p.memberName), animal = utf8(p.animal), time = utf8(p.time);
            // One transaction a pouring: its checks read under it.
            begin.run();
            // Inside the transaction, so the rule's reads and the writes that depend on them see
            // the same state of the database.
            rule.admit(m, day);
            if (noRepeats) {
                duplicate.bind(1, day).bind(2, morning).bind(3, (long long)m).bind(4, (long long)m).bind(5, animal);
                if (duplicate.step())
                    throw DbError("bare duplicate");
                duplicate.reset();
            }
            find.bind(1, day).bind(2, morning).bind(3, (long long)m);
            // Asks for the row by its full key. A hit would mean an edit, which this run never
            // makes, so it stops.
            if (find.step())
                throw DbError("bare found the pouring already");
            find.reset();
            // The bindings are the same for both inserts; only the target table differs.
            for (Stmt* s : {&insertSaved, &insertWorking}) {
                s->bind(1, day).bind(2, morning).bind(3, (long long)m).bind(4, (long long)m).bind(5, name);
                s->bind(6, animal).bind(7, p.liters).bind(8, p.fat).bind(9, p.rate).bind(10, p.amount).bind(11, time);
                s->run();
            }
            if (credit) {
                balance.bind(1, (long long)m);
                // A member without a row would count as having a balance of 0. The value is taken
                // before the reset, after which the row can no longer be read.
                const double now = (balance.step() ? balance.real(0) : 0) + p.amount;
                balance.reset();
                // The sign letter follows the new balance: above zero is C, and zero or less is D.
                setBalance.bind(1, now).bind(2, now > 0 ? "C" : "D").bind(3, (long long)m).run();
            }
            // Follows the inserts, so the new pouring is already in the table when the member's
            // litres for the year are worked out.
            litres.workOut(m);
            dropZero.run();
            // The old receipt is dropped before the new one is written, so the table ends the
            // shift with the row of pouring 2000 only.
            dropReceipt.run();
            receipt.bind(1, day).bind(2, morning).bind(3, (long long)m).bind(4, (long long)m).bind(5, name);
            receipt.bind(6, animal).bind(7, p.liters).bind(8, p.fat).bind(9, p.rate).bind(10, p.amount).bind(11, time);
            receipt.run();
            commit.run();
        }
    }
    bench::closeBare(db);
}

// Every row either side writes: the morning's pourings in both tables, the members and the receipt.
std::string written(const QString& path)
{
    sqlite3* db = bench::openBare(path);
    std::string out;
    // The first query names the shift as well as the day, because the seed already holds that
    // day's evening pourings. The others read whole tables, in rowid order so that the two texts
    // line up.
    const char* queries[] = {
        "SELECT * FROM MilkCollections WHERE CollectionDate = ? AND CollectionTime = 'sakaL' ORDER BY rowid",
        "SELECT * FROM MilkCollectionsTemp ORDER BY rowid",
        "SELECT * FROM MembersMaster ORDER BY rowid",
        "SELECT * FROM MilkReceipt ORDER BY rowid",
    };
    for (const char* q : queries) {
        bench::Stmt s(db, q);
        // Only a query with a question mark has a parameter to bind; the other three take none.
        if (std::string(q).find('?') != std::string::npos)
            s.bind(1, utf8(kShiftDay.toString(Qt::ISODate)));
        while (s.step()) {
            for (int c = 0; c < s.columns(); ++c) {
                // A NULL is written as a word of its own, so it does not compare equal to an empty
                // text.
                out.append(s.null(c) ? std::string("<null>") : s.text(c));
                out.push_back('|');
            }
            out.push_back('\n');
        }
    }
    bench::closeBare(db);
    return out;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    try {
        // The process number gives each run its own folder, which can then be removed whole at the
        // end.
        const QString dir = bench::folder() +
                            QStringLiteral("/kovrel-fatonly-%1").arg(QCoreApplication::applicationPid());
        if (!QDir().mkpath(dir))
            throw DbError("no folder for the databases");
        const QString seed = dir + QStringLiteral("/FatOnlySeed.db");
        const QString store = dir + QStringLiteral("/FatOnlyStore.db");
        const QString bare = dir + QStringLiteral("/FatOnlyBare.db");
        generateYear(seed);
        auto fresh = [&seed](const QString& path) {
            // Removed first because QFile::copy fails when the target exists.
            QFile::remove(path);
            if (!QFile::copy(seed, path))
                throw DbError("the seed could not be copied");
        };
        // The last two functions put back a clean copy of the seed. Without it the bare side would
        // find pouring 1 already there and throw.
        bench::alternatedPair(
            "pouring_shift_save_fat_only", kRepeats, [&] { throughStore(store); }, [&] { bareSql(bare); },
            [&] { fresh(store); }, [&] { fresh(bare); });
        const std::string a = written(store), b = written(bare);
        const QString sizes = QStringLiteral("(%1 and %2 characters of rows)").arg(a.size()).arg(b.size());
        // Two empty texts would be equal too, so the check also asks for at least some rows.
        bench::check("pouring_shift_save_fat_only", a == b && !a.empty(), sizes.toStdString());
        // Waits until both files have been read and compared, since the seed and the two copies
        // all lie in this folder.
        QDir(dir).removeRecursively();
        bench::printRatios();
    } catch (const std::exception& e) {
        std::fprintf(stderr, "bench_pouring_fat_only: %s\n", e.what());
        return 1;
    }
    return 0;
}
