/*
 * Drives an FtpSession against two kinds of peer and checks its parsing helpers on fixed text.
 * FtpServerTest talks to a real FTP server started by FtpPeer, while ScriptedServer plays fixed,
 * broken or hostile answers on two loopback ports. Client and scripted server share one thread, so
 * both advance only while a test waits in the event loop. Most tests run a step through outcome(),
 * which starts it, waits for its single answer and returns success and message. Tests of failed
 * downloads also check that a local file holding "old" keeps that content.
 */
#include "support/FtpPeer.h"

#include "platform/ftp/FtpSession.h"

#include <QElapsedTimer>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <functional>
#include <ostream>

// GoogleTest finds this by argument-dependent lookup, so it must stay in the global namespace,
// where QString is declared. With it, a failed comparison shows the text in quotes.
inline void PrintTo(const QString& s, std::ostream* os)
{
    *os << '"' << s.toStdString() << '"';
}

namespace kovrel::test {
namespace {

using namespace ftp;

// A session of the loaded module.
std::unique_ptr<FtpSession> session()
{
    auto s = newFtpSession();
    // EXPECT rather than ASSERT: the ASSERT macros return without a value and so fit only void
    // functions.
    EXPECT_TRUE(s) << "the FTP module is missing";
    return s;
}

// Waits for the session's one answer to an operation.
std::pair<bool, QString> outcome(FtpSession& c, const std::function<void()>& operation)
{
    // The handler is set before the operation starts, so an early answer is counted too. A second
    // answer would overwrite got, and the count taken after the wait would report it.
    int answers = 0;
    std::pair<bool, QString> got{false, QStringLiteral("<no answer>")};
    c.setHandlers([&](bool ok, const QString& m) { ++answers, got = {ok, m}; }, nullptr);
    operation();
    // The session must answer from the event loop, not from inside the call that started the
    // operation.
    EXPECT_FALSE(answers) << "answered inside the call";
    EXPECT_TRUE(QTest::qWaitFor([&] { return answers > 0; }, 20000));
    QTest::qWait(20); // nothing more comes
    EXPECT_EQ(answers, 1);
    // The handler refers to answers and got on this stack frame, so it has to be removed before
    // they go out of scope. Both handlers are empty afterwards; a test that wants its own must set
    // them after this call.
    c.setHandlers(nullptr, nullptr);
    return got;
}

// A local collection file in dir that holds "old".
QString oldLocalFile(const QTemporaryDir& dir)
{
    // The file object closes as the function returns, which flushes "old" to disk before the
    // caller hands the path to a download.
    const QString path = dir.filePath(QStringLiteral("collection.txt"));
    QFile f(path);
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("old");
    return path;
}

// The marker keeps a missing file apart from an empty one, which gives an empty array.
QByteArray contents(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

TEST(FtpListing, LinesGiveFoldersAndFiles)
{
    // Ten lines, of which six count. Dropped are "." and "..", the line too short to parse, and
    // the last one, which has no line end and so may be cut off. One folder is in the DOS style to
    // show that both styles may be mixed.
    const QByteArray listing("drwxr-xr-x   2 owner group        4096 Dec 27 12:00 mobile1\r\n"
                             "drwxr-xr-x   2 owner group        4096 Dec 27 12:00 .\r\n"
                             "drwxr-xr-x   2 owner group        4096 Dec 27 12:00 ..\r\n"
                             "lrwxrwxrwx   1 owner group           9 Dec 27 12:00 data -> /srv/data\r\n"
                             "-rw-r--r--   1 owner group         500 Dec 27 12:00 small.txt\r\n"
                             "-rw-r--r--   1 owner group        1536 Dec 27 12:00 mid.txt\r\n"
                             "-rw-r--r--   1 owner group        2560 Dec 27 12:00 even.txt\r\n"
                             "12-27-26  12:00PM       <DIR>          mobile2\r\n"
                             "short line\r\n"
                             "drwxr-xr-x   2 owner group        4096 Dec 27 12:00 nolineend");
    const QList<ListingEntry> e = parseListing(listing, QStringLiteral("/"));
    ASSERT_EQ(e.size(), 6);
    // The key is the folder, a slash and the name, so "/" gives "//mobile1". A link counts as a
    // folder; its name ends before the arrow but its key keeps the whole text. Sizes under 1 KB
    // are negative bytes (500 gives -500), larger ones are KB rounded half to even: 1536 is 1.5
    // and gives 2, 2560 is 2.5 and also gives 2. Folders give 0 whatever the line says.
    const struct {
        const char* name;
        const char* key;
        bool folder;
        qint64 size;
    } expected[] = {{"mobile1", "//mobile1", true, 0},         {"data", "//data -> /srv/data", true, 0},
                    {"small.txt", "//small.txt", false, -500}, {"mid.txt", "//mid.txt", false, 2},
                    {"even.txt", "//even.txt", false, 2},      {"mobile2", "//mobile2", true, 0}};
    for (int i = 0; i < e.size(); ++i) {
        EXPECT_EQ(e[i].name, QString::fromLatin1(expected[i].name)) << i;
        EXPECT_EQ(e[i].key, QString::fromLatin1(expected[i].key)) << i;
        EXPECT_EQ(e[i].folder, expected[i].folder) << i;
        EXPECT_EQ(e[i].sizeCode, expected[i].size) << i;
    }
    EXPECT_EQ(deviceNumbers(e), (QList<int>{1, 2}));
}

TEST(FtpPassive, TheLastTwoNumbersGiveThePort)
{
    // The port is the fifth number times 256 plus the sixth: 195 * 256 + 80 = 50000 and 4 * 256 +
    // 1 = 1025. Without the numbers, or with one above 255 such as 300, the result is -1. The full
    // stop after the bracket is optional.
    const struct {
        const char* reply;
        int port;
    } cases[] = {{"227 Entering Passive Mode (10,0,0,9,195,80).", 50000},
                 {"227 Entering Passive Mode (127,0,0,1,4,1)", 1025},
                 {"227 Entering Passive Mode", -1},
                 {"227 Entering Passive Mode (1,2,3,4,300,1)", -1}};
    for (const auto& c : cases)
        EXPECT_EQ(passivePort(QString::fromLatin1(c.reply)), c.port) << c.reply;
}

TEST(FtpDevices, OnlyMobileFoldersWithANumberAboveZero)
{
    QList<ListingEntry> e;
    // Only 3 and 1 survive: the result is sorted and the second mobile3 adds nothing. "mobile07"
    // is left out although it holds a number above zero, because of its leading zero.
    for (const char* n : {"mobile3", "mobile0", "mobile", "mobileX", "mobile07", "other", "mobile1", "mobile3"})
        e << ListingEntry{QString::fromLatin1(n), {}, true, 0};
    // The name fits, but the entry is a file and so is no device.
    e << ListingEntry{QStringLiteral("mobile5"), {}, false, 0};
    EXPECT_EQ(deviceNumbers(e), (QList<int>{1, 3}));
}

// Gives each test its own server, session and temporary folder. The order of the members matters:
// client binds to what owned holds, and as members are destroyed in reverse, the session is gone
// before the peer it talks to.
class FtpServerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The tree is laid out before the server starts, so the first listing already shows it. An
        // ASSERT that fails here keeps the test body from running.
        peer.mkdir(QStringLiteral("mobile1"));
        peer.mkdir(QStringLiteral("mobile2"));
        peer.put(QStringLiteral("readme.txt"), "x");
        peer.put(QStringLiteral("mobile1/collection.txt"), "12/12/2026,sakaL\r\n");
        ASSERT_TRUE(peer.start()) << "pyftpdlib did not start";
    }
    Endpoint endpoint(const char* password = FtpPeer::kPassword)
    {
        // The last two values are the time-out in seconds and the server folder; an empty folder
        // leaves the session to find the root itself.
        return {QStringLiteral("127.0.0.1"),   peer.port(), QString::fromLatin1(FtpPeer::kUser),
                QString::fromLatin1(password), 10,          {}};
    }
    void connectOk()
    {
        const auto r = outcome(client, [&] { client.connectToServer(endpoint()); });
        ASSERT_TRUE(r.first) << r.second.toStdString();
    }

