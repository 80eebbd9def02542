#include "platform/serial/CommPort.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QSignalSpy>
#include <gtest/gtest.h>

#include <fcntl.h>
#include <poll.h>
#include <stdlib.h>
#include <termios.h>
#include <unistd.h>

namespace kovrel {
namespace {

// A pseudo-terminal pair: the port opens the device end, the test plays the device on the
// controlling end.
class Pty
{
public:
    Pty()
    {
        m_fd = posix_openpt(O_RDWR | O_NOCTTY);
        if (m_fd < 0 || grantpt(m_fd) != 0 || unlockpt(m_fd) != 0)
            return;
        m_device = QString::fromLocal8Bit(ptsname(m_fd));
        termios t{};
        tcgetattr(m_fd, &t);
        cfmakeraw(&t);
        tcsetattr(m_fd, TCSANOW, &t);
    }
    ~Pty()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    bool ok() const { return m_fd >= 0 && !m_device.isEmpty(); }
    QString device() const { return m_device; }

    void send(const QByteArray& bytes) { ASSERT_EQ(::write(m_fd, bytes.constData(), bytes.size()), bytes.size()); }

    // What the port wrote, gathered until count bytes came or the time ran out.
    QByteArray receive(int count, int timeoutMs = 2000)
    {
        QByteArray got;
        QElapsedTimer clock;
        clock.start();
        while (got.size() < count && clock.elapsed() < timeoutMs) {
            pollfd p{m_fd, POLLIN, 0};
            if (::poll(&p, 1, 50) > 0 && (p.revents & POLLIN)) {
                char buf[256];
                const auto n = ::read(m_fd, buf, sizeof buf);
                if (n > 0)
                    got.append(buf, static_cast<int>(n));
            }
        }
        return got;
    }

private:
    int m_fd = -1;
    QString m_device;
};

class CommPortTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(pty.ok());
        const QString device = pty.device();
        CommPort::setDeviceNameMap([device](int port) { return port == 5 ? device : QString(); });
    }
    void TearDown() override { CommPort::setDeviceNameMap({}); }

    // The analyser port as the screens set it up.
    void openAnalyserPort(CommPort& port)
    {
        port.setCommPort(5);
        ASSERT_TRUE(port.setSettings(QStringLiteral("2400,n,8,1")));
        port.setHandshaking(CommPort::comRTS);
        port.setRThreshold(1);
        port.setRTSEnable(true);
        port.setSThreshold(1);
        ASSERT_TRUE(port.setPortOpen(true)) << port.error().toStdString();
    }

    Pty pty;
};

TEST(SerialSettingsTest, ParsesTheSettingsStrings)
{
    struct Case
    {
        const char* text;
        bool ok;
        qint32 baud;
        QSerialPort::Parity parity;
        QSerialPort::DataBits bits;
        QSerialPort::StopBits stop;
    } cases[] = {
        {"2400,n,8,1", true, 2400, QSerialPort::NoParity, QSerialPort::Data8, QSerialPort::OneStop},
        {"9600,E,7,2", true, 9600, QSerialPort::EvenParity, QSerialPort::Data7, QSerialPort::TwoStop},
        {" 4800, o, 8, 1.5 ", true, 4800, QSerialPort::OddParity, QSerialPort::Data8, QSerialPort::OneAndHalfStop},
        {"9600,n,8", false, 0, {}, {}, {}},
        {"fast,n,8,1", false, 0, {}, {}, {}},
        {"9600,x,8,1", false, 0, {}, {}, {}},
        {"9600,n,9,1", false, 0, {}, {}, {}},
        {"9600,n,8,3", false, 0, {}, {}, {}},
        {"", false, 0, {}, {}, {}},
    };
    for (const auto& c : cases) {
        SerialSettings s;
        ASSERT_EQ(SerialSettings::parse(QString::fromLatin1(c.text), &s), c.ok) << c.text;
        if (!c.ok)
            continue;
        EXPECT_EQ(s.baudRate, c.baud) << c.text;
        EXPECT_EQ(s.parity, c.parity) << c.text;
        EXPECT_EQ(s.dataBits, c.bits) << c.text;
        EXPECT_EQ(s.stopBits, c.stop) << c.text;
    }
}

