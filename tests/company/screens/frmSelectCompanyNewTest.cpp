/*
 * Drives the company selection screen as a user would: by double click, by login and by keys
 * alone. Each test sets up companies in the directory the screen lists, and in some cases in the
 * open database's CompanyMaster, before building the screen. Dialogs are answered by handlers
 * queued with onNextModal, and message questions by queueAnswer, so both must be queued before the
 * action that raises them. Results are read from the screen's fields, the shared runtime state and
 * openYear().
 */
#include "CompanyFixture.h"

#include "company/CompanyLogin.h"
#include "company/screens/frmPassWord.h"
#include "company/screens/frmSelectCompanyNew.h"
#include "core/screens/MainMenuFrm.h"
#include "core/screens/frmAppDate.h"
#include "platform/ui/Fonts.h"
#include "support/Modal.h"
#include "support/Screens.h"

#include <QLabel>
#include <QTest>

using namespace kovrel;
using namespace kovrel::test;

namespace {

class CompanyScreen : public CompanyTest {
protected:
    // Finds a row by id and year together, because names may repeat and one company may have
    // several years. Column 1 holds the id and column 3 the year text. Returns null when no row
    // matches.
    QTreeWidgetItem* row(frmSelectCompanyNew& s, qint64 id, const char* year)
    {
        for (int i = 0; i < s.ItemView->topLevelItemCount(); ++i) {
            QTreeWidgetItem* item = s.ItemView->topLevelItem(i);
            if (item->text(1) == QString::number(id) && item->text(3) == QLatin1String(year))
                return item;
        }
        return nullptr;
    }
};

TEST_F(CompanyScreen, ADoubleClickOpensThatRowsCompanyEvenWhenTwoShareAName)
{
    // Company 2 bears company 1's name.
    const QString name = db().scalar(QStringLiteral("SELECT CompanyName FROM CompanyMaster")).toString();
    // Gives the tree two rows to tell apart by id alone; the list of names shows the shared name
    // just once.
    addToDirectory(company(2, name, 2026));

    // The real main menu behind, whose title follows the switch.
    onNextModal([](QWidget* w) { QTest::mouseClick(static_cast<frmAppDate*>(w)->cmdExit, Qt::LeftButton); });
    // The handler for the date dialog is queued before the menu is built, so it is already waiting
    // when the dialog appears. Its cast is unchecked, so the next modal shown has to be
    // frmAppDate.
    MainMenuFrm menu;
    frmSelectCompanyNew screen(&menu);
    ASSERT_EQ(screen.ItemView->topLevelItemCount(), 2);
    EXPECT_EQ(screen.ListCompanyNames->count(), 1);

    MessageService::queueAnswer(true); // make the missing year
    // showModal blocks until the screen closes, so the double click has to come from a handler
    // queued beforehand. The answer queued above is used up by the question about the missing
    // year.
    onNextModal([&](QWidget*) { screen.ItemView_DblClick(row(screen, 2, "2026-2027")); });
    screen.showModal();
    EXPECT_EQ(openYear(), QStringLiteral("2:2026-2027"));
    EXPECT_EQ(runtime().gCompanyId, 2);
    EXPECT_EQ(runtime().gAccountingYear, QStringLiteral("2026-2027"));
    EXPECT_EQ(shownText(menu.lblCompanyTitle), name + QStringLiteral("   kalaavaQaI : 2026-2027"));
}

TEST_F(CompanyScreen, AFailedLoginUndoesThePickAndTypedYearsAreCheckedAsTyped)
{
    // The update has no WHERE, so it sets the login of every row in CompanyMaster. The password is
    // stored as a hash, while the login handler further down types the plain text.
    db().exec(QStringLiteral("UPDATE CompanyMaster SET Security = 1, UserName = 'admin', PassWord = ?"),
              {companylogin::hashPassword(QStringLiteral("S3cret"))});
    // Security is set before the row is added, so that picking company 3 asks for a login.
    addToDirectory([] {
        CompanyRow r = company(3, QStringLiteral("rxaNa"), 2026);
        r.Security = true;
        return r;
    }());
    frmSelectCompanyNew screen;
    // Kept to show that a failed login leaves the current company as it was.
    const int before = runtime().gCompanyId;

    // Company 3 is not in the open file, so no login can pass for it.
    onNextModal([](QWidget* w) { QTest::mouseClick(static_cast<frmPassWord*>(w)->cmdExit, Qt::LeftButton); });
    screen.ItemView->setCurrentItem(row(screen, 3, "2026-2027")); // as the click highlights it
    EXPECT_FALSE(screen.pickRow(row(screen, 3, "2026-2027")));
    EXPECT_TRUE(screen.lblCompany->text().isEmpty());
    EXPECT_EQ(runtime().gCompanyId, before);
    // The row was highlighted before the login failed, and the button can take its company from
    // the highlight, as the keyboard test below shows. The refusal here proves that a failed login
    // leaves no company for the button to use.
    screen.vkCmdNewYear_Click();
    EXPECT_TRUE(screen.txtAccountingYear1->isHidden());
    EXPECT_EQ(MessageService::shown().last().text, QStringLiteral("Please Select Company For Creating New Year"));

    // The right login picks company 1; a year typed with letters after it opens nothing.
    onNextModal([](QWidget* w) {
        auto* login = static_cast<frmPassWord*>(w);
        typeText(login->txtUserName, QStringLiteral("admin"));
        pressKey(login->txtUserName, Qt::Key_Return);
        // Lets the event loop run, so that the effect of Return is done before the next box is
        // typed into.
        QTest::qWait(20);
        typeText(login->txtPassWord, QStringLiteral("S3cret"));
        pressKey(login->txtPassWord, Qt::Key_Return);
        QTest::qWait(20);
        // The same button ends the failed login above and this good one, so the result of pickRow
        // rests on what was typed, not on how the dialog was closed.
        QTest::mouseClick(login->cmdExit, Qt::LeftButton);
    });
    ASSERT_TRUE(screen.pickRow(row(screen, 1, "2026-2027")));
    screen.vkCmdNewYear_Click();
    EXPECT_FALSE(screen.txtAccountingYear1->isHidden());
    // None of the three may open a year, and the text left behind shows how each was read:
    // "2021abc" becomes "0" as a whole instead of passing as 2021, while "2027.5" and "1990" stay
    // as typed.
    for (const char* typed : {"2021abc", "2027.5", "1990"}) {
        // Each refused year hides the boxes, so they are asked for again before the next one is
        // typed.
        screen.vkCmdNewYear_Click();
        screen.txtAccountingYear1->setText(QString::fromLatin1(typed));
        screen.OpenCompanyYear();
        EXPECT_EQ(screen.txtAccountingYear1->text(),
                  QString::fromLatin1(QByteArray(typed) == "1990" ? "1990"
                                                                  : (QByteArray(typed) == "2027.5" ? "2027.5" : "0")))
            << typed;
        EXPECT_TRUE(screen.txtAccountingYear1->isHidden()) << typed;
    }
    // No file or folder starting with Y has appeared, so the refused years created nothing, and
    // the open year is unchanged.
    EXPECT_EQ(QDir(home()).entryList({QStringLiteral("Y*")}), QStringList());
    EXPECT_EQ(openYear(), QStringLiteral("1:2026-2027"));

    // A right year fills the second box and the dates.
    screen.vkCmdNewYear_Click();
    screen.txtAccountingYear1->setText(QStringLiteral("2027"));
    MessageService::queueAnswer(false);
    screen.OpenCompanyYear();
    // The typed start year gives all the rest: 2027 makes the end year 2028, the name "2027-2028"
    // and a span from 1 April 2027 to 31 March 2028. These are filled in even though the question
    // was declined.
    EXPECT_EQ(screen.txtAccountingYear2->text(), QStringLiteral("2028"));
    EXPECT_EQ(screen.mAccountingYear, QStringLiteral("2027-2028"));
    EXPECT_EQ(screen.mFromDate, QStringLiteral("01-04-2027"));
    EXPECT_EQ(screen.mToDate, QStringLiteral("31-03-2028"));
    EXPECT_FALSE(screen.txtAccountingYear1->isHidden()); // declined: the boxes stay
}

// The list hands its login the company of the row picked, with that company's name as the title: each
// company's own user name and password pass, another company's do not.
TEST_F(CompanyScreen, TheLoginChecksTheCompanyOfTheRowPicked)
{
    // Must run before company 2 is inserted: without a WHERE it would overwrite that company's own
    // user name and password.
    db().exec(QStringLiteral("UPDATE CompanyMaster SET Security = 1, UserName = 'admin', PassWord = ?"),
              {companylogin::hashPassword(QStringLiteral("S3cret"))});
    CompanyRow other = company(2, QStringLiteral("dusarI"), 2026);
    other.Security = true;
    other.UserName = QStringLiteral("raama");
    other.PassWord = companylogin::hashPassword(QStringLiteral("gupta"));
    // The login is checked against CompanyMaster and the tree is filled from the directory, so
    // company 2 has to be in both.
    insertCompanyRow(db(), QStringLiteral("CompanyMaster"), other);
    addToDirectory(other);
    frmSelectCompanyNew screen;

    // The first pair is right for company 1 but must fail on company 2's row. The second mixes
    // company 2's user with company 1's password. The passing pair comes last, so the empty label
    // expected after a refusal is not disturbed by an earlier pick.
    const struct {
        const char* user;
        const char* password;
        bool passes;
    } cases[] = {{"admin", "S3cret", false}, {"raama", "S3cret", false}, {"raama", "gupta", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.user);
        QString title;
        onNextModal([&](QWidget* w) {
            auto* login = static_cast<frmPassWord*>(w);
            // Read while the dialog is open, since the title is compared only after pickRow has
            // returned.
            title = login->lblFormTitle->text();
            typeText(login->txtUserName, QString::fromLatin1(c.user));
            pressKey(login->txtUserName, Qt::Key_Return);
            QTest::qWait(20);
            typeText(login->txtPassWord, QString::fromLatin1(c.password));
            pressKey(login->txtPassWord, Qt::Key_Return);
            QTest::qWait(20);
            QTest::mouseClick(login->cmdExit, Qt::LeftButton);
        });
        EXPECT_EQ(screen.pickRow(row(screen, 2, "2026-2027")), c.passes);
        EXPECT_EQ(title, QStringLiteral("  dusarI"));
        EXPECT_EQ(screen.lblCompany->text(), c.passes ? QStringLiteral("dusarI") : QString());
    }
}

// The whole new year from the keyboard: the highlighted row is the company, Enter passes the tick
// boxes (Space ticks one), presses the button, and leaving the typed year creates it.
TEST_F(CompanyScreen, ANewYearIsMadeByKeysAloneForTheHighlightedCompany)
{
    addToDirectory(company(2, QStringLiteral("dusarI"), 2026));
    frmSelectCompanyNew screen;
    // The screen has to be shown before its widgets can take the keyboard focus this test follows.
    showScreen(screen);
    ASSERT_EQ(QApplication::focusWidget(), screen.ItemView);
    ASSERT_EQ(screen.ItemView->currentItem(), screen.ItemView->topLevelItem(0));
    pressKey(screen.ItemView, Qt::Key_Down);
    ASSERT_EQ(screen.ItemView->currentItem(), row(screen, 2, "2026-2027"));

    // Each pair is a key and the widget that must hold the focus after it. Space ticks chkPrevBal
    // and stays there; Return moves on without ticking, which is why chkAccItem ends up unticked.
    const std::pair<Qt::Key, QWidget*> steps[] = {
        {Qt::Key_Return, screen.chkPrevBal},         {Qt::Key_Space, screen.chkPrevBal},
        {Qt::Key_Return, screen.chkAccItem},         {Qt::Key_Return, screen.vkCmdNewYear},
        {Qt::Key_Return, screen.txtAccountingYear1},
    };
    for (const auto& [k, focusAfter] : steps) {
        // The key goes to whichever widget has the focus, so one wrong move would misdirect all
        // later keys. That is why the check below stops the test at once.
        pressKey(QApplication::focusWidget(), k);
        settle();
        ASSERT_EQ(QApplication::focusWidget(), focusAfter) << k;
    }
    EXPECT_TRUE(screen.chkPrevBal->isChecked());
    EXPECT_FALSE(screen.chkAccItem->isChecked());
    EXPECT_EQ(screen.lblCompany->text(), QStringLiteral("dusarI"));
    EXPECT_EQ(runtime().gCompanyId, 2);
    typeText(screen.txtAccountingYear1, QStringLiteral("2026"));
    MessageService::queueAnswer(true); // make the missing year
    // Counted before Return is pressed, so the one question about the missing year is the only
    // message allowed to be added.
    const qsizetype before = MessageService::shown().size();
    pressKey(screen.txtAccountingYear1, Qt::Key_Return);
    settle();
    EXPECT_EQ(openYear(), QStringLiteral("2:2026-2027"));
    // Leaving the box once opens the year once.
    EXPECT_EQ(MessageService::shown().size(), before + 1);
    EXPECT_TRUE(screen.txtAccountingYear1->isHidden());
    // The company came from the highlighted row without a separate pick, so the request to select
    // one must not have appeared at any point.
    for (const auto& m : MessageService::shown())
        EXPECT_NE(m.text, QStringLiteral("Please Select Company For Creating New Year"));
}

} // namespace
