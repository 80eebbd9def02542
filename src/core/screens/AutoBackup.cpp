#include "core/screens/AutoBackup.h"

#include "core/Clock.h"
#include "core/DateText.h"
#include "core/Installation.h"
#include "core/screens/RunTimeState.h"
#include "platform/db/OnlineBackup.h"
#include "platform/ui/MessageService.h"
#include "platform/ui/WaitCursor.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

namespace kovrel {

using namespace dates;

namespace {

struct Job {
    QString source;
    QString folder;
    QDateTime now;
};

// What identifies the state of the file a copy was made from, beside the connection's data_version.
struct FileState {
    qint64 size = -1;
    QDateTime modified;
    bool operator==(const FileState&) const = default;
};

FileState stateOf(const QString& path)
{
    const QFileInfo fi(path);
    return {fi.size(), fi.lastModified()};
}

QFileInfoList copiesNewestFirst(const QString& folder)
{
    QFileInfoList copies;
    for (const QFileInfo& fi : QDir(folder).entryInfoList({QStringLiteral("*.db")}, QDir::Files))
        if (isBackupFileName(fi.fileName()))
            copies << fi;
    std::sort(copies.begin(), copies.end(),
              [](const QFileInfo& a, const QFileInfo& b) { return a.lastModified() > b.lastModified(); });
    return copies;
}

QString newestGoodCopy(const QString& folder)
{
    for (const QFileInfo& fi : copiesNewestFirst(folder))
        if (onlinebackup::quickCheck(fi.absoluteFilePath()) == QLatin1String("ok"))
            return fi.absoluteFilePath();
    return {};
}

// A copy of ours cut short by a killed program; only one program works on the folder at a time.
void removeUnfinishedCopies(const QString& folder)
{
    for (const QFileInfo& fi : QDir(folder).entryInfoList({QStringLiteral("KovrelPlus On *.db.part")}, QDir::Files))
        QFile::remove(fi.absoluteFilePath());
}

} // namespace

QString backupFileName(const QDate& date, const QTime& time, int sameSecond)
{
    QString name = QStringLiteral("KovrelPlus On ") + backupDateText(date) + QStringLiteral(" At ") +
                   time.toString(QStringLiteral("HH_mm_ss"));
    if (sameSecond > 1)
        name += QStringLiteral(" (%1)").arg(sameSecond);
    return name + QStringLiteral(".db");
}

bool isBackupFileName(const QString& name)
{
    static const QRegularExpression pattern(QStringLiteral(
        "^KovrelPlus On \\d{2} [A-Z][a-z]{2} \\d{4} At \\d{2}_\\d{2}_\\d{2}( \\([1-9]\\d{0,3}\\))?\\.db$"));
    return pattern.match(name).hasMatch();
}

QStringList purgeOldBackups(const QString& folder, const QDate& today, const QString& keep)
{
    QStringList purged;
    const QDir dir(folder);
    const QFileInfoList files = dir.entryInfoList({QStringLiteral("*.db")}, QDir::Files);
    for (const QFileInfo& fi : files) {
        if (!isBackupFileName(fi.fileName()))
            continue;
        if (!keep.isEmpty() && fi.absoluteFilePath() == QFileInfo(keep).absoluteFilePath())
            continue;
        if (fi.lastModified().date().daysTo(today) > 5 && QFile::remove(fi.absoluteFilePath()))
            purged << fi.fileName();
    }
    return purged;
}

QString damagedMessage(const BackupResult& r)
{
    if (!r.damaged)
        return {};
    QString text = QStringLiteral("The working database %1 is damaged (%2). No backup copy was made and none was "
                                  "deleted. ")
                       .arg(QDir::toNativeSeparators(r.source), r.damage);
    if (r.newestGood.isEmpty())
        text += QStringLiteral("No good backup copy was found in %1.").arg(QDir::toNativeSeparators(r.folder));
    else
        text += QStringLiteral("The newest good copy is %1.").arg(QDir::toNativeSeparators(r.newestGood));
    return text;
}

QString notMadeMessage(const BackupResult& r)
{
    if (r.damaged || !r.copy.isEmpty() || r.error.isEmpty())
        return {};
    return QStringLiteral("The automatic backup could not be made: %1 The work can go on, but no new backup copy "
                          "was taken.")
        .arg(r.error);
}

struct BackupService::Worker {
    mutable std::mutex mutex;
    std::condition_variable wake;
    std::condition_variable idle;
    std::deque<Job> jobs;
    bool running = false; // a job is being worked on
    bool stop = false;
    bool held = false;
    std::thread thread;
    std::vector<BackupResult> unsaid; // results not looked at by showMessages yet
    BackupResult last;
    bool notMadeSaid = false;
    bool damageSaid = false;
    BackupEvents events;

    // Worker side only.
    onlinebackup::Source source;
    QString lastCopy;
    std::int64_t lastVersion = -1;
    FileState lastState;

    ~Worker()
    {
        {
            std::lock_guard lock(mutex);
            stop = true;
        }
        wake.notify_all();
        if (thread.joinable())
            thread.join();
    }

    void loop()
    {
        for (;;) {
            Job job;
            {
                std::unique_lock lock(mutex);
                wake.wait(lock, [this] { return stop || (!jobs.empty() && !held); });
                if (stop && jobs.empty())
                    return;
                job = jobs.front();
                jobs.pop_front();
                running = true;
            }
            BackupResult r = process(job);
            bool ended = false;
            {
                std::lock_guard lock(mutex);
                last = r;
                unsaid.push_back(std::move(r));
                running = false;
                ended = jobs.empty();
            }
            idle.notify_all();
            if (ended)
                emit events.copiesEnded();
        }
    }

