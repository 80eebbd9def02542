#pragma once

#include "devices/Answers.h"
#include "devices/Brands.h"
#include "devices/PortValues.h"
#include "platform/serial/CommPort.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QLineEdit>
#include <QObject>
#include <functional>

namespace kovrel::devices {

// What the readers use of the pouring entry screen that carries them: its boxes, flags, rate lookup,
// SNF leave and save. A box or call the screen lacks stays null.
struct DeviceHost {
    QWidget* screen = nullptr;
    QComboBox* ComboMemberName = nullptr;
    QLineEdit* txtMemberNo = nullptr;
    QLineEdit* txtAnimal = nullptr;
    QLineEdit* txtTime = nullptr;
    QLineEdit* txtLiters = nullptr;
    QLineEdit* txtFat = nullptr;
    QLineEdit* txtCLR = nullptr;
    QLineEdit* txtSNF = nullptr;
    QLineEdit* txtRate = nullptr;
    QLineEdit* txtAmount = nullptr;
    QLineEdit* Text1 = nullptr; // the stream buffer
    QCheckBox* Check1 = nullptr; // CLR worked out from SNF, or taken from the analyser
    std::function<QDate()> date;
    std::function<int()> editingSaved;
    std::function<double()> fixSnfCow;
    std::function<double()> fixSnfBuff;
    std::function<void()> GetFatSnfRate;
    std::function<void()> snfLeave;
    std::function<QString(double rate, double liters)> amountText;
    std::function<void()> save;     // as a click of the save button
    std::function<void()> moveOn;   // the cursor on from the litres box, as Tab does
    std::function<void()> litresDone; // the end of every litres read past the member check
};

// The scale and analyser readers of a pouring entry screen, with its three port controls and its copy
// of the port settings. Every reader runs on the one UI thread and holds it while it waits; a device
// that fails or stays silent leaves the boxes for typing.
class DeviceReaders : public QObject {
    Q_OBJECT
public:
    DeviceReaders(Family family, DeviceHost host, QObject* parent = nullptr);
    ~DeviceReaders() override;

    CommPort MSComm1; // the scale port
    CommPort MSComm2; // the second port, set anew before each use
    CommPort MSComm3; // the stream analyser's port
    PortValues ports;
    // The litres format of the outside library's reading.
    QString outsideLitresPattern = QStringLiteral("#00.00");

    // The screen's load: its copy of the port settings ("Check port setting" when there are none) and
    // the stream analyser's port.
    void setUpPorts();
    // Later in the load: the analyser that streams on the scale port. True when it was set up (its
    // boxes are then filled by the stream only).
    bool openScalePortStream();
    void closeScalePort();
    void closePorts();

    // Entering the litres and the fat box.
    void ReadScaleLitres();
    void ReadAnalyserFat();
    // After every saved pouring while automatic litres are on.
    void TareScale();

    void ReadLitresAndFatW();
    void ReadFatW();
    void ReadAnalyserStream();
    void ReadScalePortStream();
    void PollAnalyserFrame();
    void run(Reader reader);

    // The latest earlier pouring's fat of the member, animal and shift (on the same date too when
    // sameDateToo); nothing when there is none.
    static std::optional<double> previousFat(Database& db, qint64 memberNo, const QString& memberName,
                                             const QString& animal, const QString& shift, const QDate& date,
                                             bool sameDateToo);
    // Microseconds one pass of a pause lasts (installation setting, default 2).
    static double microsPerPass();

private:
    bool cow() const;
    // Point, open, DTR on, send, pause, read until the answer is complete (within a bound), close.
    QString polledRead(bool toScalePort, const QByteArray& command, qint64 passes,
                       const std::function<bool(const QString&)>& complete);
    QString polledRead(bool toScalePort, const QByteArray& command, qint64 passes, const AnswerLayout& layout);
    // The second port's reads of the "+" and "%" devices, joined until they hold a whole answer.
    QString secondPortRead(qint16 port, const QString& settings, QChar mark, bool pauseWhenNoMark);
    void writeBox(QLineEdit* box, const std::optional<QString>& reading);
    void pause(qint64 passes);

    Family m_family;
    DeviceHost m_host;
};

} // namespace kovrel::devices
