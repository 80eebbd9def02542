/*
 * Exercises CommPort against a scripted device. The fixture maps port 5 to the device's name, a
 * test opens that port, and bytes then pass between the two ends. The name map is static and
 * shared by all CommPort objects, so it is set before a fixture test and cleared after it.
 * Received bytes are fetched with Input(), after a bounded wait or from the OnComm signal, which
 * is delivered while Qt events are processed. Settings strings and port names are checked without
 * the device.
 */
#include "platform/serial/CommPort.h"

#include "device/ScriptedDevice.h"
#include "platform/files/LateModule.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>

namespace kovrel {
namespace {

class CommPortTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(pty.ok());
        const QString device = pty.device();
        // The name is captured by value, so the map does not refer back to the fixture. Ports
        // other than 5 get an empty string, which means the default name.
        CommPort::setDeviceNameMap([device](int port) { return port == 5 ? device : QString(); });
    }
    void TearDown() override { CommPort::setDeviceNameMap({}); }

    // The analyser port as the screens set it up.
    void openAnalyserPort(CommPort& port)
    {
        port.setCommPort(5);
        // ASSERT macros can only be used in a function that returns void, so the port comes in by
        // reference and is not returned.
        ASSERT_TRUE(port.setSettings(QStringLiteral("2400,n,8,1")));
        port.setHandshaking(CommPort::comRTS);
        // With a threshold of 1 a single received byte is enough to make the receive event due.
        port.setRThreshold(1);
        port.setRTSEnable(true);
        port.setSThreshold(1);
        ASSERT_TRUE(port.setPortOpen(true)) << port.error().toStdString();
    }

    test::ScriptedDevice pty;
};

