#pragma once

#include "collection/screens/PouringDevices.h"

#include <QLineEdit>
#include <memory>

namespace kovrel::collection {

// The scales and analysers of the entry screen that takes the quality before the litres: the pouring's
// boxes through the shared pouring readings, and the can boxes of its lot frame, which only the scale
// that reads litres and fat on one port fills by itself.
class FatFirstDevices {
public:
    FatFirstDevices(PouringHost host, QLineEdit* canLitres, QLineEdit* canFat);

    PouringDevices& pouring() { return *m_pouring; }
    devices::DeviceReaders& readers() { return m_pouring->readers(); }

    // Entering the can's litres and fat boxes: read with automatic litres on that scale, else typed.
    void ReadCanLitres();
    void ReadCanFat();
    // After each saved can while automatic litres are on: zero the scale for the next can.
    void TareScaleForCan();

private:
    bool readsCans() const;
    bool cow() const;

    PouringHost m_host;
    QLineEdit* m_canLitres;
    QLineEdit* m_canFat;
    std::unique_ptr<PouringDevices> m_pouring;
};

} // namespace kovrel::collection
