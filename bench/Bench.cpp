/*
 * Times routines of the program against bare SQLite code for the same work, and checks that both
 * leave the same data. The bare side works on a raw handle from openBare through Stmt,
 * BarePouringRule and BareLitres, while connection() gives the one shared Database object. pair
 * and alternatedPair print the medians of a pair and add them to a common list, which printRatios
 * reads, so it has to come after them. A failed SQLite open, prepare, step or exec throws
 * std::runtime_error; a disagreement found by sameRows, sameDump or check ends the process with
 * status 1.
 */
#include "Bench.h"

#include "core/Numbers.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <stdexcept>

namespace bench {

namespace {

// Both figures are medians in milliseconds: elapsed time when pair made the entry, processor time
// when alternatedPair did.
struct Result {
    std::string name;
    double routine;
    double bare;
};
std::vector<Result> results;

// Takes a copy, so sorting leaves the caller's samples alone. Needs at least one sample, hence
// reps of 1 or more. {3, 1, 2} gives 2 and {4, 1, 3, 2} gives 2.5.
double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.size() % 2 ? v[v.size() / 2] : (v[v.size() / 2 - 1] + v[v.size() / 2]) / 2;
}

void fail(sqlite3* db, const char* what)
{
    throw std::runtime_error(std::string(what) + ": " + sqlite3_errmsg(db));
}

} // namespace

// On Linux /dev/shm is kept in memory, which takes the disk's speed out of the timings. Where it
// is absent or not writable the usual temporary folder serves.
QString folder()
{
    const QFileInfo shm(QStringLiteral("/dev/shm"));
    return shm.isDir() && shm.isWritable() ? shm.absoluteFilePath() : QDir::tempPath();
}

kovrel::Database& connection()
{
    // Never destroyed: at exit the driver's list of connections may be gone before it.
    static auto* db = new kovrel::Database(QStringLiteral("bench"));
    return *db;
}

// Opened without the create flag, so a wrong path fails here instead of yielding an empty
// database.
sqlite3* openBare(const QString& path)
{
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(path.toUtf8().constData(), &db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK)
        fail(db, "open");
    bareExec(db, "PRAGMA journal_mode=DELETE");
    // This setting belongs to the connection, not the file, so it has to be given at every open.
    // It makes commits wait for the disk and so weighs on the times of writing code.
    bareExec(db, "PRAGMA synchronous=EXTRA");
    return db;
}

// SQLite refuses to close a handle that still has prepared statements, so every Stmt made on it
// must be destroyed first.
void closeBare(sqlite3* db)
{
    sqlite3_close(db);
}

void bareExec(sqlite3* db, const char* sql)
{
    if (sqlite3_exec(db, sql, nullptr, nullptr, nullptr) != SQLITE_OK)
        fail(db, sql);
}

// When preparing fails the exception leaves the constructor and the destructor does not run;
// SQLite has then set the statement to null, so nothing is left to finalize.
Stmt::Stmt(sqlite3* db, const char* sql)
{
    if (sqlite3_prepare_v2(db, sql, -1, &m_s, nullptr) != SQLITE_OK)
        fail(db, sql);
}

Stmt::~Stmt()
{
    sqlite3_finalize(m_s);
}

// Parameters count from 1, while columns count from 0. Returning the statement lets calls be
// chained, as in bind(1, a).bind(2, b).step(). A statement that has been stepped must be reset
// before it is bound again.
Stmt& Stmt::bind(int i, long long v)
{
    sqlite3_bind_int64(m_s, i, v);
    return *this;
}

Stmt& Stmt::bind(int i, double v)
{
    sqlite3_bind_double(m_s, i, v);
    return *this;
}

Stmt& Stmt::bind(int i, const char* text)
{
    // SQLITE_TRANSIENT makes SQLite copy the text at once, so the caller's buffer may go away
    // before the statement runs.
    sqlite3_bind_text(m_s, i, text, -1, SQLITE_TRANSIENT);
    return *this;
}

