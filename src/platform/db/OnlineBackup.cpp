/*
 * Copies an SQLite database into a new file, either in steps of pages from an open Source or byte
 * by byte from a closed file. Both ways write to target + ".part", run quick_check on it and pass
 * it to putInPlace(), which gives it its final name. A failure after the part file is opened
 * removes it again. The text "ok" from checkOf() is the sole sign of a sound file; other text is a
 * finding or an error. Two copies to one target share the part name, so they must not run
 * together.
 */
#include "platform/db/OnlineBackup.h"

#include "platform/files/SafeFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>

#include <sqlite3.h>

#include <chrono>
#include <thread>

namespace kovrel::onlinebackup {

namespace {

// Serves both as the time SQLite waits for a lock within a call and as the pause before the loops
// here try again.
constexpr int kBusyMs = 5;
constexpr int kFindingsShown = 5;
constexpr int kStepsFor = 20; // seconds

QString sqliteText(sqlite3* db)
{
    // SQLite leaves the handle null when it has no memory for it, so there is no connection to ask
    // for a message.
    return db ? QString::fromUtf8(sqlite3_errmsg(db)) : QStringLiteral("out of memory");
}

bool isDamageCode(int rc)
{
    // Extended codes keep the primary code in the low byte: 267 (SQLITE_CORRUPT_VTAB) gives 11,
    // SQLITE_CORRUPT.
    const int primary = rc & 0xff;
    return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB;
}

sqlite3* openFile(const QString& path, int flags, QString* error)
{
    sqlite3* db = nullptr;
    const QByteArray name = QFile::encodeName(path);
    const int rc = sqlite3_open_v2(name.constData(), &db, flags, nullptr);
    if (rc != SQLITE_OK) {
        if (error)
            *error = sqliteText(db);
        // A failed open usually still returns a handle that must be closed. Its message is copied
        // first, as it goes with the handle.
        sqlite3_close(db);
        return nullptr;
    }
    sqlite3_busy_timeout(db, kBusyMs);
    return db;
}

QString checkOf(sqlite3* db)
{
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(db, "PRAGMA quick_check", -1, &st, nullptr) != SQLITE_OK)
        return sqliteText(db);
    QStringList findings;
    int rc;
    // The first few findings are kept, but the rows are read to the end so that rc shows whether
    // the check finished.
    while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
        if (findings.size() < kFindingsShown)
            findings << QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, 0)));
    }
    // A check that stops before its first row, as on a file that is not a database, reports
    // SQLite's error in place of findings.
    if (rc != SQLITE_DONE && findings.isEmpty())
        findings << sqliteText(db);
    sqlite3_finalize(st);
    if (findings.isEmpty())
        return sqliteText(db);
    return findings.join(QStringLiteral("; "));
}

bool ownerOnly(const QString& path)
{
    return QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
}

Outcome failed(const QString& error)
{
    return {Outcome::Failed, error};
}

// Puts a finished, checked part file in place under a name that nothing holds yet.
Outcome putInPlace(const QString& part, const QString& target)
{
    // Permissions and flushing come before the rename, so the final name never shows a file with
    // wider access or content not yet flushed.
    if (!ownerOnly(part) || !syncFile(part)) {
        QFile::remove(part);
        return failed(QStringLiteral("The copy %1 cannot be written to disk.").arg(part));
    }
    // Tested again because the target may have appeared while the copy was being made.
    if (QFileInfo::exists(target) || !renameDurably(part, target)) {
        QFile::remove(part);
        return failed(QStringLiteral("The copy cannot be put in place at %1.").arg(target));
    }
    return {Outcome::Copied, {}};
}

} // namespace

QString quickCheck(const QString& path)
{
    if (!QFileInfo(path).isFile())
        return QStringLiteral("%1 does not exist").arg(path);
    QString error;
    sqlite3* db = openFile(path, SQLITE_OPEN_READONLY, &error);
    if (!db)
        return error;
    const QString result = checkOf(db);
    sqlite3_close(db);
    return result;
}

Source::~Source()
{
    close();
}

bool Source::open(const QString& path, QString* error)
{
    // Closing first means a failed open leaves the object closed, not still attached to the former
    // file.
    close();
    if (!QFileInfo(path).isFile()) {
        if (error)
            *error = QStringLiteral("%1 does not exist").arg(path);
        return false;
    }
    m_db = openFile(path, SQLITE_OPEN_READONLY, error);
    if (m_db)
        m_path = path;
    return m_db != nullptr;
}

void Source::close()
{
    if (m_db)
        sqlite3_close(m_db);
    m_db = nullptr;
    m_path.clear();
}

std::int64_t Source::dataVersion()
{
    // The number has meaning only against an earlier one from this same connection; after close()
    // and open() an old value must not be compared.
    const QString v = scalarText("PRAGMA data_version");
    bool ok = false;
    const qint64 n = v.toLongLong(&ok);
    return ok ? n : -1;
}

QString Source::scalarText(const char* sql)
{
    if (!m_db)
        return {};
    sqlite3_stmt* st = nullptr;
    QString out;
    // A step that meets a lock is run again from a new statement. 200 tries, each with up to 5 ms
    // in SQLite and a 5 ms sleep, give up after about two seconds with an empty result.
    for (int attempt = 0; attempt < 200; ++attempt) {
        if (sqlite3_prepare_v2(m_db, sql, -1, &st, nullptr) != SQLITE_OK)
            return {};
        const int rc = sqlite3_step(st);
        // A NULL value and a missing row both leave the text empty, so callers cannot tell them
        // apart.
        if (rc == SQLITE_ROW && sqlite3_column_type(st, 0) != SQLITE_NULL)
            out = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, 0)));
        sqlite3_finalize(st);
        if ((rc & 0xff) != SQLITE_BUSY && (rc & 0xff) != SQLITE_LOCKED)
            break;
        std::this_thread::sleep_for(std::chrono::milliseconds(kBusyMs));
    }
    return out;
}

