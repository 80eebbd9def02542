#pragma once

#include <QIODevice>
#include <QString>
#include <QtGlobal>

#include <memory>

namespace kovrel {

enum class SerialParity { None, Even, Odd, Mark, Space };
enum class SerialDataBits { Five = 5, Six = 6, Seven = 7, Eight = 8 };
enum class SerialStopBits { One, OneAndHalf, Two };
enum class SerialFlow { None, Software, Hardware };

// A settings string such as "2400,n,8,1": baud rate, parity letter (n, e, o, m, s), data bits
// (5 to 8) and stop bits (1, 1.5 or 2).
struct SerialSettings {
    qint32 baudRate = 9600;
    SerialParity parity = SerialParity::None;
    SerialDataBits dataBits = SerialDataBits::Eight;
    SerialStopBits stopBits = SerialStopBits::One;

    // False (and the settings untouched) when the text is not of that form.
    static bool parse(const QString& text, SerialSettings* settings);
};

// One serial port of the system, made by the serial module (platform/serialport) that is loaded when
// the first port opens. Reading, writing and the waits go through io().
class SerialDevice {
public:
    virtual ~SerialDevice() = default;
    virtual QIODevice& io() = 0;
    virtual void setPortName(const QString& name) = 0;
    virtual void setFormat(const SerialSettings& settings) = 0;
    virtual void setFlowControl(SerialFlow flow) = 0;
    virtual SerialFlow flowControl() const = 0;
    // Opens for reading and writing; the reason is in io().errorString() when it fails.
    virtual bool open() = 0;
    virtual void setDataTerminalReady(bool on) = 0;
    virtual void setRequestToSend(bool on) = 0;
    virtual void clearError() = 0;
};

class SerialPorts {
public:
    virtual ~SerialPorts() = default;
    virtual std::unique_ptr<SerialDevice> create() = 0;
};

// Loaded on first use; null when the module is missing.
SerialPorts* serialPorts();

} // namespace kovrel
