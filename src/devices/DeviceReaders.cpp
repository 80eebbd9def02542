/*
 * Reads the scales and milk analysers of an entry screen over serial ports and turns their answers
 * into texts for the screen's boxes. setUpPorts comes first: it stores the port settings by which
 * later calls point their ports. After that read() serves the devices read on demand, through
 * polledRead, secondPortRead or the outside library, while the stream methods cut frames out of
 * what an open port has received. The raw text goes to parsing helpers, and a value they do not
 * find stays an empty optional all the way to the screen.
 */
#include "devices/DeviceReaders.h"

#include "core/Installation.h"
#include "core/Numbers.h"
#include "devices/Answers.h"
#include "devices/OutsideLibrary.h"

#include <QElapsedTimer>
#include <QSqlRecord>
#include <QThread>

namespace kovrel::devices {

namespace n = numbers;

namespace {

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

// Latin-1 turns each byte into exactly one character, whatever its value, so positions and lengths
// in the text are those of the bytes received.
QString text(const QByteArray& bytes)
{
    return QString::fromLatin1(bytes);
}

Reading litresOnly(std::optional<QString> litres)
{
    Reading r;
    r.litres = std::move(litres);
    return r;
}

Reading fatOnly(std::optional<QString> fat)
{
    Reading r;
    r.fat = std::move(fat);
    return r;
}

} // namespace

// The scale port starts at port 1. polledRead may change its number but not its line settings, so
// those given here last until openScalePortStream puts FSetting in their place.
DeviceReaders::DeviceReaders(Family family) : m_family(family)
{
    MSComm1.setCommPort(1);
    MSComm1.setSettings(kScaleLine);
}

DeviceReaders::~DeviceReaders()
{
    closePorts();
}

double DeviceReaders::microsPerPass()
{
    bool ok = false;
    const double v = settings::value(QString::fromLatin1(kPauseSetting)).toDouble(&ok);
    // A missing or unreadable setting, a negative one and NaN (which fails the comparison) fall
    // back to 2 microseconds. Zero is accepted and turns the pauses off.
    return ok && v >= 0 ? v : 2.0;
}

void DeviceReaders::pause(qint64 passes)
{
    if (passes <= 0)
        return;
    // Worked out in double, so a large pass count cannot overflow: 170,000 passes at 2
    // microseconds are 340,000, a third of a second, and from 1,000,000 passes on the two-second
    // limit holds.
    const double micros = qMin(double(passes) * microsPerPass(), double(kLongestPauseMicros));
    if (micros >= 1)
        QThread::usleep(static_cast<unsigned long>(micros));
}

bool DeviceReaders::setUpPorts(Database& db, bool stream)
{
    const auto p = readPortValues(db, stream);
    if (!p)
        return false;
    // Set only after a successful read, so a failed load leaves the earlier values in place.
    ports = *p;
    if (!stream)
        return true;
    if (ports.LectComPortNo >= 1)
        MSComm3.setCommPort(ports.LectComPortNo);
    MSComm3.setSettings(ports.LectSetting);
    MSComm3.setHandshaking(CommPort::comRTS);
    MSComm3.setPortOpen(true);
    MSComm3.setRThreshold(1);
    MSComm3.setRTSEnable(true);
    MSComm3.setSThreshold(1);
    return true;
}

// Works from the values setUpPorts stored, so it must come after it. Once the port is open here,
// polledRead sends on it as it stands and leaves it open.
bool DeviceReaders::openScalePortStream(bool scaleStreams)
{
    if (!scaleStreams)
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

// MSComm2 is not closed here: secondPortRead shuts it after its read, and tare shuts it when tare
// was the one to open it.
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
    // Remembered so that the port is left as it was found: one that streams must stay open after
    // the read.
    const bool wasOpen = MSComm1.PortOpen();
    if (!wasOpen)
        MSComm1.setPortOpen(true);
    MSComm1.setDTREnable(true);
    MSComm1.Output(command);
    pause(passes);
    QString answer = text(MSComm1.Input());
    // A device may send its answer in pieces: the whole of it is read, not the first piece alone.
    QElapsedTimer waited;
    // The clock starts after the pause, and the pieces share one limit: if the first comes after
    // 150 ms, the next wait gets the remaining 250 ms. A port that did not open ends the loop at
    // once. At the limit the answer goes back as far as it came.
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
    // The layout is captured by reference, which holds because the check is used only while this
    // call runs.
    return polledRead(toScalePort, command, passes, [&layout](const QString& t) { return answerComplete(t, layout); });
}

// Sends no command: it listens to a device that speaks unasked. The first wait and up to 20
// further ones of 50 ms bound the listening at about a second, besides the pause.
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
    // Made at most once, after a first read without the mark. What came before the pause is kept
    // and joined with what follows.
    if (pauseWhenNoMark && !arrived.contains(mark))
        pause(kAfterPlusPause);
    while (!markedComplete(arrived, mark) && further < kFurtherReads) {
        arrived += read();
        ++further;
    }
    // Closed even when it was open on entry, so the next read sets the port number and settings
    // afresh.
    MSComm2.setPortOpen(false);
    return arrived;
}

