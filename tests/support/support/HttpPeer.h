#pragma once

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QPair>
#include <QString>
#include <QTcpServer>

namespace kovrel::test {

// A small HTTP server on loopback, in the test's own thread: each request is recorded and answered with
// the next queued answer (or the default one). It runs while the code under test waits in its event loop.
class HttpPeer : public QObject {
public:
    struct Answer {
        int status = 200;
        QByteArray body = "OK";
        int delayMs = 0; // answer this late (longer than the caller's limit: a timeout); kNever: never
    };
    static constexpr int kNever = -1;
    struct Request {
        QByteArray method;
        QByteArray target; // path and query as sent, still encoded
        QByteArray path;
        QByteArray query; // after "?", still encoded
        // The query's pairs in order, decoded from percent-encoded UTF-8 ("+" is kept as "+").
        QList<QPair<QString, QString>> pairs() const;
        QStringList keys() const;
        QString value(const QString& key) const;
    };

    HttpPeer();
    ~HttpPeer() override;

    // "http://127.0.0.1:<port>"
    QString base() const;
    quint16 port() const { return m_server.serverPort(); }

    void setDefault(const Answer& a) { m_default = a; }
    void answerNext(const Answer& a) { m_queue.append(a); }
    const QList<Request>& requests() const { return m_requests; }
    void clear() { m_requests.clear(); }

    // The base address of a port that nothing listens on.
    static QString closedPortBase();

private:
    void accept();

    QTcpServer m_server;
    Answer m_default;
    QList<Answer> m_queue;
    QList<Request> m_requests;
};

} // namespace kovrel::test
