/*
 * Rebuilds the folders a power cut could leave behind from a list of recorded disk steps. While
 * recording, a SQLite file layer and the platform's disk watch append writes, truncations, syncs,
 * renames and unlinks to one Model, which the layer finds through g_model. eachState() then
 * replays every prefix of that list through diskAt(), writes each distinct outcome into a scratch
 * folder and hands it to the caller's check. One recorder can be active at a time, as g_model
 * holds a single pointer.
 */
#include "engine/PowerCut.h"

#include "platform/files/SafeFile.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>

#include <map>
#include <sqlite3.h>

namespace kovrel::test {

// One step that reaches (or may reach) the disk. Files are kept apart from their names, as a rename moves a
// file from one name to another.
struct Step {
    // Unlink and FolderSync concern names alone and leave file at -1, which diskAt() does not read
    // for them.
    enum Kind { Create, Write, Truncate, Sync, Unlink, Rename, FolderSync } kind;
    int file = -1;
    // Where a write begins; for a truncation, the new length.
    qint64 offset = 0;
    QByteArray data; // what was written; for a sync, the whole file as it then stood
    QString name;
    QString to;
};

// What has been recorded so far. Files there at the start are numbered down from -1, those met
// later up from 0, so the two never collide.
struct PowerCut::Model {
    QDir folder;
    std::vector<Step> steps;
    std::map<QString, QByteArray> atStart;
    std::map<QString, int> liveNames; // name -> file, as the program sees the folder now
    int files = 0;
    int reportedAt = -1;

    bool inFolder(const QString& path) const
    {
        return QFileInfo(path).absoluteDir().absolutePath() == folder.absolutePath();
    }
    static QString nameOf(const QString& path) { return QFileInfo(path).fileName(); }

    // The file a path names now; one not seen yet was made where nothing watched, and is on the disk as it is.
    int fileOf(const QString& path)
    {
        const QString name = nameOf(path);
        if (auto it = liveNames.find(name); it != liveNames.end())
            return it->second;
        const int file = files++;
        liveNames[name] = file;
        steps.push_back({Step::Create, file, 0, {}, name, {}});
        if (QFile f(path); f.open(QIODevice::ReadOnly))
            steps.push_back({Step::Sync, file, 0, f.readAll(), {}, {}});
        steps.push_back({Step::FolderSync, -1, 0, {}, {}, {}});
        return file;
    }

    // A name used before gets a new number, so a journal deleted and made again does not inherit
    // the old content. Until a folder sync follows, a cut may lose the name.
    int created(const QString& path)
    {
        const int file = files++;
        liveNames[nameOf(path)] = file;
        steps.push_back({Step::Create, file, 0, {}, nameOf(path), {}});
        return file;
    }

    void unlinked(const QString& path, bool folderSynced)
    {
        liveNames.erase(nameOf(path));
        steps.push_back({Step::Unlink, -1, 0, {}, nameOf(path), {}});
        if (folderSynced)
            steps.push_back({Step::FolderSync, -1, 0, {}, {}, {}});
    }

