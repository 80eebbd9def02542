/*
 * Drives the working-date screen through real key presses and checks the date it proposes, the
 * date it stores in the run-time state and where the focus goes. Each test starts on a new
 * installation that has been started up; open() shows the screen, enterDate() types into it, and
 * pour() adds the milk records that change the proposal. The expected values take 19 December 2026
 * as today.
 */
#include "core/screens/RunTimeState.h"
#include "core/screens/frmAppDate.h"
#include "platform/ui/MaskedEdit.h"
#include "platform/ui/MessageService.h"
#include "support/Installation.h"

#include <QApplication>
#include <QTest>

using namespace kovrel;

namespace {

class AppDateTest : public test::InstallationTest {
protected:
    // The base class must be set up first, then the installation made, then started. A failed
    // ASSERT here keeps the test body from running.
    void SetUp() override
    {
        InstallationTest::SetUp();
        makeNewInstallation();
        ASSERT_TRUE(startUp());
    }
    void TearDown() override
    {
        // The screen goes first, while what the base class set up is still there.
        m_screen.reset();
        InstallationTest::TearDown();
    }
    frmAppDate& open()
    {
        // A second call builds the new screen before the old one is destroyed.
        m_screen = std::make_unique<frmAppDate>();
        m_screen->show();
        m_screen->activateWindow();
        // The focus checks need an active window. ASSERT cannot be used here because it returns
        // nothing and this function returns a reference.
        EXPECT_TRUE(QTest::qWaitForWindowActive(m_screen.get()));
        QCoreApplication::processEvents();
        return *m_screen;
    }
    // Types a date over the box's text and presses Enter.
    void enterDate(const QString& digits)
    {
        // The old text is cleared and the cursor put at the start, so the digits fill the mask
        // from its first place.
        MaskedEdit* box = m_screen->MaskAppDate;
        box->selectAll();
        QTest::keyClick(box, Qt::Key_Delete);
        box->home(false);
        QTest::keyClicks(box, digits);
        QTest::keyClick(box, Qt::Key_Return);
        // Runs the event loop briefly so that work queued by Enter is done before the caller
        // checks the result.
        QTest::qWait(20);
    }
    void pour(const QDate& date)
    {
        db().exec(QStringLiteral("INSERT INTO MilkCollections (CompanyId, CollectionDate, MemberNo) VALUES (1, ?, 5)"),
                  {date});
    }
    std::unique_ptr<frmAppDate> m_screen;
};

TEST_F(AppDateTest, ProposesTheYearsFirstDayUntilMilkIsPouredThenToday)
{
    EXPECT_EQ(open().MaskAppDate->legacyText(), QStringLiteral("01/04/2026"));
    // Closing at once keeps the proposed date as the working date.
    m_screen->close();
    EXPECT_EQ(runtime().gAppDate, QDate(2026, 4, 1));

    // With pourings, today, whatever date the newest one has.
    for (const QDate& poured : {QDate(2027, 1, 5), QDate(2026, 6, 1)}) {
        // Leaves a single pouring for each pass: one dated after today, one before, and both must
        // give today.
        db().exec(QStringLiteral("DELETE FROM MilkCollections"));
        pour(poured);
        EXPECT_EQ(open().MaskAppDate->legacyText(), QStringLiteral("19/12/2026"));
    }
    // No year open: today.
    EXPECT_EQ(defaultAppDate(db(), QString(), QDate(2026, 12, 19)), QDate(2026, 12, 19));
    db().exec(QStringLiteral("DELETE FROM MilkCollections"));
    // With no pourings left the year text decides: 2020-2021 gives 1 April 2020, whatever today
    // is.
    EXPECT_EQ(defaultAppDate(db(), QStringLiteral("2020-2021"), QDate(2026, 12, 19)), QDate(2020, 4, 1));
}

TEST_F(AppDateTest, EnterStoresTheDateAndMovesToTheButton)
{
    frmAppDate& s = open();
    // The keys go straight to the box, so the screen has to open with the focus there.
    EXPECT_EQ(QApplication::focusWidget(), s.MaskAppDate);
    // Any valid date counts, even one after today.
    enterDate(QStringLiteral("05012027"));
    EXPECT_EQ(runtime().gAppDate, QDate(2027, 1, 5));
    EXPECT_EQ(QApplication::focusWidget(), s.cmdExit);
    EXPECT_TRUE(MessageService::shown().isEmpty());
    QTest::keyClick(s.cmdExit, Qt::Key_Return);
    EXPECT_FALSE(s.isVisible());
    // Closing by the button must not replace the stored date with another proposal.
    EXPECT_EQ(runtime().gAppDate, QDate(2027, 1, 5));
}

TEST_F(AppDateTest, AWrongDateIsReportedAndTheBoxGoesBackToToday)
{
    frmAppDate& s = open();
    // The first text fills the mask but names 31 February; the second leaves it incomplete.
    for (const char* typed : {"31022027", "1204"}) {
        // Clears the messages of the pass before, so the count of one below belongs to this entry
        // alone.
        MessageService::reset();
        MessageService::setBatchMode(true);
        enterDate(QString::fromLatin1(typed));
        ASSERT_EQ(MessageService::shown().size(), 1) << typed;
        EXPECT_EQ(MessageService::shown().first().text, QStringLiteral(" idnaaMk vyavaisqat Ta[-p kra."));
        EXPECT_EQ(s.MaskAppDate->legacyText(), QStringLiteral("19/12/2026"));
        EXPECT_EQ(QApplication::focusWidget(), s.MaskAppDate);
        // The working date keeps what it had.
        EXPECT_EQ(runtime().gAppDate, QDate(2026, 4, 1));
    }
    // Leaving the reset box stores today.
    QTest::keyClick(s.MaskAppDate, Qt::Key_Return);
    QTest::qWait(20);
    EXPECT_EQ(runtime().gAppDate, QDate(2026, 12, 19));
}

} // namespace
