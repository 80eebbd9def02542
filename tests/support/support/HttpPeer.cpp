/*
 * Answers HTTP requests on loopback from inside the test's event loop. accept attaches a reader to
 * each connection, which waits for the end of the headers, records the request line as a Request
 * and then picks an Answer. The reply goes out at once, after a delay or not at all, and closes
 * the connection. Because everything runs in one thread, the test must let events run for a
 * request to be served.
 */
#include "support/HttpPeer.h"

#include <QPointer>
#include <QStringList>
#include <QTcpSocket>
#include <QTimer>
#include <QUrl>

namespace kovrel::test {

namespace {

// Percent codes are turned into bytes before the UTF-8 is read, since one character may span
// several codes: %C3%A9 is a single é.
QString decoded(const QByteArray& part)
{
    return QString::fromUtf8(QByteArray::fromPercentEncoding(part));
}

QByteArray reason(int status)
{
    switch (status) {
    case 200:
        return "OK";
    case 404:
        return "Not Found";
    case 500:
        return "Internal Server Error";
    default:
        return "Status";
    }
}

} // namespace

QList<QPair<QString, QString>> HttpPeer::Request::pairs() const
{
    QList<QPair<QString, QString>> out;
    // Splitting an empty query would give one empty piece, and so a pair that was never sent.
    if (query.isEmpty())
        return out;
    for (const QByteArray& pair : query.split('&')) {
        // Only the first "=" separates: "a=b=c" gives the key "a" and the value "b=c". A part
        // without "=" becomes a key with an empty value.
        const qsizetype eq = pair.indexOf('=');
        if (eq < 0)
            out.append({decoded(pair), QString()});
        else
            out.append({decoded(pair.left(eq)), decoded(pair.mid(eq + 1))});
    }
    return out;
}

// A key sent twice is listed twice, in the order sent.
QStringList HttpPeer::Request::keys() const
{
    QStringList out;
    for (const auto& p : pairs())
        out << p.first;
    return out;
}

// The first pair with the key counts. The marker tells an absent key from one sent with an empty
// value.
QString HttpPeer::Request::value(const QString& key) const
{
    for (const auto& p : pairs())
        if (p.first == key)
            return p.second;
    return QStringLiteral("<missing>");
}

HttpPeer::HttpPeer()
{
    connect(&m_server, &QTcpServer::newConnection, this, &HttpPeer::accept);
    // Port 0 lets the system choose a free port, so peers can run side by side; base and port tell
    // which it was.
    m_server.listen(QHostAddress::LocalHost, 0);
}

HttpPeer::~HttpPeer()
{
    m_server.close();
}

QString HttpPeer::base() const
{
    return QStringLiteral("http://127.0.0.1:%1").arg(port());
}

QString HttpPeer::closedPortBase()
{
    // Listening for a moment finds a port that was free, and closing the probe releases it again,
    // so a connection to it is refused.
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost, 0);
    const quint16 port = probe.serverPort();
    probe.close();
    return QStringLiteral("http://127.0.0.1:%1").arg(port);
}

void HttpPeer::accept()
{
    // One signal may stand for several waiting connections, so all of them are taken.
    while (QTcpSocket* socket = m_server.nextPendingConnection()) {
        connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        // Shared with the reader below, so it lives as long as that connection and gathers a
        // request that arrives in pieces.
        auto buffer = std::make_shared<QByteArray>();
        connect(socket, &QTcpSocket::readyRead, this, [this, socket, buffer] {
            *buffer += socket->readAll();
            // Nothing is recorded until the blank line after the headers has arrived.
            const qsizetype end = buffer->indexOf("\r\n\r\n");
            if (end < 0)
                return;
            const QByteArray line = buffer->left(buffer->indexOf("\r\n"));
            buffer->clear();
            // "GET /send?to=1 HTTP/1.1" gives the method GET, the target "/send?to=1", the path
            // "/send" and the query "to=1". A part missing from the line is left empty.
            const QList<QByteArray> parts = line.split(' ');
            Request r;
            r.method = parts.value(0);
            r.target = parts.value(1);
            const qsizetype q = r.target.indexOf('?');
            r.path = q < 0 ? r.target : r.target.left(q);
            r.query = q < 0 ? QByteArray() : r.target.mid(q + 1);
            m_requests.append(r);

            // Taken when the request arrives, not when the reply is sent, so delayed replies keep
            // the order of the queue.
            const Answer a = m_queue.isEmpty() ? m_default : m_queue.takeFirst();
            // The caller may hang up during the delay and the socket be deleted; the pointer is
            // then null and no reply is written.
            QPointer<QTcpSocket> guarded(socket);
            auto respond = [guarded, a] {
                if (!guarded)
                    return;
                QByteArray out = "HTTP/1.1 " + QByteArray::number(a.status) + ' ' + reason(a.status) + "\r\n";
                out += "Content-Type: text/plain; charset=utf-8\r\n";
                out += "Content-Length: " + QByteArray::number(a.body.size()) + "\r\n";
                out += "Connection: close\r\n\r\n";
                out += a.body;
                guarded->write(out);
                // Qt closes the connection only after the pending bytes have been written.
                guarded->disconnectFromHost();
            };
            if (a.delayMs == kNever)
                return; // the request is taken and left open
            if (a.delayMs > 0)
                QTimer::singleShot(a.delayMs, socket, respond);
            else
                respond();
        });
    }
}

} // namespace kovrel::test
