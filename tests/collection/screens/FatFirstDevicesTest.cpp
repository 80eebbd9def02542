#include "CollectionScreenFixture.h"

#include "collection/screens/FatFirstDevices.h"
#include "collection/screens/frmCollectionFatSNFLtr.h"
#include "devices/ScriptedPorts.h"
#include "rates/PurchaseCharts.h"
#include "support/Drive.h"

#include <QApplication>
#include <QTest>

namespace kovrel::test {
namespace {

using namespace collection;

// The quality-first screen with scripted devices on its ports.
class FatFirstDevicesTest : public ScriptedPorts<CollectionScreenTest> {
protected:
    void SetUp() override
    {
        ScriptedPorts::SetUp();
        RunTimeState& rt = runtime();
        rt.gAppDate = day;
        rt.gSnfMode = QStringLiteral("NOSNF");
        rt.gAutoFat = No;
        rt.gAutoLiters = No;
        rt.gLactoScanner = QStringLiteral("NO");
        addMember(15, QStringLiteral("raama"), Cow);
        rates::WriteChartCell(db(), rates::kCowChart, QDate(2026, 4, 1), QStringLiteral("gaava"), 4.5, 0, 30);
        setting(QStringLiteral("PurchaseEntry"), PurchaseAtCollection);
        setting(QStringLiteral("PrintStatus"), No);
        setting(QStringLiteral("ShowPreviousFat"), No);
    }
    void TearDown() override
    {
        screen.reset();
        ScriptedPorts::TearDown();
    }
    frmCollectionFatSNFLtr& open()
    {
        screen = std::make_unique<frmCollectionFatSNFLtr>();
        showScreen(*screen);
        return *screen;
    }
    QWidget* focus()
    {
        settle();
        return QApplication::focusWidget() ? QApplication::focusWidget() : screen.get();
    }
    void enter(const QString& text = {})
    {
        focus();
        if (!text.isEmpty())
            drive::keys(text);
        drive::key(Qt::Key_Return);
        settle();
    }
    // Date and morning shift as offered, the number offered, then the member: on to the fat box.
    void toFat()
    {
        enter();
        enter(QStringLiteral("1"));
        enter();
        enter(QStringLiteral("15"));
    }

