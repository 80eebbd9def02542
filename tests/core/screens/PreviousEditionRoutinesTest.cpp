// The shared routines and the keyboard map in the previous edition's form (gVersionText "Ver 2.0").
#include "core/screens/RunTimeState.h"
#include "core/screens/SharedRoutines.h"
#include "core/screens/frmKeyboardTutor.h"
#include "platform/ui/MaskedEdit.h"
#include "platform/ui/MessageService.h"
#include "support/Installation.h"

#include <QComboBox>

using namespace kovrel;

namespace {

// Gives each test a freshly made installation that has been started, so that db() and runtime()
// can be used. The tests then switch the edition by writing to the runtime state.
class PreviousEditionRoutinesTest : public test::InstallationTest {
protected:
    void SetUp() override
    {
        // The base goes first, then the installation is made, then it is started. The assertion is
        // fatal in SetUp, so no test body runs after a failed start.
        InstallationTest::SetUp();
        makeNewInstallation();
        ASSERT_TRUE(startUp());
    }
};

} // namespace

// A combo filled from a table lists every row whatever the edition letters; the main program lists them
// only for "PS".
TEST_F(PreviousEditionRoutinesTest, TheComboFillListsEveryRowWhateverTheLetters)
{
    // Two rows, so a count of 2 means all of them and 0 means none.
    for (const char* city : {"saaMgalaI", "imaraja"})
        db().exec(QStringLiteral("INSERT INTO CityMaster (CompanyID, CityName) VALUES (1, ?)"),
                  {QString::fromLatin1(city)});
    struct Case {
        const char* version;
        const char* letters;
        int items;
    };
    const Case cases[] = {
        {"Ver 2.0", "", 2}, {"Ver 2.0", "PSR", 2}, {"Ver 2.0", "PS", 2}, {"Ver 4.5", "", 0}, {"Ver 4.5", "PS", 2}};
    for (const Case& c : cases) {
        // Both values are set before the fill, which reads them from the shared state. Under Ver
        // 2.0 the three letter codes all give 2; under Ver 4.5 the count goes from 0 to 2 with PS.
        runtime().gVersionText = QString::fromLatin1(c.version);
        runtime().gEditionCode = QString::fromLatin1(c.letters);
        // A new combo for each case, so counts cannot add up from one to the next.
        QComboBox combo;
        FillComboFromTable(&combo, QStringLiteral("CityMaster"), QStringLiteral("CityName"),
                           QStringLiteral("ORDER BY CityName"));
        EXPECT_EQ(combo.count(), c.items) << c.version << " '" << c.letters << "'";
    }
}

// The previous edition's date checks take any valid date, outside the year too, and say nothing.
TEST_F(PreviousEditionRoutinesTest, TheYearCheckIsOnlyAValidDateCheck)
{
    struct Case {
        const char* version;
        const char* typed;
        qint16 rejected;
        bool message;
    };
    // 01/01/2020 tells the editions apart: Ver 2.0 takes it, Ver 4.5 rejects it with a message.
    // 31/02/2026 is no date at all, and Ver 2.0 rejects it silently.
    const Case cases[] = {
        {"Ver 2.0", "01/01/2020", 0, false}, {"Ver 2.0", "15/06/2026", 0, false}, {"Ver 2.0", "31/02/2026", 1, false},
        {"Ver 4.5", "01/01/2020", 1, true},  {"Ver 4.5", "15/06/2026", 0, false},
    };
    for (const Case& c : cases) {
        runtime().gVersionText = QString::fromLatin1(c.version);
        // Cleared in each round, so shown() holds just what this case's check reported.
        MessageService::reset();
        MessageService::setBatchMode(true);
        MaskedEdit field;
        field.setLegacyText(QString::fromLatin1(c.typed));
        // Neither of the expected values 0 and 1, so the test fails if the check leaves it
        // unwritten.
        qint16 rejected = -1;
        CheckDateInYear(&field, rejected);
        EXPECT_EQ(rejected, c.rejected) << c.version << " " << c.typed;
        EXPECT_EQ(!MessageService::shown().isEmpty(), c.message) << c.version << " " << c.typed;
    }
}

TEST_F(PreviousEditionRoutinesTest, TheKeyboardMapHasNoPrintButton)
{
    for (const auto& [version, shown] : {std::pair{"Ver 2.0", false}, {"Ver 4.5", true}}) {
        runtime().gVersionText = QString::fromLatin1(version);
        // Made after the version is set, and shown before the button is looked at: isVisible() is
        // false for any child of a window that is not shown.
        frmKeyboardTutor map;
        map.show();
        EXPECT_EQ(map.Command1->isVisible(), shown) << version;
    }
}