    FtpPeer peer;
    std::unique_ptr<FtpSession> owned = session();
    FtpSession& client = *owned;
    QTemporaryDir local;
};

TEST_F(FtpServerTest, ConnectListsTheDevices)
{
    connectOk();
    EXPECT_EQ(client.root(), QStringLiteral("/"));
    // readme.txt lies in the same folder and must not turn up as a device.
    EXPECT_EQ(deviceNumbers(client.listing()), (QList<int>{1, 2}));
}

TEST_F(FtpServerTest, AWrongPasswordIsRefusedAndNeverShown)
{
    const auto r = outcome(client, [&] { client.connectToServer(endpoint("wrong-pw")); });
    EXPECT_FALSE(r.first);
    EXPECT_EQ(r.second, QStringLiteral("Login: the server answered 530."));
    EXPECT_FALSE(client.replyLog().contains(QStringLiteral("wrong-pw")));
}

TEST_F(FtpServerTest, UploadsLandInTheDeviceFolderAsSent)
{
    connectOk();
    ASSERT_TRUE(outcome(client, [&] { client.openFolder(QStringLiteral("/mobile2")); }).first);
    // The escape ends at "I", which is no hex digit, so it stands for the single byte 0xCB. That
    // byte before "I" is not valid UTF-8, and the lines end in CR LF, so a text conversion on the
    // way would change the bytes and fail the comparison.
    const QByteArray bytes("1,iva\xCBI,gaaya,NA,NA\r\n2,b,mhOsa,NA,\r\n");
    const auto r = outcome(client, [&] { client.upload(QStringLiteral("member.txt"), bytes); });
    EXPECT_TRUE(r.first) << r.second.toStdString();
    EXPECT_EQ(r.second, QStringLiteral("Upload process completed"));
    EXPECT_EQ(peer.get(QStringLiteral("mobile2/member.txt")), bytes);
    // Shows that the upload followed the folder opened last and went nowhere else.
    EXPECT_EQ(peer.get(QStringLiteral("mobile1/member.txt")), QByteArray("<missing>"));
}

TEST_F(FtpServerTest, AnEmptyFileIsNotSent)
{
    connectOk();
    const auto r = outcome(client, [&] { client.upload(QStringLiteral("crate.txt"), {}); });
    EXPECT_FALSE(r.first);
    EXPECT_EQ(r.second, QStringLiteral("Upload: crate.txt is empty; nothing was sent."));
    // Not even an empty file may appear on the server, which a store command without data could
    // leave behind.
    EXPECT_EQ(peer.get(QStringLiteral("crate.txt")), QByteArray("<missing>"));
}

TEST_F(FtpServerTest, ADownloadReplacesTheLocalFile)
{
    const QString target = oldLocalFile(local);
    connectOk();
    ASSERT_TRUE(outcome(client, [&] { client.openFolder(QStringLiteral("/mobile1")); }).first);
    const auto r = outcome(client, [&] { client.download(QStringLiteral("collection.txt"), target); });
    EXPECT_TRUE(r.first) << r.second.toStdString();
    QFile f(target);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("12/12/2026,sakaL\r\n"));
}

