/*
 * Copies, replaces and renames files so that the result survives a crash. safeCopy and safeReplace
 * each hand writeReplacing a callback that fills a QSaveFile; it then flushes, commits and syncs
 * the folder. copyFolder walks a tree, using safeCopy for regular files and collecting failures as
 * it goes. renameDurably serves files that are already complete. Sync and rename steps are
 * reported through tell to one process-wide watch function.
 */
#include <QSaveFile> // before anything that may define open

#include "platform/files/SafeFile.h"

#include "platform/files/InstallFolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>

#include <filesystem>
#include <functional>
#include <system_error>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <unistd.h>
#endif

namespace kovrel {

namespace {

// Returns false so that callers can set the message and leave in one statement.
bool fail(QString* error, const QString& text)
{
    if (error)
        *error = text;
    return false;
}

std::function<void(const DiskEvent&)>& diskWatch()
{
    static std::function<void(const DiskEvent&)> watch;
    return watch;
}

void tell(DiskEvent::Kind kind, const QString& path, const QString& to = {})
{
    if (diskWatch())
        diskWatch()(DiskEvent{kind, path, to});
}

// Writes through a temporary file beside target; write() fills it and returns false with *error set.
bool writeReplacing(const QString& target, const std::function<bool(QSaveFile&, QString*)>& write, QString* error)
{
    if (QFileInfo(target).isDir())
        return fail(error, QStringLiteral("Cannot replace %1: it is a folder").arg(target));
    QSaveFile out(target);
    if (!out.open(QIODevice::WriteOnly))
        return fail(error, QStringLiteral("Cannot write %1: %2").arg(target, out.errorString()));
    QString why;
    if (!write(out, &why)) {
        out.cancelWriting();
        return fail(error, QStringLiteral("Cannot write %1: %2").arg(target, why));
    }
    // flush hands Qt's buffer to the system, and fsync below then brings it to the disk. Both must
    // precede commit, or the rename could reach the disk before the content does.
    if (!out.flush()) {
        // The text is taken before cancelWriting, so the message describes the flush failure.
        const QString text = out.errorString();
        out.cancelWriting();
        return fail(error, QStringLiteral("Cannot write %1: %2").arg(target, text));
    }
#ifdef Q_OS_UNIX
    if (::fsync(out.handle()) != 0) {
        out.cancelWriting();
        return fail(error, QStringLiteral("Cannot flush %1 to disk").arg(target));
    }
#endif
    if (!out.commit())
        return fail(error, QStringLiteral("Cannot replace %1: %2").arg(target, out.errorString()));
    syncFolderOf(target);
    return true;
}

bool writeAll(QSaveFile& out, const char* data, qint64 size, QString* why)
{
    while (size > 0) {
        const qint64 written = out.write(data, size);
        // A write may take fewer bytes than asked, hence the loop. Zero counts as failure, since
        // size would not shrink and the loop would never end.
        if (written <= 0) {
            *why = out.errorString();
            return false;
        }
        data += written;
        size -= written;
    }
    return true;
}

void copyFolderInto(const QString& from, const QString& to, QStringList& failures)
{
    if (!QDir().mkpath(to)) {
        failures << QStringLiteral("Cannot create folder %1").arg(to);
        return;
    }
    // Hidden and System widen the listing, so that special entries such as sockets reach the last
    // branch and are reported instead of being silently left out.
    const QFileInfoList entries =
        QDir(from).entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
    for (const QFileInfo& entry : entries) {
        const QString target = QDir(to).filePath(entry.fileName());
        // isDir follows links, so the link test comes first; descending into a link to a parent
        // folder would not end. A link to a file passes isFile below, and its content is copied.
        if (entry.isDir() && entry.isSymLink()) {
            failures << QStringLiteral("Not copied, a link to a folder: %1").arg(entry.filePath());
        } else if (entry.isDir()) {
            copyFolderInto(entry.filePath(), target, failures);
        } else if (entry.isFile()) {
            QString why;
            if (!safeCopy(entry.filePath(), target, &why))
                failures << why;
        } else {
            failures << QStringLiteral("Not copied, not a regular file: %1").arg(entry.filePath());
        }
    }
}

} // namespace

void syncFolderOf(const QString& file)
{
    const QString folder = QFileInfo(file).absolutePath();
#ifdef Q_OS_UNIX
    // Syncing a file does not cover its entry in the folder, so the folder itself is opened and
    // synced.
    const int fd = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        (void)::fsync(fd);
        ::close(fd);
    }
#endif
    tell(DiskEvent::FolderSynced, folder);
}

