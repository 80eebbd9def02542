#pragma once

#include "collection/CollectionFixture.h"
#include "collection/screens/frmCollectionSNF.h"
#include "core/Installation.h"
#include "devices/DeviceReaders.h"
#include "device/ScriptedDevice.h"
#include "platform/serial/CommPort.h"
#include "rates/PurchaseCharts.h"

#include <QApplication>
#include <QFile>
#include <QTest>
#include <QThread>
#include <map>
#include <memory>

namespace kovrel::test {

// The pouring entry screen with scripted devices on its ports: the scale on port 1, the scale's own
// port 3 (LComPortNo), the analyser on port 4 (FComPortNo) and the stream analyser on port 5.
class DeviceTest : public CollectionTest {
protected:
    void SetUp() override
    {
        CollectionTest::SetUp();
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
        db().execute(QStringLiteral("UPDATE PortTable SET LComPortNo = 3, LSetting = '9600,n,8,1', LReceiverCommand = "
                                    "'RD', LTareCommand = 'X', LCounter = 170000, FComPortNo = 4, FSetting = "
                                    "'4800,n,8,1', LectComPortNo = 5, LectSetting = '9600,n,8,1'"));
        RunTimeState& rt = runtime();
        rt.gAppDate = day;
        rt.gInstallRole = QStringLiteral("SERVER");
        rt.gSnfMode = QStringLiteral("NOSNF");
        rt.gAutoFat = collection::No;
        rt.gAutoLiters = collection::No;
        rt.gLactoScanner = QStringLiteral("NO");
        addMember(15, QStringLiteral("raama"), collection::Cow);
        addMember(16, QStringLiteral("saama"), collection::Buffalo);
        rates::WriteChartCell(db(), rates::kCowChart, QDate(2026, 4, 1), QStringLiteral("gaava"), 4.5, 0, 30);
        rates::WriteChartCell(db(), rates::kBuffaloChart, QDate(2026, 4, 1), QStringLiteral("gaava"), 4.5, 0, 40);
        setting(QStringLiteral("PurchaseEntry"), collection::PurchaseAtCollection);
        setting(QStringLiteral("PrintStatus"), collection::No);
        setting(QStringLiteral("ShowPreviousFat"), collection::No);
    }
    void TearDown() override
    {
        screen.reset();
        CommPort::setDeviceNameMap({});
        qunsetenv("DAIRY_RESULT");
        CollectionTest::TearDown();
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
        ASSERT_TRUE(QFile::copy(QStringLiteral(DAIRY_STUB), home() + QStringLiteral("/Dairy.so")));
        qputenv("DAIRY_RESULT", QByteArray::number(result));
    }

    frmCollectionSNF& open()
    {
        screen = std::make_unique<frmCollectionSNF>();
        showScreen(*screen);
        return *screen;
    }
    QWidget* focus()
    {
        settle();
        return QApplication::focusWidget() ? QApplication::focusWidget() : screen.get();
    }
    void enter(const QString& text = {})
    {
        if (!text.isEmpty())
            QTest::keyClicks(focus(), text);
        QTest::keyClick(focus(), Qt::Key_Return);
        settle();
    }
    // Date and morning shift as offered, the number offered, then the member.
    void toLitres(const char* member = "15")
    {
        enter();
        enter(QStringLiteral("1"));
        enter();
        enter(QString::fromLatin1(member));
    }

    std::map<int, std::unique_ptr<ScriptedDevice>> devices;
    std::unique_ptr<frmCollectionSNF> screen;
};

} // namespace kovrel::test