// Each refusal names its step and code and leaves the local file as it was.
TEST_F(FtpServerTest, RefusalsLeaveTheLocalFile)
{
    const QString target = oldLocalFile(local);
    connectOk();
    auto r = outcome(client, [&] { client.openFolder(QStringLiteral("/mobile9")); });
    EXPECT_FALSE(r.first);
    EXPECT_EQ(r.second, QStringLiteral("Folder /mobile9: the server answered 550."));
    // The refused folder must not end the session: the same connection opens the next one. mobile2
    // holds no collection.txt, so the download after it gets the server's 550.
    ASSERT_TRUE(outcome(client, [&] { client.openFolder(QStringLiteral("/mobile2")); }).first);
    r = outcome(client, [&] { client.download(QStringLiteral("collection.txt"), target); });
    EXPECT_FALSE(r.first);
    EXPECT_EQ(r.second, QStringLiteral("Download: the server answered 550."));
    // This path leads to a file that exists on the server, so only the session's own check of the
    // name can refuse it; the message accordingly carries no server code.
    r = outcome(client, [&] { client.download(QStringLiteral("../mobile1/collection.txt"), target); });
    EXPECT_FALSE(r.first);
    EXPECT_EQ(r.second, QStringLiteral("Download: the file name is not allowed."));
    EXPECT_EQ(contents(target), QByteArray("old"));
}