bool syncFile(const QString& file)
{
#ifdef Q_OS_UNIX
    // A read-only descriptor is enough: fsync covers the file's data whichever descriptor wrote
    // it.
    const int fd = ::open(QFile::encodeName(file).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    const bool ok = ::fsync(fd) == 0;
    ::close(fd);
    if (!ok)
        return false;
#endif
    tell(DiskEvent::FileSynced, file);
    return true;
}

void watchDisk(std::function<void(const DiskEvent&)> watch)
{
    diskWatch() = std::move(watch);
}

bool renameDurably(const QString& from, const QString& to, QString* error)
{
    std::error_code ec;
    // Unlike QFile::rename, this replaces an existing target. It does not copy between file
    // systems; that case comes back in ec.
    std::filesystem::rename(std::filesystem::path(QFile::encodeName(from).toStdString()),
                            std::filesystem::path(QFile::encodeName(to).toStdString()), ec);
    if (ec)
        return fail(error, QString::fromStdString(ec.message()));
    // Told before the folder sync, so a watcher sees Renamed and then FolderSynced, in the order
    // the steps happen.
    tell(DiskEvent::Renamed, from, to);
    syncFolderOf(to);
    return true;
}

bool safeCopy(const QString& from, const QString& to, QString* error)
{
    const QFileInfo source(from);
    if (!source.exists())
        return fail(error, QStringLiteral("Cannot copy %1: it does not exist").arg(from));
    if (!source.isFile())
        return fail(error, QStringLiteral("Cannot copy %1: it is not a file").arg(from));
    // Opened before writeReplacing starts, so an unreadable source fails without a temporary file
    // being made.
    QFile in(from);
    if (!in.open(QIODevice::ReadOnly))
        return fail(error, QStringLiteral("Cannot read %1: %2").arg(from, in.errorString()));

    return writeReplacing(
        to,
        [&](QSaveFile& out, QString* why) {
            // The buffer is 1 MiB, so memory use does not grow with the file. With full reads, a
            // 2.5 MiB file takes reads of 1, 1 and 0.5 MiB, then a read of 0 that ends the copy.
            QByteArray buffer(1 << 20, Qt::Uninitialized);
            for (;;) {
                const qint64 got = in.read(buffer.data(), buffer.size());
                if (got < 0) {
                    *why = QStringLiteral("reading %1 failed: %2").arg(from, in.errorString());
                    return false;
                }
                if (got == 0)
                    return true;
                if (!writeAll(out, buffer.constData(), got, why))
                    return false;
            }
        },
        error);
}

bool safeReplace(const QString& target, const QByteArray& content, QString* error)
{
    return writeReplacing(
        target, [&](QSaveFile& out, QString* why) { return writeAll(out, content.constData(), content.size(), why); },
        error);
}

bool copyFolder(const QString& from, const QString& to, QString* error)
{
    const QFileInfo source(from);
    if (!source.isDir())
        return fail(error, QStringLiteral("Cannot copy %1: it is not a folder").arg(from));
    const QString sourcePath = source.canonicalFilePath();
    const QString targetPath = QFileInfo(to).canonicalFilePath();
    // insideFolder is false for the folder itself, hence the separate equality test; targetPath is
    // empty while the target does not exist. Copying /a into /a/b would create b first, then find
    // it in the listing of /a and descend into b/b without end.
    if ((!targetPath.isEmpty() && targetPath == sourcePath) || insideFolder(from, to))
        return fail(error, QStringLiteral("Cannot copy %1 into itself (%2)").arg(from, to));

    QStringList failures;
    copyFolderInto(from, to, failures);
    if (failures.isEmpty())
        return true;
    // Files copied before or after a failure stay in place; nothing is rolled back.
    return fail(error, failures.join(QLatin1Char('\n')));
}

} // namespace kovrel
