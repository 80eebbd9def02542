#pragma once

#include <QString>

#include <memory>

class QLockFile;

namespace kovrel {

// One running program per installation folder: a lock file in the folder, held while the program
// runs. A lock left by a program that was killed is taken over, as is one a power cut left without a
// readable holder.
class InstallLock {
public:
    enum class Result {
        Locked,        // this program holds the folder now
        HeldByAnother, // another running program holds it
        CannotLock,    // the folder takes no lock file (read-only); the caller decides
    };

    InstallLock();
    ~InstallLock();
    InstallLock(const InstallLock&) = delete;
    InstallLock& operator=(const InstallLock&) = delete;

    Result acquire(const QString& folder);
    void release();

    static QString fileIn(const QString& folder); // KovrelPlus.lock

private:
    std::unique_ptr<QLockFile> m_lock;
};

} // namespace kovrel
