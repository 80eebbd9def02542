#include "devices/DeviceReaders.h"

#include "core/Installation.h"
#include "core/Numbers.h"
#include "core/RunTimeState.h"
#include "devices/Answers.h"
#include "devices/OutsideLibrary.h"
#include "platform/ui/MessageService.h"
#include "settings/CompanySettings.h"

#include <QElapsedTimer>
#include <QSqlRecord>
#include <QThread>
#include <QTimer>

namespace kovrel::devices {

namespace n = numbers;

namespace {

const QString kCow = QStringLiteral("gaaya");
const QString kScaleLine = QStringLiteral("2400,n,8,1");
const char* const kPauseSetting = "Devices/PauseMicrosPerPass";

// Pauses in passes of the counted loops the readers wait by.
constexpr qint64 kCommandPause = 170'000;
constexpr qint64 kShortCommandPause = 140'000;
constexpr qint64 kAfterPlusPause = 120'000;
constexpr qint64 kStreamPause = 60'000;
// No pause holds the screen longer than this, whatever pass count an installation gives.
constexpr qint64 kLongestPauseMicros = 2'000'000;
// The "+" and "%" devices: further reads, and how long each waits for the device.
constexpr int kFurtherReads = 20;
constexpr int kSecondPortWaitMs = 50;
// After its pause a polled answer may still be on its way: how long the rest is waited for.
constexpr int kAnswerRestMs = 400;
// The stream port polled for one frame: empty reads, and how long each waits.
constexpr int kEmptyFrameReads = 100;
constexpr int kFrameWaitMs = 10;

QString text(const QByteArray& bytes)
{
    return QString::fromLatin1(bytes);
}

bool aboveZero(const QLineEdit* box)
{
    return n::isNumeric(box->text()) && n::val(box->text()) > 0;
}

void selectWhole(QLineEdit* box)
{
    // After the focus change is over, which would otherwise set its own selection.
    QTimer::singleShot(0, box, [box] { box->setSelection(0, int(box->text().size())); });
}

} // namespace

DeviceReaders::DeviceReaders(Family family, DeviceHost host, QObject* parent)
    : QObject(parent), m_family(family), m_host(std::move(host))
{
    MSComm1.setCommPort(1);
    MSComm1.setSettings(kScaleLine);
    connect(&MSComm1, &CommPort::OnComm, this, &DeviceReaders::ReadScalePortStream);
    connect(&MSComm3, &CommPort::OnComm, this, &DeviceReaders::ReadAnalyserStream);
}

DeviceReaders::~DeviceReaders()
{
    closePorts();
}

double DeviceReaders::microsPerPass()
{
    bool ok = false;
    const double v = settings::value(QString::fromLatin1(kPauseSetting)).toDouble(&ok);
    return ok && v >= 0 ? v : 2.0;
}

void DeviceReaders::pause(qint64 passes)
{
    if (passes <= 0)
        return;
    const double micros = qMin(double(passes) * microsPerPass(), double(kLongestPauseMicros));
    if (micros >= 1)
        QThread::usleep(static_cast<unsigned long>(micros));
}

bool DeviceReaders::cow() const
{
    return m_host.txtAnimal && m_host.txtAnimal->text().trimmed() == kCow;
}

void DeviceReaders::writeBox(QLineEdit* box, const std::optional<QString>& reading)
{
    if (box && reading)
        box->setText(*reading);
}

void DeviceReaders::setUpPorts()
{
    RunTimeState& rt = runtime();
    const bool stream = rt.gLactoScanner.trimmed() != QLatin1String(kNoStream);
    const auto p = readPortValues(rt.gConnection, stream);
    if (!p) {
        MessageService::plain(QStringLiteral("Check port setting"), QString(), m_host.screen);
        return;
    }
    ports = *p;
    if (!stream)
        return;
    if (ports.LectComPortNo >= 1)
        MSComm3.setCommPort(ports.LectComPortNo);
    MSComm3.setSettings(ports.LectSetting);
    MSComm3.setHandshaking(CommPort::comRTS);
    MSComm3.setPortOpen(true);
    MSComm3.setRThreshold(1);
    MSComm3.setRTSEnable(true);
    MSComm3.setSThreshold(1);
}

bool DeviceReaders::openScalePortStream()
{
    const RunTimeState& rt = runtime();
    if (rt.gAutoFat != settingwords::Yes || rt.gWeighScale != QLatin1String(kSeignorlac))
        return false;
    if (ports.FComPortNo >= 1)
        MSComm1.setCommPort(ports.FComPortNo);
    MSComm1.setSettings(ports.FSetting);
    // The stream needs an event as soon as anything arrives.
    MSComm1.setRThreshold(1);
    MSComm1.setPortOpen(true);
    return true;
}

void DeviceReaders::closeScalePort()
{
    if (MSComm1.PortOpen())
        MSComm1.setPortOpen(false);
}

void DeviceReaders::closePorts()
{
    closeScalePort();
    if (MSComm3.PortOpen())
        MSComm3.setPortOpen(false);
}

QString DeviceReaders::polledRead(bool toScalePort, const QByteArray& command, qint64 passes,
                                  const std::function<bool(const QString&)>& complete)
{
    // The port changes only while closed; port 0 (no settings row) is refused and the last one stays.
    if (toScalePort && !MSComm1.PortOpen() && ports.LComPortNo >= 1)
        MSComm1.setCommPort(ports.LComPortNo);
    const bool wasOpen = MSComm1.PortOpen();
    if (!wasOpen)
        MSComm1.setPortOpen(true);
    MSComm1.setDTREnable(true);
    MSComm1.Output(command);
    pause(passes);
    QString answer = text(MSComm1.Input());
    // A device may send its answer in pieces: the whole of it is read, not the first piece alone.
    QElapsedTimer waited;
    waited.start();
    while (MSComm1.PortOpen() && !complete(answer) && waited.elapsed() < kAnswerRestMs) {
        MSComm1.waitForData(int(kAnswerRestMs - waited.elapsed()));
        answer += text(MSComm1.Input());
    }
    if (!wasOpen)
        MSComm1.setPortOpen(false);
    return answer;
}

QString DeviceReaders::polledRead(bool toScalePort, const QByteArray& command, qint64 passes,
                                  const AnswerLayout& layout)
{
    return polledRead(toScalePort, command, passes,
                      [&layout](const QString& t) { return answerComplete(t, layout); });
}

QString DeviceReaders::secondPortRead(qint16 port, const QString& settings, QChar mark, bool pauseWhenNoMark)
{
    if (!MSComm2.PortOpen()) {
        if (port >= 1)
            MSComm2.setCommPort(port);
        MSComm2.setSettings(settings);
        MSComm2.setPortOpen(true);
    }
    MSComm2.setDTREnable(true);
    int further = 0;
    auto read = [this] {
        MSComm2.waitForData(kSecondPortWaitMs);
        return text(MSComm2.Input());
    };
    // What arrives is joined until it holds a whole answer: one may come in pieces.
    QString arrived = read();
    if (pauseWhenNoMark && !arrived.contains(mark))
        pause(kAfterPlusPause);
    while (!markedComplete(arrived, mark) && further < kFurtherReads) {
        arrived += read();
        ++further;
    }
    MSComm2.setPortOpen(false);
    return arrived;
}

void DeviceReaders::run(Reader reader)
{
    QLineEdit* litres = m_host.txtLiters;
    QLineEdit* fat = m_host.txtFat;
    const bool reference = m_family == Family::Reference;
    switch (reader) {
    case Reader::LitresLowerW1:
        writeBox(litres, pieceReading(polledRead(false, "w1", kCommandPause, kLowerW1Answer), kLowerW1Answer, 0));
        break;
    case Reader::LitresW1Long:
        writeBox(litres, pieceReading(polledRead(false, "W1", kCommandPause, kW1LongAnswer), kW1LongAnswer, 0));
        break;
    case Reader::LitresW1:
        writeBox(litres, pieceReading(polledRead(false, "W1", kShortCommandPause, kW1Answer), kW1Answer, 0));
        break;
    case Reader::LitresW:
        // The fat-only screens keep the scale port as it is.
        writeBox(litres, pieceReading(polledRead(reference, "W", kCommandPause, kWAnswer), kWAnswer, 0));
        break;
    case Reader::LitresWLong:
        writeBox(litres, pieceReading(polledRead(true, "W", kCommandPause, kWLongAnswer), kWLongAnswer, 0));
        break;
    case Reader::LitresCustom:
        writeBox(litres, pieceReading(polledRead(true, ports.LReceiverCommand.toLatin1(), ports.LCounter, kWAnswer),
                                      kWAnswer, 0));
        break;
    case Reader::LitresAndFatW: {
        const QString answer = polledRead(false, "W", kCommandPause, kWAnswer);
        writeBox(litres, pieceReading(answer, kWAnswer, 0));
        writeBox(fat, pieceReading(answer, kWAnswer, 1));
        break;
    }
    case Reader::FatF:
        writeBox(fat, threeDigitFat(polledRead(false, cow() ? "F" : "f", kCommandPause, threeDigitsComplete)));
        break;
    case Reader::FatW21:
        writeBox(fat, pieceReading(polledRead(false, "W", kCommandPause, kWAnswer), kWAnswer, 2));
        break;
    case Reader::FatTwoPos:
        writeBox(fat, pieceReading(polledRead(true, "W", kCommandPause, kWLongAnswer), kWLongAnswer, cow() ? 2 : 1));
        break;
    case Reader::FatW:
        writeBox(fat, pieceReading(polledRead(false, "W", kCommandPause, kWAnswer), kWAnswer, 1));
        break;
    case Reader::LitresPlusPrefix: {
        writeBox(litres, plusPrefixLitres(secondPortRead(ports.LComPortNo, ports.LSetting, QLatin1Char('+'), false)));
        break;
    }
    case Reader::LitresAfterPlus: {
        writeBox(litres, afterPlusLitres(secondPortRead(ports.LComPortNo, ports.LSetting, QLatin1Char('+'), true)));
        break;
    }
    case Reader::FatPercent: {
        writeBox(fat, percentFat(secondPortRead(ports.FComPortNo, ports.FSetting, QLatin1Char('%'), false)));
        break;
    }
    case Reader::OutsideLitres:
        if (const auto r = ReadDataCom1())
            writeBox(litres, outsideLitres(*r, outsideLitresPattern));
        break;
    case Reader::OutsideFat:
        if (const auto r = ReadDataCom1())
            writeBox(fat, outsideFat(*r));
        break;
    }
}

void DeviceReaders::ReadLitresAndFatW()
{
    run(Reader::LitresAndFatW);
}

void DeviceReaders::ReadFatW()
{
    run(Reader::FatW);
}

void DeviceReaders::ReadScaleLitres()
{
    const RunTimeState& rt = runtime();
    QLineEdit* litres = m_host.txtLiters;
    if (!m_host.ComboMemberName || m_host.ComboMemberName->currentText().isEmpty())
        return;
    if (rt.gAutoLiters != settingwords::Yes) {
        selectWhole(litres);
    } else {
        for (Reader r : litresReaders(m_family, rt.gWeighScale))
            run(r);
        if (litres->text().isEmpty())
            litres->setText(QStringLiteral("0"));
        if (aboveZero(litres)) {
            if (m_family == Family::Reference && savesOnLitres(rt.gWeighScale)) {
                if (m_host.GetFatSnfRate)
                    m_host.GetFatSnfRate();
                if (m_host.txtAmount && m_host.amountText)
                    m_host.txtAmount->setText(
                        m_host.amountText(n::val(m_host.txtRate->text()), n::val(litres->text())));
                // The save runs once this focus change is over, as a click would.
                if (m_host.save)
                    QTimer::singleShot(0, m_host.screen, m_host.save);
            } else if (m_host.moveOn) {
                QTimer::singleShot(0, litres, [litres, moveOn = m_host.moveOn] {
                    if (litres->hasFocus())
                        moveOn();
                });
            }
        }
    }
    if (m_host.litresDone)
        m_host.litresDone();
}

std::optional<double> DeviceReaders::previousFat(Database& db, qint64 memberNo, const QString& memberName,
                                                 const QString& animal, const QString& shift, const QDate& date,
                                                 bool sameDateToo)
{
    const QString sql =
        QStringLiteral("SELECT Fat FROM MilkCollections WHERE MemberNo = ? AND CollectionTime = ? AND Animal = ? "
                       "AND CollectionDate %1 ? AND MemberName = ? ORDER BY CollectionDate DESC, CollectionNo DESC "
                       "LIMIT 1")
            .arg(sameDateToo ? QStringLiteral("<=") : QStringLiteral("<"));
    const auto row = db.record(sql, {memberNo, shift, animal, date, memberName});
    if (!row)
        return std::nullopt;
    return row->value(0).toDouble();
}

void DeviceReaders::ReadAnalyserFat()
{
    RunTimeState& rt = runtime();
    QLineEdit* fat = m_host.txtFat;
    const bool reference = m_family == Family::Reference;
    const bool stream = rt.gLactoScanner.trimmed() != QLatin1String(kNoStream);
    // A cow's fat comes from the stream there.
    if (reference && stream && m_host.Text1 && !m_host.Text1->text().trimmed().isEmpty() && cow() &&
        rt.gWeighScale == QLatin1String(kElectroFw))
        return;

    const auto settingsRow = rt.gConnection.record(
        QStringLiteral("SELECT ShowPreviousFat, AutoFat FROM AutoSettings WHERE CompanyId = ? ORDER BY rowid LIMIT 1"),
        {rt.gCompanyId});
    const QString showPrevious = settingsRow ? settingsRow->value(0).toString().trimmed() : QString();
    const QString storedAutoFat = settingsRow ? settingsRow->value(1).toString().trimmed() : QString();
    const bool newPouring = !m_host.editingSaved || m_host.editingSaved() == 0;
    if (storedAutoFat == settingwords::No && newPouring && (!reference || showPrevious == settingwords::Yes)) {
        const auto previous = previousFat(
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
        for (Reader r : fatReaders(m_family, rt.gWeighScale, cow()))
            run(r);
        if (reference && rt.gLactoScanner.trimmed() == QLatin1String(kMilkotronic) && fat->text().trimmed().isEmpty())
            PollAnalyserFrame();
    }
    if (fat->text().trimmed().isEmpty())
        fat->setText(QStringLiteral("0"));
    selectWhole(fat);
}

void DeviceReaders::TareScale()
{
    const bool second = taresOnSecondPort(m_family, runtime().gWeighScale);
    CommPort& port = second ? MSComm2 : MSComm1;
    if (second && !port.PortOpen()) {
        if (ports.LComPortNo >= 1)
            port.setCommPort(ports.LComPortNo);
        port.setSettings(ports.LSetting);
    }
    const bool wasOpen = port.PortOpen();
    if (!wasOpen)
        port.setPortOpen(true);
    port.setDTREnable(true);
    for (const QByteArray& command : {QByteArray("t"), QByteArray("z"), QByteArray("T"), QByteArray("Z")})
        port.Output(command);
    port.Output(ports.LTareCommand.toLatin1());
    if (!wasOpen)
        port.setPortOpen(false);
    m_host.txtLiters->setText(QStringLiteral("0"));
}

void DeviceReaders::ReadAnalyserStream()
{
    const RunTimeState& rt = runtime();
    const QString scanner = rt.gLactoScanner.trimmed();
    if (scanner == QLatin1String(kNoStream) || !MSComm3.PortOpen() || !m_host.Text1)
        return;
    QLineEdit* buffer = m_host.Text1;
    buffer->setText(buffer->text() + text(MSComm3.Input()));
    const QString held = buffer->text();
    if (scanner == QLatin1String(kMilkotronic)) {
        if (const auto f = cutFrame(held, kMilkotronicFrame)) {
            m_host.txtFat->setText(f->fat);
            m_host.txtSNF->setText(f->snf);
            m_host.txtCLR->setText(f->clr);
        }
        return;
    }
    if (scanner != QLatin1String(kLactosure))
        return;
    const auto f = cutFrame(held, kLactosureFrame);
    if (!f)
        return;
    const bool isCow = cow();
    if (rt.gWeighScale == QLatin1String(kElectroFw) && isCow)
        m_host.txtFat->setText(f->fat);
    const double fixed = isCow ? (m_host.fixSnfCow ? m_host.fixSnfCow() : 0) : (m_host.fixSnfBuff ? m_host.fixSnfBuff() : 0);
    if (fixed == 0) {
        m_host.txtSNF->setText(f->snf);
        m_host.txtCLR->setText(f->clr);
    }
}

void DeviceReaders::ReadScalePortStream()
{
    // An event that comes after a reader has closed the port finds nothing to do.
    if (!MSComm1.PortOpen())
        return;
    const QString first = text(MSComm1.Input());
    pause(kStreamPause);
    const QString second = text(MSComm1.Input());
    // A frame that came in two pieces is read whole.
    const QString kept = first + second;

    const RunTimeState& rt = runtime();
    const bool fatOnly = rt.gSnfMode == QLatin1String("NOSNF");
    const auto withSnf = fatOnly ? cutFrame(kept, kScalePortStream, 1) : cutFrame(kept, kScalePortStream, 2);
    if (!withSnf)
        return;
    std::optional<FrameReading> f = withSnf;
    const bool clrToo = !fatOnly && m_host.Check1 && m_host.Check1->isChecked() && n::val(withSnf->snf) > 0;
    if (clrToo) {
        f = cutFrame(kept, kScalePortStream, 3);
        if (!f)
            return;
    }
    m_host.txtFat->setText(f->fat);
    if (fatOnly)
        return;
    m_host.txtSNF->setText(f->snf);
    if (clrToo)
        m_host.txtCLR->setText(f->clr);
}

void DeviceReaders::PollAnalyserFrame()
{
    const RunTimeState& rt = runtime();
    QString frame = text(MSComm3.Input());
    if (frame.trimmed().size() < 74 || !frame.trimmed().startsWith(QLatin1Char('#'))) {
        pause(kStreamPause);
        frame = text(MSComm3.Input());
    }
    for (int empty = 0; frame.trimmed().isEmpty(); ++empty) {
        if (empty == kEmptyFrameReads)
            return;
        MSComm3.waitForData(kFrameWaitMs);
        frame = text(MSComm3.Input());
    }
    const PolledFrame f = polledFrame(frame);
    if (f.kind == PolledFrame::None)
        return;
    if (f.kind == PolledFrame::BlankFat) {
        MessageService::plain(QStringLiteral("Re-Enter data"), QString(), m_host.screen);
        return;
    }
    m_host.txtFat->setText(f.fat);
    if (rt.gSnfMode == QLatin1String("NOSNF"))
        return;
    writeBox(m_host.txtSNF, f.snf);
    writeBox(m_host.txtCLR, f.clr);
    if (rt.gSnfMode == QLatin1String("YESSNF") && rt.gLactoScanner.trimmed() != QLatin1String(kNoStream) &&
        m_host.snfLeave)
        m_host.snfLeave();
}

} // namespace kovrel::devices
