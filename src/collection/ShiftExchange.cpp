/*
 * Carries a whole database between stations as a single file. Export copies the working database
 * to a side file and renames it over the transfer file. Import checks the transfer file through a
 * read-only connection, backs up the working database, copies the file in beside it, and only then
 * closes the database, swaps the files and reopens. Up to that close a failure simply returns;
 * after it, the backup is put back. The order of these steps is what protects the working data.
 */
#include "collection/ShiftExchange.h"

#include "collection/MemberLitres.h"

#include "platform/db/OnlineBackup.h"
#include "platform/db/OpenDatabases.h"
#include "platform/files/SafeFile.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStorageInfo>
#include <sqlite3.h>

namespace kovrel::collection {

namespace {

// A read-only look into a file that is not ours yet.
class Peek {
public:
    // SQLite usually hands out a handle even when opening fails, so it is closed here too. The
    // null left behind is what isOpen tests, and closing null in the destructor does nothing.
    explicit Peek(const QString& file)
    {
        if (sqlite3_open_v2(file.toUtf8().constData(), &m_db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
            sqlite3_close(m_db);
            m_db = nullptr;
        }
    }
    ~Peek() { sqlite3_close(m_db); }
    bool isOpen() const { return m_db != nullptr; }
    // The first row's columns of a read, as texts; empty when it has no row or fails.
    QStringList row(const char* sql, const QString& bound = {})
    {
        QStringList out;
        sqlite3_stmt* s = nullptr;
        if (sqlite3_prepare_v2(m_db, sql, -1, &s, nullptr) != SQLITE_OK)
            return out;
        const QByteArray b = bound.toUtf8();
        // A null string means the statement has no parameter; an empty but non-null one is still
        // bound.
        if (!bound.isNull())
            sqlite3_bind_text(s, 1, b.constData(), int(b.size()), SQLITE_TRANSIENT);
        if (sqlite3_step(s) == SQLITE_ROW)
            for (int i = 0; i < sqlite3_column_count(s); ++i)
                out << QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(s, i)));
        sqlite3_finalize(s);
        return out;
    }

private:
    sqlite3* m_db = nullptr;
};

} // namespace

QStringList transferFolders()
{
    QStringList removable, others;
    for (const QStorageInfo& v : QStorageInfo::mountedVolumes()) {
        if (!v.isValid() || !v.isReady() || v.isReadOnly())
            continue;
        // Removable volumes are recognised by their mount point alone; a stick mounted elsewhere
        // lands among the others.
        const QString root = v.rootPath();
        (root.startsWith(QLatin1String("/media")) || root.startsWith(QLatin1String("/run/media")) ? removable : others)
            << root;
    }
    return removable + others;
}

ExchangeResult exportTo(Database& db, const QString& folder)
{
    const QString target = QDir(folder).filePath(TransferFile);
    // Renaming over a database in use would replace the file beneath its connection, so this is
    // checked before anything is written.
    if (isOpenDatabaseFile(target))
        return {false, QStringLiteral("%1 is a database the program has open; no transfer file was written.")
                           .arg(QDir::toNativeSeparators(target))};
    // The side file lies in the target folder so that the rename stays within one file system. A
    // leftover from an interrupted run is removed first.
    const QString part = target + QStringLiteral(".new");
    QFile::remove(part);
    onlinebackup::Source source;
    QString error;
    if (!source.open(db.path(), &error))
        return {false, QStringLiteral("The working database could not be read: %1").arg(error)};
    const onlinebackup::Outcome copied = source.copyTo(part);
    source.close();
    if (!copied.ok()) {
        QFile::remove(part);
        return {false, QStringLiteral("The transfer file could not be written to %1: %2").arg(folder, copied.error)};
    }
    if (!renameDurably(part, target, &error)) {
        QFile::remove(part);
        return {false, QStringLiteral("The transfer file could not be put in place in %1: %2").arg(folder, error)};
    }
    return {true, {}};
}

