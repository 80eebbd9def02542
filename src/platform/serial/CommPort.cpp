/*
 * Turns a port number and a settings string into an open serial device and moves bytes through it.
 * setPortOpen creates the device on the first open, hands it the stored name, format and flow
 * control, then sets the modem lines. Blocking driver waits run inside holding, which works with
 * received to put off OnComm until the wait is over.
 */
#include "platform/serial/CommPort.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QStringList>
#include <QTimer>

namespace kovrel {

namespace {

// One map shared by all ports; as a local static it is built on first use, whatever the start-up
// order of other statics.
CommPort::DeviceNameMap& deviceNameMap()
{
    static CommPort::DeviceNameMap map;
    return map;
}

} // namespace

bool SerialSettings::parse(const QString& text, SerialSettings* settings)
{
    const QStringList parts = text.trimmed().split(QLatin1Char(','));
    if (parts.size() != 4)
        return false;
    // Fields are collected in a local, so a late failure leaves the caller's settings alone:
    // "2400,e,7,3" passes three fields, then fails at the stop bits.
    SerialSettings s;

    bool ok = false;
    const qint32 baud = parts[0].trimmed().toInt(&ok);
    if (!ok || baud <= 0)
        return false;
    s.baudRate = baud;

    const QString parity = parts[1].trimmed().toLower();
    if (parity == QLatin1String("n"))
        s.parity = SerialParity::None;
    else if (parity == QLatin1String("e"))
        s.parity = SerialParity::Even;
    else if (parity == QLatin1String("o"))
        s.parity = SerialParity::Odd;
    else if (parity == QLatin1String("m"))
        s.parity = SerialParity::Mark;
    else if (parity == QLatin1String("s"))
        s.parity = SerialParity::Space;
    else
        return false;

    const int bits = parts[2].trimmed().toInt(&ok);
    if (!ok || bits < 5 || bits > 8)
        return false;
    // The enum values equal the bit counts, so the range check above makes this cast valid.
    s.dataBits = static_cast<SerialDataBits>(bits);

    const QString stop = parts[3].trimmed();
    if (stop == QLatin1String("1"))
        s.stopBits = SerialStopBits::One;
    else if (stop == QLatin1String("1.5"))
        s.stopBits = SerialStopBits::OneAndHalf;
    else if (stop == QLatin1String("2"))
        s.stopBits = SerialStopBits::Two;
    else
        return false;

    *settings = s;
    return true;
}

void CommPort::setDeviceNameMap(DeviceNameMap map)
{
    deviceNameMap() = std::move(map);
}

QString CommPort::defaultDeviceName(int port)
{
#ifdef Q_OS_WIN
    return QStringLiteral("COM%1").arg(port);
#else
    // The device numbers count from 0 here, so port 1 becomes /dev/ttyS0.
    return QStringLiteral("/dev/ttyS%1").arg(port - 1);
#endif
}

QString CommPort::deviceName(int port)
{
    // An unset std::function tests false and goes straight to the default name.
    if (const auto& map = deviceNameMap()) {
        const QString name = map(port).trimmed();
        if (!name.isEmpty())
            return name;
    }
    return defaultDeviceName(port);
}

CommPort::CommPort(QObject* parent) : QObject(parent)
{
    // Parses the default text so that m_settings and m_settingsText agree from the start.
    SerialSettings::parse(m_settingsText, &m_settings);
}

CommPort::~CommPort()
{
    if (isOpen())
        m_serial->io().close();
}

bool CommPort::setSettings(const QString& text)
{
    SerialSettings s;
    if (!SerialSettings::parse(text, &s))
        return false;
    m_settings = s;
    m_settingsText = text.trimmed();
    // An open port takes the new format at once; a closed one gets it from m_settings at the next
    // open.
    if (isOpen())
        m_serial->setFormat(s);
    return true;
}

void CommPort::setDTREnable(bool on)
{
    m_dtr = on;
    applyLines();
}

void CommPort::setRTSEnable(bool on)
{
    m_rts = on;
    applyLines();
}

void CommPort::applyLines()
{
    if (!isOpen())
        return;
    // Devices without modem lines (a pseudo-terminal) refuse these; the data still flows.
    m_serial->setDataTerminalReady(m_dtr);
    // Under hardware handshaking the driver owns the RTS line.
    if (m_serial->flowControl() != SerialFlow::Hardware)
        m_serial->setRequestToSend(m_rts);
    // A refused line change may leave an error on the device; it does not count as a failure of
    // the port.
    m_serial->clearError();
}

bool CommPort::PortOpen() const
{
    return isOpen();
}

QString CommPort::portName() const
{
    return deviceName(m_port);
}

bool CommPort::setPortOpen(bool open)
{
    m_error.clear();
    if (!open) {
        if (isOpen())
            m_serial->io().close();
        return true;
    }
    if (isOpen()) {
        m_error = QStringLiteral("Port already open");
        return false;
    }
    if (m_port < 1) {
        m_error = QStringLiteral("Invalid port number");
        return false;
    }
    // The device is kept when the port closes and used again at the next open, so readyRead is
    // connected only once. A connection per open would call received several times for one
    // arrival.
    if (!m_serial) {
        SerialPorts* ports = serialPorts();
        if (!ports) {
            m_error = QStringLiteral("%1: %2").arg(portName(), QStringLiteral("serial ports are not supported here"));
            return false;
        }
        m_serial = ports->create();
        connect(&m_serial->io(), &QIODevice::readyRead, this, &CommPort::received);
    }
    m_serial->setPortName(portName());
    m_serial->setFormat(m_settings);
    // Handshaking is read only here, so a change made while the port is open takes effect at the
    // next open. SerialFlow has no combined mode, so comRTSXOnXOff runs with hardware flow
    // control.
    switch (m_handshaking) {
    case comXOnXoff:
        m_serial->setFlowControl(SerialFlow::Software);
        break;
    case comRTS:
    case comRTSXOnXOff:
        m_serial->setFlowControl(SerialFlow::Hardware);
        break;
    default:
        m_serial->setFlowControl(SerialFlow::None);
        break;
    }
    if (!m_serial->open()) {
        // The reason must be read before clearError resets the device's error state.
        m_error = QStringLiteral("%1: %2").arg(portName(), m_serial->io().errorString());
        m_serial->clearError();
        return false;
    }
    // Must follow the open, since applyLines does nothing on a closed port.
    applyLines();
    return true;
}

bool CommPort::Output(const QByteArray& bytes, int timeoutMs)
{
    if (!isOpen()) {
        m_error = QStringLiteral("Port not open");
        return false;
    }
    if (m_serial->io().write(bytes) != bytes.size()) {
        m_error = m_serial->io().errorString();
        return false;
    }
    QElapsedTimer clock;
    clock.start();
    while (m_serial->io().bytesToWrite() > 0 && clock.elapsed() < timeoutMs) {
        // Each pass waits only for what is left: with 1000 ms allowed and 400 gone, at most 600.
        // The lower bound of 1 matters because the deadline can pass after the loop test, and Qt
        // takes -1 as a wait without limit.
        const int left = timeoutMs - static_cast<int>(clock.elapsed());
        if (!holding([&] { return m_serial->io().waitForBytesWritten(qMax(left, 1)); }))
            break;
    }
    return m_serial->io().bytesToWrite() == 0;
}

template <typename Step>
bool CommPort::holding(Step step)
{
    // Only the outermost call lifts the hold and posts the event; a nested one leaves both to it.
    const bool outer = !m_holding;
    m_holding = true;
    const bool result = step();
    if (outer) {
        m_holding = false;
        if (m_eventDue) {
            m_eventDue = false;
            // Queued, so OnComm comes from the event loop and not from inside the caller's Output
            // or Input. received checks the threshold again then, so bytes already taken by Input
            // raise no event.
            QMetaObject::invokeMethod(this, &CommPort::received, Qt::QueuedConnection);
        }
    }
    m_serial->clearError();
    return result;
}

QByteArray CommPort::Input()
{
    if (!isOpen())
        return {};
    // Without a pass of the event loop the driver may hold bytes the port has not fetched yet.
    holding([&] { return m_serial->io().waitForReadyRead(0); });
    // With InputLen 2 and 5 bytes waiting, this takes 2 and leaves 3 for the next call.
    return m_inputLen > 0 ? m_serial->io().read(m_inputLen) : m_serial->io().readAll();
}

bool CommPort::waitForData(int timeoutMs)
{
    if (!isOpen())
        return false;
    if (InBufferCount() > 0)
        return true;
    QElapsedTimer clock;
    clock.start();
    // The driver is asked at least once, even with a timeout of 0.
    do {
        const int left = timeoutMs - static_cast<int>(clock.elapsed());
        holding([&] { return m_serial->io().waitForReadyRead(qMax(left, 0)); });
    } while (InBufferCount() == 0 && clock.elapsed() < timeoutMs && isOpen());
    return InBufferCount() > 0;
}

int CommPort::InBufferCount() const
{
    return isOpen() ? static_cast<int>(m_serial->io().bytesAvailable()) : 0;
}

bool CommPort::waitForInput(int count, int timeoutMs)
{
    if (!isOpen())
        return false;
    if (InBufferCount() >= count)
        return true;
    QEventLoop loop;
    QTimer timer;
    timer.setSingleShot(true);
    connect(&timer, &QTimer::timeout, &loop, &QEventLoop::quit);
    // The loop is the context object, so the connection ends with it and the lambda cannot outlive
    // the locals it refers to.
    connect(&m_serial->io(), &QIODevice::readyRead, &loop, [&] {
        if (InBufferCount() >= count)
            loop.quit();
    });
    timer.start(timeoutMs);
    loop.exec();
    // Counted anew, because handlers that ran in the loop may have read some of the bytes.
    return InBufferCount() >= count;
}

void CommPort::received()
{
    if (m_holding) {
        m_eventDue = true;
        return;
    }
    // Checked at each arrival, so with a threshold of 3 two bytes stay silent, and OnComm repeats
    // while 3 or more remain unread.
    if (m_rThreshold > 0 && InBufferCount() >= m_rThreshold)
        emit OnComm();
}

} // namespace kovrel