TEST(SerialSettingsTest, ParsesTheSettingsStrings)
{
    // Text is baud, parity, data bits, stop bits. Blanks around a field and the case of the parity
    // letter are ignored, and all four fields are required. The values in the failing rows are not
    // compared.
    struct Case {
        const char* text;
        bool ok;
        qint32 baud;
        SerialParity parity;
        SerialDataBits bits;
        SerialStopBits stop;
    } cases[] = {
        {"2400,n,8,1", true, 2400, SerialParity::None, SerialDataBits::Eight, SerialStopBits::One},
        {"9600,E,7,2", true, 9600, SerialParity::Even, SerialDataBits::Seven, SerialStopBits::Two},
        {" 4800, o, 8, 1.5 ", true, 4800, SerialParity::Odd, SerialDataBits::Eight, SerialStopBits::OneAndHalf},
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
    // Starts from no map, so that the defaults are what is tested whatever ran before.
    CommPort::setDeviceNameMap({});
#ifdef Q_OS_WIN
    EXPECT_EQ(CommPort::deviceName(1), QStringLiteral("COM1"));
    EXPECT_EQ(CommPort::deviceName(10), QStringLiteral("COM10"));
#else
    // Ports count from 1 and these devices from 0, so port 10 is ttyS9.
    EXPECT_EQ(CommPort::deviceName(1), QStringLiteral("/dev/ttyS0"));
    EXPECT_EQ(CommPort::deviceName(10), QStringLiteral("/dev/ttyS9"));
#endif
    CommPort::setDeviceNameMap([](int port) { return port == 2 ? QStringLiteral("/dev/ttyUSB0") : QString(); });
    EXPECT_EQ(CommPort::deviceName(2), QStringLiteral("/dev/ttyUSB0"));
    EXPECT_EQ(CommPort::deviceName(3), CommPort::defaultDeviceName(3));
    CommPort::setDeviceNameMap({});
}

// Without the serial module beside the program the port does not open, with the device named in the
// message, and reading and writing give nothing.
TEST_F(CommPortTest, AMissingSerialModuleLeavesThePortClosed)
{
    // The folder is declared before the object that uses it and so is removed after that object
    // has gone. The empty folder has to be in force before the port is opened.
    QTemporaryDir empty;
    const ScopedLateModuleFolder missing(empty.path());
    CommPort port;
    port.setCommPort(5);
    EXPECT_FALSE(port.setPortOpen(true));
    EXPECT_FALSE(port.PortOpen());
    EXPECT_TRUE(port.error().startsWith(pty.device() + QStringLiteral(": "))) << port.error().toStdString();
    EXPECT_FALSE(port.Output("x"));
    EXPECT_TRUE(port.Input().isEmpty());
    EXPECT_FALSE(port.waitForData(50));
    EXPECT_FALSE(port.waitForInput(1, 50));
    EXPECT_EQ(port.InBufferCount(), 0);
    // A closed port still takes property changes, and closing it again counts as success.
    port.setDTREnable(true);
    EXPECT_TRUE(port.setSettings(QStringLiteral("2400,n,8,1")));
    EXPECT_TRUE(port.setPortOpen(false));
}

TEST_F(CommPortTest, BytesPassBothWays)
{
    CommPort port;
    openAnalyserPort(port);
    EXPECT_TRUE(port.PortOpen());

    ASSERT_TRUE(port.Output("KV\r"));
    EXPECT_EQ(pty.receive(3), QByteArray("KV\r"));

    // The length is 1 + 5 + 1 = 7 bytes. The literal is split after \x02 because the digits of
    // "035.2" would otherwise be read as part of the hex escape.
    pty.send(QByteArray("\x02"
                        "035.2\x03",
                        7));
    ASSERT_TRUE(port.waitForInput(7, 2000));
    EXPECT_EQ(port.InBufferCount(), 7);
    EXPECT_EQ(port.Input(), QByteArray("\x02"
                                       "035.2\x03",
                                       7));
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
    // Two of the five bytes were taken; the other three stay buffered for the next read.
    EXPECT_EQ(port.InBufferCount(), 3);
}

TEST_F(CommPortTest, ReceiveEventFiresWhenTheThresholdIsReached)
{
    CommPort port;
    openAnalyserPort(port);
    QByteArray echoed;
    // The two sends may arrive in one event or in several, so the handler collects bytes and only
    // the joined result is compared: 4 + 3 = 7.
    QObject::connect(&port, &CommPort::OnComm, [&] { echoed += port.Input(); });
    pty.send("4.5 ");
    pty.send("8.6");
    QElapsedTimer clock;
    clock.start();
    // The signal needs events to be processed; the clock ends the loop after two seconds if bytes
    // are lost.
    while (echoed.size() < 7 && clock.elapsed() < 2000)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    EXPECT_EQ(echoed, QByteArray("4.5 8.6"));
}

// A device read holds the thread: the bytes are there when it ends, and the receive event that fell
// due meanwhile comes afterwards, once, not inside the read.
TEST_F(CommPortTest, HeldWaitDefersTheReceiveEventUntilItEnds)
{
    CommPort port;
    openAnalyserPort(port);
    int events = 0;
    QObject::connect(&port, &CommPort::OnComm, [&] { ++events; });
    pty.answer("W", "012.50");
    ASSERT_TRUE(port.Output("W"));
    EXPECT_TRUE(port.waitForData(2000));
    QElapsedTimer clock;
    clock.start();
    // The first wait may return with only part of the reply, so waiting goes on until all six
    // bytes of "012.50" are there.
    while (port.InBufferCount() < 6 && clock.elapsed() < 2000)
        port.waitForData(50);
    EXPECT_EQ(events, 0);
    EXPECT_EQ(port.Input(), QByteArray("012.50"));
    QCoreApplication::processEvents();
    // Either count is accepted, none or one, because the bytes have already been read by the time
    // events run.
    EXPECT_LE(events, 1);

    // Input also takes what the driver holds and no event has fetched yet.
    pty.send("4.5");
    // A plain sleep processes no events, so Input() has to fetch the bytes itself.
    QThread::msleep(100);
    EXPECT_EQ(port.Input(), QByteArray("4.5"));
}

TEST_F(CommPortTest, WaitIsBoundedWhenNothingComes)
{
    CommPort port;
    openAnalyserPort(port);
    QElapsedTimer clock;
    clock.start();
    EXPECT_FALSE(port.waitForInput(1, 200));
    EXPECT_FALSE(port.waitForData(200));
    // The two waits add up to 400 ms; the rest is slack for a slow machine.
    EXPECT_LT(clock.elapsed(), 1500);
}

TEST_F(CommPortTest, ReopeningAnOpenPortFailsAndKeepsItOpen)
{
    CommPort port;
    openAnalyserPort(port);
    EXPECT_FALSE(port.setPortOpen(true));
    EXPECT_FALSE(port.error().isEmpty());
    EXPECT_TRUE(port.PortOpen());
    // A byte still gets through, so the refused second open did not disturb the connection.
    pty.send("x");
    EXPECT_TRUE(port.waitForInput(1, 2000));

    EXPECT_TRUE(port.setPortOpen(false));
    EXPECT_FALSE(port.PortOpen());
    EXPECT_TRUE(port.setPortOpen(true)) << port.error().toStdString();
}

TEST_F(CommPortTest, MissingDeviceOrBadPortFailsWithAMessage)
{
    CommPort port;
    // Replaces the fixture's map for this test; TearDown clears it.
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
    // Semicolons do not separate fields, so the string is refused and Settings() still gives the
    // earlier value.
    EXPECT_FALSE(port.setSettings(QStringLiteral("4800;n;8;1")));
    EXPECT_EQ(port.Settings(), QStringLiteral("4800,n,8,1"));
}

} // namespace
} // namespace kovrel
