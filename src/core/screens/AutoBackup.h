#pragma once

#include <QDate>
#include <QDateTime>
#include <QObject>
#include <QString>
#include <QStringList>

#include <memory>

class QWidget;

namespace kovrel {

struct BackupResult {
    QString copy;         // the copy made, empty when none was made
    QStringList purged;   // old copies deleted
    QString error;        // why no copy was made
    bool damaged = false; // the working database failed its check: nothing was purged
    QString damage;       // what the check found
    QString newestGood;   // when damaged: the newest copy of the folder that passes its check, or empty
    QString source;       // the database copied
    QString folder;       // the folder copied into
};

// "KovrelPlus On 05 Mar 2024 At 14_05_09.db"; a second copy of the same second is " (2)" and so on.
QString backupFileName(const QDate& date, const QTime& time, int sameSecond = 1);
bool isBackupFileName(const QString& name);

// Deletes the automatic copies in folder whose last change lies more than five days before today,
// never keep. Called only once a newer copy has passed its check.
QStringList purgeOldBackups(const QString& folder, const QDate& today, const QString& keep);

// The plain message a backup result calls for, empty when all went well.
QString damagedMessage(const BackupResult& r);
QString notMadeMessage(const BackupResult& r);

// Tells the user-interface thread that every copy asked for so far has ended (queued to it).
class BackupEvents : public QObject {
    Q_OBJECT
signals:
    void copiesEnded();
};

// The automatic copies of the working database, made in the background on a connection of their own
// through SQLite's online backup, so the screens do not wait for them. A copy counts only once
// PRAGMA quick_check has passed on it; then the copies older than five days are purged. When the
// database has not changed since the last copy, the next one is made from that copy.
class BackupService {
public:
    static BackupService& instance();
    ~BackupService();

    // Starts a copy of the open working database into gBackupFolder (the connection is reopened first
    // when an earlier failure left it closed).
    void start();
    // Waits for every copy asked for so far (held ones begin); the result of the last one.
    BackupResult wait();
    bool busy() const;
    // Results not said yet by showMessages.
    bool hasUnsaid() const;
    // Lives on the thread that first asked for the service (the user-interface thread).
    BackupEvents* events() const;
    // On the user-interface thread: waits for a copy still running, then says what the copies ended so
    // far have to say: a damaged database, and once per start a copy that could not be made.
    void showMessages(QWidget* parent = nullptr);
    // A new start: forgets what was said and the last copy. Waits for a running copy first.
    void reset();

    // While held, asked copies wait to begin. Start-up holds its copies until the screen after the
    // start and caution screens is up, so that they do not take the processor from those screens.
    void holdCopies(bool hold);

private:
    BackupService();
    struct Worker;
    std::unique_ptr<Worker> m;
};

// The automatic backup, waited for (the exit backup, and the tests): start() then wait().
BackupResult BackupDatabase();

} // namespace kovrel
