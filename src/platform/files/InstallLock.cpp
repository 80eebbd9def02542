#include "platform/files/InstallLock.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QLockFile>

namespace kovrel {

namespace {

constexpr qint64 kStartingMs = 2000;

// Whether a program may hold the lock: its holder can be read, or the file is so young that a starting
// program may not have written it yet (a file from the future is a clock set back after a cut).
bool mayBeHeld(const QLockFile& lock, const QString& file)
{
    qint64 pid = 0;
    QString host;
    QString app;
    if (lock.getLockInfo(&pid, &host, &app) && pid > 0)
        return true;
    const QDateTime made = QFileInfo(file).lastModified();
    const qint64 age = made.isValid() ? made.msecsTo(QDateTime::currentDateTime()) : -1;
    return age >= 0 && age < kStartingMs;
}

} // namespace

InstallLock::InstallLock() = default;

InstallLock::~InstallLock()
{
    release();
}

QString InstallLock::fileIn(const QString& folder)
{
    return QDir(folder).filePath(QStringLiteral("KovrelPlus.lock"));
}

InstallLock::Result InstallLock::acquire(const QString& folder)
{
    release();
    auto lock = std::make_unique<QLockFile>(fileIn(folder));
    // A running program may hold the folder for days; its age never makes the lock stale.
    lock->setStaleLockTime(0);
    if (lock->tryLock(0)) {
        m_lock = std::move(lock);
        return Result::Locked;
    }
    if (lock->error() != QLockFile::LockFailedError)
        return Result::CannotLock;
    // A power cut between the lock's creation and its write leaves it empty or torn, with no holder to
    // read: none is running.
    if (!mayBeHeld(*lock, fileIn(folder)) && lock->removeStaleLockFile() && lock->tryLock(0)) {
        m_lock = std::move(lock);
        return Result::Locked;
    }
    return Result::HeldByAnother;
}

void InstallLock::release()
{
    if (m_lock)
        m_lock->unlock();
    m_lock.reset();
}

} // namespace kovrel
