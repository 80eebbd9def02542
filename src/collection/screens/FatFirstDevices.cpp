/*
 * Wraps the shared pouring readings for a screen that also has can boxes. The can reads use the
 * same port readers as the pouring itself, and leave a typed box alone unless automatic litres are
 * on and the scale can read cans.
 */
#include "collection/screens/FatFirstDevices.h"

#include "collection/Words.h"
#include "core/screens/RunTimeState.h"
#include "devices/Brands.h"

namespace kovrel::collection {

namespace {

void writeBox(QLineEdit* box, const std::optional<QString>& reading)
{
    if (box && reading)
        box->setText(*reading);
}

} // namespace

// The host is copied into m_host before it is moved into the pouring devices, because members are
// initialised in the order they are declared. Declaring m_pouring ahead of m_host would leave
// m_host copied from an emptied host.
FatFirstDevices::FatFirstDevices(PouringHost host, QLineEdit* canLitres, QLineEdit* canFat)
    : m_host(host), m_canLitres(canLitres), m_canFat(canFat),
      m_pouring(std::make_unique<PouringDevices>(devices::Family::Reference, std::move(host)))
{}

bool FatFirstDevices::readsCans() const
{
    const RunTimeState& rt = runtime();
    return rt.gAutoLiters == Yes && devices::readsCans(rt.gWeighScale);
}

bool FatFirstDevices::cow() const
{
    return m_host.txtAnimal && m_host.txtAnimal->text().trimmed() == Cow;
}

void FatFirstDevices::ReadCanLitres()
{
    if (!readsCans())
        return;
    for (devices::Reader r : devices::litresReaders(devices::Family::Reference, runtime().gWeighScale))
        writeBox(m_canLitres, readers().read(r, cow()).litres);
}

void FatFirstDevices::ReadCanFat()
{
    if (!readsCans())
        return;
    for (devices::Reader r : devices::fatReaders(devices::Family::Reference, runtime().gWeighScale, cow()))
        writeBox(m_canFat, readers().read(r, cow()).fat);
}

void FatFirstDevices::TareScaleForCan()
{
    // Does not look at the automatic litres setting; the caller decides when to tare.
    readers().tare(runtime().gWeighScale);
    m_canLitres->setText(QStringLiteral("0"));
}

} // namespace kovrel::collection