Stmt& Stmt::bind(int i, const std::string& text)
{
    sqlite3_bind_text(m_s, i, text.data(), int(text.size()), SQLITE_TRANSIENT);
    return *this;
}

Stmt& Stmt::bindNull(int i)
{
    sqlite3_bind_null(m_s, i);
    return *this;
}

// True while there is a row to read, false at the end. Any other result, a lock or a broken
// constraint for instance, throws with the statement's SQL in the message.
bool Stmt::step()
{
    const int rc = sqlite3_step(m_s);
    if (rc == SQLITE_ROW)
        return true;
    if (rc != SQLITE_DONE)
        fail(sqlite3_db_handle(m_s), sqlite3_sql(m_s));
    return false;
}

// For statements whose rows don't matter: runs to the end and resets, so the statement can be
// bound and run again.
void Stmt::run()
{
    while (step()) {
    }
    reset();
}

// Bound values survive a reset. A SELECT left on a row keeps its read lock, which can hold up a
// writer on another connection.
void Stmt::reset()
{
    sqlite3_reset(m_s);
}

std::string Stmt::text(int c) const
{
    // The text is fetched before its length, since fetching may convert the value and the length
    // must be that of the converted text. NULL comes back as an empty string; callers that must
    // tell them apart ask null() first.
    const auto* t = reinterpret_cast<const char*>(sqlite3_column_text(m_s, c));
    return t ? std::string(t, size_t(sqlite3_column_bytes(m_s, c))) : std::string();
}

// The statements are prepared once and the open year is read once, so admit costs two lookups a
// call. A later change to the year in CompanyMaster is not noticed by an existing object.
BarePouringRule::BarePouringRule(sqlite3* db)
    : m_member(db, "SELECT 1 FROM MembersMaster WHERE CompanyId = 1 AND MemberNo = ?"),
      m_billed(db, "SELECT EXISTS (SELECT 1 FROM MilkPayments WHERE CompanyId = 1 AND MemberNo = ?1 AND FromDate <= ?2 "
                   "AND ToDate >= ?2) OR EXISTS (SELECT 1 FROM DudhBillTable WHERE CompanyId = 1 AND MemberNo = ?1 "
                   "AND FromDate <= ?2 AND ToDate >= ?2)")
{
    Stmt year(db, "SELECT FromDate, ToDate FROM CompanyMaster WHERE CompanyId = 1 ORDER BY rowid LIMIT 1");
    // An end that is NULL, or a company row that is absent, leaves an empty string, which admit
    // takes as no limit on that side.
    if (year.step()) {
        m_from = year.null(0) ? std::string() : year.text(0);
        m_to = year.null(1) ? std::string() : year.text(1);
    }
}

void BarePouringRule::admit(long long member, const std::string& date)
{
    // Dates are compared as text, which follows the calendar only when both are written year first
    // with padded months and days: "2026-04-09" sorts before "2026-04-10". Both ends of the year
    // are allowed.
    if ((!m_from.empty() && date < m_from) || (!m_to.empty() && date > m_to))
        throw std::runtime_error("bare: a pouring outside the open year");
    const bool known = m_member.bind(1, member).step();
    m_member.reset();
    // Both ends of a billed period count: a bill from the 1st to the 10th refuses the 10th and
    // lets the 11th through. The query yields one row holding 0 or 1, so the value has to be read
    // as well.
    const bool billed = m_billed.bind(1, member).bind(2, date).step() && m_billed.integer(0) != 0;
    m_billed.reset();
    if (!known || billed)
        throw std::runtime_error("bare: a pouring the rule refuses");
}

BareLitres::BareLitres(sqlite3* db)
    : m_opening(db, "SELECT CowOpeningLits, BuffOpeningLits FROM MembersMaster WHERE CompanyId = 1 AND MemberNo = ? "
                    "ORDER BY rowid LIMIT 1"),
      m_poured(db, "SELECT TOTAL(Liters) FROM MilkCollections WHERE CompanyId = 1 AND MemberNo = ? AND Animal = ?"),
      m_write(db,
              "UPDATE MembersMaster SET CowClosingLits = ?, BuffClosingLits = ? WHERE CompanyId = 1 AND MemberNo = ?")
{}