// Keeps the socket's send buffer topped up from chunk() until total bytes went (-1: without end) or the
// peer went; then ended runs. The sender's own memory stays small.
void flood(QTcpSocket* s, std::function<QByteArray()> chunk, qint64 total = -1, std::function<void()> ended = {})
{
    // startData() gives null when no data connection came in time.
    if (!s)
        return;
    // The count is shared because the lambda is copied into the connection and outlives this call;
    // the direct first run and the later signal runs must add to the same number.
    auto sent = std::make_shared<qint64>(0);
    auto topUp = [s, chunk, total, ended, sent] {
        // write() only queues, so the loop stops at 256 KB waiting and bytesWritten resumes it
        // once the reader has taken some. Without this bound an endless flood would fill the
        // memory that the test measures.
        while (s->state() == QAbstractSocket::ConnectedState && s->bytesToWrite() < 256 * 1024) {
            if (total >= 0 && *sent >= total) {
                // This is QObject's disconnect: it unhooks the socket's signals, not the network
                // connection. It keeps later bytesWritten signals from running topUp again, so
                // ended runs once.
                s->disconnect();
                if (ended)
                    ended();
                return;
            }
            const QByteArray bytes = chunk();
            *sent += bytes.size();
            s->write(bytes);
        }
    };
    QObject::connect(s, &QTcpSocket::bytesWritten, s, topUp);
    // The first run has to be made by hand, since bytesWritten comes only after something was
    // written.
    topUp();
}

