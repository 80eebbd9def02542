#pragma once

#include "devices/Answers.h"
#include "devices/Brands.h"
#include "devices/PortValues.h"
#include "platform/db/Database.h"
#include "platform/serial/CommPort.h"

#include <QDate>
#include <QString>
#include <functional>
#include <optional>

namespace kovrel::devices {

// What one read gave, as box texts; a value that was not read stays empty and leaves its box as it was.
struct Reading {
    std::optional<QString> litres;
    std::optional<QString> fat;
    std::optional<QString> snf;
    std::optional<QString> clr;
};

// The scale and analyser protocols of a pouring entry screen, with its three ports and its copy of the
// port settings. Each call reads the port(s) and gives what it read; the screen puts it in its boxes.
// Every read runs on the one UI thread and holds it while it waits; a device that fails or stays silent
// gives nothing.
class DeviceReaders {
public:
    explicit DeviceReaders(Family family);
    ~DeviceReaders();
    DeviceReaders(const DeviceReaders&) = delete;
    DeviceReaders& operator=(const DeviceReaders&) = delete;

    CommPort MSComm1; // the scale port
    CommPort MSComm2; // the second port, set anew before each use
    CommPort MSComm3; // the stream analyser's port
    PortValues ports;
    // The litres format of the outside library's reading.
    QString outsideLitresPattern = QStringLiteral("#00.00");

    // The screen's load: its copy of the port settings and, with a stream analyser, that analyser's
    // port. False when there are no port settings.
    bool setUpPorts(Database& db, bool stream);
    // Later in the load: the analyser that streams on the scale port, when scaleStreams.
    bool openScalePortStream(bool scaleStreams);
    void closeScalePort();
    void closePorts();

    // One reader's answer, for the animal (cow or not).
    Reading read(Reader reader, bool cow);
    // Sends the tare commands of the brand's scale.
    void tare(const QString& brand);

    // What the stream analyser's port holds now; nothing when there is no stream or its port is shut.
    std::optional<QString> analyserStreamInput(const QString& scanner);
    // The readings of the stream analyser's frame in held (what came so far); fixedSnf is the screen's
    // fixed SNF of the animal.
    static Reading analyserStreamReading(const QString& held, const QString& scanner, const QString& brand, bool cow,
                                         double fixedSnf);
    // The analyser that streams on the scale port: fat alone in fat-only mode, then SNF, and CLR too
    // when clrFromAnalyser and the SNF is above zero.
    Reading scalePortStream(bool fatOnly, bool clrFromAnalyser);
    // One frame read from the stream port on demand.
    PolledFrame pollAnalyserFrame();

    // The latest earlier pouring's fat of the member, animal and shift (on the same date too when
    // sameDateToo); nothing when there is none.
    static std::optional<double> previousFat(Database& db, qint64 memberNo, const QString& memberName,
                                             const QString& animal, const QString& shift, const QDate& date,
                                             bool sameDateToo);
    // Microseconds one pass of a pause lasts (installation setting, default 2).
    static double microsPerPass();

private:
    // Point, open, DTR on, send, pause, read until the answer is complete (within a bound), close.
    QString polledRead(bool toScalePort, const QByteArray& command, qint64 passes,
                       const std::function<bool(const QString&)>& complete);
    QString polledRead(bool toScalePort, const QByteArray& command, qint64 passes, const AnswerLayout& layout);
    // The second port's reads of the "+" and "%" devices, joined until they hold a whole answer.
    QString secondPortRead(qint16 port, const QString& settings, QChar mark, bool pauseWhenNoMark);
    void pause(qint64 passes);

    Family m_family;
};

} // namespace kovrel::devices
