// The phones' pourings taken in through the range import: a 60-day collection.txt of 2,000 members, both
// shifts, against bare SQLite code doing the same checks (every line, every member) and inserts.

#include "Bench.h"
#include "Society.h"

#include "core/CompanyYear.h"
#include "core/Numbers.h"
#include "exchange/ExchangeFiles.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>
#include <string>
#include <unordered_map>
#include <vector>

using namespace kovrel;
using bench::Stmt;

namespace {

constexpr int kDays = 60;
// The last day counts, so adding 59 gives 60 dates. The import is handed the same two ends, which
// keeps every line of the file inside its range.
const QDate kLast = bench::kYearStart.addDays(kDays - 1);

// Builds one line for each member, shift and day, 11 comma-separated fields ended by CRLF. The
// values come from the member number and the day alone, so runs are repeatable, and no date,
// shift, member and animal occur together twice; the count main checks at the end depends on that.
QByteArray collectionFile()
{
    QByteArray out;
    for (QDate d = bench::kYearStart; d <= kLast; d = d.addDays(1)) {
        const QByteArray date = d.toString(QStringLiteral("dd/MM/yyyy")).toLatin1();
        for (const char* shift : {"sakaL", "saMQyaakaL"})
            for (int m = 1; m <= bench::kMembers; ++m) {
                // Quarter steps from 2.0 to 11.75, so the test for liters above zero passes.
                // Member 3 on the 5th: (21 + 5) % 40 = 26, 26 / 4 = 6.5, giving 8.5 liters.
                const double liters = 2.0 + double((m * 7 + d.day()) % 40) / 4.0;
                const double fat = 3.5 + double(m % 30) / 10.0;
                // The animal follows from the member number, so a member brings the same kind in
                // both shifts. Member 3 with 8.5 liters at 31.5 gets the amount 267.75.
                out += date + ',' + shift + ",x," + QByteArray::number(m) + ",saBaasad " + QByteArray::number(m) + ',' +
                       (m % 3 == 0 ? "mhOsa" : "gaaya") + ',' + QByteArray::number(liters) + ',' +
                       QByteArray::number(fat) + ",31.5," + QByteArray::number(liters * 31.5, 'f', 2) + ",8.5\r\n";
            }
    }
    return out;
}

// Splits a line at its commas. A field in quotes loses them and may hold commas itself: "a,b",c
// gives a,b and c. An empty line gives one empty field, which the count of 11 then refuses.
std::vector<std::string> fieldsOf(const std::string& line)
{
    std::vector<std::string> f;
    size_t i = 0;
    while (true) {
        while (i < line.size() && line[i] == ' ')
            ++i;
        std::string field;
        size_t next;
        if (i < line.size() && line[i] == '"') {
            // Without a closing quote the rest of the line becomes the field, and the search from
            // the line's end finds no comma, which ends the loop. Text between a closing quote and
            // the next comma is dropped.
            const size_t close = line.find('"', i + 1);
            field = line.substr(i + 1, close == std::string::npos ? std::string::npos : close - i - 1);
            next = line.find(',', close == std::string::npos ? line.size() : close + 1);
        } else {
            next = line.find(',', i);
            field = line.substr(i, next == std::string::npos ? std::string::npos : next - i);
        }
        f.push_back(field);
        if (next == std::string::npos)
            break;
        // After a trailing comma this equals the line's length, which substr still accepts, so the
        // line ends with one more empty field.
        i = next + 1;
    }
    return f;
}

// True when the whole text is a number of zero or more. The value is written even when the answer
// is false, so callers must test the answer first.
bool number(const std::string& t, double* v)
{
    // strtod on empty text stops where it began, which is also the end, so the test below would
    // take an empty field as 0.
    if (t.empty())
        return false;
    char* end = nullptr;
    *v = std::strtod(t.c_str(), &end);
    return end == t.c_str() + t.size() && *v >= 0;
}

// "dd/MM/yyyy" to ISO text; empty when it is no date.
std::string isoOf(const std::string& t)
{
    const QDate d = QDate::fromString(QString::fromStdString(t), QStringLiteral("dd/MM/yyyy"));
    // 05/04/2026 becomes 2026-04-05, while 31/02/2026 gives empty text. The length test holds the
    // day and month to two digits and the year to four.
    return d.isValid() && t.size() == 10 ? d.toString(Qt::ISODate).toStdString() : std::string();
}

// One line after its checks, with the date in ISO form and the shift in the spelling the queries
// compare with.
struct Record {
    std::string date, shift, name, animal;
    long long member = 0;
    double liters = 0, fat = 0, rate = 0, amount = 0, snf = 0;
};

// Works in two passes. The first parses and checks the whole file and throws at the first bad
// line, before BEGIN, so a refused file writes nothing. The second skips duplicates, numbers the
// rest and inserts them.
void bareImport(sqlite3* db, const QByteArray& bytes, long long company)
{
    std::vector<Record> records;
    Stmt known(db, "SELECT EXISTS (SELECT 1 FROM MembersMaster WHERE CompanyId = ? AND MemberNo = ?)");
    // Remembers the answer for each member number, so 240,000 lines need 2,000 lookups.
    std::unordered_map<long long, bool> members;
    const std::string text = bytes.toStdString();
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string::npos)
            end = text.size();
        std::string line = text.substr(start, end - start);
        start = end + 1;
        // A carriage return left on the line would stay in the last field, where strtod stops
        // short of it and the line would be refused.
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        const std::vector<std::string> f = fieldsOf(line);
        if (f.size() != 11)
            throw std::runtime_error("a line without 11 fields");
        Record r;
        r.date = isoOf(f[0]);
        // Both spellings of the shift become one before the check, the duplicate query and the
        // numbering see it.
        r.shift = f[1] == "saKaL" ? "sakaL" : f[1];
        char* e = nullptr;
        r.member = std::strtoll(f[3].c_str(), &e, 10);
        r.name = f[4];
        r.animal = f[5];
        // The order matters: liters is compared with zero after number() has filled it. Fat, rate,
        // amount and SNF may be zero. A member field with no leading digits reads as 0 and is
        // refused here.
        if (r.date.empty() || (r.shift != "sakaL" && r.shift != "saMQyaakaL") || r.member <= 0 ||
            (r.animal != "gaaya" && r.animal != "mhOsa") || !number(f[6], &r.liters) || !number(f[7], &r.fat) ||
            !number(f[8], &r.rate) || !number(f[9], &r.amount) || !number(f[10], &r.snf) || r.liters <= 0)
            throw std::runtime_error("a bad line");
        auto it = members.find(r.member);
        if (it == members.end()) {
            known.bind(1, company).bind(2, r.member);
            known.step();
            it = members.emplace(r.member, known.integer(0) != 0).first;
            known.reset();
        }
        if (!it->second)
            throw std::runtime_error("an unknown member");
        records.push_back(std::move(r));
    }
    bench::bareExec(db, "BEGIN");
    // Runs inside the transaction, so it also finds a line inserted earlier in the same import.
    // The animal is part of the key: a member may have one row for each kind of milk in a shift.
    Stmt duplicate(db, "SELECT EXISTS (SELECT 1 FROM MilkCollections WHERE CollectionDate = ? AND CollectionTime = ? "
                       "AND MemberNo = ? AND trim(Animal) = ?)");
    Stmt largest(db, "SELECT MAX(CollectionNo) FROM MilkCollections WHERE CollectionDate = ? AND CollectionTime = ?");
    Stmt insert(db,
                "INSERT INTO MilkCollections (CompanyId, CollectionDate, CollectionTime, CollectionNo, MemberNo, "
                "MemberName, Animal, Liters, Fat, Rate, Amount, TranId, ActualCollectionTime, City, CLR, SNF, "
                "CowTransport, BuffTransport, CowCommission, BuffCommission, CowDep, BuffDep, ExtraAmount, EntryMode) "
                "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, 0, 'NA', '', ?, ?, 0, 0, 0, 0, 0, 0, 0, 'Mannual')");
    // The last number given for each date and shift. The table is asked once for a key and the
    // count then goes on in memory. MAX over no rows is NULL, which SQLite reads as integer 0, so
    // an empty shift starts at 1.
    std::unordered_map<std::string, long long> numbers;
    for (const Record& r : records) {
        duplicate.bind(1, r.date).bind(2, r.shift).bind(3, r.member).bind(4, r.animal);
        duplicate.step();
        const bool dup = duplicate.integer(0) != 0;
        duplicate.reset();
        // Skipped before the numbering, so a duplicate leaves no gap.
        if (dup)
            continue;
        const std::string key = r.date + ' ' + r.shift;
        auto n = numbers.find(key);
        if (n == numbers.end()) {
            largest.bind(1, r.date).bind(2, r.shift);
            largest.step();
            n = numbers.emplace(key, largest.integer(0)).first;
            largest.reset();
        }
        // With fat 3.8 and SNF 8.5: 8.5 - 0.798 - 0.36 = 7.342, times 4 is 29.368, stored as 29.4.
        // The rounding is the program's own function.
        const double clr = kovrel::numbers::roundHalfAway(4 * (r.snf - 0.21 * r.fat - 0.36), 1);
        insert.bind(1, company)
            .bind(2, r.date)
            .bind(3, r.shift)
            .bind(4, ++n->second)
            .bind(5, r.member)
            .bind(6, r.name)
            .bind(7, r.animal)
            .bind(8, r.liters)
            .bind(9, r.fat)
            .bind(10, r.rate)
            .bind(11, r.amount)
            .bind(12, clr)
            .bind(13, r.snf)
            .run();
    }
    bench::bareExec(db, "COMMIT");
}

} // namespace