// A server played from a script: it names a wrong address in its passive reply and ends the transfer
// early or never; or it is hostile, and sends without end, or drips.
class ScriptedServer : public QObject {
public:
    // How a download ends. Complete and Dropped send the same bytes and close the data connection
    // alike, and differ only in the final reply, 226 or 426. Held sends the bytes and then neither
    // closes nor replies.
    enum class Retr { Complete, Dropped, Held };
    enum class Hostile {
        None,
        EndlessGreeting, // a greeting line that never ends
        EndlessReply,    // a multi-line login reply that never ends
        HugeListing,     // a listing of 22 MB
        EndlessData,     // a download that never ends
        DrippedData,     // a download of a byte each tenth of a second
        LateReplies,     // every reply, the greeting too, just inside the client's time-out
    };
    // Must stay below the one-second time-out of the test that uses it, so no single step times
    // out, while nine steps (6300 ms) run well past the three-second deadline.
    static constexpr int kLateMs = 700;
    explicit ScriptedServer(Retr retr, Hostile hostile = Hostile::None) : m_retr(retr), m_hostile(hostile)
    {
        // Port 0 lets the system pick a free one. The data listener has no slot: its connections
        // wait in the queue until a transfer function takes them.
        m_command.listen(QHostAddress::LocalHost, 0);
        m_data.listen(QHostAddress::LocalHost, 0);
        connect(&m_command, &QTcpServer::newConnection, this, [this] {
            m_peer = m_command.nextPendingConnection();
            if (m_hostile == Hostile::EndlessGreeting) {
                m_peer->write("220 Welcome");
                flood(m_peer, [] { return QByteArray(64 * 1024, 'x'); });
                // Leaves before readyRead is connected, so in this mode commands are neither
                // answered nor recorded.
                return;
            }
            say("220-Welcome\r\n220 ready\r\n");
            connect(m_peer, &QTcpSocket::readyRead, this, [this] { answer(); });
        });
    }
    quint16 port() const { return m_command.serverPort(); }
    // Every command line received, without its line end and in order of arrival; tests compare it
    // to prove what was sent or not sent.
    QStringList commands;

private:
    // The order of the branches matters: the hostile cases of a command stand before its plain
    // answer. The plain script is awkward on purpose of the tests: SITE is refused, the login
    // reply has an indented "230" line that does not end it, and PWD names no folder. A command
    // without a branch, such as ABOR, is recorded but gets no reply.
    void answer()
    {
        // One readyRead may bring several commands or part of one; a partial line stays buffered
        // until its end arrives.
        while (m_peer->canReadLine()) {
            const QString line = QString::fromLatin1(m_peer->readLine()).trimmed();
            commands << line;
            // The session sends "User" and "Pass" in mixed case, so the verb is compared in
            // capitals.
            const QString verb = line.section(u' ', 0, 0).toUpper();
            if (m_hostile == Hostile::LateReplies && verb != QStringLiteral("PASV") && verb != QStringLiteral("LIST"))
                say(verb == QStringLiteral("USER")   ? "331 Password please.\r\n"
                    : verb == QStringLiteral("PASS") ? "230 Logged in.\r\n"
                    : verb == QStringLiteral("PWD")  ? "257 \"/\"\r\n"
                    : verb == QStringLiteral("CWD")  ? "250 OK.\r\n"
                                                     : "200 OK.\r\n");
            else if (verb == QStringLiteral("USER"))
                m_peer->write("331 Password please.\r\n");
            else if (verb == QStringLiteral("PASS") && m_hostile == Hostile::EndlessReply)
                flood(m_peer, [] { return QByteArray("230-Hello\r\n") + QByteArray(1000, 'y') + "\r\n"; });
            else if (verb == QStringLiteral("PASS"))
                m_peer->write("230-Hello\r\n 230 is not the end\r\n230 Logged in.\r\n");
            else if (verb == QStringLiteral("SITE"))
                m_peer->write("500 Unknown command.\r\n");
            else if (verb == QStringLiteral("TYPE"))
                m_peer->write("200 Type set.\r\n");
            else if (verb == QStringLiteral("PWD"))
                m_peer->write("257 no quoted folder here\r\n");
            else if (verb == QStringLiteral("CWD"))
                m_peer->write("250 OK.\r\n");
            else if (verb == QStringLiteral("PASV"))
                m_peer->write(QStringLiteral("227 Entering Passive Mode (10,9,8,7,%1,%2).\r\n")
                                  .arg(m_data.serverPort() / 256)
                                  .arg(m_data.serverPort() % 256)
                                  .toLatin1());
            else if (verb == QStringLiteral("LIST") && m_hostile == Hostile::HugeListing)
                hugeListing();
            else if (verb == QStringLiteral("RETR") && m_hostile == Hostile::EndlessData)
                flood(startData(), [] { return QByteArray(64 * 1024, '1'); });
            else if (verb == QStringLiteral("RETR") && m_hostile == Hostile::DrippedData)
                drip(startData());
            else if (verb == QStringLiteral("LIST"))
                transfer("drwxr-xr-x   2 owner group        4096 Dec 27 12:00 mobile4\r\n", true);
            else if (verb == QStringLiteral("RETR") && m_retr == Retr::Held)
                hold("12/12/2026,sak");
            else if (verb == QStringLiteral("RETR"))
                transfer("12/12/2026,sak", m_retr == Retr::Complete);
        }
    }
    // A reply, late when the server is so.
    void say(const QByteArray& reply)
    {
        if (m_hostile != Hostile::LateReplies) {
            m_peer->write(reply);
            return;
        }
        // The reply is captured by value because the timer fires after this call has returned. The
        // socket is the timer's context, so the reply is dropped if the socket is destroyed first.
        QTimer::singleShot(kLateMs, m_peer, [peer = m_peer, reply] { peer->write(reply); });
    }
    void transfer(const QByteArray& bytes, bool complete)
    {
        // The client may have connected already or be about to: look in the queue first, then wait
        // up to five seconds.
        QTcpSocket* d = m_data.nextPendingConnection();
        if (!d && m_data.waitForNewConnection(5000))
            d = m_data.nextPendingConnection();
        m_peer->write("150 Opening data connection.\r\n");
        if (d) {
            d->write(bytes);
            // Qt sends what is still queued before it closes, so the bytes just written are not
            // lost.
            d->disconnectFromHost();
        }
        // The final reply travels on another connection than the data, so the client may see it
        // before the last bytes. After a 426 it is the only sign that the file is incomplete.
        m_peer->write(complete ? "226 Transfer complete.\r\n" : "426 Connection closed; transfer aborted.\r\n");
    }
    // Starts the transfer and never ends it.
    void hold(const QByteArray& bytes)
    {
        QTcpSocket* d = m_data.nextPendingConnection();
        if (!d && m_data.waitForNewConnection(5000))
            d = m_data.nextPendingConnection();
        m_peer->write("150 Opening data connection.\r\n");
        if (d)
            d->write(bytes);
    }
    // The data connection the client opened, after the preliminary reply.
    QTcpSocket* startData()
    {
        QTcpSocket* d = m_data.nextPendingConnection();
        if (!d && m_data.waitForNewConnection(5000))
            d = m_data.nextPendingConnection();
        m_peer->write("150 Opening data connection.\r\n");
        return d;
    }
    void hugeListing()
    {
        QTcpSocket* d = startData();
        // Shared so that the numbering runs on from chunk to chunk: the first ends at mobile500,
        // the next begins with mobile501.
        auto n = std::make_shared<int>(0);
        flood(
            d,
            [n] {
                QByteArray lines;
                for (int i = 0; i < 500; ++i)
                    lines += "drwxr-xr-x   2 owner group        4096 Dec 27 12:00 mobile" + QByteArray::number(++*n) +
                             "\r\n";
                return lines;
            },
            22 * 1024 * 1024,
            [this, d] {
                // Reached only by a client that takes the whole 22 MB; one that stops at its cap
                // closes the connection earlier and flood() falls silent.
                d->disconnectFromHost();
                m_peer->write("226 Transfer complete.\r\n");
            });
    }
    void drip(QTcpSocket* d)
    {
        // As a child of the socket the timer ends with it. A byte every 100 ms keeps each gap far
        // below the two-second time-out, so only a limit on the whole download can end it, after
        // some 20 bytes.
        auto* timer = new QTimer(d);
        connect(timer, &QTimer::timeout, d, [d] { d->write("1"); });
        timer->start(100);
    }
    Retr m_retr;
    Hostile m_hostile;
    QTcpServer m_command;
    QTcpServer m_data;
    QTcpSocket* m_peer = nullptr;
};

