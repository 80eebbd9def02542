#include "platform/files/InstallLock.h"

#include <QDir>
#include <QLockFile>

namespace kovrel {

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
    // A running program may hold the folder for days; only a dead holder makes the lock stale.
    lock->setStaleLockTime(0);
    if (lock->tryLock(0)) {
        m_lock = std::move(lock);
        return Result::Locked;
    }
    return lock->error() == QLockFile::LockFailedError ? Result::HeldByAnother : Result::CannotLock;
}

void InstallLock::release()
{
    if (m_lock)
        m_lock->unlock();
    m_lock.reset();
}

} // namespace kovrel
