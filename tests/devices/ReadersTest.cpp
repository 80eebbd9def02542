#include "DeviceFixture.h"

#include "devices/DeviceReaders.h"

// The readers on their own, with no screen: each call reads the ports and gives what it read.
namespace kovrel::test {
namespace {

using devices::DeviceReaders;
using devices::Family;
using devices::Reader;
using devices::Reading;

std::string shown(const std::optional<QString>& v)
{
    return v ? v->toStdString() : "<none>";
}

std::string shown(const Reading& r)
{
    return shown(r.litres) + "|" + shown(r.fat) + "|" + shown(r.snf) + "|" + shown(r.clr);
}

struct ReadCase {
    Reader reader;
    bool cow;
    int port;
    const char* command; // null: the device sends on its own
    const char* reply;   // null: silent
    const char* reading; // litres|fat|snf|clr
    const char* sent;
};

class ReaderReadTest : public DeviceTest, public ::testing::WithParamInterface<ReadCase> {};

TEST_P(ReaderReadTest, AReadGivesWhatTheDeviceAnswered)
{
    const ReadCase& c = GetParam();
    if (c.reply) {
        if (c.command)
            device(c.port).answer(c.command, c.reply);
        else
            device(c.port).sendEvery(c.reply, 15);
    }
    DeviceReaders readers(Family::Reference);
    ASSERT_TRUE(readers.setUpPorts(db(), false));
    EXPECT_EQ(shown(readers.read(c.reader, c.cow)), c.reading);
    device(c.port).stopSending();
    EXPECT_EQ(sent(), c.sent);
}

const char* const kW = "AAAAA012.5BBBB04.5CC05.1";
const char* const kWLong = "A012.50000BBBB04.5CC05.1";

INSTANTIATE_TEST_SUITE_P(
    Readers, ReaderReadTest,
    ::testing::Values(ReadCase{Reader::LitresLowerW1, true, 1, "w1", "A012.500", "12.5|<none>|<none>|<none>", "1:w1"},
                      ReadCase{Reader::LitresW1, true, 1, "W1", "ABCDE12.5", "12.5|<none>|<none>|<none>", "1:W1"},
                      // The reference screens read this scale on its own port.
                      ReadCase{Reader::LitresW, true, 3, "W", "WT:  010.5", "10.5|<none>|<none>|<none>", "3:W"},
                      ReadCase{Reader::LitresCustom, true, 3, "RD", "LT:  011.0", "11|<none>|<none>|<none>", "3:RD"},
                      ReadCase{Reader::LitresAndFatW, true, 1, "W", kW, "12.5|4.5|<none>|<none>", "1:W"},
                      ReadCase{Reader::FatF, true, 1, "F", "045", "<none>|04.5|<none>|<none>", "1:F"},
                      ReadCase{Reader::FatF, false, 1, "f", "038", "<none>|03.8|<none>|<none>", "1:f"},
                      ReadCase{Reader::FatTwoPos, true, 3, "W", kWLong, "<none>|5.1|<none>|<none>", "3:W"},
                      ReadCase{Reader::FatTwoPos, false, 3, "W", kWLong, "<none>|4.5|<none>|<none>", "3:W"},
                      ReadCase{Reader::FatW21, true, 1, "W", kW, "<none>|5.1|<none>|<none>", "1:W"},
                      ReadCase{Reader::FatPercent, true, 4, nullptr, "%000000452\r\n", "<none>|4.5|<none>|<none>", ""},
                      ReadCase{Reader::LitresAfterPlus, true, 3, nullptr, "ST,GS,+0011.24kg\r\n",
                               "11.2|<none>|<none>|<none>", ""},
                      // No answer, or one that holds no reading, gives nothing.
                      ReadCase{Reader::FatW, true, 1, "W", nullptr, "<none>|<none>|<none>|<none>", "1:W"},
                      ReadCase{Reader::LitresW, true, 3, "W", "WT:  -10.5", "<none>|<none>|<none>|<none>", "3:W"},
                      ReadCase{Reader::OutsideFat, true, 1, nullptr, nullptr, "<none>|<none>|<none>|<none>", ""}));

TEST_F(DeviceTest, TheOutsideLibraryGivesLitresInTheReadersPatternAndFat)
{
    installOutsideLibrary(5'500'045);
    DeviceReaders readers(Family::FatOnly);
    readers.outsideLitresPattern = QStringLiteral("#00.000");
    EXPECT_EQ(shown(readers.read(Reader::OutsideLitres, true)), "05.500|<none>|<none>|<none>");
    EXPECT_EQ(shown(readers.read(Reader::OutsideFat, true)), "<none>|4.5|<none>|<none>");
}

struct TareCase {
    Family family;
    const char* brand;
    const char* sent;
};

class ReaderTareTest : public DeviceTest, public ::testing::WithParamInterface<TareCase> {};

TEST_P(ReaderTareTest, TheTareGoesToTheBrandsPort)
{
    const TareCase& c = GetParam();
    DeviceReaders readers(c.family);
    ASSERT_TRUE(readers.setUpPorts(db(), false));
    readers.tare(QString::fromLatin1(c.brand));
    EXPECT_FALSE(readers.MSComm1.PortOpen());
    EXPECT_FALSE(readers.MSComm2.PortOpen());
    EXPECT_EQ(sent(), c.sent);
}

INSTANTIATE_TEST_SUITE_P(Brands, ReaderTareTest,
                         ::testing::Values(TareCase{Family::Reference, "DILIGENT", "1:tzTZX"},
                                           TareCase{Family::Reference, "ArrowRead", "3:tzTZX"},
                                           TareCase{Family::FatOnly, "ELECTRO", "1:tzTZX"}));

struct StreamCase {
    const char* scanner;
    const char* brand;
    bool cow;
    double fixedSnf;
    const char* held;
    const char* reading;
};

class AnalyserStreamReadingTest : public ::testing::TestWithParam<StreamCase> {};

// What the stream analyser's frame gives, by the analyser, the brand, the animal and its fixed SNF.
TEST_P(AnalyserStreamReadingTest, TheFrameGivesWhatTheInstallationTakesFromIt)
{
    const StreamCase& c = GetParam();
    EXPECT_EQ(shown(DeviceReaders::analyserStreamReading(QString::fromLatin1(c.held), QString::fromLatin1(c.scanner),
                                                         QString::fromLatin1(c.brand), c.cow, c.fixedSnf)),
              c.reading);
}

const char* const kLactosure = "ABCDEFGHIJKLMN4.20   8.40   29.5\r\n";

INSTANTIATE_TEST_SUITE_P(
    Analysers, AnalyserStreamReadingTest,
    ::testing::Values(StreamCase{"MILKOTRONIC", "ELECTRO", true, 0, "F4.50  8.50  28.0\r\n", "<none>|4.50|8.50|28.0"},
                      StreamCase{"MILKOTRONIC ", "ELECTRO", true, 8.2, "F4.50  8.50  28.0\r\nF4.10  8.10  27.0\r\n",
                                 "<none>|4.50|8.50|28.0"},
                      StreamCase{"MILKOTRONIC", "ELECTRO", true, 0, "F4.5", "<none>|<none>|<none>|<none>"},
                      StreamCase{"LACTOSURE", "ELECTROFW", true, 0, kLactosure, "<none>|4.20|8.40|29.5"},
                      StreamCase{"LACTOSURE", "ELECTROFW", true, 8.2, kLactosure, "<none>|4.20|<none>|<none>"},
                      StreamCase{"LACTOSURE", "ELECTROFW", false, 0, kLactosure, "<none>|<none>|8.40|29.5"},
                      StreamCase{"LACTOSURE", "ELECTRO", true, 0, kLactosure, "<none>|<none>|8.40|29.5"},
                      StreamCase{"NO", "ELECTROFW", true, 0, kLactosure, "<none>|<none>|<none>|<none>"}));

TEST_F(DeviceTest, NoPortSettingsIsToldAndAStreamOpensItsPort)
{
    {
        DeviceReaders readers(Family::Reference);
        EXPECT_TRUE(readers.setUpPorts(db(), true));
        EXPECT_EQ(readers.ports.LComPortNo, 3);
        EXPECT_TRUE(readers.MSComm3.PortOpen());
        EXPECT_EQ(readers.analyserStreamInput(QStringLiteral("NO")), std::nullopt);
        device(5).send("F4.50");
        readers.MSComm3.waitForData(500);
        EXPECT_EQ(readers.analyserStreamInput(QStringLiteral("MILKOTRONIC")), QStringLiteral("F4.50"));
    }
    db().execute(QStringLiteral("DELETE FROM PortTable"));
    DeviceReaders readers(Family::Reference);
    EXPECT_FALSE(readers.setUpPorts(db(), true));
    EXPECT_FALSE(readers.MSComm3.PortOpen());
    EXPECT_EQ(readers.analyserStreamInput(QStringLiteral("MILKOTRONIC")), std::nullopt);
}

struct ScaleStreamCase {
    bool fatOnly;
    bool clrFromAnalyser;
    const char* frame;
    const char* reading;
};

class ScalePortStreamTest : public DeviceTest, public ::testing::WithParamInterface<ScaleStreamCase> {};

// The analyser that streams on the scale port gives fat alone, fat and SNF, or all three.
TEST_P(ScalePortStreamTest, TheFrameGivesFatSnfAndCLRAsAsked)
{
    const ScaleStreamCase& c = GetParam();
    DeviceReaders readers(Family::Reference);
    ASSERT_TRUE(readers.setUpPorts(db(), false));
    EXPECT_EQ(shown(readers.scalePortStream(c.fatOnly, c.clrFromAnalyser)), "<none>|<none>|<none>|<none>");
    ASSERT_TRUE(readers.openScalePortStream(true));
    device(4).send(c.frame);
    readers.MSComm1.waitForData(500);
    EXPECT_EQ(shown(readers.scalePortStream(c.fatOnly, c.clrFromAnalyser)), c.reading);
}

INSTANTIATE_TEST_SUITE_P(
    Modes, ScalePortStreamTest,
    ::testing::Values(ScaleStreamCase{true, true, "F4.50  8.50 28.0\r\n", "<none>|4.50|<none>|<none>"},
                      ScaleStreamCase{false, false, "F4.50  8.50 28.0\r\n", "<none>|4.50|8.5|<none>"},
                      ScaleStreamCase{false, true, "F4.20  8.30 27.5\r\n", "<none>|4.20|8.3|27.5"},
                      ScaleStreamCase{false, true, "F4.20  8.30   27\r\n", "<none>|4.20|8.3|27"},
                      // Set to fat only: the blank SNF is 0, so no CLR follows.
                      ScaleStreamCase{false, true, "F04.3 S     C   \r\n", "<none>|04.3|0|<none>"},
                      ScaleStreamCase{false, true, "F  \r\n", "<none>|<none>|<none>|<none>"}));

TEST_F(DeviceTest, AScalePortStreamIsOpenedOnlyWhenTheInstallationStreams)
{
    DeviceReaders readers(Family::Reference);
    ASSERT_TRUE(readers.setUpPorts(db(), false));
    EXPECT_FALSE(readers.openScalePortStream(false));
    EXPECT_FALSE(readers.MSComm1.PortOpen());
}

} // namespace
} // namespace kovrel::test