// The process's resident memory in bytes (0 where it cannot be read).
qint64 residentBytes()
{
    QFile f(QStringLiteral("/proc/self/statm"));
    if (!f.open(QIODevice::ReadOnly))
        return 0;
    const QList<QByteArray> fields = f.readAll().split(' ');
    // The second field is the resident set in pages, counted here as 4096 bytes each. If the field
    // is absent, value() gives an empty array and the result is 0.
    return fields.value(1).toLongLong() * 4096;
}

// What a hostile server brings about: the failure names its step and cap (or, for a download dripped a
// byte at a time, its time limit), memory stays flat meanwhile (a fault would take gigabytes: the wait
// stops once it has taken more than the caps could explain), and the local file is as it was.
TEST(FtpScripted, AHostileServerIsRefusedAndMemoryStaysFlat)
{
    using Hostile = ScriptedServer::Hostile;
    // A time-out of 60 seconds is longer than the 20 seconds the test waits, so in the first four
    // cases the size cap has to give the answer. Only the dripped download is meant to run out of
    // time.
    const struct {
        Hostile hostile;
        int timeoutSeconds;
        const char* message;
    } cases[] = {
        {Hostile::EndlessGreeting, 60, "Connect: the server's reply is longer than 64 KB."},
        {Hostile::EndlessReply, 60, "Login: the server's reply is longer than 64 KB."},
        {Hostile::HugeListing, 60, "Listing: the folder's listing is larger than 1 MB."},
        {Hostile::EndlessData, 60, "Download: the file is larger than 16 MB; the local file is as it was."},
        {Hostile::DrippedData, 2, "Download: not done within 2 seconds."},
    };
    // The largest cap in the table is 16 MB, so growth of 200 MB cannot come from a session that
    // keeps to its caps.
    constexpr qint64 flat = 200 * 1024 * 1024;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        QTemporaryDir local;
        const QString target = oldLocalFile(local);
        ScriptedServer server(ScriptedServer::Retr::Complete, c.hostile);
        auto owned = session();
        FtpSession& client = *owned;
        int answers = 0;
        // Starts as true, the opposite of what is expected, so a wait that was ended by memory
        // growth alone fails the check for a refusal.
        std::pair<bool, QString> got{true, QStringLiteral("<no answer>")};
        client.setHandlers([&](bool ok, const QString& m) { ++answers, got = {ok, m}; }, nullptr);
        const qint64 before = residentBytes();
        qint64 peak = before;
        // qWaitFor calls this again and again between events, which also makes it the sampler for
        // the peak.
        const auto answered = [&] {
            peak = std::max(peak, residentBytes());
            return answers > 0 || peak - before > flat;
        };
        const Endpoint e{QStringLiteral("127.0.0.1"), server.port(),    QStringLiteral("u"),
                         QStringLiteral("p"),         c.timeoutSeconds, QStringLiteral("/")};
        client.connectToServer(e);
        ASSERT_TRUE(QTest::qWaitFor(answered, 20000)) << "no answer";
        const bool download = c.hostile == Hostile::EndlessData || c.hostile == Hostile::DrippedData;
        if (download) {
            ASSERT_TRUE(got.first) << got.second.toStdString();
            // Without the reset the next wait would end at once on the answer to the connect.
            answers = 0;
            client.download(QStringLiteral("collection.txt"), target);
            ASSERT_TRUE(QTest::qWaitFor(answered, 20000)) << "no answer";
        }
        EXPECT_LT(peak - before, flat) << "memory grew by " << (peak - before) / (1024 * 1024) << " MB";
        EXPECT_FALSE(got.first);
        EXPECT_EQ(got.second, QString::fromLatin1(c.message));
        EXPECT_LE(client.replyLog().size(), 2 * kReplyLogCap);
        if (!download) {
            // A connect that fails midway keeps nothing of a listing already partly read.
            EXPECT_TRUE(client.listing().isEmpty());
        }
        // After a failure the session is free again, not stuck in the operation.
        EXPECT_FALSE(client.busy());
        EXPECT_EQ(contents(target), QByteArray("old"));
    }
}

