#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <functional>
#include <memory>

// A plain FTP client for the mobile app's server: passive, binary, one step at a time. The sessions
// live in a module loaded with the first one, so the program starts without the network library.
namespace kovrel::ftp {

// The most a session takes from the server. The app's collection files and the folder listings are small;
// a server that sends more is refused, and the session ends there.
inline constexpr qint64 kListingCap = 1024 * 1024;       // one folder listing
inline constexpr qint64 kDownloadCap = 16 * 1024 * 1024; // one downloaded file
inline constexpr qint64 kReplyCap = 64 * 1024;           // one reply, all its lines
inline constexpr qint64 kReplyLogCap = 64 * 1024;        // the reply log keeps its latest part
// The most one operation (a connect with its login and listing, a folder, a transfer) takes, in timeouts: a
// server that answers each step just inside the timeout must not hold the screen for the sum of them.
inline constexpr int kOperationTimeouts = 3;

// One line of a folder listing.
struct ListingEntry {
    QString name; // trimmed; for a link, the part before "->"
    QString key;  // the folder's path + "/" + the name as listed
    bool folder = false;
    qint64 sizeCode = 0; // KB (half to even) from 1024 bytes on, else minus the byte count
};

// The listing lines of a folder at path, in the order given.
QList<ListingEntry> parseListing(const QByteArray& bytes, const QString& path);

// The two last numbers of a passive-mode reply give the data port; -1 when there are none.
int passivePort(const QString& reply);

// The device numbers of the folders named "mobile" + N (N above 0), in order.
QList<int> deviceNumbers(const QList<ListingEntry>& entries);

// A name from a listing or a caller that stays inside the folder it is meant for.
bool isPlainName(const QString& name);

struct Endpoint {
    QString host;
    quint16 port = 21;
    QString user;
    QString password;
    int timeoutSeconds = 15;
    QString root; // the server's root folder when set; else what "PWD" answers, else "/"
};

// Each operation ends with the done handler, once, after the call has returned; a failure names the
// step and the reply code, never the password. Every step waits at most the timeout, and a listing,
// download or upload must end within the timeout of its start, however the server drips it; the whole
// operation ends within kOperationTimeouts timeouts, however late each step is answered. A user
// name, password or root folder holding a line break is refused before anything is sent.
class FtpSession {
public:
    using Done = std::function<void(bool ok, const QString& message)>;
    using Progress = std::function<void(qint64 bytes)>;
    virtual ~FtpSession() = default;

    virtual void setHandlers(Done done, Progress progress) = 0;
    // Greeting, login, root, then the root folder's listing.
    virtual void connectToServer(const Endpoint& endpoint) = 0;
    // Changes into the folder and lists it.
    virtual void openFolder(const QString& path) = 0;
    // The remote file into localPath; the old local file stays unless the whole transfer ended well.
    virtual void download(const QString& remoteName, const QString& localPath) = 0;
    // bytes into the current folder as remoteName; nothing is sent when bytes is empty.
    virtual void upload(const QString& remoteName, const QByteArray& bytes) = 0;
    // Stops the running operation; the next one connects afresh.
    virtual void abort() = 0;

    virtual bool busy() const = 0;
    virtual QString root() const = 0;
    virtual QList<ListingEntry> listing() const = 0;
    virtual QString replyLog() const = 0;
};

// A new session; null when the module is missing.
std::unique_ptr<FtpSession> newFtpSession();

} // namespace kovrel::ftp