// Closing litres are opening plus poured, for each animal. Both terms go through toSingle, and the
// sum through sevenDigitText and val, so the stored figure is the one that text gives and not the
// plain sum of doubles.
void BareLitres::workOut(long long member)
{
    namespace n = kovrel::numbers;
    if (!m_opening.bind(1, member).step())
        throw std::runtime_error("bare: no member to work the litres of");
    // Copied out before the reset, after which the row can no longer be read.
    const double opening[2] = {m_opening.real(0), m_opening.real(1)};
    m_opening.reset();
    double closing[2];
    const char* animals[2] = {"gaaya", "mhOsa"};
    for (int k = 0; k < 2; ++k) {
        // TOTAL yields one row even when nothing was poured, with 0.0 in it, so the result of step
        // needs no test.
        m_poured.bind(1, member).bind(2, animals[k]).step();
        const double poured = m_poured.real(0);
        m_poured.reset();
        closing[k] = n::val(n::sevenDigitText(n::toSingle(opening[k]) + n::toSingle(poured)));
    }
    m_write.bind(1, closing[0]).bind(2, closing[1]).bind(3, member).run();
}

// One line a row, with a bar after each value and \N for NULL, so NULL differs from empty text: 1,
// NULL, 'a' becomes 1|\N|a|. Rows come in rowid order, so two dumps agree only if both sides
// inserted in the same order.
std::string dumpTable(sqlite3* db, const char* table)
{
    Stmt s(db, (std::string("SELECT * FROM ") + table + " ORDER BY rowid").c_str());
    std::string out;
    while (s.step()) {
        for (int c = 0; c < s.columns(); ++c) {
            out += s.null(c) ? std::string("\\N") : s.text(c);
            out += '|';
        }
        out += '\n';
    }
    return out;
}

// sameRows matches rows by position, so orderBy should settle the order fully; ties could come out
// differently on the two sides. Table and order are joined into the SQL, as names cannot be bound.
Rows readRows(sqlite3* db, const char* table, const char* orderBy)
{
    Rows r;
    r.table = table;
    Stmt s(db, (std::string("SELECT * FROM ") + table + " ORDER BY " + orderBy).c_str());
    for (int c = 0; c < s.columns(); ++c)
        r.columns.push_back(sqlite3_column_name(s.handle(), c));
    while (s.step()) {
        std::vector<Value> row;
        for (int c = 0; c < s.columns(); ++c) {
            Value v;
            // The type is asked for first, because reading a number as text may convert it and the
            // type is then no longer reliable.
            v.type = sqlite3_column_type(s.handle(), c);
            if (v.type == SQLITE_INTEGER || v.type == SQLITE_FLOAT)
                v.number = s.real(c);
            if (v.type != SQLITE_NULL)
                v.text = s.text(c);
            row.push_back(std::move(v));
        }
        r.rows.push_back(std::move(row));
    }
    return r;
}

