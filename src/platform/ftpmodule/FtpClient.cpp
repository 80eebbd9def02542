/*
 * Runs an FTP operation as a queue of steps, the front one being the step in progress. start()
 * fills the queue, next() sends the front step's command, and onCommandData() cuts the replies
 * into lines for onReply(), which judges the code, drops the step and moves on. Listings and files
 * travel over a second socket, and a transfer is done only when both the final reply and the
 * closing of that socket have come. A running operation that goes wrong ends in fail();
 * endSession() gives up the command connection first.
 */
#include "FtpClient.h"

#include <QSaveFile>
#include <QTcpSocket>
#include <algorithm>

namespace kovrel::ftp {

namespace {

// A line break (or a NUL) in a command would end it there and send the rest as a command of its own.
bool breaksTheLine(const QString& text)
{
    return text.contains(u'\r') || text.contains(u'\n') || text.contains(QChar(0));
}

QString megabytes(qint64 bytes)
{
    return QStringLiteral("%1 MB").arg(bytes / (1024 * 1024));
}

} // namespace

FtpClient::FtpClient()
{
    m_timer.setSingleShot(true);
    connect(&m_timer, &QTimer::timeout, this, &FtpClient::onTimeout);
    m_deadline.setSingleShot(true);
    connect(&m_deadline, &QTimer::timeout, this, &FtpClient::onDeadline);
}

FtpClient::~FtpClient()
{
    // Emptied first, so a socket signal raised while closing finds no operation to fail and calls
    // no handler.
    m_steps.clear();
    closeData();
    if (m_command)
        m_command->abort();
}

void FtpClient::setHandlers(Done done, Progress progress)
{
    m_doneHandler = std::move(done);
    m_progressHandler = std::move(progress);
}

void FtpClient::finish(bool ok, const QString& message)
{
    if (m_doneHandler)
        m_doneHandler(ok, message);
}

// An answer given at the call itself still reaches the caller after it has returned.
void FtpClient::later(bool ok, const QString& message)
{
    // With this as the context, the waiting call is dropped if the client is destroyed first.
    QTimer::singleShot(0, this, [this, ok, message] { finish(ok, message); });
}

void FtpClient::connectToServer(const Endpoint& endpoint)
{
    // Checked before any state changes, so a refused setting leaves the present session as it was.
    if (breaksTheLine(endpoint.user) || breaksTheLine(endpoint.password) || breaksTheLine(endpoint.root)) {
        const QString what = breaksTheLine(endpoint.root) ? QStringLiteral("server folder")
                                                          : QStringLiteral("FTP user name or password");
        later(false,
              QStringLiteral("Login: the %1 setting holds a line break; correct it. Nothing was sent.").arg(what));
        return;
    }
    closeData();
    // start() takes the new steps only when the queue is empty, and an error signal from the old
    // socket finds no step to fail.
    m_steps.clear();
    m_endpoint = endpoint;
    m_root = endpoint.root;
    m_folder.clear();
    m_listing.clear();
    m_pending.clear();
    m_multi.clear();
    if (m_command)
        m_command->abort();
    m_command = std::make_unique<QTcpSocket>();
    // Qt buffers no more of the replies than one may hold.
    m_command->setReadBufferSize(kReplyCap);
    m_replyBytes = 0;
    connect(m_command.get(), &QTcpSocket::readyRead, this, &FtpClient::onCommandData);
    // The server closing the connection arrives here as an error too, so a waiting step fails at
    // once instead of at its timeout. Between operations nothing is reported; start() then finds
    // the socket unconnected.
    connect(m_command.get(), &QTcpSocket::errorOccurred, this, [this](QAbstractSocket::SocketError) {
        if (!m_steps.isEmpty())
            fail(QStringLiteral("%1: the connection to the server failed.").arg(m_steps.first().name));
    });
    // The greeting has no command because the server speaks first. The folder step's command is
    // empty because the root may be known only after PWD; next() fills it in.
    start({{Kind::Greeting, {}, QStringLiteral("Connect")},
           {Kind::User, QStringLiteral("User ") + endpoint.user, QStringLiteral("Login")},
           {Kind::Pass, QStringLiteral("Pass ") + endpoint.password, QStringLiteral("Login")},
           {Kind::Site, QStringLiteral("SITE DIRSTYLE"), QStringLiteral("Folder style")},
           {Kind::Type, QStringLiteral("Type L 8"), QStringLiteral("Binary type")},
           {Kind::Pwd, QStringLiteral("PWD"), QStringLiteral("Root folder")},
           {Kind::Cwd, {}, QStringLiteral("Root folder")},
           {Kind::Pasv, QStringLiteral("PASV"), QStringLiteral("Listing")},
           {Kind::Transfer, QStringLiteral("LIST -a"), QStringLiteral("Listing")}},
          QStringLiteral("Server is connected"));
    // Comes after the steps are queued, so that an error signal finds the Connect step to report.
    m_command->connectToHost(endpoint.host, endpoint.port);
}

void FtpClient::openFolder(const QString& path)
{
    start({{Kind::Cwd, QStringLiteral("CWD ") + pathOf(path), QStringLiteral("Folder %1").arg(path)},
           {Kind::Pasv, QStringLiteral("PASV"), QStringLiteral("Listing")},
           {Kind::Transfer, QStringLiteral("LIST -a"), QStringLiteral("Listing")}},
          QStringLiteral("Folder opened"));
}

void FtpClient::download(const QString& remoteName, const QString& localPath)
{
    if (!isPlainName(remoteName)) {
        later(false, QStringLiteral("Download: the file name is not allowed."));
        return;
    }
    m_localPath = localPath;
    start({{Kind::Pasv, QStringLiteral("PASV"), QStringLiteral("Download")},
           {Kind::Transfer, QStringLiteral("RETR ") + remoteName, QStringLiteral("Download")}},
          QStringLiteral("Download process completed"));
}

void FtpClient::upload(const QString& remoteName, const QByteArray& bytes)
{
    if (!isPlainName(remoteName) || bytes.isEmpty()) {
        const QString why = bytes.isEmpty() ? QStringLiteral("Upload: %1 is empty; nothing was sent.").arg(remoteName)
                                            : QStringLiteral("Upload: the file name is not allowed.");
        later(false, why);
        return;
    }
    // Held until the server answers STOR with 150 or 125; onReply() writes it then.
    m_upload = bytes;
    start({{Kind::Pasv, QStringLiteral("PASV"), QStringLiteral("Upload")},
           {Kind::Transfer, QStringLiteral("STOR ") + remoteName, QStringLiteral("Upload")}},
          QStringLiteral("Upload process completed"));
}

void FtpClient::abort()
{
    if (m_steps.isEmpty())
        return;
    endSession(QStringLiteral("%1: stopped; the local files are as they were.").arg(m_steps.first().name));
}

// The server's late replies to a stopped step would be read as answers to the next one: the session
// ends here, and the next use connects afresh.
void FtpClient::endSession(const QString& message)
{
    send(QStringLiteral("ABOR"));
    if (m_command) {
        // Unhooked first, so that neither the closing nor a late reply reaches this object.
        // disconnectFromHost() still lets the queued ABOR go out before it closes.
        m_command->disconnect(this);
        m_command->disconnectFromHost();
    }
    fail(message);
}

void FtpClient::start(QList<Step> steps, const QString& doneMessage)
{
    // Only the greeting may start without a connection, since connectToServer() queues its steps
    // before the socket connects. A refusal leaves the running operation's steps and timers alone.
    if (!m_steps.isEmpty() || !m_command ||
        (m_command->state() != QAbstractSocket::ConnectedState && steps.first().kind != Kind::Greeting)) {
        const QString why = m_steps.isEmpty()
                                ? QStringLiteral("%1: the server is not connected.").arg(steps.first().name)
                                : QStringLiteral("%1: another transfer is running.").arg(steps.first().name);
        later(false, why);
        return;
    }
    m_steps = std::move(steps);
    m_done = doneMessage;
    m_operation = m_steps.first().name;
    // Started once per operation and not renewed by next(): with a timeout of 15 seconds, all the
    // steps of a connect share 45.
    m_deadline.start(operationSeconds() * 1000);
    next();
}

void FtpClient::next()
{
    if (m_steps.isEmpty()) {
        succeed();
        return;
    }
    // Renewed for each step; a timeout of 0 or less counts as one second.
    m_timer.start(std::max(1, m_endpoint.timeoutSeconds) * 1000);
    Step& s = m_steps.first();
    switch (s.kind) {
    case Kind::Greeting:
    case Kind::Transfer: // sent once the data connection is up
        return;
    case Kind::Cwd:
        if (s.command.isEmpty())
            s.command = QStringLiteral("CWD ") + pathOf(m_root);
        // The path after "CWD ". It becomes the current folder only when the server answers 250,
        // so a refused change keeps the old one.
        m_listFolder = s.command.mid(4);
        break;
    case Kind::Pasv:
        // Everything left from the last transfer goes before the new one begins: old flags would
        // let transferMaybeDone() finish early, and old bytes would be mixed into the new data.
        closeData();
        m_received.clear();
        m_preliminary = m_complete = m_dataClosed = m_dataFailed = false;
        m_dataCommand = m_steps.size() > 1 ? m_steps[1].command : QString();
        break;
    default:
        break;
    }
    send(s.command);
}

void FtpClient::send(const QString& command)
{
    // The last check before the wire also covers text not checked earlier, such as the path given
    // to openFolder() or a root taken from the PWD answer.
    if (breaksTheLine(command)) {
        if (!m_steps.isEmpty())
            fail(QStringLiteral("%1: a name holding a line break is not sent.").arg(m_steps.first().name));
        return;
    }
    // Nothing is written in other states, so endSession() can be used while the connection is
    // still being made.
    if (m_command && m_command->state() == QAbstractSocket::ConnectedState)
        m_command->write(command.toLatin1() + "\r\n");
}

void FtpClient::log(const QString& line)
{
    m_log += line + QStringLiteral("\r\n");
    // Cut only past twice the cap, so the text is not shifted for every line: above 131072
    // characters, the latest 65536 stay.
    if (m_log.size() > 2 * kReplyLogCap)
        m_log.remove(0, m_log.size() - kReplyLogCap);
}

void FtpClient::onCommandData()
{
    m_pending += m_command->readAll();
    int end;
    while ((end = int(m_pending.indexOf('\n'))) >= 0) {
        QString line = QString::fromLatin1(m_pending.left(end));
        m_pending.remove(0, end + 1);
        // Counts the lines since the last complete reply, so many short lines reach the cap just
        // as one long line does.
        m_replyBytes += end + 1;
        if (line.endsWith(u'\r'))
            line.chop(1);
        log(line);
        const bool coded = line.size() >= 3 && line[0].isDigit() && line[1].isDigit() && line[2].isDigit();
        // After "220-Welcome" only a line starting with "220 " ends the reply; a line such as "230
        // users online" in between is skipped, not taken as a code.
        if (!m_multi.isEmpty()) {
            if (line.startsWith(m_multi + u' ')) {
                const QString code = m_multi;
                m_multi.clear();
                onReply(code.toInt(), line);
            }
            continue;
        }
        if (coded && line.size() > 3 && line[3] == u'-') {
            m_multi = line.left(3);
            continue;
        }
        if (coded && (line.size() == 3 || line[3] == u' '))
            onReply(line.left(3).toInt(), line);
    }
    // A reply that never ends, in one line or many, is not kept growing.
    if (m_replyBytes + m_pending.size() <= kReplyCap)
        return;
    m_pending.clear();
    if (!m_steps.isEmpty()) {
        endSession(QStringLiteral("%1: the server's reply is longer than %2 KB.")
                       .arg(m_steps.first().name)
                       .arg(kReplyCap / 1024));
    } else {
        // Between two operations nobody waits for an answer: the session just ends.
        m_command->disconnect(this);
        m_command->disconnectFromHost();
    }
}

void FtpClient::onReply(int code, const QString& text)
{
    m_replyBytes = 0;
    if (m_steps.isEmpty())
        return;
    // A copy, because the step may leave the queue while its fields are still being read.
    const Step s = m_steps.first();
    auto refused = [&] { fail(QStringLiteral("%1: the server answered %2.").arg(s.name).arg(code)); };
    if (code >= 100 && code < 200 && s.kind != Kind::Transfer)
        return; // a preliminary reply; the final one follows
    switch (s.kind) {
    case Kind::Greeting:
        if (code != 220)
            return refused();
        break;
    case Kind::User:
        // With 230 this branch removes the User step and the common removal after the switch takes
        // Pass, so the password is not sent.
        if (code == 230) {
            m_steps.removeFirst(); // no password asked
        } else if (code != 331) {
            return refused();
        }
        break;
    case Kind::Pass:
    case Kind::Type:
        if (code != (s.kind == Kind::Pass ? 230 : 200))
            return refused();
        break;
    case Kind::Site:
        break; // a server without folder styles refuses it; that does no harm
    case Kind::Pwd: {
        // A root from the settings wins over the answer. Otherwise the text between the first two
        // quotes is taken: 257 "/app" gives /app.
        if (code == 257 && m_root.isEmpty()) {
            const int a = int(text.indexOf(u'"'));
            const int b = a < 0 ? -1 : int(text.indexOf(u'"', a + 1));
            if (b > a)
                m_root = text.mid(a + 1, b - a - 1);
        }
        const bool second = m_steps.size() > 1 && m_steps[1].kind == Kind::Pwd;
        m_steps.removeFirst();
        // When no root was found, PWD is asked once more; the step's name marks that second try.
        // If it brings none either, "/" is used.
        if (m_root.isEmpty() && !second && s.command == QStringLiteral("PWD") &&
            s.name != QStringLiteral("Root again")) {
            m_steps.prepend({Kind::Pwd, QStringLiteral("PWD"), QStringLiteral("Root again")});
        } else if (m_root.isEmpty()) {
            m_root = QStringLiteral("/");
        }
        return next();
    }
    case Kind::Cwd:
        if (code != 250)
            return refused();
        m_folder = m_listFolder;
        break;
    case Kind::Pasv: {
        if (code != 227 || !text.contains(QStringLiteral("Passive Mode"), Qt::CaseInsensitive))
            return refused();
        const int port = passivePort(text);
        if (port < 0)
            return refused();
        m_data = std::make_unique<QTcpSocket>();
        // Qt stops reading from the network while this much lies unread, so data does not pile up
        // ahead of the cap check in takeData().
        m_data->setReadBufferSize(64 * 1024);
        connect(m_data.get(), &QTcpSocket::connected, this, &FtpClient::onDataConnected);
        // The transfer's time limit runs from its start: data that trickles in does not stretch it.
        connect(m_data.get(), &QTcpSocket::readyRead, this, [this] {
            // Reports the total so far, and nothing once takeData() has ended the session.
            if (takeData() && m_progressHandler)
                m_progressHandler(m_received.size());
        });
        connect(m_data.get(), &QTcpSocket::disconnected, this, &FtpClient::onDataClosed);
        connect(m_data.get(), &QTcpSocket::errorOccurred, this, [this](QAbstractSocket::SocketError e) {
            // The server closing the connection is the normal end of a listing or download and is
            // handled by onDataClosed(). Any other error fails the step at once while connecting;
            // later it is only marked, for transferMaybeDone() to report.
            if (e == QAbstractSocket::RemoteHostClosedError)
                return;
            m_dataFailed = true;
            if (!m_steps.isEmpty() && m_steps.first().kind == Kind::Pasv)
                fail(QStringLiteral("%1: the data connection failed.").arg(m_steps.first().name));
        });
        // The server as the command connection sees it, whatever address the reply names.
        m_data->connectToHost(m_command->peerAddress(), quint16(port));
        // The step stays in front until the data connection is up; onDataConnected() then removes
        // it and sends the transfer command.
        return;
    }
    case Kind::Transfer:
        if (code == 150 || code == 125) {
            m_preliminary = true;
            if (m_dataCommand.startsWith(QStringLiteral("STOR")) && m_data) {
                // The closed connection tells the server where the file ends; disconnectFromHost()
                // closes only after the queued bytes are written.
                m_data->write(m_upload);
                m_data->disconnectFromHost();
            }
            return;
        }
        // 226 counts only after a 150 or 125.
        if (code != 226 || !m_preliminary)
            return refused();
        m_complete = true;
        return transferMaybeDone();
    }
    m_steps.removeFirst();
    next();
}

void FtpClient::onDataConnected()
{
    if (m_steps.isEmpty() || m_steps.first().kind != Kind::Pasv)
        return;
    m_steps.removeFirst();
    // The transfer step begins here without passing through next(), so its timer is restarted with
    // the interval already set.
    m_timer.start();
    send(m_steps.first().command);
}

void FtpClient::onDataClosed()
{
    m_dataClosed = true;
    // The last bytes may still be in the socket's buffer when it closes, so they are taken before
    // the transfer is judged.
    if (takeData())
        transferMaybeDone();
}

// False when the transfer went past its cap and the session ended.
bool FtpClient::takeData()
{
    if (!m_data)
        return true;
    const qint64 cap = m_dataCommand.startsWith(QStringLiteral("RETR")) ? kDownloadCap : kListingCap;
    // Asks for at most one byte beyond the cap, enough to tell a full transfer from one too large:
    // with 1048000 bytes of a listing held, up to 577 more are read.
    m_received += m_data->read(cap + 1 - m_received.size());
    if (m_received.size() <= cap)
        return true;
    m_received.clear();
    const QString name = m_steps.isEmpty() ? QStringLiteral("Transfer") : m_steps.first().name;
    endSession(
        cap == kDownloadCap
            ? QStringLiteral("%1: the file is larger than %2; the local file is as it was.").arg(name, megabytes(cap))
            : QStringLiteral("%1: the folder's listing is larger than %2.").arg(name, megabytes(cap)));
    return false;
}

// Called from both onReply() and onDataClosed(), since the final reply and the closing come over
// different sockets in either order; the later of the two does the work.
void FtpClient::transferMaybeDone()
{
    if (m_steps.isEmpty() || m_steps.first().kind != Kind::Transfer || !m_complete || !m_dataClosed)
        return;
    if (m_dataFailed)
        return fail(QStringLiteral("%1: the data connection failed.").arg(m_steps.first().name));
    if (m_dataCommand.startsWith(QStringLiteral("LIST"))) {
        m_listing = parseListing(m_received, m_folder);
    } else if (m_dataCommand.startsWith(QStringLiteral("RETR"))) {
        // QSaveFile writes to a temporary file and replaces the target only in commit(), so a
        // failed write keeps the old file.
        QSaveFile file(m_localPath);
        if (!file.open(QIODevice::WriteOnly) || file.write(m_received) != m_received.size() || !file.commit())
            return fail(QStringLiteral("Download: %1 cannot be written.").arg(m_localPath));
    }
    // The transfer is the last step of its operation, so next() finds the queue empty and reports
    // success.
    m_steps.removeFirst();
    next();
}

void FtpClient::onTimeout()
{
    if (m_steps.isEmpty())
        return;
    const Step& s = m_steps.first();
    // Once 150 or 125 has come the server did answer, so the message speaks of an unfinished
    // transfer instead.
    const QString late = s.kind == Kind::Transfer && m_preliminary ? QStringLiteral("%1: not done within %2 seconds.")
                                                                   : QStringLiteral("%1: no answer within %2 seconds.");
    endSession(late.arg(s.name).arg(m_endpoint.timeoutSeconds));
}

int FtpClient::operationSeconds() const
{
    // Uses the same one-second floor as next(): a timeout of 0 gives each step 1 second and the
    // operation 3.
    return kOperationTimeouts * std::max(1, m_endpoint.timeoutSeconds);
}

// Each step came within its time, but the whole operation did not.
void FtpClient::onDeadline()
{
    if (m_steps.isEmpty())
        return;
    // Named after the operation's first step, so a connect that runs late in its listing is still
    // reported as "Connect".
    endSession(QStringLiteral("%1: not done within %2 seconds in all (%3 time-outs).")
                   .arg(m_operation)
                   .arg(operationSeconds())
                   .arg(kOperationTimeouts));
}

// Leaves the command connection open, so after a refused file or folder the next operation can go
// on with the same login. The handler runs last, when the queue is already empty and start() can
// accept new steps.
void FtpClient::fail(const QString& message)
{
    m_timer.stop();
    m_deadline.stop();
    m_steps.clear();
    closeData();
    m_received.clear();
    finish(false, message);
}

void FtpClient::succeed()
{
    m_timer.stop();
    m_deadline.stop();
    closeData();
    finish(true, m_done);
}

void FtpClient::closeData()
{
    if (!m_data)
        return;
    // Unhooked before abort(), whose disconnected signal would otherwise be taken for the end of a
    // transfer. Deletion is put off because this can run inside one of the socket's own signals.
    m_data->disconnect(this);
    m_data->abort();
    m_data.release()->deleteLater();
}

QString FtpClient::pathOf(const QString& folder) const
{
    QString p = folder;
    // One pass may not be enough: "/app///in" becomes "/app//in" and only then "/app/in".
    while (p.contains(QStringLiteral("//")))
        p.replace(QStringLiteral("//"), QStringLiteral("/"));
    return p;
}

} // namespace kovrel::ftp

// C linkage keeps the exported name plain, and it must stay equal to the one newFtpSession() looks
// up. The caller owns the returned object.
extern "C" Q_DECL_EXPORT kovrel::ftp::FtpSession* kovrel_ftp_session()
{
    return new kovrel::ftp::FtpClient;
}