// Pairs a reader with its command, pause and answer layout. The last argument of pieceReading
// picks the value within the answer, 0 for the litres and 1 or 2 for the fat. With true as its
// first argument polledRead may move a closed port to LComPortNo; with false the port number
// stays.
Reading DeviceReaders::read(Reader reader, bool cow)
{
    const bool reference = m_family == Family::Reference;
    switch (reader) {
    case Reader::LitresLowerW1:
        return litresOnly(pieceReading(polledRead(false, "w1", kCommandPause, kLowerW1Answer), kLowerW1Answer, 0));
    case Reader::LitresW1Long:
        return litresOnly(pieceReading(polledRead(false, "W1", kCommandPause, kW1LongAnswer), kW1LongAnswer, 0));
    case Reader::LitresW1:
        return litresOnly(pieceReading(polledRead(false, "W1", kShortCommandPause, kW1Answer), kW1Answer, 0));
    case Reader::LitresW:
        // The fat-only screens keep the scale port as it is.
        return litresOnly(pieceReading(polledRead(reference, "W", kCommandPause, kWAnswer), kWAnswer, 0));
    case Reader::LitresWLong:
        return litresOnly(pieceReading(polledRead(true, "W", kCommandPause, kWLongAnswer), kWLongAnswer, 0));
    case Reader::LitresCustom:
        // The pause comes from the settings: an LCounter of 0 or less means none, and the answer
        // then has just the 400 ms of polledRead to arrive.
        return litresOnly(
            pieceReading(polledRead(true, ports.LReceiverCommand.toLatin1(), ports.LCounter, kWAnswer), kWAnswer, 0));
    case Reader::LitresAndFatW: {
        // One exchange serves both values, so litres and fat come from the same answer.
        const QString answer = polledRead(false, "W", kCommandPause, kWAnswer);
        Reading r;
        r.litres = pieceReading(answer, kWAnswer, 0);
        r.fat = pieceReading(answer, kWAnswer, 1);
        return r;
    }
    case Reader::FatF:
        return fatOnly(threeDigitFat(polledRead(false, cow ? "F" : "f", kCommandPause, threeDigitsComplete)));
    case Reader::FatW21:
        return fatOnly(pieceReading(polledRead(false, "W", kCommandPause, kWAnswer), kWAnswer, 2));
    case Reader::FatTwoPos:
        return fatOnly(pieceReading(polledRead(true, "W", kCommandPause, kWLongAnswer), kWLongAnswer, cow ? 2 : 1));
    case Reader::FatW:
        return fatOnly(pieceReading(polledRead(false, "W", kCommandPause, kWAnswer), kWAnswer, 1));
    case Reader::LitresPlusPrefix:
        return litresOnly(plusPrefixLitres(secondPortRead(ports.LComPortNo, ports.LSetting, QLatin1Char('+'), false)));
    case Reader::LitresAfterPlus:
        return litresOnly(afterPlusLitres(secondPortRead(ports.LComPortNo, ports.LSetting, QLatin1Char('+'), true)));
    case Reader::FatPercent:
        return fatOnly(percentFat(secondPortRead(ports.FComPortNo, ports.FSetting, QLatin1Char('%'), false)));
    case Reader::OutsideLitres:
        if (const auto r = ReadDataCom1())
            return litresOnly(outsideLitres(*r, outsideLitresPattern));
        return {};
    case Reader::OutsideFat:
        if (const auto r = ReadDataCom1())
            return fatOnly(outsideFat(*r));
        return {};
    }
    return {};
}