namespace {

bool sameValue(const Value& a, const Value& b, bool money)
{
    const bool na = a.type == SQLITE_INTEGER || a.type == SQLITE_FLOAT;
    const bool nb = b.type == SQLITE_INTEGER || b.type == SQLITE_FLOAT;
    // Integers and reals count as one kind, so 5 equals 5.0, but a number never equals text, and
    // NULL equals only NULL.
    if (na != nb || (a.type == SQLITE_NULL) != (b.type == SQLITE_NULL))
        return false;
    if (!na)
        return a.text == b.text;
    // Money is compared in whole hundredths: 10.001 and 10.004 agree (1000 each), 10.004 and
    // 10.006 do not (1000 against 1001).
    if (money)
        return std::llround(a.number * 100) == std::llround(b.number * 100);
    // Compared by their digits, since a double cannot hold every integer beyond 2^53.
    if (a.type == SQLITE_INTEGER && b.type == SQLITE_INTEGER)
        return a.text == b.text;
    // The tolerance grows with the larger value but is never below 1e-9: around 1,000,000 it is
    // 0.001.
    return std::abs(a.number - b.number) <= 1e-9 * std::max(1.0, std::max(std::abs(a.number), std::abs(b.number)));
}

// Quotes mark text, so a message tells '5' from 5 and 'NULL' from NULL.
std::string shown(const Value& v)
{
    if (v.type == SQLITE_NULL)
        return "NULL";
    if (v.type != SQLITE_TEXT)
        return v.text;
    std::string out(1, '\'');
    out.append(v.text).push_back('\'');
    return out;
}

std::string rowText(const Rows& r, size_t i)
{
    std::string out;
    for (size_t c = 0; c < r.rows[i].size(); ++c) {
        if (c)
            out.push_back('|');
        out.append(shown(r.rows[i][c]));
    }
    return out;
}

} // namespace

// Gathers all differences before ending the process, so one run shows several. Columns named in
// money are compared to the hundredth, the rest by sameValue's stricter rules.
void sameRows(const char* name, const Rows& routine, const Rows& bare, const std::vector<std::string>& money,
              bool mayBeEmpty)
{
    int faults = 0;
    const auto fault = [&](const std::string& what) {
        // All faults are counted, but only the first five are printed.
        if (++faults <= 5)
            std::fprintf(stderr, "%s: %s: %s\n", name, routine.table.c_str(), what.c_str());
    };
    if (routine.columns != bare.columns)
        fault("the two sides read different columns");
    const size_t n = std::min(routine.rows.size(), bare.rows.size());
    // Cells are compared only when the column lists are equal, because one index serves both
    // sides.
    for (size_t i = 0; i < n && routine.columns == bare.columns; ++i)
        for (size_t c = 0; c < routine.columns.size(); ++c) {
            const bool isMoney = std::find(money.begin(), money.end(), routine.columns[c]) != money.end();
            if (!sameValue(routine.rows[i][c], bare.rows[i][c], isMoney)) {
                fault("row " + std::to_string(i + 1) + " column " + routine.columns[c] + ": routine " +
                      shown(routine.rows[i][c]) + ", bare " + shown(bare.rows[i][c]) + "\n  routine row " +
                      rowText(routine, i) + "\n  bare row    " + rowText(bare, i));
                // Leaves the column loop only, so a row gives at most one fault and its message
                // shows both rows whole.
                break;
            }
        }
    if (routine.rows.size() != bare.rows.size()) {
        const Rows& longer = routine.rows.size() > bare.rows.size() ? routine : bare;
        // Row n is the first without a partner: with 3 rows against 5, n is 3 and the fourth row
        // of the longer side is shown.
        fault(std::to_string(routine.rows.size()) + " rows by the routine, " + std::to_string(bare.rows.size()) +
              " by the bare code; the first one over: " + rowText(longer, n));
    }
    // Two empty tables would otherwise pass as equal although nothing had been compared.
    if (routine.rows.empty() && bare.rows.empty() && !mayBeEmpty)
        fault("neither side wrote a row");
    if (faults) {
        std::fprintf(stderr, "%s: the routine and the bare code disagree (%d faults)\n", name, faults);
        std::exit(1);
    }
}

