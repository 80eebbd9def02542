#include "platform/net/HttpGet.h"
#include "platform/files/LateModule.h"
#include "support/HttpPeer.h"

#include <QElapsedTimer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace kovrel::test {
namespace {

using net::HttpReply;

// What the blocking GET gives for each kind of answer from a real peer on loopback.
TEST(HttpGet, GivesStatusAndBodyOrTheFailure)
{
    struct Case {
        const char* name;
        HttpPeer::Answer answer;
        bool closedPort;
        HttpReply::Outcome outcome;
        int status;
        QByteArray body;
        bool succeeded;
    };
    const Case cases[] = {
        {"200 with text", {200, "Sent", 0}, false, HttpReply::Outcome::Answered, 200, "Sent", true},
        {"200 empty", {200, "", 0}, false, HttpReply::Outcome::Answered, 200, "", true},
        {"404", {404, "no such page", 0}, false, HttpReply::Outcome::Answered, 404, "no such page", false},
        {"500", {500, "down", 0}, false, HttpReply::Outcome::Answered, 500, "down", false},
        {"302 is not followed", {302, "", 0}, false, HttpReply::Outcome::Answered, 302, "", false},
        {"too late", {200, "late", 1500}, false, HttpReply::Outcome::TimedOut, 0, "", false},
        {"closed port", {}, true, HttpReply::Outcome::Failed, 0, "", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HttpPeer peer;
        peer.setDefault(c.answer);
        const QString base = c.closedPort ? HttpPeer::closedPortBase() : peer.base();
        QElapsedTimer clock;
        clock.start();
        const HttpReply r = net::transport().get(QUrl(base + QStringLiteral("/x?a=1")), 300);
        EXPECT_LT(clock.elapsed(), 1400);
        EXPECT_EQ(r.outcome, c.outcome);
        EXPECT_EQ(r.status, c.status);
        EXPECT_EQ(r.body, c.body);
        EXPECT_EQ(r.succeeded(), c.succeeded);
        EXPECT_EQ(peer.requests().size(), c.closedPort ? 0 : 1);
    }
}

TEST(HttpGet, AsksOnlyHttpAndHttpsAddresses)
{
    for (const char* address :
         {"file:///etc/passwd", "ftp://127.0.0.1/x", "data:text/plain,hi", "http:///nohost", ""}) {
        SCOPED_TRACE(address);
        EXPECT_EQ(net::transport().get(QUrl(QString::fromLatin1(address)), 300).outcome, HttpReply::Outcome::Refused);
    }
}

// Without the network module beside the program a request fails as an unreachable peer does; nothing is sent.
TEST(HttpGet, AMissingNetworkModuleFailsTheRequest)
{
    HttpPeer peer;
    QTemporaryDir empty;
    const ScopedLateModuleFolder missing(empty.path());
    const HttpReply r = net::transport().get(QUrl(peer.base() + QStringLiteral("/x?a=1")), 300);
    EXPECT_EQ(r.outcome, HttpReply::Outcome::Failed);
    EXPECT_FALSE(r.succeeded());
    EXPECT_TRUE(peer.requests().isEmpty());
    EXPECT_EQ(net::transport().get(QUrl(QStringLiteral("ftp://127.0.0.1/x")), 300).outcome,
              HttpReply::Outcome::Refused);
}

// A peer that does not speak TLS is no verified https peer: the request fails, it is never sent in clear.
TEST(HttpGet, HttpsToAPeerWithoutACheckedCertificateFails)
{
    HttpPeer peer;
    const QUrl url(QStringLiteral("https://127.0.0.1:%1/x").arg(peer.port()));
    const HttpReply r = net::transport().get(url, 500);
    EXPECT_NE(r.outcome, HttpReply::Outcome::Answered);
    EXPECT_TRUE(peer.requests().isEmpty());
    // Lets the TLS layer finish with the aborted connection before the program ends.
    QTest::qWait(100);
}

// Every value reaches the peer as built: reserved signs, blanks, "+" and Marathi text.
TEST(HttpGet, QueryValuesArriveIntact)
{
    HttpPeer peer;
    const QList<QPair<QString, QString>> pairs = {
        {QStringLiteral("msg"), QStringLiteral("a&b=c+d e?f#g%h/i")},
        {QStringLiteral("name"), QStringLiteral(" \u0930\u092E\u0947\u0936 ")},
        {QStringLiteral("empty"), QString()},
        {QStringLiteral("legacy"), QStringLiteral("iva\u00CBI\u00B3")},
    };
    const QUrl url = net::addressWithQuery(peer.base() + QStringLiteral("//"), QStringLiteral("/p/q.aspx"), pairs);
    ASSERT_EQ(net::transport().get(url, 2000).status, 200);
    ASSERT_EQ(peer.requests().size(), 1);
    const HttpPeer::Request& r = peer.requests().first();
    EXPECT_EQ(r.method, "GET");
    EXPECT_EQ(r.path, "/p/q.aspx");
    EXPECT_EQ(r.pairs(), pairs);
    EXPECT_TRUE(r.query.contains("a%26b%3Dc%2Bd%20e%3Ff%23g%25h%2Fi")) << r.query.constData();
}

// A peer on loopback that answers 200 with a body of the given length, written as fast as the reader
// takes it, and counts what it wrote.
class StreamingPeer {
public:
    explicit StreamingPeer(qint64 length) : m_length(length)
    {
        QObject::connect(&m_server, &QTcpServer::newConnection, &m_server, [this] {
            while (QTcpSocket* s = m_server.nextPendingConnection()) {
                QObject::connect(s, &QTcpSocket::disconnected, s, &QObject::deleteLater);
                QObject::connect(s, &QTcpSocket::readyRead, s, [this, s] {
                    if (!s->readAll().contains("\r\n\r\n") || m_answered)
                        return;
                    m_answered = true;
                    s->write("HTTP/1.1 200 OK\r\nContent-Type: text/plain\r\nContent-Length: " +
                             QByteArray::number(m_length) + "\r\nConnection: close\r\n\r\n");
                    more(s);
                });
                QObject::connect(s, &QTcpSocket::bytesWritten, s, [this, s] { more(s); });
            }
        });
        m_server.listen(QHostAddress::LocalHost, 0);
    }
    QString base() const { return QStringLiteral("http://127.0.0.1:%1").arg(m_server.serverPort()); }
    qint64 written() const { return m_written; }

private:
    void more(QTcpSocket* s)
    {
        // A little at a time, so what was written is what the reader let through.
        static const QByteArray chunk(64 * 1024, 'x');
        while (m_written < m_length && s->bytesToWrite() < 2 * chunk.size() &&
               s->state() == QTcpSocket::ConnectedState) {
            const qint64 n = std::min<qint64>(chunk.size(), m_length - m_written);
            s->write(chunk.constData(), n);
            m_written += n;
        }
    }
    QTcpServer m_server;
    qint64 m_length;
    qint64 m_written = 0;
    bool m_answered = false;
};

// A gateway that streams a huge answer is read up to the cap and dropped there: the body holds the
// first kAnswerCap bytes, and the peer got no further than the buffers between allow.
TEST(HttpGet, AHugeAnswerIsCutAtTheCap)
{
    const qint64 huge = qint64(300) * 1024 * 1024;
    struct Case {
        const char* name;
        bool waited;
    };
    for (const Case c : {Case{"blocking", true}, Case{"queued", false}}) {
        SCOPED_TRACE(c.name);
        StreamingPeer one(huge);
        const QUrl address(one.base() + QStringLiteral("/x?a=1"));
        HttpReply r;
        if (c.waited) {
            r = net::transport().get(address, 20000);
        } else {
            bool done = false;
            const auto pending = net::transport().start(address, 20000, [&](const HttpReply& reply) {
                r = reply;
                done = true;
            });
            ASSERT_TRUE(QTest::qWaitFor([&] { return done; }, 20000));
        }
        EXPECT_EQ(r.outcome, HttpReply::Outcome::Answered);
        EXPECT_EQ(r.status, 200);
        EXPECT_TRUE(r.cut);
        EXPECT_EQ(r.body.size(), net::kAnswerCap);
        EXPECT_LT(one.written(), qint64(64) * 1024 * 1024) << "the answer was read on past the cap";
    }
}

// A queued GET returns at once; its answer comes from the event loop, and deleting the request first
// silences it.
TEST(HttpGet, AQueuedRequestAnswersLaterOrNotAtAll)
{
    HttpPeer peer;
    peer.setDefault({200, "Sent", 100});
    int answers = 0;
    HttpReply last;
    auto pending = net::transport().start(QUrl(peer.base() + QStringLiteral("/x?a=1")), 2000, [&](const HttpReply& r) {
        ++answers;
        last = r;
    });
    EXPECT_EQ(answers, 0);
    ASSERT_TRUE(QTest::qWaitFor([&] { return answers == 1; }, 3000));
    EXPECT_EQ(last.status, 200);
    EXPECT_EQ(last.body, "Sent");

    auto dropped = net::transport().start(QUrl(peer.base() + QStringLiteral("/x?a=2")), 2000,
                                          [&](const HttpReply&) { ++answers; });
    QTest::qWait(20);
    dropped.reset();
    QTest::qWait(300);
    EXPECT_EQ(answers, 1);
    for (const char* address : {"ftp://127.0.0.1/x", ""}) {
        HttpReply refused;
        auto p =
            net::transport().start(QUrl(QString::fromLatin1(address)), 300, [&](const HttpReply& r) { refused = r; });
        ASSERT_TRUE(QTest::qWaitFor([&] { return refused.outcome == HttpReply::Outcome::Refused; }, 1000)) << address;
    }
}

TEST(HttpGet, QueryComponentsEncodeAllButUnreservedSigns)
{
    EXPECT_EQ(net::queryComponent(QStringLiteral("Az09-._~")), "Az09-._~");
    EXPECT_EQ(net::queryComponent(QStringLiteral(" +&=")), "%20%2B%26%3D");
    EXPECT_EQ(net::queryComponent(QStringLiteral("\u00CB")), "%C3%8B");
}

} // namespace
} // namespace kovrel::test
