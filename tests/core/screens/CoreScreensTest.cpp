/*
 * Drives the shared screens as a user would, with key presses, mouse clicks and the window's close
 * command, and checks the answers, focus, colours and follow-on screens that result. A modal
 * screen blocks its caller, so each test first hands onNextModal a function that acts inside the
 * screen and then makes the blocking call. Target screens are replaced by fakes in ScreenRegistry,
 * whose list of opened screens shows where the chain led. The rest covers routines used by many
 * screens: the date checks and the filling of combo boxes.
 */
#include "core/screens/AppBackup.h"
#include "core/screens/AutoBackup.h"
#include "core/Clock.h"
#include "core/screens/ScreenRegistry.h"
#include "core/screens/SharedRoutines.h"
#include "core/screens/frmAbout.h"
#include "core/screens/frmMessages.h"
#include "core/screens/frmNarrations.h"
#include "platform/ui/Colours.h"
#include "platform/ui/MaskedEdit.h"
#include "platform/ui/MessageService.h"
#include "support/Installation.h"
#include "support/Modal.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QTest>
#include <QTimer>

using namespace kovrel;

namespace {

class CoreScreensTest : public test::InstallationTest {
protected:
    void SetUp() override
    {
        InstallationTest::SetUp();
        makeNewInstallation();
        ASSERT_TRUE(startUp());
    }
    // A target screen that records that it opened and closes at once.
    void fakeScreen(const QString& name)
    {
        ScreenRegistry::add(name, [](QWidget*, const HandOver&) {
            auto f = std::make_unique<Form>();
            // The timer fires once the form's event loop runs, so the screen really opens before
            // it closes itself. With the form as its context, the timer is dropped if the form
            // goes first.
            QTimer::singleShot(0, f.get(), &QDialog::accept);
            return f;
        });
        // Remembered for TearDown: the registry is not part of the fixture, so a fake left in it
        // would still be there for the next test.
        m_fakes << name;
    }
    void TearDown() override
    {
        for (const QString& n : m_fakes)
            ScreenRegistry::remove(n);
        InstallationTest::TearDown();
    }
    QStringList m_fakes;
};

// Closing a box with the window's close command.
void closeWindow(QWidget* w)
{
    w->close();
}

// Asks four questions in a row and answers the first with yes. An answer remembered from that
// showing would come back as 1 in the later ones, which are closed by the window, by Esc and by
// the no button and must each give 0.
TEST_F(CoreScreensTest, TheMessageBoxAnswersOnlyWhatWasPressedInThatShowing)
{
    QString focused;
    // Set up before showQuestion, which does not return until the box is closed.
    test::onNextModal([&](QWidget* w) {
        auto* box = static_cast<frmMessages*>(w);
        // The focus is read before the click, because the click closes the box.
        focused = QApplication::focusWidget()->property("text").toString();
        QTest::mouseClick(box->cmdOkYes, Qt::LeftButton);
    });
    EXPECT_EQ(frmMessages::showQuestion(QStringLiteral("navaIna Sahr A^D kravao ka \u00c6")), 1);
    EXPECT_EQ(focused, QStringLiteral("haoya"));

    // The next question closed with the close box answers no.
    test::onNextModal(closeWindow);
    EXPECT_EQ(frmMessages::showQuestion(QStringLiteral("q")), 0);

    test::onNextModal([](QWidget* w) { QTest::keyClick(w, Qt::Key_Escape); });
    EXPECT_EQ(frmMessages::showQuestion(QStringLiteral("q")), 0);

    test::onNextModal([](QWidget* w) { QTest::mouseClick(static_cast<frmMessages*>(w)->cmdCancelNo, Qt::LeftButton); });
    EXPECT_EQ(frmMessages::showQuestion(QStringLiteral("q")), 0);
}

TEST_F(CoreScreensTest, AnInformationBoxShowsOnlyContinueWithTheFocus)
{
    // Both start as true, so the test fails if the function for the box is not run at all.
    bool yesShown = true, noShown = true;
    QString focusedText;
    test::onNextModal([&](QWidget* w) {
        auto* box = static_cast<frmMessages*>(w);
        yesShown = box->cmdOkYes->isVisible();
        noShown = box->cmdCancelNo->isVisible();
        focusedText = QApplication::focusWidget()->property("text").toString();
        // Enter on the focused button presses it.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    });
    // An information box has nothing to answer and returns 0, the same value as no.
    EXPECT_EQ(frmMessages::showInformation(QStringLiteral("roka^D- ]plabQa naahI")), 0);
    EXPECT_FALSE(yesShown);
    EXPECT_FALSE(noShown);
    EXPECT_EQ(focusedText, QStringLiteral("puZo"));
}

TEST_F(CoreScreensTest, TheMessageServiceOpensTheMessageBox)
{
    // With batch mode off and the screens installed, ask and inform open real boxes. Each box
    // needs its own handler, registered just before the call that opens it.
    MessageService::setBatchMode(false);
    installMessageScreens();
    test::onNextModal([](QWidget* w) { QTest::mouseClick(static_cast<frmMessages*>(w)->cmdOkYes, Qt::LeftButton); });
    EXPECT_TRUE(MessageService::ask(QStringLiteral("q")));
    test::onNextModal([](QWidget* w) {
        auto* box = static_cast<frmMessages*>(w);
        EXPECT_EQ(box->lblMessages->text(), QStringLiteral("i"));
        QTest::mouseClick(box->cmdExit, Qt::LeftButton);
    });
    MessageService::inform(QStringLiteral("i"));
}

// The text on screen and MNarration, the value the caller reads, are separate. Return in the text
// box moves the focus to cmdExit and copies the text across; a second Return there ends the screen
// with the new value in place.
TEST_F(CoreScreensTest, TheNarrationIsTakenOnLeavingTheBoxAndOnContinue)
{
    frmNarrations n;
    n.lblMessage->setText(QStringLiteral("pavatI ilahUna doNaar "));
    n.txtNarration->setText(QStringLiteral("old"));
    n.MNarration = QStringLiteral("old");
    test::onNextModal([&](QWidget*) {
        n.txtNarration->setFocus();
        // Selecting the old text makes the typed text replace it; without this the typing would be
        // added to it.
        n.txtNarration->selectAll();
        QTest::keyClicks(n.txtNarration, QStringLiteral("new text"));
        QTest::keyClick(n.txtNarration, Qt::Key_Return); // Enter moves to continue and takes the text
        EXPECT_EQ(QApplication::focusWidget(), n.cmdExit);
        EXPECT_EQ(n.MNarration, QStringLiteral("new text"));
        QTest::keyClick(n.cmdExit, Qt::Key_Return);
    });
    n.showModal();
    EXPECT_EQ(n.MNarration, QStringLiteral("new text"));
}

TEST_F(CoreScreensTest, ClosingTheNarrationBoxKeepsThePreviousNarration)
{
    frmNarrations n;
    n.txtNarration->setText(QStringLiteral("before"));
    n.MNarration = QStringLiteral("before");
    // The focus is still in the text box when the window closes, so the typed text stays on the
    // screen and MNarration keeps the value it had before.
    test::onNextModal([&](QWidget* w) {
        n.txtNarration->setFocus();
        QTest::keyClicks(n.txtNarration, QStringLiteral(" typed"));
        closeWindow(w);
    });
    n.showModal();
    EXPECT_EQ(n.MNarration, QStringLiteral("before"));
}

TEST_F(CoreScreensTest, F12InTheNarrationBoxOpensTheKeyboardMap)
{
    fakeScreen(QStringLiteral("frmKeyboardTutor"));
    frmNarrations n;
    // The keyboard map opens on top of the narration box and, being a fake, closes itself. Only
    // then does the narration box get its own close command.
    test::onNextModal([&](QWidget* w) {
        QTest::keyClick(n.txtNarration, Qt::Key_F12);
        closeWindow(w);
    });
    n.showModal();
    EXPECT_TRUE(ScreenRegistry::opened().contains(QStringLiteral("frmKeyboardTutor")));
}

// One date to check: the text put in, the expected value of the rejected flag, whether a message
// is due, and the text left in the field afterwards.
struct YearCase {
    const char* text;
    qint16 rejected;
    bool message;
    const char* after;
};

// Rejection has two forms. A real date outside the year, such as 31/03/2026, one day too early,
// brings a message and stays in the field to be corrected. An impossible date, such as 31/02/2027,
// is blanked without a message, and a blank field is rejected silently too.
TEST_F(CoreScreensTest, DatesAreCheckedAgainstTheOpenYear)
{
    // The open year is 2026-2027: 1 April 2026 to 31 March 2027.
    const YearCase cases[] = {
        {"01/04/2026", 0, false, "01/04/2026"}, {"31/03/2027", 0, false, "31/03/2027"},
        {"31/03/2026", 1, true, "31/03/2026"},  {"01/04/2027", 1, true, "01/04/2027"},
        {"31/02/2027", 1, false, "__/__/____"}, {"__/__/____", 1, false, "__/__/____"},
    };
    for (const YearCase& c : cases) {
        // The messages are counted for each date, so the list starts empty in each turn.
        MessageService::reset();
        MessageService::setBatchMode(true);
        MaskedEdit field;
        field.setLegacyText(QString::fromLatin1(c.text));
        // Neither 0 nor 1, so a check that fails to set the flag is noticed.
        qint16 rejected = -1;
        CheckDateInYear(&field, rejected);
        EXPECT_EQ(rejected, c.rejected) << c.text;
        EXPECT_EQ(field.legacyText(), QString::fromLatin1(c.after)) << c.text;
        EXPECT_EQ(MessageService::shown().size(), c.message ? 1 : 0) << c.text;
        if (c.message) {
            EXPECT_EQ(MessageService::shown()[0].text, QStringLiteral("idnaaMk 2026 to 2027 maQaIla AsaavaI"));
        }
    }
}

// This check asks just whether the date exists, not whether it lies in the open year: 29/02/2028
// passes because 2028 is a leap year, although the open year ends in March 2027. A half-filled
// field such as 1_/04/2026 counts as impossible and is cleared, and no message is given for any of
// these dates.
TEST_F(CoreScreensTest, AValidDateCheckClearsOnlyImpossibleDates)
{
    const std::pair<const char*, qint16> cases[] = {
        {"29/02/2028", 0}, {"29/02/2027", 1}, {"31/04/2026", 1}, {"__/__/____", 1}, {"1_/04/2026", 1}};
    for (const auto& [text, expected] : cases) {
        MaskedEdit field;
        field.setLegacyText(QString::fromLatin1(text));
        qint16 rejected = -1;
        CheckValidDate(&field, rejected);
        EXPECT_EQ(rejected, expected) << text;
        EXPECT_EQ(field.isBlank(), expected == 1) << text;
    }
    EXPECT_TRUE(MessageService::shown().isEmpty());
}

// The edition code decides how a combo is filled. With "PS" it gets a list of items; with the
// other codes tried here it stays without items and shows just the first value found as its text.
TEST_F(CoreScreensTest, CombosFollowTheEditionLetters)
{
    db().exec(QStringLiteral("CREATE TABLE IF NOT EXISTS CityMaster (CompanyID INTEGER, CityName TEXT)"));
    for (const char* city : {"paNo", "Aaoto", "baarI"})
        db().exec(QStringLiteral("INSERT INTO CityMaster VALUES (1, ?)"), {QString::fromLatin1(city)});
    db().exec(QStringLiteral("INSERT INTO CityMaster VALUES (1, NULL)"));
    db().exec(QStringLiteral("INSERT INTO CityMaster VALUES (2, 'Other')"));
    // SQLite sorts NULL before other values, so without the IS NOT NULL condition the first row
    // for company 1 would be the nameless one.
    const QString tail = QStringLiteral("WHERE CompanyId = ? AND CityName IS NOT NULL ORDER BY CityName");
    // "PSR" is in the list because it contains "PS" and still gets no items, so a match on the
    // first letters would not do.
    for (const char* edition : {"", "P", "PSR"}) {
        runtime().gEditionCode = QString::fromLatin1(edition);
        QComboBox combo;
        FillComboFromTable(&combo, QStringLiteral("CityMaster"), QStringLiteral("CityName"), tail, {1});
        EXPECT_EQ(combo.count(), 0) << edition;
        EXPECT_EQ(combo.currentText(), QStringLiteral("Aaoto")) << edition;
    }
    // This time the query lets the NULL row through. Company 1 then has four rows but three items,
    // and company 2's row is kept out by the condition.
    runtime().gEditionCode = QStringLiteral("PS");
    QComboBox combo;
    FillComboFromTable(&combo, QStringLiteral("CityMaster"), QStringLiteral("CityName"),
                       QStringLiteral("WHERE CompanyId = ? ORDER BY CityName"), {1});
    ASSERT_EQ(combo.count(), 3); // the Null name adds nothing
    EXPECT_EQ(combo.itemText(0), QStringLiteral("Aaoto"));
    EXPECT_EQ(combo.itemText(2), QStringLiteral("paNo"));

    QComboBox distinct;
    // Five rows carry two different company numbers, so two items are expected.
    FillComboDistinct(&distinct, QStringLiteral("CityMaster"), QStringLiteral("CompanyId"));
    EXPECT_EQ(distinct.count(), 2);
    // A table name cannot be a bound parameter of an SQL statement. One with more than a name in
    // it must end in DbError.
    EXPECT_THROW(FillComboFromTable(&combo, QStringLiteral("CityMaster; DROP TABLE x"), QStringLiteral("CityName")),
                 DbError);
}

// Follows the whole chain from the first screen: Esc on frmAbout opens frmTip, its cmdOk opens the
// faked menu, and a backup runs meanwhile.
TEST_F(CoreScreensTest, StartTakesABackupAndOpensTheCautionScreen)
{
    const int before = QDir(runtime().gBackupFolder).entryList(QDir::Files).size();
    fakeScreen(QStringLiteral("MainMenuFrm"));
    test::onNextModal([](QWidget* about) {
        EXPECT_EQ(static_cast<frmAbout*>(about)->lblPresentAutoBackupPath->text(), runtime().gBackupFolder);
        // Registered from inside the first screen, since the caution screen is opened by the key
        // press that follows and blocks in turn.
        test::onNextModal([](QWidget* tip) {
            EXPECT_EQ(tip->windowTitle(), QStringLiteral(" Caution !"));
            QTest::mouseClick(static_cast<frmTip*>(tip)->cmdOk, Qt::LeftButton);
        });
        // Esc presses Start.
        QTest::keyClick(about, Qt::Key_Escape);
    });
    Clock::setFixed(fixedNow().addSecs(3));
    ScreenRegistry::openModal(QStringLiteral("frmAbout"));
    // The order of the list matters: it shows that the menu came after the caution screen.
    EXPECT_EQ(ScreenRegistry::opened(),
              (QStringList{QStringLiteral("frmAbout"), QStringLiteral("frmTip"), QStringLiteral("MainMenuFrm")}));
    // The menu opened without waiting for the copy; it ends in the background.
    BackupService::instance().wait();
    EXPECT_EQ(QDir(runtime().gBackupFolder).entryList(QDir::Files).size(), before + 1);
}

// Only the exact role "SERVER" is a full station; every other role is a collection station.
TEST_F(CoreScreensTest, AcceptOnACollectionStationOpensTheCollectionScreen)
{
    // The comparison is exact. Lower case, a trailing space and an empty role all lead to the
    // collection screen.
    const std::pair<const char*, const char*> roles[] = {
        {"SERVER", "MainMenuFrm"},      {"COLLECTION CLIENT", "frmCollectionSNF"}, {"OTHER", "frmCollectionSNF"},
        {"server", "frmCollectionSNF"}, {"SERVER ", "frmCollectionSNF"},           {"", "frmCollectionSNF"}};
    fakeScreen(QStringLiteral("MainMenuFrm"));
    fakeScreen(QStringLiteral("frmCollectionSNF"));
    for (const auto& [role, target] : roles) {
        runtime().gInstallRole = QString::fromLatin1(role);
        // The list grows with each screen opened through the registry, so it is emptied for each
        // role. The tip is shown directly and does not appear in it, which leaves just the target.
        ScreenRegistry::clearOpened();
        frmTip tip;
        test::onNextModal([&](QWidget*) { QTest::mouseClick(tip.cmdOk, Qt::LeftButton); });
        tip.showModal();
        EXPECT_EQ(ScreenRegistry::opened(), QStringList{QString::fromLatin1(target)}) << role;
    }
}

TEST_F(CoreScreensTest, RejectAndExitEndTheChain)
{
    // Both screens are shown directly, so the list would hold a name only if one of these buttons
    // had opened a further screen.
    frmTip tip;
    test::onNextModal([&](QWidget*) { QTest::mouseClick(tip.Command1, Qt::LeftButton); });
    tip.showModal();
    frmAbout about;
    test::onNextModal([&](QWidget*) { QTest::mouseClick(about.cmdExit, Qt::LeftButton); });
    about.showModal();
    EXPECT_TRUE(ScreenRegistry::opened().isEmpty());
}

// Each button takes its colour on gaining the focus and falls back to the face colour on losing
// it: green for cmdOk, red for Command1. Both buttons are checked after each move, because one
// move changes both.
TEST_F(CoreScreensTest, TheCautionButtonsTakeTheirColoursWithTheFocus)
{
    frmTip tip;
    test::onNextModal([&](QWidget*) {
        tip.cmdOk->setFocus();
        EXPECT_EQ(backColour(tip.cmdOk), QColor(0, 255, 0));
        EXPECT_EQ(backColour(tip.Command1), vbColour(kFaceColour));
        tip.Command1->setFocus();
        EXPECT_EQ(backColour(tip.Command1), QColor(255, 0, 0));
        EXPECT_EQ(backColour(tip.cmdOk), vbColour(kFaceColour));
        // No button has been pressed, so the screen must be ended here or showModal would not
        // return.
        tip.done(0);
    });
    tip.showModal();
}

TEST_F(CoreScreensTest, TheApplicationBackupButtonReportsItsEnd)
{
    frmAbout about;
    about.Command1->click();
    EXPECT_EQ(about.lblEntireFiles->text(), QString::fromLatin1(kAppBackupCompleted));
    // PWD.TXT is a file, so no folder can exist inside it and the second run must fail. The label
    // still holds the success text from the first run, and the test requires it to be replaced.
    runtime().gBackupFolder = file("PWD.TXT/inside");
    about.Command1->click();
    EXPECT_NE(about.lblEntireFiles->text(), QString::fromLatin1(kAppBackupCompleted));
}

} // namespace
