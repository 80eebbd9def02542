#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>

#include "platform/serial/SerialDevice.h"

#include <functional>
#include <memory>

namespace kovrel {

// The serial-port control the screens expect, over a SerialDevice. Set the port number and the
// settings, open it, write with Output, read with Input; OnComm fires when at least RThreshold
// characters wait. Every wait is bounded. Output and waitForData hold the one UI thread: no other
// event runs meanwhile, and a receive event of this port that falls due then comes after.
class CommPort : public QObject {
    Q_OBJECT
public:
    // Handshaking values as the screens store them.
    enum Handshake { comNone = 0, comXOnXoff = 1, comRTS = 2, comRTSXOnXOff = 3 };

    // Port number -> device name. The installation decides (its settings file); with no map, or
    // when the map gives an empty name, the default applies.
    using DeviceNameMap = std::function<QString(int port)>;
    static void setDeviceNameMap(DeviceNameMap map);
    // COMn on Windows, /dev/ttyS(n-1) elsewhere.
    static QString defaultDeviceName(int port);
    static QString deviceName(int port);

    explicit CommPort(QObject* parent = nullptr);
    ~CommPort() override;

    int CommPortNo() const { return m_port; }
    void setCommPort(int port) { m_port = port; }

    // False when the text is not a settings string; the previous settings stay.
    bool setSettings(const QString& text);
    QString Settings() const { return m_settingsText; }

    int Handshaking() const { return m_handshaking; }
    void setHandshaking(int h) { m_handshaking = h; }
    bool DTREnable() const { return m_dtr; }
    void setDTREnable(bool on);
    bool RTSEnable() const { return m_rts; }
    void setRTSEnable(bool on);
    // OnComm fires when this many characters wait (0: never).
    int RThreshold() const { return m_rThreshold; }
    void setRThreshold(int n) { m_rThreshold = n; }
    int SThreshold() const { return m_sThreshold; }
    void setSThreshold(int n) { m_sThreshold = n; }
    // How many characters Input takes (0: all that wait).
    int InputLen() const { return m_inputLen; }
    void setInputLen(int n) { m_inputLen = n; }

    bool PortOpen() const;
    // Opens or closes the port. Opening an open port, a port number below 1, a device that is
    // missing or in use fail with a message in error() and leave the port as it was.
    bool setPortOpen(bool open);
    QString error() const { return m_error; }
    QString portName() const;

    // Writes the bytes and waits (at most timeoutMs) until they have left.
    bool Output(const QByteArray& bytes, int timeoutMs = 1000);
    // All that waits (InputLen at most), including what the driver holds and no event has fetched yet.
    QByteArray Input();
    int InBufferCount() const;

    // Waits until at least count characters wait at the port, or timeoutMs passed, keeping the
    // event loop running. True when they arrived.
    bool waitForInput(int count, int timeoutMs);
    // Waits until something waits at the port, or timeoutMs passed, without running any event
    // (a device read holds the screen). True when input waits.
    bool waitForData(int timeoutMs);

signals:
    // The receive event: RThreshold or more characters wait.
    void OnComm();

private:
    void received();
    void applyLines();
    // Runs a blocking step of the driver; a receive event falling due meanwhile is posted after it.
    template <typename Step>
    bool holding(Step step);
    bool isOpen() const { return m_serial && m_serial->io().isOpen(); }

    // Made when the port first opens, so the serial module is loaded only by those who use a port.
    std::unique_ptr<SerialDevice> m_serial;
    int m_port = 1;
    QString m_settingsText = QStringLiteral("9600,n,8,1");
    SerialSettings m_settings;
    int m_handshaking = comNone;
    bool m_dtr = false;
    bool m_rts = false;
    int m_rThreshold = 0;
    int m_sThreshold = 0;
    int m_inputLen = 0;
    QString m_error;
    bool m_holding = false;
    bool m_eventDue = false;
};

} // namespace kovrel