// A server that answers every step just inside the time-out: the connect ends at its deadline of three
// time-outs, however many steps are left, and the message names that deadline.
TEST(FtpScripted, AServerLateAtEveryStepIsLeftAtTheOperationsDeadline)
{
    ScriptedServer server(ScriptedServer::Retr::Complete, ScriptedServer::Hostile::LateReplies);
    auto owned = session();
    FtpSession& client = *owned;
    QElapsedTimer clock;
    clock.start();
    const auto r = outcome(client, [&] {
        // With a time-out of 1 second the deadline is 3. The greeting comes at about 700 ms and
        // the replies to the first three commands at 1400, 2100 and 2800, so the deadline passes
        // while the fourth reply is still due.
        client.connectToServer(
            {QStringLiteral("127.0.0.1"), server.port(), QStringLiteral("u"), QStringLiteral("p"), 1, {}});
    });
    const qint64 took = clock.elapsed();
    EXPECT_FALSE(r.first);
    EXPECT_EQ(r.second, QStringLiteral("Connect: not done within 3 seconds in all (3 time-outs)."));
    EXPECT_GE(took, 2500) << "ended before its deadline";
    EXPECT_LT(took, 4500) << "the nine steps, each late, would take " << 9 * ScriptedServer::kLateMs << " ms";
    EXPECT_FALSE(client.busy());
    EXPECT_TRUE(client.listing().isEmpty());
    // A full connect to the scripted server takes nine commands, so fewer than nine shows that it
    // was cut short.
    EXPECT_LT(server.commands.size(), 9) << server.commands.join('|').toStdString();
}

