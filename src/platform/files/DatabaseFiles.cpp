/*
 * Prepares the place a database file is to take and its access modes. renameDatabaseIntoPlace
 * relies on setAsideStrayJournal to clear the target's name before renameDurably moves the
 * finished file there.
 */
#include "platform/files/DatabaseFiles.h"

#include "platform/files/SafeFile.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>

namespace kovrel {

QString setAsideStrayJournal(const QString& database)
{
    const QString journal = database + QStringLiteral("-journal");
    // With the database present, the journal may be its own and must stay.
    if (QFileInfo::exists(database) || !QFileInfo::exists(journal))
        return {};
    const QString stamp = QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    // Within one second the names run ".stray-<stamp>", then "-2", "-3" up to "-999"; a failed
    // rename also moves on to the next.
    for (int n = 1; n < 1000; ++n) {
        QString aside = journal + QStringLiteral(".stray-") + stamp;
        if (n > 1)
            aside += QStringLiteral("-%1").arg(n);
        if (!QFileInfo::exists(aside) && renameDurably(journal, aside))
            return aside;
    }
    return {};
}

bool renameDatabaseIntoPlace(const QString& temp, const QString& target, QString* error)
{
    auto fail = [&](const QString& text) {
        if (error)
            *error = text;
        return false;
    };
    if (QFileInfo::exists(target))
        return fail(QStringLiteral("%1 exists already.").arg(target));
    setAsideStrayJournal(target);
    // An empty result above can mean no journal or a failed move, so the file itself is checked.
    if (QFileInfo::exists(target + QStringLiteral("-journal")))
        return fail(QStringLiteral("The journal beside %1 cannot be moved aside.").arg(target));
    if (!renameDurably(temp, target))
        return fail(QStringLiteral("%1 cannot be put in place at %2.").arg(temp, target));
    return true;
}

bool makeOwnerOnlyFolder(const QString& folder)
{
    return QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}

bool makeOwnerOnlyFile(const QString& file)
{
    return QFile::setPermissions(file, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
}

bool folderWritable(const QString& folder)
{
    // The probe deletes its file when it goes out of scope.
    QTemporaryFile probe(folder + QStringLiteral("/.write-test-XXXXXX"));
    return probe.open();
}

} // namespace kovrel
