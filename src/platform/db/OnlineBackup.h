#pragma once

#include <QString>
#include <cstdint>

struct sqlite3;

namespace kovrel {

// Copies of a live database through SQLite's online backup, on a connection of their own, so the
// program's own connection stays open and a save made meanwhile waits at most one small step.
namespace onlinebackup {

// Pages copied per step: a writer waits at most for one step, and the copy starts again after it.
inline constexpr int kPagesPerStep = 32;

struct Outcome {
    enum Status {
        Copied,  // the copy is in place and passed its check
        Damaged, // the source gave a copy that fails the check (nothing was put in place)
        Failed,  // no copy could be made (folder, disk, source missing); error says why
    };
    Status status = Failed;
    QString error; // why it failed, or what the check found
    bool ok() const { return status == Copied; }
};

// "ok", or the first findings of PRAGMA quick_check (or why the file cannot be read).
QString quickCheck(const QString& path);

// A read-only connection to a database file, kept open between copies so that PRAGMA data_version
// tells whether any other connection has changed the file since.
class Source {
public:
    Source() = default;
    ~Source();
    Source(const Source&) = delete;
    Source& operator=(const Source&) = delete;

    bool open(const QString& path, QString* error = nullptr);
    void close();
    bool isOpen() const { return m_db != nullptr; }
    QString path() const { return m_path; }

    // Changes whenever another connection commits to the file; -1 when it cannot be read.
    std::int64_t dataVersion();
    // The first column of the first row of a read; empty when there is none.
    QString scalarText(const char* sql);
    // quick_check over the source itself (holds a read lock for the whole check).
    QString quickCheck();

    // Copies the database into target (written under target + ".part", checked with quick_check, flushed,
    // then renamed; an existing target is never replaced). The copy is readable by the owner only.
    Outcome copyTo(const QString& target, int pagesPerStep = kPagesPerStep);

private:
    sqlite3* m_db = nullptr;
    QString m_path;
};

// A plain copy of a closed file (a copy already checked), through a temporary name; the target
// must not exist. The copy is checked too before it is put in place.
Outcome copyCheckedFile(const QString& from, const QString& target);

} // namespace onlinebackup

} // namespace kovrel