// Builds one base database with the members, then gives each run of either side a new copy of it,
// so no run meets pourings left by an earlier one. The rows left by both sides are compared at the
// end.
int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    try {
        QTemporaryDir dir(bench::folder() + QStringLiteral("/kovrel-bench-XXXXXX"));
        Database db(QStringLiteral("benchExchange"));
        const QString base = dir.filePath(QStringLiteral("Base.db"));
        bench::newDatabase(db, base);
        bench::addMembers(db, 1, bench::kMembers);
        const int company = 1; // the society's members are company 1's
        // Closed before the file is copied, so the copies are taken from a database this
        // connection no longer holds open.
        db.close();
        const QByteArray bytes = collectionFile();
        const QString logicPath = dir.filePath(QStringLiteral("Logic.db"));
        const QString barePath = dir.filePath(QStringLiteral("Bare.db"));
        const auto fresh = [&](const QString& path) {
            // QFile::copy refuses to overwrite, so the copy of the previous run has to go first.
            QFile::remove(path);
            if (!QFile::copy(base, path))
                throw std::runtime_error("the base file cannot be copied");
        };
        sqlite3* bare = nullptr;
        int taken = 0;
        bench::pair(
            "exchange_import", 3,
            [&] {
                const exchange::ImportResult r = exchange::importCollections(
                    db, {exchange::AppFormat::Plus5, company, bench::kYearStart, kLast, {}, {}}, bytes);
                if (!r.refusal.isEmpty())
                    throw std::runtime_error(r.refusal.toStdString());
                taken = r.taken;
                // Both bodies close their connection, so closing counts on both sides and the next
                // run can replace the file.
                db.close();
            },
            [&] {
                bareImport(bare, bytes, company);
                bench::closeBare(bare);
                bare = nullptr;
            },
            [&] {
                fresh(logicPath);
                QString error;
                if (!db.open(logicPath, QStringLiteral("bench"), &error))
                    throw std::runtime_error(error.toStdString());
            },
            [&] {
                fresh(barePath);
                bare = bench::openBare(barePath);
            });
        // 60 days x 2 shifts x 2,000 members is 240,000; a smaller figure means that lines were
        // left out.
        bench::check("exchange_import", taken == kDays * 2 * bench::kMembers, "every pouring taken");
        // The two files still hold the last run of each side, because a copy is replaced just
        // before a run and not after it.
        sqlite3* a = bench::openBare(logicPath);
        sqlite3* b = bench::openBare(barePath);
        bench::sameRows("exchange_import", bench::readRows(a, "MilkCollections", "rowid"),
                        bench::readRows(b, "MilkCollections", "rowid"), {"Amount"});
        bench::closeBare(a);
        bench::closeBare(b);
        std::printf("%d pourings of %d members over %d days\n", taken, bench::kMembers, kDays);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "bench_exchange: %s\n", e.what());
        return 1;
    }
    bench::printRatios();
    return 0;
}
