#pragma once

#include "platform/ftp/FtpSession.h"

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

// A plain FTP client over QTcpSocket, as the app's server speaks it: passive, binary, one step at a
// time. Each operation ends with finished(); a failure names the step and the reply code, never the
// password. Every step waits at most the timeout, a transfer at most the timeout from its start, the whole
// operation at most a few timeouts however its steps trickle in, and what the server sends is capped
// (FtpSession.h).
class FtpClient final : public QObject, public FtpSession {
    Q_OBJECT
public:
    FtpClient();
    ~FtpClient() override;

    void setHandlers(Done done, Progress progress) override;

    // Greeting, login, root, then the root folder's listing.
    void connectToServer(const Endpoint& endpoint) override;
    // Changes into the folder and lists it.
    void openFolder(const QString& path) override;
    // The remote file into localPath; the old local file stays unless the whole transfer ended well.
    void download(const QString& remoteName, const QString& localPath) override;
    // bytes into the current folder as remoteName; nothing is sent when bytes is empty.
    void upload(const QString& remoteName, const QByteArray& bytes) override;
    void abort() override;

    bool busy() const override { return !m_steps.isEmpty(); }
    QString root() const override { return m_root; }
    QList<ListingEntry> listing() const override { return m_listing; }
    QString replyLog() const override { return m_log; }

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
    void onDeadline();
    // How long one operation may take in all.
    int operationSeconds() const;
    bool takeData();
    void log(const QString& line);
    void endSession(const QString& message);
    void fail(const QString& message);
    void succeed();
    void finish(bool ok, const QString& message);
    void later(bool ok, const QString& message);
    void closeData();
    void transferMaybeDone();
    QString pathOf(const QString& folder) const;

    std::unique_ptr<QTcpSocket> m_command;
    std::unique_ptr<QTcpSocket> m_data;
    QTimer m_timer;    // the step's
    QTimer m_deadline; // the whole operation's
    QString m_operation;
    Endpoint m_endpoint;
    QList<Step> m_steps;
    QString m_done;
    QByteArray m_pending;    // reply bytes not yet ended by a line end
    QString m_multi;         // the code of a multi-line reply in progress
    qint64 m_replyBytes = 0; // the lines read since the last reply ended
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
    Done m_doneHandler;
    Progress m_progressHandler;
    bool m_preliminary = false;
    bool m_complete = false;
    bool m_dataClosed = false;
    bool m_dataFailed = false;
};

} // namespace kovrel::ftp
