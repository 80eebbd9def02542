#pragma once

// What every benchmark pair shares: a folder in memory, bare SQLite statements, medians and the
// ratio lines printed at the end.

#include "platform/db/Database.h"

#include <QString>
#include <QVariant>
#include <sqlite3.h>
#include <functional>
#include <string>
#include <vector>

namespace bench {

// A folder on a RAM-backed file system when there is one, so that neither side pays for the disk.
QString folder();

// The program side's connection: an engine bench opens its files on it, as a screen would on the program's.
kovrel::Database& connection();

// The program's files as a bare connection opens them: the same journal and sync settings.
sqlite3* openBare(const QString& path);
void closeBare(sqlite3* db);
void bareExec(sqlite3* db, const char* sql);

// One prepared statement of the bare side; values bound by position from 1.
class Stmt {
public:
    Stmt(sqlite3* db, const char* sql);
    Stmt(sqlite3* db, const QString& sql) : Stmt(db, sql.toUtf8().constData()) {}
    ~Stmt();
    Stmt(const Stmt&) = delete;
    Stmt& operator=(const Stmt&) = delete;
    Stmt& bind(int i, long long v);
    Stmt& bind(int i, double v);
    Stmt& bind(int i, const char* text);
    Stmt& bind(int i, const std::string& text);
    Stmt& bindNull(int i);
    bool step(); // true on a row; throws on an error
    void run();  // steps to the end and resets
    void reset();
    long long integer(int c) const { return sqlite3_column_int64(m_s, c); }
    double real(int c) const { return sqlite3_column_double(m_s, c); }
    std::string text(int c) const;
    bool null(int c) const { return sqlite3_column_type(m_s, c) == SQLITE_NULL; }
    int columns() const { return sqlite3_column_count(m_s); }
    sqlite3_stmt* handle() const { return m_s; }

private:
    sqlite3_stmt* m_s = nullptr;
};

// The checks a pouring passes before either side writes it, in bare SQL: its date inside the company's
// open year (read once, when made), its member one of the company's, his period not billed yet. Run inside
// the pouring's transaction; a refusal throws, since every pouring of a bench is one to keep.
class BarePouringRule {
public:
    explicit BarePouringRule(sqlite3* db);
    void admit(long long member, const std::string& date);

private:
    std::string m_from, m_to;
    Stmt m_member, m_billed;
};

// A member's closing litres after a pouring of his is written, worked out as a careful engineer works them
// out: his opening litres read, then his pourings of each animal over the whole year summed (an index on the
// member and animal answers the sum), each animal's opening and sum added in single precision and written with
// seven digits.
class BareLitres {
public:
    explicit BareLitres(sqlite3* db);
    void workOut(long long member);

private:
    Stmt m_opening, m_poured, m_write;
};

// Every row of the table in rowid order, as one text: to compare what two databases hold.
std::string dumpTable(sqlite3* db, const char* table);

// One stored value as read back: its type, its number and its text.
struct Value {
    int type = SQLITE_NULL;
    double number = 0;
    std::string text;
};
// The rows of a table in a given order, with its column names, to compare one side's rows with the other's.
struct Rows {
    std::string table;
    std::vector<std::string> columns;
    std::vector<std::vector<Value>> rows;
};
// Every row of table ordered by orderBy (a column list), as one side left it.
Rows readRows(sqlite3* db, const char* table, const char* orderBy);
// Both sides' rows compared one by one: the same number of rows, texts and whole numbers equal, the columns
// named in money equal to the paisa, any other real equal to nine significant digits. The first rows that
// differ are printed, and the benchmark ends with a failure; so does a table neither side wrote, unless
// mayBeEmpty.
void sameRows(const char* name, const Rows& routine, const Rows& bare, const std::vector<std::string>& money = {},
              bool mayBeEmpty = false);

// Two dumps (one row a line) compared: the first rows that differ are printed with their line numbers, and
// the benchmark ends with a failure.
void sameDump(const char* name, const std::string& routine, const std::string& bare);

// Runs both sides reps times, alternately, and records the median time of each (milliseconds). The
// preparation of a side (a fresh database) runs before each of its runs and is not timed.
void pair(const char* name, int reps, const std::function<void()>& routine, const std::function<void()>& bare,
          const std::function<void()>& prepareRoutine = {}, const std::function<void()>& prepareBare = {});
// As pair, but the sides take turns to run first, and each run is timed by the measuring thread's processor
// time beside the wall time: the ratio printed is by processor time, which a machine busy with other work moves
// far less than the time on the clock. The wall times are printed with the pair.
void alternatedPair(const char* name, int reps, const std::function<void()>& routine, const std::function<void()>& bare,
                    const std::function<void()>& prepareRoutine = {}, const std::function<void()>& prepareBare = {});
// The processor time the calling thread has used, in milliseconds.
double threadCpuMs();
// Both sides must agree; a disagreement ends the benchmark with the name of the pair.
void check(const char* name, bool same, const std::string& detail = {});
// The "ratio <name> <value>" lines, one per pair, in the order they ran.
void printRatios();

} // namespace bench
