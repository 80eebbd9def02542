#include "DeviceScreenFixture.h"

#include "devices/DeviceReaders.h"
#include "platform/ui/MessageService.h"

namespace kovrel::test {
namespace {

using namespace collection;

const QByteArray kFrameA = "F4.50  8.50  28.0\r\n";
const QByteArray kFrameB = "F4.10  8.10  27.0\r\n";
const QByteArray kFrameC = "F3.90  8.30  28.5\r\n";

// Lets the stream's bytes arrive and their receive events run.
void arrive(int ms = 150)
{
    QTest::qWait(ms);
    settle();
}

std::string boxes(const frmCollectionSNF& f)
{
    return (f.txtFat->text() + u'|' + f.txtSNF->text() + u'|' + f.txtCLR->text()).toStdString();
}

// The first frame after a save fills fat, SNF and CLR; later ones wait behind it; a save, and a refused
// save too, empties the buffer so that the next pouring takes the next frame.
TEST_F(DeviceScreenTest, MilkotronicFramesFillTheRowFromTheFirstFrameAfterEachSave)
{
    RunTimeState& rt = runtime();
    rt.gLactoScanner = QStringLiteral("MILKOTRONIC");
    setting(QStringLiteral("RepeatCollection"), No);
    frmCollectionSNF& f = open();
    ASSERT_TRUE(f.devices().MSComm3.PortOpen());
    toLitres();
    device(5).send(kFrameA);
    arrive();
    EXPECT_EQ(boxes(f), "4.50|8.50|28.0");
    device(5).send(kFrameB);
    arrive();
    EXPECT_EQ(boxes(f), "4.50|8.50|28.0");
    EXPECT_EQ(f.Text1->text().toLatin1(), kFrameA + kFrameB);
    enter(QStringLiteral("10"));
    EXPECT_EQ(f.txtFat->text(), "4.50");
    enter();
    enter();
    enter();
    EXPECT_EQ(value(QStringLiteral("SELECT Fat || '|' || Amount FROM MilkCollections")).toString(), "4.5|300.0");
    EXPECT_EQ(f.Text1->text(), QString());

    // The same member again is refused; the frame that came for it is dropped with the row.
    enter();
    enter(QStringLiteral("15"));
    device(5).send(kFrameA);
    arrive();
    enter(QStringLiteral("10"));
    enter();
    enter();
    enter();
    EXPECT_TRUE(shownTexts().contains(DuplicateMessage));
    EXPECT_EQ(f.Text1->text(), QString());
    device(5).send(kFrameC);
    arrive();
    EXPECT_EQ(boxes(f), "3.90|8.30|28.5");
}

// A frame that comes while a scale read holds the screen is taken once the read is over.
TEST_F(DeviceScreenTest, AFrameThatCameDuringAScaleReadIsTakenAfterIt)
{
    RunTimeState& rt = runtime();
    rt.gLactoScanner = QStringLiteral("MILKOTRONIC");
    rt.gWeighScale = QStringLiteral("DILIGENT");
    rt.gAutoLiters = Yes;
    settings::setValue(QStringLiteral("Devices/PauseMicrosPerPass"), 2);
    device(1).answer("w1", "A012.500");
    frmCollectionSNF& f = open();
    enter();
    enter(QStringLiteral("1"));
    enter();
    // The scale read that entering the litres box starts waits 0.34 s.
    QTest::keyClicks(focus(), QStringLiteral("15"));
    device(5).sendEvery(kFrameA, 0, 60);
    QTest::keyClick(focus(), Qt::Key_Return);
    settle();
    EXPECT_EQ(f.txtLiters->text(), "12.50");
    EXPECT_EQ(f.Text1->text().toLatin1(), kFrameA);
    EXPECT_EQ(boxes(f), "4.50|8.50|28.0");
}

struct LactosureCase {
    const char* brand;
    const char* member;
    double fixSnfCow;
    const char* boxes;
};

class LactosureTest : public DeviceScreenTest, public ::testing::WithParamInterface<LactosureCase> {};

// A cow's fat comes from the stream only at an ELECTROFW installation; a fixed SNF keeps SNF and CLR.
TEST_P(LactosureTest, TheStreamFillsWhatTheBrandAndTheMemberLeaveToIt)
{
    const LactosureCase& c = GetParam();
    RunTimeState& rt = runtime();
    rt.gLactoScanner = QStringLiteral("LACTOSURE");
    rt.gWeighScale = QString::fromLatin1(c.brand);
    db().execute(QStringLiteral("UPDATE MembersMaster SET FixSnfCow = ?"), {c.fixSnfCow});
    frmCollectionSNF& f = open();
    toLitres(c.member);
    f.txtFat->clear();
    f.txtSNF->clear();
    device(5).send("ABCDEFGHIJKLMN4.20   8.40   29.5\r\n");
    arrive();
    EXPECT_EQ(boxes(f), c.boxes);
}

INSTANTIATE_TEST_SUITE_P(Brands, LactosureTest,
                         ::testing::Values(LactosureCase{"ELECTROFW", "15", 0, "4.20|8.40|29.5"},
                                           LactosureCase{"ELECTROFW", "15", 8.2, "4.20||"},
                                           LactosureCase{"ELECTROFW", "16", 8.2, "|8.40|29.5"},
                                           LactosureCase{"ELECTRO", "15", 0, "|8.40|29.5"}));

struct StreamFrameCase {
    const char* scanner;
    const char* brand;
    int port;
    const char* frame;
    const char* boxes;
};

class StreamFrameTest : public DeviceScreenTest, public ::testing::WithParamInterface<StreamFrameCase> {};

// Frames as analysers send them, with a header that holds digits or letters between the pieces, fill the
// row; one whose point turned into a digit leaves it for typing.
TEST_P(StreamFrameTest, FramesAsAnalysersSendThemFillTheRow)
{
    const StreamFrameCase& c = GetParam();
    RunTimeState& rt = runtime();
    rt.gLactoScanner = QString::fromLatin1(c.scanner);
    rt.gWeighScale = QString::fromLatin1(c.brand);
    const bool scalePort = c.port == 4;
    if (scalePort) {
        rt.gAutoFat = Yes;
        rt.gSnfMode = QStringLiteral("YESSNF");
        settings::setValue(QString::fromLatin1(settings::kStartWithClrFromSnf), true);
    }
    frmCollectionSNF& f = open();
    toLitres();
    f.txtFat->clear();
    f.txtSNF->clear();
    device(c.port).send(c.frame);
    arrive();
    EXPECT_EQ(boxes(f), c.boxes);
}

INSTANTIATE_TEST_SUITE_P(
    Analysers, StreamFrameTest,
    ::testing::Values(StreamFrameCase{"MILKOTRONIC", "ELECTRO", 5, "F4.50 S8.50 C28.0\r\n", "4.50|8.50|28.0"},
                      StreamFrameCase{"MILKOTRONIC", "ELECTRO", 5, "F4750 S8.50 C28.0\r\n", "||"},
                      StreamFrameCase{"LACTOSURE", "ELECTROFW", 5, "LS07 N0012 T1 4.20 S 8.40 C 29.5\r\n",
                                      "4.20|8.40|29.5"},
                      // A CLR sent whole, and an analyser set to fat only: the fat comes all the same.
                      StreamFrameCase{"MILKOTRONIC", "ELECTRO", 5, "F4.50 S8.50 C  28\r\n", "4.50|8.50|  28"},
                      StreamFrameCase{"MILKOTRONIC", "ELECTRO", 5, "F04.3 S     C    \r\n", "04.3|    |    "},
                      StreamFrameCase{"NO", "SEIGNORLAC", 4, "F4.50 S8.50C28.0\r\n", "4.50|8.5|28"},
                      StreamFrameCase{"NO", "SEIGNORLAC", 4, "F4.50  8.50   28\r\n", "4.50|8.5|28"},
                      StreamFrameCase{"NO", "SEIGNORLAC", 4, "F04.3 S     C   \r\n", "04.3|0|"}));

// While the stream has filled the buffer, an ELECTROFW cow's fat box asks no device.
TEST_F(DeviceScreenTest, AStreamedCowFatIsNotReadAgainFromTheScale)
{
    RunTimeState& rt = runtime();
    rt.gLactoScanner = QStringLiteral("LACTOSURE");
    rt.gWeighScale = QStringLiteral("ELECTROFW");
    rt.gAutoFat = Yes;
    device(1).answer("W", "AAAAA012.5BBBB04.5CC05.1");
    frmCollectionSNF& f = open();
    toLitres();
    device(5).send("ABCDEFGHIJKLMN4.20   8.40   29.5\r\n");
    arrive();
    enter(QStringLiteral("10"));
    EXPECT_EQ(focus(), f.txtFat);
    EXPECT_EQ(f.txtFat->text(), "4.20");
    EXPECT_EQ(sent(), "");
}

// The analyser that streams on the scale port fills the fat; the litres read prices and saves the pouring.
TEST_F(DeviceScreenTest, SeignorlacSavesAPricedPouringFromTheLitresRead)
{
    RunTimeState& rt = runtime();
    rt.gWeighScale = QStringLiteral("SEIGNORLAC");
    rt.gAutoFat = Yes;
    rt.gAutoLiters = Yes;
    frmCollectionSNF& f = open();
    EXPECT_TRUE(f.devices().MSComm1.PortOpen());
    EXPECT_FALSE(f.txtFat->isEnabled());
    device(4).send("F4.50  8.50 28.0\r\n");
    arrive();
    EXPECT_EQ(f.txtFat->text(), "4.50");
    // An event that brings nothing whole changes nothing.
    device(4).send("F  \r\n");
    arrive();
    EXPECT_EQ(f.txtFat->text(), "4.50");
    device(3).sendEvery("ST,GS,+0010.25kg\r\n", 15);
    toLitres();
    settle();
    EXPECT_EQ(value(QStringLiteral("SELECT Liters || '|' || Fat || '|' || Rate || '|' || Amount || '|' || EntryMode "
                                   "FROM MilkCollections"))
                  .toString(),
              "10.3|4.5|30.0|309.0|Auto");
    EXPECT_EQ(count(QStringLiteral("MilkReceipt")), 1);
    EXPECT_EQ(device(3).received(), QByteArray("tzTZX"));
    EXPECT_EQ(focus(), f.txtCollectionNo);
    EXPECT_EQ(f.txtCollectionNo->text(), "2");
}

// With SNF worked the stream gives the SNF too, and the CLR while the CLR box is ticked.
TEST_F(DeviceScreenTest, SeignorlacGivesSnfAndTheClrOnlyWhenAsked)
{
    RunTimeState& rt = runtime();
    rt.gWeighScale = QStringLiteral("SEIGNORLAC");
    rt.gAutoFat = Yes;
    rt.gSnfMode = QStringLiteral("YESSNF");
    frmCollectionSNF& f = open();
    device(4).send("F4.50  8.50 28.0\r\n");
    arrive();
    EXPECT_EQ(boxes(f), "4.50|8.5|");
    drive::click(f.Check1);
    ASSERT_TRUE(f.Check1->isChecked());
    device(4).send("F4.20  8.30 27.5\r\n");
    arrive();
    EXPECT_EQ(boxes(f), "4.20|8.3|27.5");
}

TEST_F(DeviceScreenTest, SeignorlacWithoutAPricedPouringSavesNothing)
{
    RunTimeState& rt = runtime();
    rt.gWeighScale = QStringLiteral("SEIGNORLAC");
    rt.gAutoFat = Yes;
    rt.gAutoLiters = Yes;
    frmCollectionSNF& f = open();
    device(3).sendEvery("ST,GS,+0010.25kg\r\n", 15);
    toLitres(); // no fat came: no rate, and the save is refused
    settle();
    EXPECT_EQ(count(QStringLiteral("MilkCollections")), 0);
    device(3).stopSending();
    EXPECT_EQ(f.txtAmount->text(), "0.00");
}

struct PollCase {
    QByteArray frame; // empty: the analyser stays silent
    const char* boxes;
    bool reEnter;
};

class PollFrameTest : public DeviceScreenTest, public ::testing::WithParamInterface<PollCase> {};

// An empty fat box at a MILKOTRONIC installation asks the stream port for one frame.
TEST_P(PollFrameTest, AnEmptyFatBoxPollsOneFrame)
{
    const PollCase& c = GetParam();
    RunTimeState& rt = runtime();
    rt.gLactoScanner = QStringLiteral("MILKOTRONIC");
    rt.gWeighScale = QStringLiteral("NONE");
    rt.gAutoFat = Yes;
    rt.gSnfMode = QStringLiteral("YESSNF");
    frmCollectionSNF& f = open();
    toLitres();
    if (!c.frame.isEmpty())
        device(5).sendEvery(c.frame, 0, 200);
    enter(QStringLiteral("10"));
    ASSERT_EQ(focus(), f.txtFat);
    EXPECT_EQ(boxes(f), c.boxes);
    EXPECT_EQ(shownTexts().contains(QStringLiteral("Re-Enter data")), c.reEnter);
    EXPECT_EQ(f.Text1->text(), QString()); // what the poll reads is not the stream's
}

INSTANTIATE_TEST_SUITE_P(
    Frames, PollFrameTest,
    ::testing::Values(PollCase{QByteArray("#4.50  8.50  28.0") + QByteArray(60, ' '), "4.50|8.5|28", false},
                      PollCase{"#4.50  8.50", "0||", false},                   // cut short
                      PollCase{"#4.50  8.50      \r\n", "4.50|8.5|0", false},  // no CLR measured
                      PollCase{"#4.50 S8.50 C  28\r\n", "4.50|8.5|28", false}, // a CLR sent whole
                      PollCase{"#04.3 S     C    \r\n", "04.3|0|0", false},    // fat only measured
                      PollCase{"4.50  8.50  28.0\r\n", "4.50|8.5|28", false},
                      PollCase{"#4.50 S8.50 C28.0\r\n", "4.50|8.5|28", false}, // parted by letters
                      PollCase{"#4750  8.50  28.0\r\n", "0||", false},         // its point turned into a digit
                      PollCase{"ERR 4.50  8.50  28.0", "0||", false}, PollCase{"#    8.50  28.0", "0||", true},
                      PollCase{{}, "0||", false}));

// A polled frame's SNF is written as it comes, and priced by the chart: one whose point turned into a digit finds no
// chart cell, and the pouring has no price.
TEST_F(DeviceScreenTest, APolledSnfWithoutItsPointPricesNothing)
{
    RunTimeState& rt = runtime();
    rt.gLactoScanner = QStringLiteral("MILKOTRONIC");
    rt.gWeighScale = QStringLiteral("NONE");
    rt.gAutoFat = Yes;
    rt.gSnfMode = QStringLiteral("YESSNF");
    rates::WriteChartCell(db(), rates::kCowChart, QDate(2026, 4, 1), QStringLiteral("gaava"), 4.5, 8.5, 32);
    const struct {
        QByteArray frame;
        const char* snf;
        const char* rate;
    } cases[] = {{"#4.50  8.50  28.0\r\n", "8.5", "32.00"}, {"#4.50  8750  28.0\r\n", "8750", "0"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.frame.toStdString());
        frmCollectionSNF& f = open();
        toLitres();
        device(5).sendEvery(c.frame, 0, 200);
        enter(QStringLiteral("10"));
        device(5).stopSending();
        EXPECT_EQ(f.txtSNF->text(), c.snf);
        EXPECT_EQ(f.txtRate->text(), c.rate);
        screen.reset();
    }
}

// The previous fat: the latest earlier pouring of the member, animal and shift, on an earlier date only.
TEST_F(DeviceScreenTest, ThePreviousFatComesFromAnEarlierDate)
{
    setting(QStringLiteral("ShowPreviousFat"), Yes);
    setting(QStringLiteral("AutoFat"), No);
    PouringStore s(db(), 1);
    Pouring earlier = pouring(1, 15, QStringLiteral("raama"), 10, 3.8, 30);
    earlier.date = day.addDays(-1);
    s.save(earlier, {});
    Pouring older = pouring(2, 15, QStringLiteral("raama"), 10, 3.2, 30);
    older.date = day.addDays(-3);
    s.save(older, {});
    s.save(pouring(1, 15, QStringLiteral("raama"), 10, 4.1, 30), {});
    frmCollectionSNF& f = open();
    toLitres();
    enter(QStringLiteral("10"));
    ASSERT_EQ(focus(), f.txtFat);
    EXPECT_EQ(f.txtFat->text(), "3.8");
    EXPECT_EQ(sent(), "");
}

} // namespace
} // namespace kovrel::test
