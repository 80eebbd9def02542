/*
 * Runs PouringDevices for the fat-only families against a small host widget instead of a full
 * screen. The host lends its boxes and callbacks through a PouringHost, and the tests call the
 * litres, fat and tare steps on the readers directly. Readings come from the scripted ports, the
 * outside library or earlier saved pourings and end up in the host's boxes, while sent() shows
 * which commands went out on which port. Brand and automatic flags live in the shared runtime(),
 * so a test sets them before it reads.
 */
#include "DeviceScreenFixture.h"

#include "collection/screens/PouringDevices.h"

#include <QLineEdit>

namespace kovrel::test {
namespace {

using namespace collection;

// A stand-in for a fat-only collection screen: its boxes, its flags and its zero-litres mark.
class FatOnlyHost : public QWidget {
public:
    explicit FatOnlyHost(devices::Family family = devices::Family::FatOnly, QWidget* parent = nullptr) : QWidget(parent)
    {
        // Going through the addresses of the fields gives each its own box; this widget is the
        // parent and deletes them.
        for (QLineEdit** e : {&txtMemberNo, &txtAnimal, &txtTime, &txtLiters, &txtFat})
            *e = new QLineEdit(this);
        ComboMemberName = new QComboBox(this);
        ComboMemberName->setEditable(true);
        PouringHost h;
        h.screen = this;
        h.ComboMemberName = ComboMemberName;
        h.txtMemberNo = txtMemberNo;
        h.txtAnimal = txtAnimal;
        h.txtTime = txtTime;
        h.txtLiters = txtLiters;
        h.txtFat = txtFat;
        h.date = [] { return QDate(2026, 6, 5); };
        // Looked up at each call, so a test can change editingSaved after the readers are built.
        // The callbacks hold this, so the readers must not outlive the host.
        h.editingSaved = [this] { return editingSaved; };
        h.litresDone = [this] { zeroLitres = 0; };
        readers = std::make_unique<PouringDevices>(family, std::move(h));
        // Litres from the outside library get two leading places and three decimals: 5.5 shows as
        // 05.500.
        readers->readers().outsideLitresPattern = QStringLiteral("#00.000");
        readers->setUpPorts();
    }
    // Fills the row directly, without key events, and always for the morning shift. The animal
    // matters to a two-fat scale, which has a separate fat for a cow.
    void member(const char* no, const char* name, const QString& animal)
    {
        txtMemberNo->setText(QString::fromLatin1(no));
        ComboMemberName->setEditText(QString::fromLatin1(name));
        txtAnimal->setText(animal);
        txtTime->setText(Morning);
    }