void sameDump(const char* name, const std::string& routine, const std::string& bare)
{
    if (routine == bare)
        return;
    const auto lines = [](const std::string& text) {
        std::vector<std::string> out;
        size_t at = 0;
        // The newline closing the last row adds no empty line: "a\nb\n" gives two lines.
        while (at < text.size()) {
            const size_t end = text.find('\n', at);
            out.push_back(text.substr(at, end == std::string::npos ? std::string::npos : end - at));
            at = end == std::string::npos ? text.size() : end + 1;
        }
        return out;
    };
    const std::vector<std::string> a = lines(routine), b = lines(bare);
    int shown = 0;
    // Runs to the longer dump, with "(none)" for the side that has ended, and stops after five
    // differences.
    for (size_t i = 0; i < std::max(a.size(), b.size()) && shown < 5; ++i)
        if (i >= a.size() || i >= b.size() || a[i] != b[i]) {
            ++shown;
            std::fprintf(stderr, "%s: row %zu differs\n  routine %s\n  bare    %s\n", name, i + 1,
                         i < a.size() ? a[i].c_str() : "(none)", i < b.size() ? b[i].c_str() : "(none)");
        }
    std::fprintf(stderr, "%s: the routine and the bare code disagree (%zu rows against %zu)\n", name, a.size(),
                 b.size());
    std::exit(1);
}

// The routine goes first in every round. Either preparation may be an empty function, and neither
// is timed.
void pair(const char* name, int reps, const std::function<void()>& routine, const std::function<void()>& bare,
          const std::function<void()>& prepareRoutine, const std::function<void()>& prepareBare)
{
    std::vector<double> a, b;
    for (int i = 0; i < reps; ++i) {
        if (prepareRoutine)
            prepareRoutine();
        QElapsedTimer t;
        t.start();
        routine();
        a.push_back(double(t.nsecsElapsed()) / 1e6);
        if (prepareBare)
            prepareBare();
        t.restart();
        bare();
        b.push_back(double(t.nsecsElapsed()) / 1e6);
    }
    const Result r{name, median(a), median(b)};
    std::printf("%-22s routine %10.2f ms   bare %10.2f ms   (median of %d)\n", name, r.routine, r.bare, reps);
    std::fflush(stdout);
    results.push_back(r);
}

// Counts the calling thread only: work handed to other threads and time spent waiting for the disk
// are not in it. 2 s and 500,000,000 ns give 2500.
double threadCpuMs()
{
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
}

void alternatedPair(const char* name, int reps, const std::function<void()>& routine, const std::function<void()>& bare,
                    const std::function<void()>& prepareRoutine, const std::function<void()>& prepareBare)
{
    std::vector<double> cpu[2], wall[2];
    const auto run = [&](int side) {
        const std::function<void()>& prepare = side == 0 ? prepareRoutine : prepareBare;
        if (prepare)
            prepare();
        QElapsedTimer t;
        t.start();
        const double from = threadCpuMs();
        (side == 0 ? routine : bare)();
        cpu[side].push_back(threadCpuMs() - from);
        wall[side].push_back(double(t.nsecsElapsed()) / 1e6);
    };
    for (int i = 0; i < reps; ++i) {
        // Even rounds start with the routine and odd ones with the bare code, so what the first
        // run leaves in the caches does not favour the same side each time.
        run(i % 2);
        run(1 - i % 2);
    }
    // The processor times go into the ratios printed at the end; the wall times appear only in the
    // line below.
    const Result r{name, median(cpu[0]), median(cpu[1])};
    std::printf("%-22s routine %10.2f ms   bare %10.2f ms   of processor time; wall %10.2f ms and %10.2f ms (ratio "
                "%.2f)   (median of %d, sides alternated)\n",
                name, r.routine, r.bare, median(wall[0]), median(wall[1]), median(wall[0]) / median(wall[1]), reps);
    std::fflush(stdout);
    results.push_back(r);
}

// For results the caller has compared itself; detail should say what differed, as nothing else is
// printed about it.
void check(const char* name, bool same, const std::string& detail)
{
    if (!same) {
        std::fprintf(stderr, "%s: the routine and the bare code disagree %s\n", name, detail.c_str());
        std::exit(1);
    }
}

void printRatios()
{
    // One line for each timed pair, in the order they ran: 12 ms against 4 ms prints 3.00. A bare
    // median of zero prints 0.00 in place of a division by zero.
    for (const Result& r : results)
        std::printf("ratio %s %.2f\n", r.name.c_str(), r.bare > 0 ? r.routine / r.bare : 0.0);
}

} // namespace bench