// A line break in the account or the server folder would send a command of its own: nothing is sent.
TEST(FtpScripted, ALineBreakInASettingSendsNothing)
{
    // Sent as it stands, the first user name would reach the server as two lines, "User u" and
    // "DELE collection.txt". A lone LF is tried as well, since it ends a line for many readers.
    const struct {
        const char* user;
        const char* password;
        const char* root;
        const char* message;
    } cases[] = {
        {"u\r\nDELE collection.txt", "p", "",
         "Login: the FTP user name or password setting holds a line break; correct it. Nothing was sent."},
        {"u", "p\nDELE collection.txt", "",
         "Login: the FTP user name or password setting holds a line break; correct it. Nothing was sent."},
        {"u", "p", "/srv\r\nDELE x",
         "Login: the server folder setting holds a line break; correct it. Nothing was sent."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        ScriptedServer server(ScriptedServer::Retr::Complete);
        auto owned = session();
        FtpSession& client = *owned;
        const auto r = outcome(client, [&] {
            client.connectToServer({QStringLiteral("127.0.0.1"), server.port(), QString::fromLatin1(c.user),
                                    QString::fromLatin1(c.password), 10, QString::fromLatin1(c.root)});
        });
        EXPECT_FALSE(r.first);
        EXPECT_EQ(r.second, QString::fromLatin1(c.message));
        EXPECT_TRUE(server.commands.isEmpty()) << server.commands.join('|').toStdString();
    }
}

TEST(FtpScripted, TheDataConnectionGoesToTheCommandPeerAndTheRootFallsBackToSlash)
{
    ScriptedServer server(ScriptedServer::Retr::Complete);
    auto owned = session();
    FtpSession& client = *owned;
    const auto r = outcome(client, [&] {
        client.connectToServer(
            {QStringLiteral("127.0.0.1"), server.port(), QStringLiteral("u"), QStringLiteral("p"), 10, {}});
    });
    EXPECT_TRUE(r.first) << r.second.toStdString();
    EXPECT_EQ(client.root(), QStringLiteral("/"));
    EXPECT_EQ(server.commands,
              (QStringList{"User u", "Pass p", "SITE DIRSTYLE", "Type L 8", "PWD", "PWD", "CWD /", "PASV", "LIST -a"}));
    EXPECT_EQ(deviceNumbers(client.listing()), QList<int>{4});
}

TEST(FtpScripted, ADroppedTransferLeavesTheLocalFile)
{
    QTemporaryDir local;
    const QString target = oldLocalFile(local);
    ScriptedServer server(ScriptedServer::Retr::Dropped);
    auto owned = session();
    FtpSession& client = *owned;
    ASSERT_TRUE(outcome(client, [&] {
                    client.connectToServer({QStringLiteral("127.0.0.1"), server.port(), QStringLiteral("u"),
                                            QStringLiteral("p"), 10, QStringLiteral("/")});
                }).first);
    // The connect above succeeds because the script completes LIST in every mode; only RETR is
    // dropped. "12/12/2026,sak" does arrive, and must not reach the target.
    const auto r = outcome(client, [&] { client.download(QStringLiteral("collection.txt"), target); });
    EXPECT_FALSE(r.first);
    EXPECT_EQ(r.second, QStringLiteral("Download: the server answered 426."));
    EXPECT_EQ(contents(target), QByteArray("old"));
}

// Esc during a download: the transfer stops, nothing is written, and the next use connects afresh.
TEST(FtpScripted, AnAbortedDownloadLeavesTheLocalFile)
{
    QTemporaryDir local;
    const QString target = oldLocalFile(local);
    ScriptedServer server(ScriptedServer::Retr::Held);
    auto owned = session();
    FtpSession& client = *owned;
    ASSERT_TRUE(outcome(client, [&] {
                    client.connectToServer({QStringLiteral("127.0.0.1"), server.port(), QStringLiteral("u"),
                                            QStringLiteral("p"), 10, QStringLiteral("/")});
                }).first);
    int answers = 0;
    QString message;
    // Set only now, because outcome() cleared both handlers after the connect. The second one
    // reports progress, so the abort comes from inside a session callback, at a moment when data
    // has begun to flow. busy() keeps a later progress call from aborting again.
    client.setHandlers([&](bool, const QString& m) { ++answers, message = m; },
                       [&](qint64) {
                           if (client.busy())
                               client.abort();
                       });
    client.download(QStringLiteral("collection.txt"), target);
    ASSERT_TRUE(QTest::qWaitFor([&] { return answers > 0; }, 20000));
    EXPECT_EQ(message, QStringLiteral("Download: stopped; the local files are as they were."));
    EXPECT_FALSE(client.busy());
    // The script never replies to ABOR, so the session's answer cannot depend on one and may come
    // before the server has read the command; hence the further wait.
    EXPECT_TRUE(server.commands.contains(QStringLiteral("ABOR")) ||
                QTest::qWaitFor([&] { return server.commands.contains(QStringLiteral("ABOR")); }, 5000));
    EXPECT_EQ(contents(target), QByteArray("old"));
}

} // namespace
} // namespace kovrel::test
