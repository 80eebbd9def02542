#include "DeviceScreenFixture.h"

#include "platform/ui/MessageService.h"

#include <atomic>
#include <chrono>
#include <thread>

namespace kovrel::test {
namespace {

using namespace collection;

// How a scale answers: to a command on its port, or on its own every few milliseconds.
struct Device {
    int port = 0;
    const char* command = nullptr; // null: it sends on its own
    const char* reply = nullptr;   // null: silent
};

void script(DeviceScreenTest& t, const Device& d)
{
    if (!d.port || !d.reply)
        return;
    if (d.command)
        t.device(d.port).answer(d.command, d.reply);
    else
        t.device(d.port).sendEvery(d.reply, 15);
}

struct LitresCase {
    const char* brand;
    Device scale;
    int outsideResult;  // -1: no outside library
    const char* litres; // the box once the reading is done
    bool movesOn;       // the cursor went on to the fat box
    const char* sent;   // what the ports were sent
};

class ScaleLitresTest : public DeviceScreenTest, public ::testing::WithParamInterface<LitresCase> {};

// Entering the litres box reads the brand's scale on its port; a reading above zero moves on to the
// fat box, anything else leaves "0" there for typing.
TEST_P(ScaleLitresTest, EnteringTheLitresBoxReadsTheScale)
{
    const LitresCase& c = GetParam();
    runtime().gAutoLiters = Yes;
    runtime().gWeighScale = QString::fromLatin1(c.brand);
    script(*this, c.scale);
    if (c.outsideResult >= 0)
        installOutsideLibrary(c.outsideResult);
    frmCollectionSNF& f = open();
    toLitres();
    EXPECT_EQ(f.txtLiters->text().toStdString(), c.litres);
    EXPECT_EQ(focus(), c.movesOn ? static_cast<QWidget*>(f.txtFat) : f.txtLiters);
    EXPECT_EQ(sent(), c.sent);
}

INSTANTIATE_TEST_SUITE_P(
    Brands, ScaleLitresTest,
    ::testing::Values(LitresCase{"DILIGENT", {1, "w1", "A012.500"}, -1, "12.50", true, "1:w1"},
                      LitresCase{"QUIRDELECT", {1, "W1", "X0012.3450"}, -1, "12.35", true, "1:W1"},
                      LitresCase{"Micro-Tech", {1, "W1", "ABCDE12.5"}, -1, "12.50", true, "1:W1"},
                      LitresCase{"ELECTKESMA", {3, "W", "WT:  010.5"}, -1, "10.50", true, "3:W"},
                      LitresCase{"ELECTRO2F", {3, "W", "WT:  010.5"}, -1, "10.50", true, "3:W"},
                      LitresCase{"ELECT2FATZORVEN", {3, "W", "X0009.7500"}, -1, "9.75", true, "3:W"},
                      LitresCase{"UDFREAD", {3, "RD", "LT:  011.0"}, -1, "11.00", true, "3:RD"},
                      LitresCase{"ACE CORP", {3, nullptr, "+0012.46kg\r\n"}, -1, "12.50", true, ""},
                      LitresCase{"VIDEOCON", {3, nullptr, "ST,GS,+0011.24kg\r\n"}, -1, "11.20", true, ""},
                      LitresCase{"ArrowRead", {3, nullptr, "ST,GS,+0011.24kg\r\n"}, -1, "11.20", true, ""},
                      LitresCase{"MCS", {}, 5'500'123, "5.50", true, ""},
                      // As scales send them: a unit or a status after the litres, a header with digits.
                      LitresCase{"DILIGENT", {1, "w1", "A012.500 L\r\n"}, -1, "12.50", true, "1:w1"},
                      LitresCase{"ELECTRO", {3, "W", "WT:  010.5kg\r\n"}, -1, "10.50", true, "3:W"},
                      LitresCase{"Micro-Tech", {1, "W1", "N07: 12.5 S\r\n"}, -1, "12.50", true, "1:W1"},
                      LitresCase{"ACE CORP", {3, nullptr, "+ 12.46 kg\r\n"}, -1, "12.50", true, ""},
                      // Two decimals where the scale puts its point.
                      LitresCase{"ELECTRO", {3, "W", "ST,GS10.25kg F04.4\r\n"}, -1, "10.25", true, "3:W"},
                      // Nothing to read: the box gets "0" and keeps the cursor.
                      LitresCase{"NO", {1, "W", "WT:  010.5"}, -1, "0", false, ""},
                      LitresCase{"micro-tech", {1, "W1", "ABCDE12.5"}, -1, "0", false, ""},
                      // Answers that hold no reading.
                      LitresCase{"ELECTRO", {3, "W", "WT:"}, -1, "0", false, "3:W"},
                      LitresCase{"ELECTRO", {3, "W", "WT:  -10.5"}, -1, "0", false, "3:W"},
                      LitresCase{"ELECTRO", {3, "W", "WT:  1x.50"}, -1, "0", false, "3:W"},
                      LitresCase{"ELECTRO", {3, "W", nullptr}, -1, "0", false, "3:W"},
                      LitresCase{"ELECTRO", {3, "W", "WT:  10"}, -1, "0", false, "3:W"}, // cut short
                      // Its point turned into a digit: 120500 and 12046 are no readings.
                      LitresCase{"DILIGENT", {1, "w1", "A0120500 L\r\n"}, -1, "0", false, "1:w1"},
                      LitresCase{"ACE CORP", {3, nullptr, "+0012046kg\r\n"}, -1, "0", false, ""},
                      LitresCase{"ACE CORP", {3, nullptr, "+ERR\r\n"}, -1, "0", false, ""},
                      LitresCase{"ACE CORP", {}, -1, "0", false, ""}, LitresCase{"VIDEOCON", {}, -1, "0", false, ""},
                      LitresCase{"MCS", {}, -1, "0", false, ""}, LitresCase{"MCS", {}, -5, "0", false, ""}));

struct SplitCase {
    const char* brand;
    int port;
    const char* command; // null: the scale sends on its own, over and over
    const char* first;
    const char* rest; // 150 ms after the first piece
    const char* litres;
};

class SplitAnswerTest : public DeviceScreenTest, public ::testing::WithParamInterface<SplitCase> {};

// An answer that comes in two pieces is read whole, not cut from its first piece.
TEST_P(SplitAnswerTest, AnAnswerInTwoPiecesIsReadWhole)
{
    const SplitCase& c = GetParam();
    runtime().gAutoLiters = Yes;
    runtime().gWeighScale = QString::fromLatin1(c.brand);
    ScriptedDevice& scale = device(c.port);
    std::atomic<bool> done{false};
    std::thread sender([&] {
        using namespace std::chrono_literals;
        for (int i = 0; i < 100 && c.command && !scale.received().contains(c.command); ++i)
            std::this_thread::sleep_for(20ms);
        do {
            scale.send(c.first);
            std::this_thread::sleep_for(150ms);
            scale.send(c.rest);
            std::this_thread::sleep_for(20ms);
        } while (!c.command && !done);
    });
    frmCollectionSNF& f = open();
    toLitres();
    done = true;
    sender.join();
    EXPECT_EQ(f.txtLiters->text().toStdString(), c.litres);
}

INSTANTIATE_TEST_SUITE_P(Brands, SplitAnswerTest,
                         ::testing::Values(SplitCase{"ELECTRO", 3, "W", "WT:  03", "5.5\r\n", "35.50"},
                                           SplitCase{"DILIGENT", 1, "w1", "A03", "5.500\r\n", "35.50"},
                                           SplitCase{"ACE CORP", 3, nullptr, "+0035", ".50kg\r\n", "35.50"}));

TEST_F(DeviceScreenTest, WithAutomaticLitresOffTheScaleIsNotAsked)
{
    runtime().gWeighScale = QStringLiteral("DILIGENT");
    device(1).answer("w1", "A012.500");
    frmCollectionSNF& f = open();
    toLitres();
    EXPECT_EQ(focus(), f.txtLiters);
    EXPECT_EQ(f.txtLiters->text(), QString());
    EXPECT_EQ(sent(), "");
}

struct FatCase {
    const char* brand;
    const char* member;
    QList<Device> devices;
    int outsideResult;
    const char* litres;
    const char* fat;
    const char* sent;
};

class AnalyserFatTest : public DeviceScreenTest, public ::testing::WithParamInterface<FatCase> {};

const char* const kW = "AAAAA012.5BBBB04.5CC05.1"; // litres at 6, fat at 15, a cow's fat at 21

// Entering the fat box asks the brand's analyser (or the scale that measures fat too).
TEST_P(AnalyserFatTest, EnteringTheFatBoxReadsTheAnalyser)
{
    const FatCase& c = GetParam();
    runtime().gAutoFat = Yes;
    runtime().gWeighScale = QString::fromLatin1(c.brand);
    for (const Device& d : c.devices)
        script(*this, d);
    if (c.outsideResult >= 0)
        installOutsideLibrary(c.outsideResult);
    frmCollectionSNF& f = open();
    toLitres(c.member);
    enter(QStringLiteral("10"));
    ASSERT_EQ(focus(), f.txtFat);
    EXPECT_EQ(f.txtLiters->text().toStdString(), c.litres);
    EXPECT_EQ(f.txtFat->text().toStdString(), c.fat);
    EXPECT_EQ(sent(), c.sent);
}

INSTANTIATE_TEST_SUITE_P(
    Brands, AnalyserFatTest,
    ::testing::Values(
        FatCase{"QUIRDELECT", "15", {{1, "F", "045"}}, -1, "10.00", "04.5", "1:F"},
        FatCase{"QUIRDELECT", "16", {{1, "f", "062"}}, -1, "10.00", "06.2", "1:f"},
        FatCase{"QUIRDELECT", "15", {{1, "F", "45"}}, -1, "10.00", "0", "1:F"},
        FatCase{"DILIGENT", "15", {{1, "W", kW}}, -1, "12.5", "4.5", "1:W"},
        FatCase{"DILIGENT", "15", {{1, "W", nullptr}}, -1, "10.00", "0", "1:W"},
        // A header with digits and the pieces parted by their letters.
        FatCase{"DILIGENT", "15", {{1, "W", "S1 W 012.5 FT 04.5/F05.1 OK\r\n"}}, -1, "12.5", "4.5", "1:W"},
        FatCase{"ELECTRO2F", "15", {{1, "W", "S1 W 012.5 FT 04.5/F05.1 OK\r\n"}}, -1, "10.00", "5.1", "1:W"},
        FatCase{"QUIRDELECT", "15", {{1, "F", "045\r\n"}}, -1, "10.00", "04.5", "1:F"},
        FatCase{"Micro-Tech", "15", {{4, nullptr, "%000000452\r\n"}}, -1, "10.00", "4.5", ""},
        FatCase{"ELECTKESMA", "15", {{4, nullptr, "%000001025\r\n"}}, -1, "10.00", "10.2", ""},
        FatCase{"Micro-Tech", "15", {{4, nullptr, "%000000431 F\r\n"}}, -1, "10.00", "4.3", ""}, // a status after it
        FatCase{"ELECTKESMA", "15", {{4, nullptr, "%0000011x0\r\n"}}, -1, "10.00", "0", ""},     // not the leading 0.1
        FatCase{"DILIGENT", "15", {{1, "W", "ST,GS10.25kg F04.4\r\n"}}, -1, "10.25", "4.4", "1:W"},
        FatCase{"ELECTKESMA", "15", {}, -1, "10.00", "0", ""},
        FatCase{"UDFREAD", "15", {{3, "RD", "LT:  011.0"}, {3, "W", kW}}, -1, "12.5", "4.5", "3:RDW"},
        FatCase{"ELECTRO", "15", {{1, "W", kW}}, -1, "12.5", "4.5", "1:W"},
        FatCase{"ELECTROFW", "15", {{1, "W", kW}}, -1, "12.5", "4.5", "1:W"},
        FatCase{"ELECTRO2F", "15", {{1, "W", kW}}, -1, "10.00", "5.1", "1:W"},
        FatCase{"ELECTRO2F", "16", {{1, "W", kW}}, -1, "12.5", "4.5", "1:W"},
        FatCase{"ELECT2FATZORVEN", "15", {{3, "W", kW}}, -1, "10.00", "5.1", "3:W"},
        FatCase{"ELECT2FATZORVEN", "16", {{3, "W", kW}}, -1, "10.00", "4.5", "3:W"},
        FatCase{"MCS", "15", {}, 5'500'045, "10.00", "4.5", ""},
        FatCase{"ACE CORP", "15", {{3, nullptr, "+0012.46kg\r\n"}}, -1, "12.5", "0", ""},
        FatCase{"NO", "15", {{1, "W", kW}}, -1, "12.5", "4.5", "1:W"},
        FatCase{"ArrowRead", "15", {{1, "W", kW}}, -1, "10.00", "0", ""}));

// The brand's scale port holds for the fat read and the tare that follow the first litres read.
TEST_F(DeviceScreenTest, ALitresReadMovesTheScalePortForTheFatReadAndTheTare)
{
    RunTimeState& rt = runtime();
    rt.gAutoLiters = Yes;
    rt.gAutoFat = Yes;
    rt.gWeighScale = QStringLiteral("ELECTRO");
    device(3).answer("W", "AAAAA010.0BBBB04.5CC05.1");
    frmCollectionSNF& f = open();
    toLitres();
    ASSERT_EQ(focus(), f.txtFat);
    EXPECT_EQ(f.txtLiters->text(), "10");
    EXPECT_EQ(f.txtFat->text(), "4.5");
    enter();
    ASSERT_EQ(focus(), f.txtRate);
    EXPECT_EQ(f.txtRate->text(), "30.00");
    enter();
    enter();
    EXPECT_EQ(count(QStringLiteral("MilkCollections")), 1);
    EXPECT_EQ(sent(), "3:WWtzTZX");
    EXPECT_EQ(f.txtLiters->text(), QString());
}

struct TareCase {
    const char* brand;
    Device scale;
    bool autoLiters;
    const char* sent;
};

class TareTest : public DeviceScreenTest, public ::testing::WithParamInterface<TareCase> {};

// After a save the scale gets its tare and zero commands and the installation's own on the brand's port.
TEST_P(TareTest, ASaveTaresTheScaleOnTheBrandsPort)
{
    const TareCase& c = GetParam();
    runtime().gAutoLiters = c.autoLiters ? Yes : No;
    runtime().gWeighScale = QString::fromLatin1(c.brand);
    script(*this, c.scale);
    frmCollectionSNF& f = open();
    toLitres();
    if (!c.autoLiters)
        enter(QStringLiteral("10"));
    ASSERT_EQ(focus(), f.txtFat);
    enter(QStringLiteral("4.5"));
    enter();
    ASSERT_EQ(focus(), f.cmdGo);
    enter();
    EXPECT_EQ(count(QStringLiteral("MilkCollections")), 1);
    EXPECT_EQ(sent(), c.sent);
    EXPECT_EQ(focus(), f.txtCollectionNo);
}

INSTANTIATE_TEST_SUITE_P(Brands, TareTest,
                         ::testing::Values(TareCase{"DILIGENT", {1, "w1", "A010.000"}, true, "1:w1tzTZX"},
                                           TareCase{"VIDEOCON", {3, nullptr, "+0010.00kg\r\n"}, true, "1:tzTZX"},
                                           TareCase{"ArrowRead", {3, nullptr, "+0010.00kg\r\n"}, true, "3:tzTZX"},
                                           TareCase{"DILIGENT", {1, "w1", "A010.000"}, false, ""}));

// With no port settings the screen says so once; the scale is still read on port 1, no stream port opens.
TEST_F(DeviceScreenTest, WithoutPortSettingsTheScaleIsReadOnPortOne)
{
    db().execute(QStringLiteral("DELETE FROM PortTable"));
    RunTimeState& rt = runtime();
    rt.gAutoLiters = Yes;
    rt.gWeighScale = QStringLiteral("DILIGENT");
    rt.gLactoScanner = QStringLiteral("MILKOTRONIC");
    device(1).answer("w1", "A012.500");
    frmCollectionSNF& f = open();
    EXPECT_EQ(shownTexts(), QStringList{QStringLiteral("Check port setting")});
    EXPECT_FALSE(f.devices().MSComm3.PortOpen());
    toLitres();
    EXPECT_EQ(f.txtLiters->text(), "12.50");
    EXPECT_EQ(sent(), "1:w1");
}

} // namespace
} // namespace kovrel::test