    void heard(const DiskEvent& e)
    {
        if (e.kind == DiskEvent::FolderSynced) {
            if (QDir(e.path).absolutePath() == folder.absolutePath())
                steps.push_back({Step::FolderSync, -1, 0, {}, {}, {}});
        } else if (e.kind == DiskEvent::FileSynced && inFolder(e.path)) {
            const int file = fileOf(e.path);
            QFile f(e.path);
            if (f.open(QIODevice::ReadOnly))
                steps.push_back({Step::Sync, file, 0, f.readAll(), {}, {}});
        } else if (e.kind == DiskEvent::Renamed && inFolder(e.path) && inFolder(e.to)) {
            const auto it = liveNames.find(nameOf(e.path));
            if (it == liveNames.end())
                return;
            const int file = it->second;
            liveNames.erase(it);
            // The number follows the content to the new name. A file that had this name before
            // loses it here, but a cut before the next folder sync can still bring it back.
            liveNames[nameOf(e.to)] = file;
            steps.push_back({Step::Rename, file, 0, {}, nameOf(e.path), nameOf(e.to)});
        }
    }
};

namespace {

// The recording layer over SQLite's own files.
sqlite3_vfs* g_real = nullptr;
sqlite3_vfs g_vfs;
PowerCut::Model* g_model = nullptr;

// SQLite allocates szOsFile bytes per open file: this header, then the real layer's own file
// object right behind it, which real() finds at this + 1.
struct File {
    sqlite3_file base;
    int file;        // the model's file
    int recorded;    // whether it lies in the watched folder
    int syncsFolder; // a new journal's first sync syncs its folder too
    sqlite3_file* real() { return reinterpret_cast<sqlite3_file*>(this + 1); }
};
// Keeps the real object behind the header aligned: with 8-byte pointers, 8 + 3 * 4 = 20 is padded
// to 24.
static_assert(sizeof(File) % 8 == 0);

File* asFile(sqlite3_file* f)
{
    return reinterpret_cast<File*>(f);
}

// Reads through the handle that is already open: on POSIX, opening and closing the file a second
// time would drop the locks this process holds on it.
QByteArray wholeFile(sqlite3_file* real)
{
    sqlite3_int64 size = 0;
    if (real->pMethods->xFileSize(real, &size) != SQLITE_OK)
        return {};
    QByteArray out(size, '\0');
    if (size > 0)
        real->pMethods->xRead(real, out.data(), static_cast<int>(size), 0);
    return out;
}

int xClose(sqlite3_file* f)
{
    return asFile(f)->real()->pMethods->xClose(asFile(f)->real());
}
int xRead(sqlite3_file* f, void* buf, int n, sqlite3_int64 at)
{
    return asFile(f)->real()->pMethods->xRead(asFile(f)->real(), buf, n, at);
}
int xWrite(sqlite3_file* f, const void* buf, int n, sqlite3_int64 at)
{
    File* file = asFile(f);
    // Recorded before the real write, so one that fails still counts as bytes that may have
    // reached the disk.
    if (g_model && file->recorded)
        g_model->steps.push_back({Step::Write, file->file, at, QByteArray(static_cast<const char*>(buf), n), {}, {}});
    return file->real()->pMethods->xWrite(file->real(), buf, n, at);
}
int xTruncate(sqlite3_file* f, sqlite3_int64 size)
{
    File* file = asFile(f);
    if (g_model && file->recorded)
        g_model->steps.push_back({Step::Truncate, file->file, size, {}, {}, {}});
    return file->real()->pMethods->xTruncate(file->real(), size);
}
int xSync(sqlite3_file* f, int flags)
{
    File* file = asFile(f);
    // Here the real call comes first: a failed sync makes nothing durable and leaves no step. The
    // snapshot taken after it already contains the earlier writes.
    const int rc = file->real()->pMethods->xSync(file->real(), flags);
    if (rc == SQLITE_OK && g_model && file->recorded) {
        g_model->steps.push_back({Step::Sync, file->file, 0, wholeFile(file->real()), {}, {}});
        if (file->syncsFolder)
            g_model->steps.push_back({Step::FolderSync, -1, 0, {}, {}, {}});
    }
    file->syncsFolder = 0;
    return rc;
}
int xFileSize(sqlite3_file* f, sqlite3_int64* size)
{
    return asFile(f)->real()->pMethods->xFileSize(asFile(f)->real(), size);
}
int xLock(sqlite3_file* f, int level)
{
    return asFile(f)->real()->pMethods->xLock(asFile(f)->real(), level);
}
int xUnlock(sqlite3_file* f, int level)
{
    return asFile(f)->real()->pMethods->xUnlock(asFile(f)->real(), level);
}
int xCheckReservedLock(sqlite3_file* f, int* out)
{
    return asFile(f)->real()->pMethods->xCheckReservedLock(asFile(f)->real(), out);
}
int xFileControl(sqlite3_file* f, int op, void* arg)
{
    return asFile(f)->real()->pMethods->xFileControl(asFile(f)->real(), op, arg);
}
int xSectorSize(sqlite3_file* f)
{
    return asFile(f)->real()->pMethods->xSectorSize(asFile(f)->real());
}
int xDeviceCharacteristics(sqlite3_file* f)
{
    return asFile(f)->real()->pMethods->xDeviceCharacteristics(asFile(f)->real());
}

// Version 1: no shared memory and no memory mapping, so every write passes here.
const sqlite3_io_methods g_methods = {1,
                                      xClose,
                                      xRead,
                                      xWrite,
                                      xTruncate,
                                      xSync,
                                      xFileSize,
                                      xLock,
                                      xUnlock,
                                      xCheckReservedLock,
                                      xFileControl,
                                      xSectorSize,
                                      xDeviceCharacteristics,
                                      nullptr,
                                      nullptr,
                                      nullptr,
                                      nullptr,
                                      nullptr,
                                      nullptr};

int xOpen(sqlite3_vfs*, const char* name, sqlite3_file* f, int flags, int* outFlags)
{
    File* file = asFile(f);
    const QString path = name ? QString::fromUtf8(name) : QString();
    const bool watched = g_model && name && g_model->inFolder(path);
    // Asked before the real open, which may itself create the file.
    const bool existed = watched && QFileInfo::exists(path);
    const int rc = g_real->xOpen(g_real, name, file->real(), flags, outFlags);
    if (rc != SQLITE_OK) {
        // SQLite calls xClose whenever pMethods is set, even after a failed open, so the real file
        // is closed here and the outer one left with nothing to close.
        if (file->real()->pMethods)
            file->real()->pMethods->xClose(file->real());
        f->pMethods = nullptr;
        return rc;
    }
    f->pMethods = &g_methods;
    file->file = 0;
    file->recorded = watched;
    file->syncsFolder = 0;
    if (watched) {
        file->file = existed ? g_model->fileOf(path) : g_model->created(path);
        const int journal = SQLITE_OPEN_MAIN_JOURNAL | SQLITE_OPEN_SUPER_JOURNAL | SQLITE_OPEN_WAL;
        file->syncsFolder = (flags & journal) && (flags & SQLITE_OPEN_CREATE);
    }
    return rc;
}

int xDelete(sqlite3_vfs*, const char* name, int syncFolder)
{
    const int rc = g_real->xDelete(g_real, name, syncFolder);
    const QString path = QString::fromUtf8(name);
    if (rc == SQLITE_OK && g_model && g_model->inFolder(path))
        g_model->unlinked(path, syncFolder != 0);
    return rc;
}

void installLayer()
{
    // Built once from the system's default layer. Copying again while this layer is the default
    // would make it forward to itself.
    if (!g_real) {
        g_real = sqlite3_vfs_find(nullptr);
        g_vfs = *g_real;
        // Version 2 ends with xCurrentTimeInt64, so SQLite does not use the version 3 entries that
        // came with the copy.
        g_vfs.iVersion = 2;
        g_vfs.szOsFile = static_cast<int>(sizeof(File)) + g_real->szOsFile;
        g_vfs.zName = "kovrel-power-cut";
        g_vfs.pNext = nullptr;
        // The layer's functions pass g_real on, not their own first argument, as the real ones
        // work with their own layer object.
        g_vfs.xOpen = xOpen;
        g_vfs.xDelete = xDelete;
        g_vfs.xAccess = [](sqlite3_vfs*, const char* n, int f, int* out) { return g_real->xAccess(g_real, n, f, out); };
        g_vfs.xFullPathname = [](sqlite3_vfs*, const char* n, int size, char* out) {
            return g_real->xFullPathname(g_real, n, size, out);
        };
        g_vfs.xDlOpen = [](sqlite3_vfs*, const char* n) { return g_real->xDlOpen(g_real, n); };
        g_vfs.xDlError = [](sqlite3_vfs*, int n, char* out) { g_real->xDlError(g_real, n, out); };
        g_vfs.xDlSym = [](sqlite3_vfs*, void* h, const char* s) { return g_real->xDlSym(g_real, h, s); };
        g_vfs.xDlClose = [](sqlite3_vfs*, void* h) { g_real->xDlClose(g_real, h); };
        g_vfs.xRandomness = [](sqlite3_vfs*, int n, char* out) { return g_real->xRandomness(g_real, n, out); };
        g_vfs.xSleep = [](sqlite3_vfs*, int us) { return g_real->xSleep(g_real, us); };
        g_vfs.xCurrentTime = [](sqlite3_vfs*, double* out) { return g_real->xCurrentTime(g_real, out); };
        g_vfs.xGetLastError = [](sqlite3_vfs*, int n, char* out) { return g_real->xGetLastError(g_real, n, out); };
        g_vfs.xCurrentTimeInt64 = [](sqlite3_vfs*, sqlite3_int64* out) {
            return g_real->xCurrentTimeInt64(g_real, out);
        };
    }
    sqlite3_vfs_register(&g_vfs, 1);
}

// Zeros fill a gap: 3 bytes written at offset 6 of a 4-byte file first grow it to 9, with bytes 4
// and 5 zero, then replace bytes 6 to 8.
void apply(QByteArray& content, const Step& step)
{
    if (step.kind == Step::Truncate) {
        content.resize(step.offset, '\0');
    } else {
        if (content.size() < step.offset + step.data.size())
            content.resize(step.offset + step.data.size(), '\0');
        content.replace(step.offset, step.data.size(), step.data);
    }
}

// The disk after the first `moment` steps: each file as last synced, with some of what was written since
// (kept: none, the first half, or all), under the names the folder has synced or under every name.
std::map<QString, QByteArray> diskAt(const PowerCut::Model& m, int moment, int kept, bool allNames)
{
    // A file's durable content and the steps still at risk. The pointers lead into m.steps, which
    // must not grow while they are used.
    struct Content {
        QByteArray synced;
        std::vector<const Step*> since;
    };
    std::map<int, Content> files;
    std::map<QString, int> live;
    std::map<QString, int> synced;
    // These must be the numbers start() gave. Both walk atStart in name order, so files a and b
    // are -1 and -2 in each; another order would replay writes into the wrong file.
    int next = -1;
    for (const auto& [name, content] : m.atStart) {
        live[name] = synced[name] = next;
        files[next--].synced = content;
    }
    for (int i = 0; i < moment; ++i) {
        const Step& s = m.steps[i];
        switch (s.kind) {
        case Step::Create:
            live[s.name] = s.file;
            files[s.file] = {};
            break;
        case Step::Write:
        case Step::Truncate:
            files[s.file].since.push_back(&s);
            break;
        case Step::Sync:
            // The writes at risk are dropped, as the snapshot includes them; replaying them on top
            // could undo later ones.
            files[s.file] = {s.data, {}};
            break;
        case Step::Unlink:
            // Only the name goes. The content stays in files, since the synced names may still
            // lead to it.
            live.erase(s.name);
            break;
        case Step::Rename:
            live.erase(s.name);
            live[s.to] = s.file;
            break;
        case Step::FolderSync:
            synced = live;
            break;
        }
    }
    std::map<QString, QByteArray> out;
    // After an unsynced rename of a over b, the synced names still give both files, while the live
    // ones give b alone with a's content. Contents are looked up by number, so either view finds
    // the right bytes.
    for (const auto& [name, file] : allNames ? live : synced) {
        const Content& c = files[file];
        QByteArray content = c.synced;
        // The share is taken per file: of 5 writes since its last sync, 0, 2 or 5 are kept, oldest
        // first.
        const size_t n = kept == 0 ? 0 : kept == 1 ? c.since.size() / 2 : c.since.size();
        for (size_t i = 0; i < n; ++i)
            apply(content, *c.since[i]);
        out[name] = content;
    }
    return out;
}

} // namespace

PowerCut::PowerCut(const QString& folder) : m(new Model)
{
    m->folder = QDir(QDir(folder).absolutePath());
}

PowerCut::~PowerCut()
{
    // The layer and the disk watch both reach into the model, so they are let go before it is
    // deleted.
    stop();
    delete m;
}

void PowerCut::start()
{
    m->steps.clear();
    m->atStart.clear();
    m->liveNames.clear();
    m->reportedAt = -1;
    for (const QFileInfo& f : m->folder.entryInfoList(QDir::Files | QDir::Hidden)) {
        QFile in(f.filePath());
        if (in.open(QIODevice::ReadOnly))
            m->atStart[f.fileName()] = in.readAll();
    }
    int next = -1;
    for (const auto& entry : m->atStart)
        m->liveNames[entry.first] = next--;
    g_model = m;
    installLayer();
    watchDisk([this](const DiskEvent& e) { m->heard(e); });
}

void PowerCut::report()
{
    m->reportedAt = static_cast<int>(m->steps.size());
}

void PowerCut::stop()
{
    // A recorder that is not the active one must not end another's recording; this also makes a
    // second stop() harmless.
    if (g_model != m)
        return;
    watchDisk({});
    g_model = nullptr;
    // New connections get the real layer again. Files still open through this one go on working,
    // unrecorded now that g_model is null.
    sqlite3_vfs_register(g_real, 1);
}

QString PowerCut::answer(const QString& file, const char* sql)
{
    QString out = QStringLiteral("<no answer>");
    sqlite3* db = nullptr;
    // Read-write, as rolling back a hot journal changes the database, but without the create flag,
    // so a missing file gives no answer instead of a new empty database.
    if (sqlite3_open_v2(QFile::encodeName(file).constData(), &db, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK) {
        sqlite3_stmt* st = nullptr;
        if (sqlite3_prepare_v2(db, sql, -1, &st, nullptr) == SQLITE_OK && sqlite3_step(st) == SQLITE_ROW)
            out = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, 0)));
        // The statement goes first, or sqlite3_close() would refuse to close the connection. A
        // failed open can leave a connection too, so the close runs either way.
        sqlite3_finalize(st);
    }
    sqlite3_close(db);
    return out;
}