// The name must match as well as the number, so a pouring stored under the same number but another
// name is passed over.
std::optional<double> DeviceReaders::previousFat(Database& db, qint64 memberNo, const QString& memberName,
                                                 const QString& animal, const QString& shift, const QDate& date,
                                                 bool sameDateToo)
{
    // The %1 takes one of two fixed operators; the values are bound in the order of the question
    // marks. Among pourings of one date the highest CollectionNo wins.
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

// Sends four fixed commands and then the one from the settings, and reads no answer. A closed
// second port first gets LComPortNo and LSetting; the scale port keeps its number and settings.
// Either is left open or shut as it was found.
void DeviceReaders::tare(const QString& brand)
{
    const bool second = taresOnSecondPort(m_family, brand);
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
}

// An open port that has received nothing gives an empty text, not an empty optional, so the caller
// can tell silence from the absence of a stream.
std::optional<QString> DeviceReaders::analyserStreamInput(const QString& scanner)
{
    if (scanner.trimmed() == QLatin1String(kNoStream) || !MSComm3.PortOpen())
        return std::nullopt;
    return text(MSComm3.Input());
}

// Touches no port: it works on the text the caller has gathered and gives an empty reading until
// cutFrame finds a frame in it. For kMilkotronic the three values are passed on whatever the
// animal; brand, cow and fixedSnf matter for kLactosure alone.
Reading DeviceReaders::analyserStreamReading(const QString& held, const QString& scanner, const QString& brand,
                                             bool cow, double fixedSnf)
{
    Reading r;
    if (scanner.trimmed() == QLatin1String(kMilkotronic)) {
        if (const auto f = cutFrame(held, kMilkotronicFrame)) {
            r.fat = f->fat;
            r.snf = f->snf;
            r.clr = f->clr;
        }
        return r;
    }
    if (scanner.trimmed() != QLatin1String(kLactosure))
        return r;
    const auto f = cutFrame(held, kLactosureFrame);
    if (!f)
        return r;
    if (cowFatFromStream(brand) && cow)
        r.fat = f->fat;
    // A fixed SNF other than 0 stands: with 8.5 the SNF and CLR of the frame are left out and the
    // boxes keep theirs, with 0 both are passed on.
    if (fixedSnf == 0) {
        r.snf = f->snf;
        r.clr = f->clr;
    }
    return r;
}

Reading DeviceReaders::scalePortStream(bool fatOnlyMode, bool clrFromAnalyser)
{
    // An event that comes after a reader has closed the port finds nothing to do.
    if (!MSComm1.PortOpen())
        return {};
    const QString first = text(MSComm1.Input());
    pause(kStreamPause);
    const QString second = text(MSComm1.Input());
    // A frame that came in two pieces is read whole.
    const QString kept = first + second;

    // Nothing is written unless the fat is whole and the pieces read have come: an event that brings nothing
    // leaves the boxes as they are.
    std::optional<FrameReading> f = cutFrame(kept, kScalePortStream, fatOnlyMode ? 1 : 2);
    if (!f)
        return {};
    // The SNF decides whether a CLR is wanted, so the frame is cut once to learn it and again for
    // three pieces. If the CLR has not come, fat and SNF are held back too. With an SNF of 0 they
    // are given without looking for a CLR.
    const bool clrToo = !fatOnlyMode && clrFromAnalyser && n::val(f->snf) > 0;
    if (clrToo) {
        f = cutFrame(kept, kScalePortStream, 3);
        if (!f)
            return {};
    }
    Reading r;
    r.fat = f->fat;
    if (fatOnlyMode)
        return r;
    r.snf = f->snf;
    if (clrToo)
        r.clr = f->clr;
    return r;
}

PolledFrame DeviceReaders::pollAnalyserFrame()
{
    QString frame = text(MSComm3.Input());
    // A text under 74 characters or without the leading # is read once more after a pause, and the
    // new text takes the place of the first. That one is not held to the same test: it goes to
    // polledFrame as soon as it is not blank.
    if (frame.trimmed().size() < 74 || !frame.trimmed().startsWith(QLatin1Char('#'))) {
        pause(kStreamPause);
        frame = text(MSComm3.Input());
    }
    // At most 100 waits of 10 ms, about a second, before an empty frame is returned.
    for (int empty = 0; frame.trimmed().isEmpty(); ++empty) {
        if (empty == kEmptyFrameReads)
            return {};
        MSComm3.waitForData(kFrameWaitMs);
        frame = text(MSComm3.Input());
    }
    return polledFrame(frame);
}

} // namespace kovrel::devices
