#pragma once

#include <QByteArray>
#include <QHostAddress>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <memory>

class QTcpSocket;

namespace kovrel::ftp {

// One line of a folder listing.
struct ListingEntry {
    QString name;   // trimmed; for a link, the part before "->"
    QString key;    // the folder's path + "/" + the name as listed
    bool folder = false;
    qint64 sizeCode = 0; // KB (half to even) from 1024 bytes on, else minus the byte count
};

// The listing lines of a folder at path, in the order given.
QList<ListingEntry> parseListing(const QByteArray& bytes, const QString& path);

// The two last numbers of a passive-mode reply give the data port; -1 when there are none.
int passivePort(const QString& reply);

// The device numbers of the folders named "mobile" + N (N above 0), in order.
QList<int> deviceNumbers(const QList<ListingEntry>& entries);

struct Endpoint {
    QString host;
    quint16 port = 21;
    QString user;
    QString password;
    int timeoutSeconds = 15;
    QString root; // the server's root folder when set; else what "PWD" answers, else "/"
};

// A plain FTP client over QTcpSocket, as the app's server speaks it: passive, binary, one step at a
// time. Each operation ends with finished(); a failure names the step and the reply code, never the
// password. Every step waits at most the timeout.
class FtpClient : public QObject {
    Q_OBJECT
public:
    explicit FtpClient(QObject* parent = nullptr);
    ~FtpClient() override;

    // Greeting, login, root, then the root folder's listing.
    void connectToServer(const Endpoint& endpoint);
    // Changes into the folder and lists it.
    void openFolder(const QString& path);
    // The remote file into localPath; the old local file stays unless the whole transfer ended well.
    void download(const QString& remoteName, const QString& localPath);
    // bytes into the current folder as remoteName; nothing is sent when bytes is empty.
    void upload(const QString& remoteName, const QByteArray& bytes);
    void abort();

    bool busy() const { return !m_steps.isEmpty(); }
    QString root() const { return m_root; }
    QString currentFolder() const { return m_folder; }
    QList<ListingEntry> listing() const { return m_listing; }
    QString replyLog() const { return m_log; }

signals:
    void finished(bool ok, const QString& message);
    void progress(qint64 bytes);

private:
    enum class Kind { Greeting, User, Pass, Site, Type, Pwd, Cwd, Pasv, Transfer };
    struct Step {
        Kind kind;
        QString command;
        QString name; // what the user is told the step was
    };
    void start(QList<Step> steps, const QString& doneMessage);
    void next();
    void send(const QString& command);
    void onCommandData();
    void onReply(int code, const QString& text);
    void onDataConnected();
    void onDataClosed();
    void onTimeout();
    void fail(const QString& message);
    void succeed();
    void closeData();
    void transferMaybeDone();
    QString pathOf(const QString& folder) const;

    std::unique_ptr<QTcpSocket> m_command;
    std::unique_ptr<QTcpSocket> m_data;
    QTimer m_timer;
    Endpoint m_endpoint;
    QList<Step> m_steps;
    QString m_done;
    QByteArray m_pending; // reply bytes not yet ended by a line end
    QString m_multi;      // the code of a multi-line reply in progress
    QString m_log;
    QString m_root;
    QString m_folder;
    QString m_listFolder;
    QList<ListingEntry> m_listing;
    // the transfer in progress
    QString m_dataCommand;
    QByteArray m_received;
    QByteArray m_upload;
    QString m_localPath;
    bool m_preliminary = false;
    bool m_complete = false;
    bool m_dataClosed = false;
    bool m_dataFailed = false;
};

} // namespace kovrel::ftp
