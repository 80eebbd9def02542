#pragma once

#include "core/Installation.h"
#include "device/ScriptedDevice.h"
#include "platform/serial/CommPort.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QStringList>
#include <QThread>
#include <map>
#include <memory>

namespace kovrel::test {

// Scripted devices on the pouring ports: the scale on port 1, the scale's own port 3 (LComPortNo), the
// analyser on port 4 (FComPortNo) and the stream analyser on port 5; the port rows point at them.
template <class Base>
class ScriptedPorts : public Base {
protected:
    void SetUp() override
    {
        Base::SetUp();
        for (int port : {1, 3, 4, 5}) {
            devices[port] = std::make_unique<ScriptedDevice>();
            ASSERT_TRUE(devices[port]->ok());
        }
        CommPort::setDeviceNameMap([this](int port) {
            const auto d = devices.find(port);
            return d != devices.end() ? d->second->device() : QStringLiteral("/nonexistent/tty%1").arg(port);
        });
        // Short pauses: the devices answer within a few milliseconds.
        settings::setValue(QStringLiteral("Devices/PauseMicrosPerPass"), 0.5);
        this->db().execute(QStringLiteral("UPDATE PortTable SET LComPortNo = 3, LSetting = '9600,n,8,1', "
                                          "LReceiverCommand = 'RD', LTareCommand = 'X', LCounter = 170000, FComPortNo "
                                          "= 4, FSetting = '4800,n,8,1', LectComPortNo = 5, LectSetting = "
                                          "'9600,n,8,1'"));
    }
    void TearDown() override
    {
        CommPort::setDeviceNameMap({});
        qunsetenv("DAIRY_RESULT");
        Base::TearDown();
    }

public:
    ScriptedDevice& device(int port) { return *devices.at(port); }

protected:
    // What each port was sent, "1:w1 3:tzTZX" (ports that got nothing left out), once the bytes on
    // their way have come.
    std::string sent()
    {
        for (QByteArray before; before != everything();) {
            before = everything();
            QThread::msleep(40);
        }
        QStringList parts;
        for (auto& [port, d] : devices)
            if (!d->received().isEmpty())
                parts << QStringLiteral("%1:%2").arg(port).arg(QString::fromLatin1(d->received()));
        return parts.join(u' ').toStdString();
    }
    QByteArray everything()
    {
        QByteArray all;
        for (auto& [port, d] : devices)
            all += d->received() + '|';
        return all;
    }
    // The outside reading library in the installation folder, giving result.
    void installOutsideLibrary(int result)
    {
        ASSERT_TRUE(QFile::copy(QStringLiteral(DAIRY_STUB), this->home() + QStringLiteral("/Dairy.so")));
        qputenv("DAIRY_RESULT", QByteArray::number(result));
    }

    std::map<int, std::unique_ptr<ScriptedDevice>> devices;
};

} // namespace kovrel::test