    BackupResult process(const Job& job)
    {
        BackupResult r;
        r.source = job.source;
        r.folder = job.folder;
        QString error;
        // data_version speaks of the commits of other connections since this one last read.
        const bool samePath = source.isOpen() && source.path() == job.source;
        std::int64_t version = samePath ? source.dataVersion() : -1;
        const FileState state = stateOf(job.source);
        const bool unchanged = samePath && !lastCopy.isEmpty() && version >= 0 && version == lastVersion &&
                               state == lastState && QFileInfo(lastCopy).isFile();
        if (!unchanged) {
            // A fresh connection: no page of an earlier read is taken from its cache.
            lastCopy.clear();
            if (!source.open(job.source, &error)) {
                r.error = QStringLiteral("%1 cannot be read: %2.").arg(job.source, error);
                return r;
            }
            version = source.dataVersion();
        }

        if (job.folder.trimmed().isEmpty()) {
            r.error = QStringLiteral("no backup folder is set.");
            return checkSourceAfterFailure(r);
        }
        if (!QFileInfo(job.folder).isDir()) {
            r.error = QStringLiteral("the backup folder %1 does not exist.").arg(QDir::toNativeSeparators(job.folder));
            return checkSourceAfterFailure(r);
        }

        QDate date = job.now.date();
        const QDate latest = fromIsoDate(source.scalarText("SELECT max(CollectionDate) FROM MilkCollections"));
        if (latest.isValid())
            date = latest;

        removeUnfinishedCopies(job.folder);
        QString target;
        for (int n = 1; n < 1000; ++n) {
            target = QDir(job.folder).filePath(backupFileName(date, job.now.time(), n));
            if (!QFileInfo::exists(target))
                break;
        }

        const onlinebackup::Outcome outcome = unchanged ? onlinebackup::copyCheckedFile(lastCopy, target)
                                                        : source.copyTo(target);
        switch (outcome.status) {
        case onlinebackup::Outcome::Copied: {
            // The copy's age counts from when it was made, not from the last change of the database.
            QFile copy(target);
            if (copy.open(QIODevice::ReadWrite))
                copy.setFileTime(job.now, QFileDevice::FileModificationTime);
            r.copy = target;
            r.purged = purgeOldBackups(job.folder, job.now.date(), target);
            lastCopy = target;
            lastVersion = version;
            lastState = state;
            break;
        }
        case onlinebackup::Outcome::Damaged:
            r.damaged = true;
            r.damage = outcome.error;
            r.newestGood = newestGoodCopy(job.folder);
            lastCopy.clear();
            break;
        case onlinebackup::Outcome::Failed:
            r.error = outcome.error;
            lastCopy.clear();
            return checkSourceAfterFailure(r);
        }
        return r;
    }

    // With no copy to check, the working database is checked by itself.
    BackupResult checkSourceAfterFailure(BackupResult r)
    {
        const QString check = source.quickCheck();
        if (source.isOpen() && check != QLatin1String("ok")) {
            r.damaged = true;
            r.damage = check;
            r.newestGood = QFileInfo(r.folder).isDir() ? newestGoodCopy(r.folder) : QString();
        }
        return r;
    }
};

BackupService::BackupService() : m(std::make_unique<Worker>())
{
    m->thread = std::thread([this] { m->loop(); });
}

BackupService::~BackupService() = default;

BackupService& BackupService::instance()
{
    static BackupService service;
    return service;
}

void BackupService::start()
{
    RunTimeState& rt = runtime();
    if (!rt.gConnection.isOpen())
        rt.gConnection.reopen();
    Job job{rt.gConnection.isOpen() ? rt.gConnection.path() : paths::workingDatabase(), rt.gBackupFolder, Clock::now()};
    {
        std::lock_guard lock(m->mutex);
        m->jobs.push_back(std::move(job));
    }
    m->wake.notify_one();
}

BackupResult BackupService::wait()
{
    std::unique_lock lock(m->mutex);
    if (m->held) {
        m->held = false;
        m->wake.notify_all();
    }
    m->idle.wait(lock, [this] { return m->jobs.empty() && !m->running; });
    return m->last;
}

bool BackupService::busy() const
{
    std::lock_guard lock(m->mutex);
    return !m->jobs.empty() || m->running;
}

bool BackupService::hasUnsaid() const
{
    std::lock_guard lock(m->mutex);
    return !m->unsaid.empty();
}

BackupEvents* BackupService::events() const
{
    return &m->events;
}

void BackupService::showMessages(QWidget* parent)
{
    if (busy()) {
        WaitCursor cursor;
        wait();
    }
    std::vector<BackupResult> results;
    {
        std::lock_guard lock(m->mutex);
        results.swap(m->unsaid);
    }
    for (const BackupResult& r : results) {
        if (r.damaged && !m->damageSaid) {
            m->damageSaid = true;
            MessageService::plain(damagedMessage(r), {}, parent);
        } else if (!notMadeMessage(r).isEmpty() && !m->notMadeSaid) {
            m->notMadeSaid = true;
            MessageService::plain(notMadeMessage(r), {}, parent);
        }
    }
}

void BackupService::holdCopies(bool hold)
{
    {
        std::lock_guard lock(m->mutex);
        m->held = hold;
    }
    m->wake.notify_all();
}

void BackupService::reset()
{
    holdCopies(false);
    wait();
    std::lock_guard lock(m->mutex);
    m->unsaid.clear();
    m->last = {};
    m->notMadeSaid = false;
    m->damageSaid = false;
    // Safe: the worker is idle and only touches these while working on a job.
    m->source.close();
    m->lastCopy.clear();
}

BackupResult BackupDatabase()
{
    BackupService::instance().start();
    WaitCursor cursor;
    return BackupService::instance().wait();
}

} // namespace kovrel