TEST(CommPortNamesTest, PortNumbersMapToDevicesUnlessTheInstallationSaysOtherwise)
{
    CommPort::setDeviceNameMap({});
#ifdef Q_OS_WIN
    EXPECT_EQ(CommPort::deviceName(1), QStringLiteral("COM1"));
    EXPECT_EQ(CommPort::deviceName(10), QStringLiteral("COM10"));
#else
    EXPECT_EQ(CommPort::deviceName(1), QStringLiteral("/dev/ttyS0"));
    EXPECT_EQ(CommPort::deviceName(10), QStringLiteral("/dev/ttyS9"));
#endif
    CommPort::setDeviceNameMap([](int port) { return port == 2 ? QStringLiteral("/dev/ttyUSB0") : QString(); });
    EXPECT_EQ(CommPort::deviceName(2), QStringLiteral("/dev/ttyUSB0"));
    EXPECT_EQ(CommPort::deviceName(3), CommPort::defaultDeviceName(3));
    CommPort::setDeviceNameMap({});
}

TEST_F(CommPortTest, BytesPassBothWays)
{
    CommPort port;
    openAnalyserPort(port);
    EXPECT_TRUE(port.PortOpen());

    ASSERT_TRUE(port.Output("KV\r"));
    EXPECT_EQ(pty.receive(3), QByteArray("KV\r"));

    pty.send(QByteArray("\x02" "035.2\x03", 7));
    ASSERT_TRUE(port.waitForInput(7, 2000));
    EXPECT_EQ(port.InBufferCount(), 7);
    EXPECT_EQ(port.Input(), QByteArray("\x02" "035.2\x03", 7));
    EXPECT_EQ(port.InBufferCount(), 0);
}

TEST_F(CommPortTest, InputLenLimitsOneRead)
{
    CommPort port;
    openAnalyserPort(port);
    port.setInputLen(2);
    pty.send("ABCDE");
    ASSERT_TRUE(port.waitForInput(5, 2000));
    EXPECT_EQ(port.Input(), QByteArray("AB"));
    EXPECT_EQ(port.InBufferCount(), 3);
}

TEST_F(CommPortTest, ReceiveEventFiresWhenTheThresholdIsReached)
{
    CommPort port;
    openAnalyserPort(port);
    QByteArray echoed;
    QObject::connect(&port, &CommPort::OnComm, [&] { echoed += port.Input(); });
    pty.send("4.5 ");
    pty.send("8.6");
    QElapsedTimer clock;
    clock.start();
    while (echoed.size() < 7 && clock.elapsed() < 2000)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    EXPECT_EQ(echoed, QByteArray("4.5 8.6"));
}

TEST_F(CommPortTest, WaitIsBoundedWhenNothingComes)
{
    CommPort port;
    openAnalyserPort(port);
    QElapsedTimer clock;
    clock.start();
    EXPECT_FALSE(port.waitForInput(1, 200));
    EXPECT_LT(clock.elapsed(), 1500);
}

TEST_F(CommPortTest, ReopeningAnOpenPortFailsAndKeepsItOpen)
{
    CommPort port;
    openAnalyserPort(port);
    EXPECT_FALSE(port.setPortOpen(true));
    EXPECT_FALSE(port.error().isEmpty());
    EXPECT_TRUE(port.PortOpen());
    pty.send("x");
    EXPECT_TRUE(port.waitForInput(1, 2000));

    EXPECT_TRUE(port.setPortOpen(false));
    EXPECT_FALSE(port.PortOpen());
    EXPECT_TRUE(port.setPortOpen(true)) << port.error().toStdString();
}

TEST_F(CommPortTest, MissingDeviceOrBadPortFailsWithAMessage)
{
    CommPort port;
    CommPort::setDeviceNameMap([](int) { return QStringLiteral("/nonexistent/ttyNone"); });
    port.setCommPort(3);
    EXPECT_FALSE(port.setPortOpen(true));
    EXPECT_FALSE(port.PortOpen());
    EXPECT_FALSE(port.error().isEmpty());

    port.setCommPort(0);
    EXPECT_FALSE(port.setPortOpen(true));
    EXPECT_FALSE(port.error().isEmpty());
}

TEST_F(CommPortTest, ABadSettingsStringKeepsTheLastGoodOne)
{
    CommPort port;
    ASSERT_TRUE(port.setSettings(QStringLiteral("4800,n,8,1")));
    EXPECT_FALSE(port.setSettings(QStringLiteral("4800;n;8;1")));
    EXPECT_EQ(port.Settings(), QStringLiteral("4800,n,8,1"));
}

} // namespace
} // namespace kovrel
