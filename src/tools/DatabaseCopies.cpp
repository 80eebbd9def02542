/*
 * Makes copies of the working database and puts a history copy in its place. Everything that
 * writes a copy for the user goes through copyDatabaseInto, which builds the file under a
 * temporary name and renames it into place as its last step. A restore uses it too, for the safety
 * copy it takes before the working file is touched. Refusals are returned as a CopyResult with ok
 * false and a message ready to show; the two functions named for a problem return that text
 * directly, empty meaning none.
 */
#include "tools/DatabaseCopies.h"

#include "platform/db/OnlineBackup.h"
#include "platform/db/OpenDatabases.h"
#include "platform/files/DatabaseFiles.h"
#include "platform/files/SafeFile.h"
#include "tools/OtherDatabase.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QRegularExpression>

namespace kovrel::tools {

namespace {

CopyResult refused(const QString& message)
{
    return {false, {}, message};
}

QString shown(const QString& path)
{
    return QDir::toNativeSeparators(path);
}

} // namespace

QString regularCopyName(const QDate& appDate)
{
    return QStringLiteral("FinalAccounts On %1.db")
        .arg(QLocale(QLocale::English).toString(appDate, QStringLiteral("dd MMMM yyyy")));
}

// Checks the shape only, four digits on each side of the dash: "2020-21" gives an empty name,
// which the callers treat as a refusal. The fixed shape also keeps path separators out of the file
// name.
QString historyCopyName(const QString& accountingYear, int companyId)
{
    static const QRegularExpression year(QStringLiteral("^\\d{4}-\\d{4}$"));
    const QString y = accountingYear.trimmed();
    if (companyId <= 0 || !year.match(y).hasMatch())
        return {};
    return QStringLiteral("Y%1C%2.db").arg(y).arg(companyId);
}

CopyResult copyDatabaseInto(const QString& workingFile, const QString& folder, const QString& name)
{
    // An empty name is what historyCopyName gives for a year or company it cannot name.
    if (name.isEmpty())
        return refused(QStringLiteral("The company year has no name for a history copy; no copy was made."));
    if (!QFileInfo(folder).isDir())
        return refused(QStringLiteral("The folder %1 does not exist; no copy was made.").arg(shown(folder)));
    if (!folderWritable(folder))
        return refused(QStringLiteral("The folder %1 cannot be written; no copy was made.").arg(shown(folder)));
    const QString target = QDir(folder).filePath(name);
    // Must come before any writing: the final rename would replace a file that an open connection
    // is still using.
    if (isSameFile(target, workingFile) || isOpenDatabaseFile(target))
        return refused(QStringLiteral("%1 is a database the program has open; no copy was made. Choose another folder.")
                           .arg(shown(target)));
    // Lies in the target folder itself, so the rename does not have to cross to another file
    // system.
    const QString fresh = QDir(folder).filePath(QStringLiteral(".") + name + QStringLiteral(".new"));
    // Clears what an interrupted earlier run may have left under this name.
    QFile::remove(fresh);
    onlinebackup::Source source;
    QString error;
    if (!source.open(workingFile, &error))
        return refused(QStringLiteral("The working database cannot be read (%1); no copy was made.").arg(error));
    const onlinebackup::Outcome outcome = source.copyTo(fresh);
    source.close();
    if (outcome.status == onlinebackup::Outcome::Damaged)
        return refused(QStringLiteral("The working database is damaged (%1); no copy was made.").arg(outcome.error));
    if (!outcome.ok())
        return refused(QStringLiteral("No copy was made: %1").arg(outcome.error));
    // Until this succeeds an earlier copy of the same name stays as it was; on failure only the
    // temporary file is removed.
    if (!renameDurably(fresh, target, &error)) {
        QFile::remove(fresh);
        return refused(
            QStringLiteral("The copy cannot be put in place as %1 (%2); no copy was made.").arg(shown(target), error));
    }
    return {true, target, QStringLiteral("The backup copy is %1").arg(shown(target))};
}

QString folderNameProblem(const QString& parent, const QString& name)
{
    if (name.trimmed().isEmpty())
        return QStringLiteral("Enter a folder name.");
    // Keeps the name to one folder directly inside parent. Two dots are refused anywhere, so
    // "a..b" is turned down as well.
    if (name.contains(u'/') || name.contains(u'\\') || name.contains(QLatin1String("..")) || name.contains(u':'))
        return QStringLiteral("A folder name may not hold / \\ : or \"..\"; enter one folder name.");
    if (!QFileInfo(parent).isDir())
        return QStringLiteral("The folder %1 does not exist.").arg(shown(parent));
    if (QFileInfo::exists(QDir(parent).filePath(name)))
        return QStringLiteral("%1 exists already.").arg(shown(QDir(parent).filePath(name)));
    return {};
}

CopyResult createBackupFolder(const QString& parent, const QString& name)
{
    if (const QString problem = folderNameProblem(parent, name); !problem.isEmpty())
        return refused(problem);
    const QString path = QDir(parent).filePath(name);
    // Creates one level only, and can still fail after the check above, for instance for lack of
    // rights.
    if (!QDir(parent).mkdir(name))
        return refused(QStringLiteral("The folder %1 cannot be created.").arg(shown(path)));
    return {true, path, {}};
}

// Goes from cheap to costly: the file exists, it opens with the table and columns needed, and its
// row names the same company and year. The first failure is the answer.
QString historyCopyProblem(const QString& file, int companyId, const QString& accountingYear)
{
    if (!QFileInfo(file).isFile())
        return QStringLiteral("There is no history copy %1.").arg(shown(file));
    OtherDatabase copy;
    const QString problem = copy.open(
        file, true,
        {{QStringLiteral("CompanySelected"), {QStringLiteral("CompanyId"), QStringLiteral("AccountingYear")}}},
        QStringLiteral("The history copy"));
    if (!problem.isEmpty())
        return problem;
    const auto row = copy.db().record(QStringLiteral("SELECT CompanyId, AccountingYear FROM CompanySelected LIMIT 1"));
    // A copy with no row in CompanySelected is refused like one of another company; blanks around
    // the year do not matter.
    if (!row || row->value(0).toInt() != companyId || row->value(1).toString().trimmed() != accountingYear.trimmed())
        return QStringLiteral("The history copy %1 holds another company or year; nothing was restored.")
            .arg(shown(file));
    return {};
}

// The order carries the protection: check the history copy, back up the working file, prepare the
// replacement beside it, and only then close the connection and swap. A refusal before the close
// leaves db open on its unchanged file. On success the result's file is the history copy, and the
// message names the safety copy.
CopyResult restoreHistoryCopy(Database& db, const QString& folder, int companyId, const QString& accountingYear,
                              const QString& safetyFolder)
{
    const QString name = historyCopyName(accountingYear, companyId);
    if (name.isEmpty())
        return refused(QStringLiteral("The company year has no history copy name; nothing was restored."));
    const QString file = QDir(folder).filePath(name);
    if (isOpenDatabaseFile(file))
        return refused(QStringLiteral("The history copy %1 is a database the program has open; nothing was restored.")
                           .arg(shown(file)));
    if (const QString problem = historyCopyProblem(file, companyId, accountingYear); !problem.isEmpty())
        return refused(problem);
    // Taken while db is open; the path is needed again after the close.
    const QString working = db.path();
    // The result needs no check here, as copyDatabaseInto refuses a folder that does not exist.
    QDir().mkpath(safetyFolder);
    // Underscores stand in the time because Windows allows no colon in a file name. The seconds
    // keep restores made at different times apart.
    const QString stamp = QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd HH_mm_ss"));
    const CopyResult saved = copyDatabaseInto(working, safetyFolder, QStringLiteral("BeforeRestore %1.db").arg(stamp));
    if (!saved.ok)
        return refused(QStringLiteral("The working database could not be backed up, so nothing was restored. ") +
                       saved.message);

    // Placed beside the working file so that the swap is a rename within one folder.
    const QString part = working + QStringLiteral(".restore");
    QFile::remove(part);
    const onlinebackup::Outcome copied = onlinebackup::copyCheckedFile(file, part);
    if (!copied.ok())
        return refused(
            QStringLiteral("The history copy could not be copied (%1); nothing was restored.").arg(copied.error));
    // From here to the reopen db has no file open; the connection must let go of the file before
    // it is replaced.
    db.close();
    QString error;
    // Reopening is tried only after the rename worked. The path below therefore serves two cases:
    // the old file still in place, or the history copy in place but not opening.
    if (renameDurably(part, working, &error) && db.reopen(&error))
        return {true, file,
                QStringLiteral("%1 is restored. The earlier working database is kept as %2")
                    .arg(shown(file), shown(saved.file))};
    // Put the old database back and open it again.
    QFile::remove(part);
    // The safety copy is copied once more and that second copy is renamed, so the file in
    // safetyFolder remains whatever happens here.
    const QString back = working + QStringLiteral(".back");
    QFile::remove(back);
    QString again;
    if (onlinebackup::copyCheckedFile(saved.file, back).ok())
        renameDurably(back, working, &again);
    db.reopen(&again);
    return refused(
        QStringLiteral("The history copy could not be opened (%1); the old database is open again.").arg(error));
}

CopyResult clientServerCopy(const QString& workingFile, const QString& secondFolder)
{
    if (!QFileInfo(secondFolder).isDir())
        return refused(QString::fromLatin1(kCheckStructure));
    // Replaces an earlier FinalAccounts.db there; if the folder is the working file's own and the
    // names agree, copyDatabaseInto refuses.
    CopyResult r = copyDatabaseInto(workingFile, secondFolder, QStringLiteral("FinalAccounts.db"));
    // Only the success text is replaced; a refusal keeps its own reason.
    if (r.ok)
        r.message = QString::fromLatin1(kExportCompleted);
    return r;
}

} // namespace kovrel::tools
