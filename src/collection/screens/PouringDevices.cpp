/*
 * Carries readings from the scales and analysers into the boxes of a pouring screen. They come in
 * two ways: entering the litres or fat box asks the readers that suit the scale's brand, and the
 * signals of two ports bring streamed data whenever it arrives. Most readings end in write, which
 * changes just the boxes it has a value for. The settings are looked up in runtime() at each call,
 * so a changed setting counts from the next reading on.
 */
#include "collection/screens/PouringDevices.h"

#include "collection/Words.h"
#include "core/Numbers.h"
#include "core/screens/RunTimeState.h"
#include "devices/Brands.h"
#include "platform/ui/MessageService.h"
#include "settings/CompanySettings.h"

#include <QSqlRecord>
#include <QTimer>

namespace kovrel::collection {

namespace n = numbers;
using devices::Family;
using devices::Reader;

namespace {

// Text that is not a number counts as not above zero, so it neither saves nor moves the cursor.
bool aboveZero(const QLineEdit* box)
{
    return n::isNumeric(box->text()) && n::val(box->text()) > 0;
}

void selectWhole(QLineEdit* box)
{
    // After the focus change is over, which would otherwise set its own selection.
    QTimer::singleShot(0, box, [box] { box->setSelection(0, int(box->text().size())); });
}

// A reading without this value leaves the box as it was, so a device that gives litres alone does
// not wipe the fat.
void writeBox(QLineEdit* box, const std::optional<QString>& reading)
{
    if (box && reading)
        box->setText(*reading);
}

bool streams(const RunTimeState& rt)
{
    return devices::analyserStreams(rt.gLactoScanner);
}

} // namespace

PouringDevices::PouringDevices(Family family, PouringHost host, QObject* parent)
    : QObject(parent), m_family(family), m_host(std::move(host)), m_readers(family)
{
    // The scale's port and the analyser's port each have their own handler; both run from the
    // event loop, not from a box being entered.
    connect(&m_readers.MSComm1, &CommPort::OnComm, this, &PouringDevices::ReadScalePortStream);
    connect(&m_readers.MSComm3, &CommPort::OnComm, this, &PouringDevices::ReadAnalyserStream);
}

bool PouringDevices::cow() const
{
    // Any other word, an empty box or a screen without the box counts as not a cow.
    return m_host.txtAnimal && m_host.txtAnimal->text().trimmed() == Cow;
}

void PouringDevices::write(const devices::Reading& reading)
{
    writeBox(m_host.txtLiters, reading.litres);
    writeBox(m_host.txtFat, reading.fat);
    writeBox(m_host.txtSNF, reading.snf);
    writeBox(m_host.txtCLR, reading.clr);
}

void PouringDevices::setUpPorts()
{
    RunTimeState& rt = runtime();
    if (!m_readers.setUpPorts(rt.gConnection, streams(rt)))
        MessageService::plain(QStringLiteral("Check port setting"), QString(), m_host.screen);
}

bool PouringDevices::openScalePortStream()
{
    const RunTimeState& rt = runtime();
    return m_readers.openScalePortStream(rt.gAutoFat == settingwords::Yes &&
                                         devices::streamsOnScalePort(rt.gWeighScale));
}

void PouringDevices::closePorts()
{
    m_readers.closePorts();
}

void PouringDevices::run(Reader reader)
{
    write(m_readers.read(reader, cow()));
}

void PouringDevices::ReadLitresAndFatW()
{
    run(Reader::LitresAndFatW);
}

void PouringDevices::ReadFatW()
{
    run(Reader::FatW);
}

void PouringDevices::ReadScaleLitres()
{
    const RunTimeState& rt = runtime();
    QLineEdit* litres = m_host.txtLiters;
    // Leaving here also skips litresDone, which otherwise runs for typed and read litres alike.
    if (!m_host.ComboMemberName || m_host.ComboMemberName->currentText().isEmpty())
        return;
    if (rt.gAutoLiters != settingwords::Yes) {
        selectWhole(litres);
    } else {
        // The readers run in turn and each writes what it got, so a later one overrides an earlier
        // one.
        for (Reader r : devices::litresReaders(m_family, rt.gWeighScale))
            run(r);
        // An empty box becomes 0, which fails the next test: nothing is saved and the cursor
        // stays.
        if (litres->text().isEmpty())
            litres->setText(QStringLiteral("0"));
        if (aboveZero(litres)) {
            if (m_family == Family::Reference && devices::savesOnLitres(rt.gWeighScale)) {
                // The rate lookup comes first because the amount is worked out from the rate box.
                if (m_host.GetFatSnfRate)
                    m_host.GetFatSnfRate();
                if (m_host.txtAmount && m_host.amountText)
                    m_host.txtAmount->setText(
                        m_host.amountText(n::val(m_host.txtRate->text()), n::val(litres->text())));
                // The save runs once this focus change is over, as a click would.
                if (m_host.save)
                    QTimer::singleShot(0, m_host.screen, m_host.save);
            } else if (m_host.moveOn) {
                // The wait lets the current focus change finish. By then the user may have gone to
                // another box, so the cursor moves on only if it is still here. With the box as
                // context, the call is dropped if the box is destroyed first.
                QTimer::singleShot(0, litres, [litres, moveOn = m_host.moveOn] {
                    if (litres->hasFocus())
                        moveOn();
                });
            }
        }
    }
    // Runs before the save or cursor move queued above, since those wait for the event loop.
    if (m_host.litresDone)
        m_host.litresDone();
}

void PouringDevices::ReadAnalyserFat()
{
    RunTimeState& rt = runtime();
    QLineEdit* fat = m_host.txtFat;
    const bool reference = m_family == Family::Reference;
    // A cow's fat comes from the stream there.
    if (reference && streams(rt) && m_host.Text1 && !m_host.Text1->text().trimmed().isEmpty() && cow() &&
        devices::cowFatFromStream(rt.gWeighScale))
        return;

    // Entered on every pouring: the settings are read again only after a write of their table.
    const qint64 mark = rt.gConnection.writesTo(QStringLiteral("AutoSettings"));
    // The mark is the table's write count as of the last read. A company without a settings row is
    // remembered too, so it is not queried again on each entry.
    if (m_fatSettings.company != rt.gCompanyId || m_fatSettings.mark != mark) {
        const auto settingsRow = rt.gConnection.record(
            QStringLiteral(
                "SELECT ShowPreviousFat, AutoFat FROM AutoSettings WHERE CompanyId = ? ORDER BY rowid LIMIT 1"),
            {rt.gCompanyId});
        m_fatSettings.showPrevious = settingsRow ? settingsRow->value(0).toString().trimmed() : QString();
        m_fatSettings.autoFat = settingsRow ? settingsRow->value(1).toString().trimmed() : QString();
        m_fatSettings.company = rt.gCompanyId;
        m_fatSettings.mark = mark;
    }
    const QString& showPrevious = m_fatSettings.showPrevious;
    const QString& storedAutoFat = m_fatSettings.autoFat;
    // A saved pouring being edited keeps its own fat instead of being offered the previous one.
    const bool newPouring = !m_host.editingSaved || m_host.editingSaved() == 0;
    // This tests the AutoFat stored in the table, while the device read further down goes by the
    // runtime setting. The Reference family also needs ShowPreviousFat, and stops once a previous
    // fat is shown; other families go on and may have it replaced by a reading.
    if (storedAutoFat == settingwords::No && newPouring && (!reference || showPrevious == settingwords::Yes)) {
        const auto previous = devices::DeviceReaders::previousFat(
            rt.gConnection, qint64(n::val(m_host.txtMemberNo->text())), m_host.ComboMemberName->currentText(),
            m_host.txtAnimal->text(), m_host.txtTime->text(), m_host.date ? m_host.date() : QDate(), !reference);
        if (previous) {
            fat->setText(n::format(*previous, 1));
            if (reference) {
                selectWhole(fat);
                return;
            }
        }
    }

    if (rt.gAutoFat == settingwords::Yes) {
        for (Reader r : devices::fatReaders(m_family, rt.gWeighScale, cow()))
            run(r);
        // The analyser is polled as a fallback, when the readers above left the box blank.
        if (reference && devices::analyserPolled(rt.gLactoScanner) && fat->text().trimmed().isEmpty())
            PollAnalyserFrame();
    }
    if (fat->text().trimmed().isEmpty())
        fat->setText(QStringLiteral("0"));
    selectWhole(fat);
}

void PouringDevices::TareScale()
{
    m_readers.tare(runtime().gWeighScale);
    m_host.txtLiters->setText(QStringLiteral("0"));
}

void PouringDevices::ReadAnalyserStream()
{
    const RunTimeState& rt = runtime();
    if (!m_host.Text1)
        return;
    const auto arrived = m_readers.analyserStreamInput(rt.gLactoScanner);
    if (!arrived)
        return;
    QLineEdit* buffer = m_host.Text1;
    // A frame can arrive in pieces, so each piece is added and the whole buffer is read again:
    // "4." followed by "2" is seen as "4.2". This class never empties the buffer.
    buffer->setText(buffer->text() + *arrived);
    const bool isCow = cow();
    // The fixed SNF is asked for only of a LACTOSURE frame, as its rule needs it.
    double fixed = 0;
    // A screen that gives no fixed SNF function counts as 0.
    if (devices::analyserTakesFixedSnf(rt.gLactoScanner))
        fixed = isCow ? (m_host.fixSnfCow ? m_host.fixSnfCow() : 0) : (m_host.fixSnfBuff ? m_host.fixSnfBuff() : 0);
    write(
        devices::DeviceReaders::analyserStreamReading(buffer->text(), rt.gLactoScanner, rt.gWeighScale, isCow, fixed));
}

void PouringDevices::ReadScalePortStream()
{
    const RunTimeState& rt = runtime();
    const bool fatOnly = rt.gSnfMode == QLatin1String("NOSNF");
    write(m_readers.scalePortStream(fatOnly, m_host.Check1 && m_host.Check1->isChecked()));
}

void PouringDevices::PollAnalyserFrame()
{
    // Works in stages: no frame changes nothing, a blank fat asks for the data again and changes
    // nothing, and otherwise the fat is written first. Without SNF it ends there.
    const RunTimeState& rt = runtime();
    const devices::PolledFrame f = m_readers.pollAnalyserFrame();
    if (f.kind == devices::PolledFrame::None)
        return;
    if (f.kind == devices::PolledFrame::BlankFat) {
        MessageService::plain(QStringLiteral("Re-Enter data"), QString(), m_host.screen);
        return;
    }
    m_host.txtFat->setText(f.reading.fat);
    if (rt.gSnfMode == QLatin1String("NOSNF"))
        return;
    writeBox(m_host.txtSNF, f.reading.snf);
    writeBox(m_host.txtCLR, f.reading.clr);
    // Setting a box from code does not make the cursor leave it, so the screen's SNF leave step is
    // called directly.
    if (rt.gSnfMode == QLatin1String("YESSNF") && streams(rt) && m_host.snfLeave)
        m_host.snfLeave();
}

} // namespace kovrel::collection