// The checks run from cheap to specific, and each relies on the one before: the tables are looked
// up only in a file that passed the integrity check, and the company is read only once its table
// is known to exist.
QString transferFileProblem(const QString& file, int companyId, const QString& accountingYear)
{
    if (!QFileInfo(file).isFile())
        return QStringLiteral("There is no transfer file %1.").arg(QDir::toNativeSeparators(file));
    Peek peek(file);
    if (!peek.isOpen())
        return QStringLiteral("The transfer file %1 cannot be opened.").arg(QDir::toNativeSeparators(file));
    const QStringList check = peek.row("PRAGMA integrity_check");
    if (check.value(0) != QLatin1String("ok"))
        return QStringLiteral("The transfer file %1 is damaged.").arg(QDir::toNativeSeparators(file));
    for (const char* table : {"MilkCollections", "MembersMaster", "CompanySelected"})
        if (peek.row("SELECT name FROM sqlite_master WHERE type = 'table' AND name = ?", QString::fromLatin1(table))
                .isEmpty())
            return QStringLiteral("The transfer file %1 has no %2 table.")
                .arg(QDir::toNativeSeparators(file), QString::fromLatin1(table));
    const QStringList company = peek.row("SELECT CompanyId, AccountingYear FROM CompanySelected LIMIT 1");
    // An empty CompanySelected yields company 0 and an empty year, so it fails for any real
    // company id.
    if (company.value(0).toInt() != companyId || company.value(1).trimmed() != accountingYear.trimmed())
        return QStringLiteral("The transfer file %1 belongs to another company or year.")
            .arg(QDir::toNativeSeparators(file));
    return {};
}

ExchangeResult importFrom(Database& db, const QString& folder, int companyId, const QString& accountingYear,
                          const QString& backupFolder)
{
    const QString file = QDir(folder).filePath(TransferFile);
    if (isOpenDatabaseFile(file))
        return {false, QStringLiteral("The transfer file %1 is a database the program has open; nothing was taken in.")
                           .arg(QDir::toNativeSeparators(file))};
    if (const QString problem = transferFileProblem(file, companyId, accountingYear); !problem.isEmpty())
        return {false, problem};
    const QString working = db.path();
    QDir().mkpath(backupFolder);
    const QString backup =
        QDir(backupFolder)
            .filePath(QStringLiteral("BeforeImport %1.db")
                          .arg(QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd HH_mm_ss"))));
    {
        // The block closes the backup's source connection before the working file is replaced
        // further down.
        onlinebackup::Source source;
        QString error;
        if (!source.open(working, &error))
            return {false, QStringLiteral("The working database could not be backed up: %1").arg(error)};
        const onlinebackup::Outcome saved = source.copyTo(backup);
        if (!saved.ok())
            return {false, QStringLiteral("The working database could not be backed up: %1").arg(saved.error)};
    }
    // The copy is made beside the working file while the database is still open, so a slow or
    // failing read from the transfer folder costs nothing but this side file.
    const QString part = working + QStringLiteral(".import");
    QFile::remove(part);
    const onlinebackup::Outcome copied = onlinebackup::copyCheckedFile(file, part);
    if (!copied.ok())
        return {false, QStringLiteral("The transfer file could not be copied: %1").arg(copied.error)};
    // The connection must be closed before the rename, or it would go on using the replaced file.
    db.close();
    QString error;
    // The reopen is tried only after a successful rename; if either fails, control falls through
    // to the restore.
    if (renameDurably(part, working, &error) && db.reopen(&error)) {
        // The file carries the station's member figures as it kept them: they are made to agree with its pourings.
        if (keepsClosingLitres(db)) {
            Transaction t(db);
            recomputeAllClosingLitres(db);
            t.commit();
        }
        return {true, {}};
    }
    // Put the old database back and open it again.
    QFile::remove(part);
    // The backup is copied and the copy renamed, so the backup itself stays in its folder.
    const QString restore = working + QStringLiteral(".restore");
    QFile::remove(restore);
    // Kept apart from error so that the message names the first failure, not one from the restore.
    QString again;
    if (onlinebackup::copyCheckedFile(backup, restore).ok())
        renameDurably(restore, working, &again);
    db.reopen(&again);
    return {false,
            QStringLiteral("The transfer file could not be opened (%1); the old database is open again.").arg(error)};
}

} // namespace kovrel::collection