    QLineEdit* txtMemberNo = nullptr;
    QLineEdit* txtAnimal = nullptr;
    QLineEdit* txtTime = nullptr;
    QLineEdit* txtLiters = nullptr;
    QLineEdit* txtFat = nullptr;
    QComboBox* ComboMemberName = nullptr;
    int editingSaved = 0;
    // Starts at 1 so that a 0 proves litresDone was called.
    int zeroLitres = 1;
    // As a member it is destroyed before the QWidget base deletes the boxes it was given.
    std::unique_ptr<PouringDevices> readers;
};

struct FatOnlyCase {
    const char* brand;
    const char* animal;
    // Command and reply pairs; an empty list leaves the port without answers.
    QList<std::pair<const char*, const char*>> port1;
    QList<std::pair<const char*, const char*>> port3;
    const char* litres;
    const char* fat;
    const char* sent; // after litres, fat and tare
};

class FatOnlyReadersTest : public DeviceScreenTest, public ::testing::WithParamInterface<FatOnlyCase> {};

// The fat-only screens' readers: the scale stays on port 1 unless the custom command moved it, and the
// fat comes alone from the "W" answer.
TEST_P(FatOnlyReadersTest, LitresFatAndTareOnTheirPorts)
{
    const FatOnlyCase& c = GetParam();
    RunTimeState& rt = runtime();
    rt.gAutoLiters = Yes;
    rt.gAutoFat = Yes;
    rt.gWeighScale = QString::fromLatin1(c.brand);
    for (const auto& [command, reply] : c.port1)
        device(1).answer(command, reply);
    for (const auto& [command, reply] : c.port3)
        device(3).answer(command, reply);
    FatOnlyHost host;
    host.member("15", "raama", QString::fromLatin1(c.animal));
    host.readers->ReadScaleLitres();
    host.readers->ReadAnalyserFat();
    // Checked after both reads, so a fat read that overwrote the litres would show: DILIGENT keeps
    // its 11 although the W answer also carries 12.5.
    EXPECT_EQ(host.txtLiters->text().toStdString(), c.litres);
    EXPECT_EQ(host.txtFat->text().toStdString(), c.fat);
    // Holds for brands whose litres are not read too, such as SEIGNORLAC, where the box ends at
    // "0".
    EXPECT_EQ(host.zeroLitres, 0);
    host.readers->TareScale();
    EXPECT_EQ(host.txtLiters->text(), "0");
    EXPECT_EQ(sent(), c.sent);
}

// One answer with three readings: 12.5 litres, a fat of 4.5, and 5.1, the fat a two-fat scale
// gives for a cow.
const char* const kW = "AAAAA012.5BBBB04.5CC05.1";

// In "1:WWtzTZX" the first W asks for the litres, the second for the fat, and the rest is the
// tare, ending in the X of the port row's LTareCommand. QUIRDELECT has answers scripted on port 1
// but gets nothing except the tare, so both boxes stay at "0".
INSTANTIATE_TEST_SUITE_P(
    Brands, FatOnlyReadersTest,
    ::testing::Values(FatOnlyCase{"ELECTRO", "gaaya", {{"W", kW}}, {}, "12.5", "4.5", "1:WWtzTZX"},
                      FatOnlyCase{"DILIGENT", "gaaya", {{"w1", "A011.000"}, {"W", kW}}, {}, "11", "4.5", "1:w1WtzTZX"},
                      FatOnlyCase{
                          "UDFREAD", "gaaya", {}, {{"RD", "LT:  011.0"}, {"W", kW}}, "11", "4.5", "3:RDRDWtzTZX"},
                      FatOnlyCase{"ELECTRO2F", "gaaya", {{"W", kW}}, {}, "12.5", "5.1", "1:WWtzTZX"},
                      FatOnlyCase{"ELECTRO2F", "mhOsa", {{"W", kW}}, {}, "12.5", "4.5", "1:WWtzTZX"},
                      FatOnlyCase{"QUIRDELECT", "gaaya", {{"W1", "X0012.3450"}, {"F", "045"}}, {}, "0", "0", "1:tzTZX"},
                      FatOnlyCase{"SEIGNORLAC", "gaaya", {}, {}, "0", "0", "1:tzTZX"}));

// The previous edition's fat-only screens know no two-fat scale: neither box reads it; the other brands
// read as on the fat-only screens.
TEST_F(DeviceScreenTest, PreviousEditionFatOnlyKnowsNoTwoFatScale)
{
    RunTimeState& rt = runtime();
    rt.gAutoLiters = Yes;
    rt.gAutoFat = Yes;
    struct Case {
        const char* brand;
        const char* litres;
        const char* fat;
        const char* sent;
    } cases[] = {{"ELECTRO2F", "0", "0", ""}, {"ELECTRO", "12.5", "4.5", "1:WW"}};
    // The ports keep what they have received from one pass to the next, so the brand that sends
    // nothing has to come first; after ELECTRO its "1:WW" would still be there.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.brand);
        rt.gWeighScale = QString::fromLatin1(c.brand);
        device(1).answer("W", kW);
        // The family alone makes the difference: under FatOnly the same ELECTRO2F answer gives
        // 12.5 and 5.1.
        FatOnlyHost host(devices::Family::PreviousFatOnly);
        host.member("15", "raama", Cow);
        host.readers->ReadScaleLitres();
        host.readers->ReadAnalyserFat();
        EXPECT_EQ(host.txtLiters->text().toStdString(), c.litres);
        EXPECT_EQ(host.txtFat->text().toStdString(), c.fat);
        EXPECT_EQ(sent(), c.sent);
    }
}

TEST_F(DeviceScreenTest, FatOnlyOutsideLibraryLitresKeepThreeDecimals)
{
    RunTimeState& rt = runtime();
    rt.gAutoLiters = Yes;
    rt.gAutoFat = Yes;
    rt.gWeighScale = QStringLiteral("MCS");
    // One number carries both readings: 5500 stands for 5.500 litres and the closing 045 for a fat
    // of 4.5.
    installOutsideLibrary(5'500'045);
    FatOnlyHost host;
    host.member("15", "raama", Cow);
    host.readers->ReadScaleLitres();
    host.readers->ReadAnalyserFat();
    EXPECT_EQ(host.txtLiters->text(), "05.500");
    EXPECT_EQ(host.txtFat->text(), "4.5");
}

// The fat-only screens offer the previous fat of the same date too, and a device reading replaces it.
TEST_F(DeviceScreenTest, FatOnlyPreviousFatTakesTheSameDateAndGivesWayToTheDevice)
{
    setting(QStringLiteral("AutoFat"), No);
    PouringStore s(db(), 1);
    // Two different fats, 3.8 from the day before and 4.1 from the later save, show by value which
    // pouring was taken.
    Pouring earlier = pouring(1, 15, QStringLiteral("raama"), 10, 3.8, 30);
    earlier.date = day.addDays(-1);
    s.save(earlier, {});
    s.save(pouring(1, 15, QStringLiteral("raama"), 10, 4.1, 30), {});
    FatOnlyHost host;
    host.member("15", "raama", Cow);
    host.readers->ReadAnalyserFat();
    EXPECT_EQ(host.txtFat->text(), "4.1");

    // While a saved pouring is being edited no earlier fat is offered. The box is cleared first,
    // so the "0" must come from this read.
    host.editingSaved = 1;
    host.txtFat->clear();
    host.readers->ReadAnalyserFat();
    EXPECT_EQ(host.txtFat->text(), "0");

    host.editingSaved = 0;
    runtime().gAutoFat = Yes;
    // Even with the brand "NO" the fat is asked for with W on port 1. Its 4.5 differs from both
    // saved fats, so it can only be the device's.
    runtime().gWeighScale = QStringLiteral("NO");
    device(1).answer("W", kW);
    host.readers->ReadAnalyserFat();
    EXPECT_EQ(host.txtFat->text(), "4.5");
}

} // namespace
} // namespace kovrel::test
