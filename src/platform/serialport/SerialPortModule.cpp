// Serial ports over Qt SerialPort, loaded by the program when the first port opens.

#include "platform/serial/SerialDevice.h"

#include <QSerialPort>

namespace kovrel {

namespace {

// None has its own case instead of a default, so a compiler can warn when SerialParity gains a
// value that is not handled here.
QSerialPort::Parity parityOf(SerialParity p)
{
    switch (p) {
    case SerialParity::Even:
        return QSerialPort::EvenParity;
    case SerialParity::Odd:
        return QSerialPort::OddParity;
    case SerialParity::Mark:
        return QSerialPort::MarkParity;
    case SerialParity::Space:
        return QSerialPort::SpaceParity;
    case SerialParity::None:
        break;
    }
    return QSerialPort::NoParity;
}

QSerialPort::StopBits stopBitsOf(SerialStopBits s)
{
    switch (s) {
    case SerialStopBits::OneAndHalf:
        return QSerialPort::OneAndHalfStop;
    case SerialStopBits::Two:
        return QSerialPort::TwoStop;
    case SerialStopBits::One:
        break;
    }
    return QSerialPort::OneStop;
}

// Forwards each call to the QSerialPort it owns. That class is itself a QIODevice, so io() returns
// the port directly, and the reference is valid only as long as this object lives.
class Port final : public SerialDevice {
public:
    QIODevice& io() override { return m_port; }
    void setPortName(const QString& name) override { m_port.setPortName(name); }
    void setFormat(const SerialSettings& s) override
    {
        // QSerialPort keeps values set while it is closed and applies them on opening, which lets
        // CommPort::setPortOpen call this before open().
        m_port.setBaudRate(s.baudRate);
        m_port.setParity(parityOf(s.parity));
        // Both enums use the bit count as their value, so 7 becomes Data7 without a table.
        m_port.setDataBits(static_cast<QSerialPort::DataBits>(int(s.dataBits)));
        m_port.setStopBits(stopBitsOf(s.stopBits));
    }
    void setFlowControl(SerialFlow flow) override
    {
        m_port.setFlowControl(flow == SerialFlow::Software   ? QSerialPort::SoftwareControl
                              : flow == SerialFlow::Hardware ? QSerialPort::HardwareControl
                                                             : QSerialPort::NoFlowControl);
    }
    SerialFlow flowControl() const override
    {
        // Translates back what setFlowControl stored; CommPort::applyLines relies on the Hardware
        // answer to leave RTS to the driver.
        switch (m_port.flowControl()) {
        case QSerialPort::SoftwareControl:
            return SerialFlow::Software;
        case QSerialPort::HardwareControl:
            return SerialFlow::Hardware;
        default:
            return SerialFlow::None;
        }
    }
    bool open() override { return m_port.open(QIODevice::ReadWrite); }
    void setDataTerminalReady(bool on) override { m_port.setDataTerminalReady(on); }
    void setRequestToSend(bool on) override { m_port.setRequestToSend(on); }
    void clearError() override { m_port.clearError(); }

private:
    QSerialPort m_port;
};

class Ports final : public SerialPorts {
public:
    // Each call makes a new, closed port that belongs to the caller.
    std::unique_ptr<SerialDevice> create() override { return std::make_unique<Port>(); }
};

} // namespace

} // namespace kovrel

// C linkage keeps the symbol name unmangled, so it matches the string that serialPorts() looks up;
// renaming one means renaming the other. The factory is a static of this module, so callers must
// not delete it.
extern "C" Q_DECL_EXPORT kovrel::SerialPorts* kovrel_serial_ports()
{
    static kovrel::Ports ports;
    return &ports;
}
