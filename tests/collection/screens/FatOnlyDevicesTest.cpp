/*
 * Drives the fat-only collection screen by keyboard while scripted devices answer on its ports,
 * and checks what lands in the litres and fat boxes and which commands went out. The fixture
 * prepares the run-time state, one cow member and a fat chart. Each test then sets the scale's
 * brand and the device's script before it opens the screen, so that the screen starts with both in
 * place.
 */
#include "CollectionScreenFixture.h"
#include "collection/FatCharts.h"

#include "collection/screens/frmMilkCollections.h"
#include "devices/ScriptedPorts.h"
#include "support/Drive.h"

#include <QApplication>
#include <QTest>

namespace kovrel::test {
namespace {

using namespace collection;

// The fat-only screen with scripted devices on its ports.
class FatOnlyDevicesTest : public ScriptedPorts<CollectionScreenTest> {
protected:
    void SetUp() override
    {
        ScriptedPorts::SetUp();
        RunTimeState& rt = runtime();
        rt.gAppDate = day;
        rt.gAutoFat = No;
        rt.gAutoLiters = No;
        addMember(15, QStringLiteral("raama"), Cow);
        addFatVersion(db(), QDate(2026, 4, 1), {{"gaava", "4.5", "30", "40"}});
        setting(QStringLiteral("PrintStatus"), No);
        setting(QStringLiteral("AutoFat"), Yes);
    }
    void TearDown() override
    {
        // The screen goes before the ports are taken down, so it never outlives the devices it was
        // opened on.
        screen.reset();
        ScriptedPorts::TearDown();
    }
    frmMilkCollections& open()
    {
        screen = std::make_unique<frmMilkCollections>();
        showScreen(*screen);
        return *screen;
    }
    QWidget* focus()
    {
        settle();
        // With no box focused the screen itself is returned, so a focus check fails with a
        // mismatch and not on a null pointer.
        return QApplication::focusWidget() ? QApplication::focusWidget() : screen.get();
    }
    // Empty text sends Return alone, which leaves the box with the value it already holds.
    void enter(const QString& text = {})
    {
        focus();
        if (!text.isEmpty())
            drive::keys(text);
        drive::key(Qt::Key_Return);
        settle();
    }
    std::unique_ptr<frmMilkCollections> screen;
};

struct Device {
    int port = 0;
    const char* command = nullptr; // null: it sends on its own
    const char* reply = nullptr;
};

struct ReaderCase {
    const char* brand;
    bool autoLiters;
    bool autoFat;
    Device device;
    const char* litres; // the litres box once it is left
    const char* fat;    // the fat box as its reader filled it
    // Port and command joined by a colon, as in "1:w1"; empty for a device that sends on its own.
    const char* sent;
};

// The fat-only readers of each brand fill this screen's boxes through its adapter: a litres reading moves on to
// the fat by itself, a fat reading is priced when the box is left.
TEST_F(FatOnlyDevicesTest, TheFatOnlyReadersFillTheLitresAndFatBoxes)
{
    const ReaderCase cases[] = {
        {"DILIGENT", true, false, {1, "w1", "A012.500"}, "12.500", "", "1:w1"},
        {"ELECTRO", true, false, {1, "W", "WT:  010.5"}, "10.500", "", "1:W"},
        {"DILIGENT", false, true, {1, "W", "AAAAA012.5BBBB04.5CC05.1"}, "10.000", "4.5", "1:W"},
        {"Micro-Tech", false, true, {4, nullptr, "%000000452\r\n"}, "10.000", "4.5", ""},
    };
    for (const ReaderCase& c : cases) {
        SCOPED_TRACE(std::string(c.brand) + (c.autoLiters ? " litres" : " fat"));
        // New devices for each case, so no scripted answer or sent command carries over from the
        // case before.
        for (auto& [port, d] : devices)
            d = std::make_unique<ScriptedDevice>();
        RunTimeState& rt = runtime();
        rt.gWeighScale = QString::fromLatin1(c.brand);
        rt.gAutoLiters = c.autoLiters ? Yes : No;
        rt.gAutoFat = c.autoFat ? Yes : No;
        if (c.device.command)
            device(c.device.port).answer(c.device.command, c.device.reply);
        else
            device(c.device.port).sendEvery(c.device.reply, 15);
        frmMilkCollections& f = open();
        // Keeps the date, picks the morning, keeps the offered number and enters the member.
        enter();
        enter(QStringLiteral("1"));
        enter();
        enter(QStringLiteral("15"));
        // The typed 10 must survive the fat reading: the DILIGENT fat reply also carries 012.5,
        // yet litres stay 10.000 and only 4.5 reaches the fat box.
        if (!c.autoLiters) {
            ASSERT_EQ(focus(), f.txtLiters);
            enter(QStringLiteral("10"));
        }
        ASSERT_EQ(focus(), f.txtFat);
        EXPECT_EQ(f.txtLiters->text().toStdString(), c.litres);
        if (c.autoFat) {
            EXPECT_EQ(f.txtFat->text().toStdString(), c.fat);
            enter();
        } else {
            enter(QStringLiteral("4.5"));
        }
        EXPECT_EQ(f.txtFat->text(), "4.5");
        EXPECT_EQ(f.txtRate->text(), "30.00");
        EXPECT_EQ(sent(), c.sent);
        screen.reset();
    }
}

// With the scale read, each save zeroes it for the next pouring.
TEST_F(FatOnlyDevicesTest, TheScaleIsZeroedAfterEachSave)
{
    RunTimeState& rt = runtime();
    rt.gWeighScale = QStringLiteral("DILIGENT");
    rt.gAutoLiters = Yes;
    device(1).answer("w1", "A012.500");
    frmMilkCollections& f = open();
    enter();
    enter(QStringLiteral("1"));
    enter();
    enter(QStringLiteral("15"));
    ASSERT_EQ(focus(), f.txtFat);
    enter(QStringLiteral("4.5"));
    enter();
    ASSERT_EQ(focus(), f.cmdGo);
    // This Enter presses the focused button and saves; the cleared litres box shows the entry row
    // is ready again.
    enter();
    EXPECT_EQ(count(QStringLiteral("MilkCollections")), 1);
    EXPECT_EQ(f.txtLiters->text(), QString());
    const std::string s = sent();
    // Searched for and not compared whole, because the same log also takes the commands that read
    // the weight.
    EXPECT_NE(s.find("tzTZ"), std::string::npos) << s;
}

} // namespace
} // namespace kovrel::test