QString Source::quickCheck()
{
    return m_db ? checkOf(m_db) : QStringLiteral("not open");
}

Outcome Source::copyTo(const QString& target, int pagesPerStep)
{
    if (!m_db)
        return failed(QStringLiteral("The database to copy is not open."));
    if (QFileInfo::exists(target))
        return failed(QStringLiteral("%1 exists already.").arg(target));
    const QString part = target + QStringLiteral(".part");
    // Clears what an interrupted earlier copy may have left under this name.
    QFile::remove(part);
    QString error;
    sqlite3* dest = openFile(part, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, &error);
    if (!dest) {
        QFile::remove(part);
        return failed(QStringLiteral("Cannot write %1: %2").arg(part, error));
    }
    // The part file is ours alone until it is renamed; its content is flushed once at the end.
    sqlite3_exec(dest, "PRAGMA journal_mode=OFF; PRAGMA synchronous=OFF", nullptr, nullptr, nullptr);

    sqlite3_backup* copy = sqlite3_backup_init(dest, "main", m_db, "main");
    if (!copy) {
        // SQLite records a failed backup start on the destination connection, so the message is
        // read there before it is closed.
        const QString why = sqliteText(dest);
        sqlite3_close(dest);
        QFile::remove(part);
        return failed(QStringLiteral("Cannot copy into %1: %2").arg(part, why));
    }
    // Writes that never pause would restart the copy for ever: past a while it copies the rest in one
    // step, and the writers wait for that once.
    const auto giveUpSteps = std::chrono::steady_clock::now() + std::chrono::seconds(kStepsFor);
    int rc;
    do {
        const bool late = std::chrono::steady_clock::now() > giveUpSteps;
        // A step returns SQLITE_OK while pages remain and SQLITE_DONE at the end: 1000 pages at 32
        // per step take 32 steps, the last copying 8. Passing -1 copies all that is left.
        rc = sqlite3_backup_step(copy, late ? -1 : pagesPerStep);
        if (rc == SQLITE_BUSY || rc == SQLITE_LOCKED)
            std::this_thread::sleep_for(std::chrono::milliseconds(kBusyMs));
    } while (rc == SQLITE_OK || rc == SQLITE_BUSY || rc == SQLITE_LOCKED);
    // Called whatever the loop ended with, as it frees the backup and lets the destination be
    // closed. After SQLITE_DONE its own result decides, so success arrives below as SQLITE_OK.
    const int finish = sqlite3_backup_finish(copy);
    if (rc == SQLITE_DONE)
        rc = finish;
    if (rc != SQLITE_DONE && rc != SQLITE_OK) {
        const QString why = QString::fromUtf8(sqlite3_errstr(rc));
        sqlite3_close(dest);
        QFile::remove(part);
        // Damage met while copying is reported as Damaged, so the caller can tell it from a full
        // disk or a bad folder.
        if (isDamageCode(rc))
            return {Outcome::Damaged, why};
        return failed(QStringLiteral("Cannot copy into %1: %2").arg(part, why));
    }

    const QString check = checkOf(dest);
    sqlite3_close(dest);
    if (check != QLatin1String("ok")) {
        QFile::remove(part);
        // A bad copy of a sound file is the disk's fault, not the database's.
        const QString source = quickCheck();
        if (source == QLatin1String("ok"))
            return failed(QStringLiteral("The copy %1 did not pass its check: %2").arg(part, check));
        // The findings returned are those of the source, not of the discarded copy.
        return {Outcome::Damaged, source};
    }
    return putInPlace(part, target);
}

Outcome copyCheckedFile(const QString& from, const QString& target)
{
    // The bytes are copied without SQLite's locks, so the source must have no writer and no
    // changes waiting in a separate journal or WAL file.
    if (QFileInfo::exists(target))
        return failed(QStringLiteral("%1 exists already.").arg(target));
    const QString part = target + QStringLiteral(".part");
    QFile::remove(part);
    QFile in(from);
    if (!in.open(QIODevice::ReadOnly))
        return failed(QStringLiteral("Cannot read %1: %2").arg(from, in.errorString()));
    QFile out(part);
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return failed(QStringLiteral("Cannot write %1: %2").arg(part, out.errorString()));
    QByteArray buffer(1 << 20, Qt::Uninitialized);
    for (;;) {
        const qint64 got = in.read(buffer.data(), buffer.size());
        // A write shorter than the block read counts as a failure, so a cut-off copy is not
        // carried further.
        if (got < 0 || (got > 0 && out.write(buffer.constData(), got) != got)) {
            const QString why = got < 0 ? in.errorString() : out.errorString();
            out.close();
            QFile::remove(part);
            return failed(QStringLiteral("Cannot copy %1 to %2: %3").arg(from, part, why));
        }
        if (got == 0)
            break;
    }
    // QFile buffers its writes, so a full disk may show up only here, after the loop has ended
    // without an error.
    if (!out.flush()) {
        out.close();
        QFile::remove(part);
        return failed(QStringLiteral("Cannot write %1: %2").arg(part, out.errorString()));
    }
    // Closed before the check, which opens the part file again by its path through SQLite.
    out.close();
    const QString check = quickCheck(part);
    if (check != QLatin1String("ok")) {
        QFile::remove(part);
        return failed(QStringLiteral("The copy %1 did not pass its check: %2").arg(part, check));
    }
    return putInPlace(part, target);
}

} // namespace kovrel::onlinebackup
