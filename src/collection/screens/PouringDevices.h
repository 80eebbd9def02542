#pragma once

#include "devices/DeviceReaders.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QLineEdit>
#include <QObject>
#include <functional>

namespace kovrel::collection {

// What the device readings use of the pouring entry screen that carries them: its boxes, flags, rate
// lookup, SNF leave and save. A box or call the screen lacks stays null.
struct PouringHost {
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
    QLineEdit* Text1 = nullptr;  // the stream buffer
    QCheckBox* Check1 = nullptr; // CLR worked out from SNF, or taken from the analyser
    std::function<QDate()> date;
    std::function<int()> editingSaved;
    std::function<double()> fixSnfCow;
    std::function<double()> fixSnfBuff;
    std::function<void()> GetFatSnfRate;
    std::function<void()> snfLeave;
    std::function<QString(double rate, double liters)> amountText;
    std::function<void()> save;       // as a click of the save button
    std::function<void()> moveOn;     // the cursor on from the litres box, as Tab does
    std::function<void()> litresDone; // the end of every litres read past the member check
};

// The pouring screen's side of the scales and analysers: it asks the readers for their readings and
// puts them in its boxes, moves the cursor on and saves as the scale's brand wants.
class PouringDevices : public QObject {
    Q_OBJECT
public:
    PouringDevices(devices::Family family, PouringHost host, QObject* parent = nullptr);

    devices::DeviceReaders& readers() { return m_readers; }
    devices::Family family() const { return m_family; }

    // The screen's load: its copy of the port settings ("Check port setting" when there are none) and
    // the stream analyser's port.
    void setUpPorts();
    // Later in the load: the analyser that streams on the scale port. True when it was set up (its
    // boxes are then filled by the stream only).
    bool openScalePortStream();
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
    void run(devices::Reader reader);

private:
    bool cow() const;
    void write(const devices::Reading& reading);

    devices::Family m_family;
    PouringHost m_host;
    devices::DeviceReaders m_readers;
    // The fat box's two settings, read again once the settings' table has been written.
    struct FatSettings {
        int company = 0;
        qint64 mark = -1;
        QString showPrevious;
        QString autoFat;
    } m_fatSettings;
};

} // namespace kovrel::collection
