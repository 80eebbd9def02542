/*
 * Drives the expense heads form by clicks and keys and compares three things: the widgets, the
 * texts MessageService has recorded and the rows of ExpensesMaster. The fixture sets up a new
 * installation and starts the program before a test seeds its rows and shows the form. A button is
 * pressed twice for one piece of work: the first press enters its state and changes its caption,
 * the second carries the work out and brings the caption back. The fields are filled between the
 * two.
 */
#include "expenses/screens/frmExpensesMaster.h"

#include "Screens.h"
#include "core/screens/ScreenRegistry.h"

#include "core/screens/RunTimeState.h"
#include "platform/ui/MessageService.h"
#include "support/Drive.h"
#include "support/Installation.h"

#include <QApplication>
#include <QTest>

namespace kovrel::test {

namespace {

// The add button's caption tells the state: kNew at rest, kSave while a head is being added.
const QString kNew = QStringLiteral("&navaIna");
const QString kSave = QStringLiteral("&saovh");

class ExpenseHeadsScreenTest : public InstallationTest {
protected:
    void SetUp() override
    {
        InstallationTest::SetUp();
        makeNewInstallation();
        // A failed ASSERT here ends the set-up, and googletest then skips the test body, so no
        // test runs on a program that did not start.
        ASSERT_TRUE(startUp());
    }
    static void settle()
    {
        // Handling one event can post others, so several passes are made. The count is fixed so
        // that the wait ends even if a timer keeps posting.
        for (int i = 0; i < 4; ++i)
            QApplication::processEvents();
    }
    static void showScreen(QWidget& w)
    {
        w.show();
        // The tests look at the keyboard focus, which Qt gives only to a widget of the active
        // window. The result of the wait below is dropped, so a window that stays inactive shows
        // up at a later focus check.
        QApplication::setActiveWindow(&w);
        (void)QTest::qWaitForWindowActive(&w, 1000);
        settle();
    }
    QStringList shownTexts()
    {
        QStringList texts;
        for (const auto& s : MessageService::shown())
            texts.append(s.text);
        return texts;
    }
    QString heads()
    {
        // The inner SELECT sorts by code before the rows are joined, giving for example
        // "1:1:iDJaola,1:2:baf-". An empty table gives NULL, which becomes an empty string.
        return db()
            .scalar(QStringLiteral("SELECT group_concat(CompanyId || ':' || ExpCode || ':' || ExpName, ',') FROM "
                                   "(SELECT * FROM ExpensesMaster ORDER BY ExpCode)"))
            .toString();
    }
    void addHead(int company, int code, const QString& name)
    {
        // Written straight to the table, past the screen's own checks, so a test can also seed
        // another company's head.
        db().exec(QStringLiteral("INSERT INTO ExpensesMaster (CompanyId, ExpCode, ExpName) VALUES (?, ?, ?)"),
                  {company, code, name});
    }
};

// The masters entry opens the heads screen of the program.
TEST_F(ExpenseHeadsScreenTest, TheProgramKnowsTheScreenByItsName)
{
    registerAllScreens();
    auto form = ScreenRegistry::create(QStringLiteral("frmExpensesMaster"));
    // A null form also casts to null, so this fails both for an unknown name and for a wrong
    // class.
    EXPECT_NE(dynamic_cast<frmExpensesMaster*>(form.get()), nullptr);
}

// Add by keys: the next code over every company's heads, the name typed, Enter on the save.
TEST_F(ExpenseHeadsScreenTest, AHeadIsAddedUnderTheNextCode)
{
    // The largest code, 4, belongs to company 2, yet the head added for company 1 must get 5.
    addHead(2, 4, QStringLiteral("iDJaola"));
    frmExpensesMaster s;
    showScreen(s);
    EXPECT_FALSE(s.txtExpensesCode->isEnabled());
    s.cmdAdd->click();
    settle();
    EXPECT_EQ(s.cmdAdd->text(), kSave);
    EXPECT_EQ(s.txtExpensesCode->text(), "5");
    EXPECT_EQ(drive::focused(), s.cmbExpensesName);
    EXPECT_FALSE(s.CmdEdit->isEnabled());
    EXPECT_FALSE(s.cmdExit->isEnabled());
    drive::enter(s.cmbExpensesName, QStringLiteral("baf- "));
    // The Return below goes to whatever has the focus, so the test stops here if that is not the
    // save button.
    ASSERT_EQ(drive::focused(), s.cmdAdd);
    drive::key(Qt::Key_Return);
    EXPECT_EQ(heads(), "2:4:iDJaola,1:5:baf- ");
    EXPECT_EQ(s.cmdAdd->text(), kNew);
    EXPECT_TRUE(s.txtExpensesCode->text().isEmpty());
    // The list offers the new name at once, with the trailing blank it was typed and stored with.
    EXPECT_NE(s.cmbExpensesName->findText(QStringLiteral("baf- ")), -1);
    EXPECT_TRUE(shownTexts().isEmpty());
}

// A code or a name in use is told when its field is left, and the field is emptied.
TEST_F(ExpenseHeadsScreenTest, TakenCodesAndNamesAreToldOnLeaving)
{
    addHead(1, 1, QStringLiteral("iDJaola"));
    frmExpensesMaster s;
    showScreen(s);
    s.cmdAdd->click();
    settle();
    drive::enter(s.txtExpensesCode, QStringLiteral("1"));
    // value(0) gives an empty string when nothing was told, so a missing message fails the
    // comparison without an index out of range.
    EXPECT_EQ(shownTexts().value(0), QStringLiteral("1 yaa naMbarcaI maahItI Aaho.dusara naMbar Taka"));
    EXPECT_TRUE(s.txtExpensesCode->text().isEmpty());
    EXPECT_EQ(drive::focused(), s.txtExpensesCode);
    drive::enter(s.txtExpensesCode, QStringLiteral("2"));
    // The blanks around the name do not make it a new one, and the message quotes it without them.
    drive::enter(s.cmbExpensesName, QStringLiteral(" iDJaola "));
    EXPECT_EQ(shownTexts().value(1), QStringLiteral("'iDJaola' yaa navacaI maahItI Aaho.dusara nava Taka"));
    EXPECT_TRUE(s.cmbExpensesName->currentText().isEmpty());
    // Only the field at fault is emptied; the free code 2 stays.
    EXPECT_EQ(s.txtExpensesCode->text(), "2");
    EXPECT_EQ(heads(), "1:1:iDJaola");
}

// Edit: a head chosen by its name gets its code, and the save writes the typed name; an unknown code is told.
TEST_F(ExpenseHeadsScreenTest, AHeadChosenByNameIsRenamed)
{
    addHead(1, 1, QStringLiteral("iDJaola"));
    addHead(1, 2, QStringLiteral("baf-"));
    frmExpensesMaster s;
    showScreen(s);
    s.CmdEdit->click();
    settle();
    drive::enter(s.txtExpensesCode, QStringLiteral("9"));
    EXPECT_EQ(shownTexts().value(0), QStringLiteral("9 yaa naMbarcaI maahItI naahI.dusara naMbar Taka"));
    drive::key(Qt::Key_Tab);
    drive::enter(s.cmbExpensesName, QStringLiteral("baf-"));
    EXPECT_EQ(s.txtExpensesCode->text(), "2");
    // The new name belongs to no head yet, so the row to rename can only be known by the code 2
    // found above.
    drive::typeInto(s.cmbExpensesName, QStringLiteral("baf- GaTk"));
    s.CmdEdit->click();
    settle();
    EXPECT_EQ(heads(), "1:1:iDJaola,1:2:baf- GaTk");
    EXPECT_EQ(s.CmdEdit->text(), QStringLiteral("ba&dla"));
}

// Delete only after Yes; a No leaves the head and still returns to rest.
TEST_F(ExpenseHeadsScreenTest, DeleteFollowsTheAnswer)
{
    addHead(1, 1, QStringLiteral("iDJaola"));
    addHead(1, 2, QStringLiteral("baf-"));
    frmExpensesMaster s;
    showScreen(s);
    // Both cases run on the same form and table. The No must come first, since the Yes removes the
    // head that both of them load.
    struct Case {
        bool yes;
        QString left;
    } cases[] = {{false, "1:1:iDJaola,1:2:baf-"}, {true, "1:2:baf-"}};
    for (const Case& c : cases) {
        s.CmdDelete->click();
        settle();
        EXPECT_EQ(s.CmdDelete->text(), QStringLiteral("&KaoDNao..."));
        drive::enter(s.txtExpensesCode, QStringLiteral("1"));
        EXPECT_EQ(s.cmbExpensesName->currentText(), "iDJaola");
        // The answer is queued before the click because the question is asked, and answered, while
        // the click is being handled.
        MessageService::queueAnswer(c.yes);
        s.CmdDelete->click();
        settle();
        EXPECT_EQ(heads(), c.left) << c.yes;
        EXPECT_EQ(s.CmdDelete->text(), QStringLiteral("&KaoDNao")) << c.yes;
        EXPECT_TRUE(s.txtExpensesCode->text().isEmpty()) << c.yes;
    }
}

} // namespace

} // namespace kovrel::test