int PowerCut::steps() const
{
    return static_cast<int>(m->steps.size());
}

void PowerCut::eachState(const QString& into, const std::function<void(const State&)>& check) const
{
    const int end = static_cast<int>(m->steps.size());
    // Without report() only the complete list counts as after it. With report() at 7 steps,
    // moments 0 to 6 are before and 7 onwards after, as moment counts the steps already done.
    const int reportedAt = m->reportedAt < 0 ? end : m->reportedAt;
    QSet<QByteArray> seen;
    int n = 0;
    // Both ends are included: 10 steps give 11 moments, times 3 shares, times 2 sets of names, so
    // 66 candidates before duplicates are skipped.
    for (int moment = 0; moment <= end; ++moment) {
        for (int kept = 0; kept < 3; ++kept) {
            for (const bool allNames : {false, true}) {
                const auto disk = diskAt(*m, moment, kept, allNames);
                QCryptographicHash key(QCryptographicHash::Sha1);
                // Part of the key, as the same disk may be fine before the report and a failure
                // after it.
                key.addData(QByteArray::number(moment >= reportedAt));
                for (const auto& [name, content] : disk) {
                    // The zero ends the name and the content's hash has a fixed length, so two
                    // different folders cannot run together into the same key input.
                    key.addData(name.toUtf8() + '\0');
                    key.addData(QCryptographicHash::hash(content, QCryptographicHash::Sha1));
                }
                if (seen.contains(key.result()))
                    continue;
                seen.insert(key.result());
                const QString folder = QDir(into).filePath(QStringLiteral("cut-%1").arg(n++));
                QDir().mkpath(folder);
                for (const auto& [name, content] : disk) {
                    QFile out(QDir(folder).filePath(name));
                    if (out.open(QIODevice::WriteOnly))
                        out.write(content);
                }
                static const char* const keptNames[] = {"nothing", "half", "all"};
                check({moment, moment >= reportedAt,
                       QStringLiteral("a cut after step %1 of %2, %3 of the unsynced writes kept, %4")
                           .arg(moment)
                           .arg(end)
                           .arg(QString::fromLatin1(keptNames[kept]),
                                allNames ? QStringLiteral("every name kept") : QStringLiteral("the synced names")),
                       folder});
                QDir(folder).removeRecursively();
            }
        }
    }
}

} // namespace kovrel::test