    std::unique_ptr<frmCollectionFatSNFLtr> screen;
};

// How a device answers: to a command on its port, or on its own every few milliseconds.
struct Device {
    int port = 0;
    const char* command = nullptr; // null: it sends on its own
    const char* reply = nullptr;
};

struct ReaderCase {
    const char* family;
    const char* brand;
    bool autoLiters;
    bool autoFat;
    Device device;
    int outsideResult;  // -1: no outside library
    const char* fat;    // the fat box once its reader ran (typed as 4.5 when it reads nothing)
    bool litresWithFat; // the fat reader gave the litres too: the cursor passes them
    const char* litres; // the litres box once it is left
    const char* sent;
};

// Each reader family fills this screen's boxes: the fat box on entering it, the litres box after the
// quality, moving on to the rate once a reading came.
TEST_F(FatFirstDevicesTest, EachReaderFamilyFillsItsBox)
{
    const char* const kW = "AAAAA012.5BBBB04.5CC05.1"; // litres at 6, fat at 15, a cow's fat at 21
    const ReaderCase cases[] = {
        {"command on the scale port", "DILIGENT", true, false, {1, "w1", "A012.500"}, -1, "", false, "12.50", "1:w1"},
        {"command on the scale's own port",
         "ELECTRO",
         true,
         false,
         {3, "W", "WT:  010.5"},
         -1,
         "",
         false,
         "10.50",
         "3:W"},
        {"answer on its own", "ACE CORP", true, false, {3, nullptr, "+0012.46kg\r\n"}, -1, "", false, "12.50", ""},
        {"outside library", "MCS", true, false, {}, 5'500'123, "", false, "5.50", ""},
        {"fat command", "QUIRDELECT", false, true, {1, "F", "045"}, -1, "04.5", false, "10.00", "1:F"},
        {"fat answer on its own",
         "Micro-Tech",
         false,
         true,
         {4, nullptr, "%000000452\r\n"},
         -1,
         "4.5",
         false,
         "10.00",
         ""},
        {"litres and fat in one answer", "DILIGENT", false, true, {1, "W", kW}, -1, "4.5", true, "12.5", "1:W"},
    };
    for (const ReaderCase& c : cases) {
        SCOPED_TRACE(c.family);
        for (auto& [port, d] : devices)
            d = std::make_unique<ScriptedDevice>();
        RunTimeState& rt = runtime();
        rt.gWeighScale = QString::fromLatin1(c.brand);
        rt.gAutoLiters = c.autoLiters ? Yes : No;
        rt.gAutoFat = c.autoFat ? Yes : No;
        if (c.device.port) {
            if (c.device.command)
                device(c.device.port).answer(c.device.command, c.device.reply);
            else
                device(c.device.port).sendEvery(c.device.reply, 15);
        }
        if (c.outsideResult >= 0)
            installOutsideLibrary(c.outsideResult);
        frmCollectionFatSNFLtr& f = open();
        toFat();
        ASSERT_EQ(focus(), f.txtFat);
        if (c.autoFat) {
            EXPECT_EQ(f.txtFat->text().toStdString(), c.fat);
        }
        enter(c.autoFat ? QString() : QStringLiteral("4.5"));
        const bool litresRead = c.autoLiters || c.litresWithFat;
        ASSERT_EQ(focus(), litresRead ? static_cast<QWidget*>(f.txtRate) : f.txtLiters);
        if (!litresRead) {
            if (f.txtLiters->text().isEmpty() || f.txtLiters->text() == QLatin1String("0"))
                drive::keys(QStringLiteral("10"));
            enter();
        }
        EXPECT_EQ(f.txtLiters->text().toStdString(), c.litres);
        EXPECT_EQ(f.txtRate->text(), "30.00");
        EXPECT_EQ(sent(), c.sent);
        screen.reset();
    }
}

// The analyser that streams on the scale port fills the fat; the litres read prices and saves the pouring.
TEST_F(FatFirstDevicesTest, TheScalePortStreamSavesAPricedPouringFromTheLitresRead)
{
    RunTimeState& rt = runtime();
    rt.gWeighScale = QStringLiteral("SEIGNORLAC");
    rt.gAutoFat = Yes;
    rt.gAutoLiters = Yes;
    frmCollectionFatSNFLtr& f = open();
    EXPECT_FALSE(f.txtFat->isEnabled());
    device(4).send("F4.50  8.50 28.0\r\n");
    QTest::qWait(150);
    settle();
    EXPECT_EQ(f.txtFat->text(), "4.50");
    device(3).sendEvery("ST,GS,+0010.25kg\r\n", 15);
    enter();
    enter(QStringLiteral("1"));
    enter();
    enter(QStringLiteral("15"));
    // The fat box is closed: past the name, the litres read and save.
    ASSERT_EQ(focus(), f.ComboMemberName);
    enter();
    EXPECT_EQ(value(QStringLiteral("SELECT Liters || '|' || Fat || '|' || Rate || '|' || Amount || '|' || EntryMode "
                                   "FROM MilkCollections"))
                  .toString(),
              "10.3|4.5|30.0|309.0|Auto");
    EXPECT_EQ(focus(), f.txtCollectionNo);
    EXPECT_EQ(f.txtCollectionNo->text(), "2");
}

// The stream analyser's frames fill the quality of the pouring on the screen while it is entered.
TEST_F(FatFirstDevicesTest, TheStreamAnalyserFillsTheQualityBoxes)
{
    RunTimeState& rt = runtime();
    rt.gLactoScanner = QStringLiteral("LACTOSURE");
    rt.gWeighScale = QStringLiteral("ELECTRO");
    rt.gSnfMode = QStringLiteral("YESSNF");
    setting(QStringLiteral("FatRateType"), FatAndSnfPricing);
    frmCollectionFatSNFLtr& f = open();
    toFat();
    ASSERT_EQ(focus(), f.txtFat);
    device(5).send("ABCDEFGHIJKLMN4.20   8.40   29.5\r\n");
    QTest::qWait(150);
    settle();
    EXPECT_EQ(f.txtSNF->text(), "8.40");
    EXPECT_EQ(f.txtCLR->text(), "29.5");
    EXPECT_TRUE(f.Text1->text().contains(QStringLiteral("8.40")));
}

// The scale that reads litres and fat on one port fills the can boxes too, and is zeroed for the next can.
TEST_F(FatFirstDevicesTest, TheCanScaleReadsEachCanAndIsZeroedAfterIt)
{
    RunTimeState& rt = runtime();
    rt.gWeighScale = QStringLiteral("QUIRDELECT");
    rt.gAutoLiters = Yes;
    device(1).answer("W1", "X0012.3450");
    device(1).answer("F", "045");
    frmCollectionFatSNFLtr& f = open();
    toFat();
    ASSERT_EQ(focus(), f.txtFat);
    drive::click(f.Command4);
    ASSERT_EQ(focus(), f.txtSrNo);
    enter();
    enter();
    ASSERT_EQ(focus(), f.txtLtr1);
    EXPECT_EQ(f.txtLtr1->text(), "12.345");
    enter();
    ASSERT_EQ(focus(), f.txtFat1);
    EXPECT_EQ(f.txtFat1->text(), "04.5");
    enter();
    enter();
    enter();
    ASSERT_EQ(focus(), f.Command2);
    enter();
    EXPECT_EQ(f.txtLtr1->text(), "0");
    EXPECT_EQ(f.txtLiters->text(), "12.35");
    EXPECT_EQ(f.txtFat->text(), "4.5");
    EXPECT_EQ(sent(), "1:W1FtzTZX");
}

} // namespace
} // namespace kovrel::test
