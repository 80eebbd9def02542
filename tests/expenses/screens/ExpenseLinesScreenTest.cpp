/*
 * Drives the expense lines form by clicks and keys, from the menu entry that opens it to adding,
 * changing and deleting a line. Before a test the fixture sets up an installation, starts the
 * program, registers the screens and seeds two heads. The tests seed lines by SQL, press a button
 * to enter its state, fill the fields and press it again to carry the work out. They then compare
 * the fields, the recorded messages and the whole DailyExpensesMaster table as one string.
 */
#include "expenses/screens/frmDailyExpenses.h"

#include "Screens.h"
#include "core/DateText.h"
#include "core/screens/MainMenu.h"
#include "core/screens/RunTimeState.h"
#include "core/screens/ScreenRegistry.h"
#include "platform/ui/MaskedEdit.h"
#include "platform/ui/MessageService.h"
#include "support/Drive.h"
#include "support/Installation.h"
#include "support/Modal.h"

#include <QApplication>
#include <QTest>

namespace kovrel::test {

namespace {

// The date an empty form must show. The screen writes it day first; the table holds the same day
// as 2026-12-19.
const QString kToday = QStringLiteral("19/12/2026");

class ExpenseLinesScreenTest : public InstallationTest {
protected:
    void SetUp() override
    {
        InstallationTest::SetUp();
        makeNewInstallation();
        ASSERT_TRUE(startUp());
        // The menu test opens the screen by name through ScreenRegistry, which has to know the
        // screens by then.
        registerAllScreens();
        // These two heads are the expense names that the tests enter in their lines.
        db().exec(QStringLiteral("INSERT INTO ExpensesMaster (CompanyId, ExpCode, ExpName) VALUES (1, 1, 'iDJaola'), "
                                 "(1, 2, 'baf-')"));
    }
    static void settle()
    {
        // Several passes, so that events posted while others are handled are also done before a
        // test looks at the fields.
        for (int i = 0; i < 4; ++i)
            QApplication::processEvents();
    }
    static void showScreen(QWidget& w)
    {
        w.show();
        // Without an active window the checks on drive::focused() could not hold.
        QApplication::setActiveWindow(&w);
        (void)QTest::qWaitForWindowActive(&w, 1000);
        settle();
    }
    QStringList told()
    {
        QStringList texts;
        for (const auto& s : MessageService::shown())
            texts.append(s.text);
        return texts;
    }
    QString lines()
    {
        // One line reads company:date:number:shift:name:amount, sorted by number whatever the
        // company. The amount is a real number, so a seeded 20 reads back as 20.0. No lines at all
        // give an empty string.
        return db()
            .scalar(QStringLiteral("SELECT group_concat(CompanyId || ':' || DExpDate || ':' || DExpNo || ':' || "
                                   "DExpShift || ':' || DExpName || ':' || DExpAmount, ',') FROM (SELECT * FROM "
                                   "DailyExpensesMaster ORDER BY DExpNo)"))
            .toString();
    }
    void addLine(int company, int number, const QString& date, double amount = 20)
    {
        // The shift and name are fixed, so seeded lines differ only in company, number, date and
        // amount. The date is given year first, as the table holds it.
        db().exec(QStringLiteral("INSERT INTO DailyExpensesMaster (CompanyId, DExpDate, DExpNo, DExpShift, DExpName, "
                                 "DExpAmount) VALUES (?, ?, ?, 'sakaL', 'baf-', ?)"),
                  {company, date, number, amount});
    }
    // Every field reset: no number, shift or name, today's date, amount 0.
    static void expectReset(frmDailyExpenses& s, const char* where)
    {
        // EXPECT lets all five fields be checked even when one fails, and the text in where tells
        // which step of the test it was.
        EXPECT_TRUE(s.txtDExpNo->text().isEmpty()) << where;
        EXPECT_TRUE(s.cmbShift->currentText().isEmpty()) << where;
        EXPECT_TRUE(s.cmbExpName->currentText().isEmpty()) << where;
        EXPECT_EQ(s.mskDate->legacyText(), kToday) << where;
        EXPECT_EQ(s.txtAmount->text(), "0") << where;
    }
};

// The masters entry "saMklana Kca- naaoMd" opens the expense lines.
TEST_F(ExpenseLinesScreenTest, TheMastersEntryOpensTheScreen)
{
    // The menu's conditions are read from the run-time state, so this relies on the start-up done
    // in the set-up.
    const MenuAction a =
        MenuModel(MenuConditions::fromRunTime()).action(MenuList::Master, QStringLiteral("saMklana Kca- naaoMd"));
    // The screen name is used below only once the action is known to open a screen.
    ASSERT_EQ(a.kind, MenuAction::OpenScreen);
    bool opened = false;
    // Set before the screen is opened, because openModal returns only after the screen has closed.
    // The handler has to close it, or the test would hang there.
    onNextModal([&](QWidget* shown) {
        opened = qobject_cast<frmDailyExpenses*>(shown) != nullptr;
        shown->close();
    });
    EXPECT_EQ(ScreenRegistry::openModal(a.screen, a.handOver), ScreenRegistry::Opened::Shown);
    EXPECT_TRUE(opened);
}

// A line by keys: the next number over every company's lines, today's date and amount 0 to start with,
// the date stored as a date, an amount below 0 kept.
TEST_F(ExpenseLinesScreenTest, ALineIsAddedByKeys)
{
    // Company 2 holds number 7, so the new line of company 1 is offered 8.
    addLine(2, 7, QStringLiteral("2026-05-01"));
    frmDailyExpenses s;
    showScreen(s);
    EXPECT_FALSE(s.mskDate->isEnabled());
    drive::click(s.cmdAdd);
    EXPECT_EQ(s.cmdAdd->text(), QStringLiteral("&saovh"));
    EXPECT_EQ(s.txtDExpNo->text(), "8");
    EXPECT_EQ(s.mskDate->legacyText(), kToday);
    EXPECT_EQ(s.txtAmount->text(), "0");
    EXPECT_EQ(drive::focused(), s.mskDate);
    // There is no 31 February, so leaving the field puts today's date back, and that date is what
    // gets saved.
    drive::enter(s.mskDate, QStringLiteral("31/02/2026"));
    EXPECT_EQ(s.mskDate->legacyText(), kToday);
    drive::enter(s.txtDExpNo, QStringLiteral("8"));
    drive::enter(s.cmbShift, QStringLiteral("dupar"));
    drive::enter(s.cmbExpName, QStringLiteral("iDJaola"));
    drive::enter(s.txtAmount, QStringLiteral("-50"));
    // Return presses the button only if the focus has reached it after the amount, so the test
    // stops here otherwise.
    ASSERT_EQ(drive::focused(), s.cmdAdd);
    drive::key(Qt::Key_Return);
    EXPECT_EQ(lines(), "2:2026-05-01:7:sakaL:baf-:20.0,1:2026-12-19:8:dupar:iDJaola:-50.0");
    EXPECT_EQ(s.cmdAdd->text(), QStringLiteral("&navaIna"));
    expectReset(s, "after the save");
    EXPECT_TRUE(told().isEmpty());
}

// The four checks of a save, in order: a number, a shift, a name, an amount other than 0. The first that
// fails takes the focus and nothing is saved.
TEST_F(ExpenseLinesScreenTest, TheFourChecks)
{
    struct Case {
        const char* name;
        QString number, shift, expense, amount;
        // Index into the list of widgets built below, so both must keep the same order: 0 is the
        // number, 3 the amount.
        int field; // number, shift, name, amount
    } cases[] = {
        {"no number", "", "sakaL", "baf-", "10", 0},
        {"no shift", "3", "", "baf-", "10", 1},
        {"no name", "3", "sakaL", "", "10", 2},
        {"amount 0", "3", "sakaL", "baf-", "0", 3},
        {"amount not a number", "3", "sakaL", "baf-", "abc", 3},
    };
    for (const Case& c : cases) {
        // A new form for each case, so nothing typed in one is left for the next.
        frmDailyExpenses s;
        showScreen(s);
        drive::click(s.cmdAdd);
        // Adding fills in a number by itself, so the empty text of the first case has to clear it
        // for that check to fail.
        drive::typeInto(s.txtDExpNo, c.number);
        drive::typeInto(s.cmbShift, c.shift);
        drive::typeInto(s.cmbExpName, c.expense);
        drive::typeInto(s.txtAmount, c.amount);
        drive::click(s.cmdAdd);
        const QList<QWidget*> fields = {s.txtDExpNo, s.cmbShift, s.cmbExpName, s.txtAmount};
        EXPECT_EQ(drive::focused(), fields[c.field]) << c.name;
        // The caption still says save: a refused save leaves the screen in the add state.
        EXPECT_EQ(s.cmdAdd->text(), QStringLiteral("&saovh")) << c.name;
        EXPECT_TRUE(lines().isEmpty()) << c.name;
    }
}

// In the add state a number in use (another company's too) is told and every field reset.
TEST_F(ExpenseLinesScreenTest, ANumberInUseIsToldWhenAdding)
{
    addLine(2, 4, QStringLiteral("2026-05-01"));
    frmDailyExpenses s;
    showScreen(s);
    drive::click(s.cmdAdd);
    // The date is moved off today first; otherwise the check below that it went back to today
    // would pass without any reset.
    drive::enter(s.mskDate, QStringLiteral("01/06/2026"));
    // The number offered here is 5, one above the seeded 4, so the 4 is typed over it.
    drive::enter(s.txtDExpNo, QStringLiteral("4"));
    EXPECT_EQ(told().value(0), QStringLiteral("4 yaa naMbarcaI maahItI Aaho.dusara naMbar Taka"));
    expectReset(s, "after the notice");
    EXPECT_EQ(drive::focused(), s.txtDExpNo);
}

// Edit: a typed number loads the line's date, shift, name and amount; the save rewrites that line
// alone. An unknown number is told and the fields reset.
TEST_F(ExpenseLinesScreenTest, ALineIsLoadedAndChangedInEdit)
{
    addLine(1, 1, QStringLiteral("2026-05-01"));
    addLine(1, 2, QStringLiteral("2026-05-02"), 35.5);
    frmDailyExpenses s;
    showScreen(s);
    drive::click(s.CmdEdit);
    EXPECT_EQ(s.CmdEdit->text(), QStringLiteral("&saovh"));
    EXPECT_EQ(drive::focused(), s.txtDExpNo);
    drive::enter(s.txtDExpNo, QStringLiteral("9"));
    EXPECT_EQ(told().value(0), QStringLiteral("9 yaa naMbarcaI maahItI naahI.dusara naMbar Taka"));
    expectReset(s, "after the notice");
    drive::enter(s.txtDExpNo, QStringLiteral("2"));
    // Stored as 2026-05-02 and shown day first.
    EXPECT_EQ(s.mskDate->legacyText(), "02/05/2026");
    EXPECT_EQ(s.cmbShift->currentText(), "sakaL");
    EXPECT_EQ(s.cmbExpName->currentText(), "baf-");
    EXPECT_EQ(s.txtAmount->text(), "35.5");
    // All the fields but the number are changed, since the number is what the line is found by at
    // the save.
    drive::typeInto(s.mskDate, QStringLiteral("03/05/2026"));
    drive::typeInto(s.cmbShift, QStringLiteral("saMQyaakaL"));
    drive::typeInto(s.cmbExpName, QStringLiteral("iDJaola"));
    drive::typeInto(s.txtAmount, QStringLiteral("40"));
    drive::click(s.CmdEdit);
    EXPECT_EQ(lines(), "1:2026-05-01:1:sakaL:baf-:20.0,1:2026-05-03:2:saMQyaakaL:iDJaola:40.0");
    EXPECT_EQ(s.CmdEdit->text(), QStringLiteral("ba&dla"));
    expectReset(s, "after the change");
}

// Delete only after Yes; a No leaves the line and the screen still returns to rest.
TEST_F(ExpenseLinesScreenTest, DeleteFollowsTheAnswer)
{
    addLine(1, 1, QStringLiteral("2026-05-01"));
    addLine(1, 2, QStringLiteral("2026-05-02"));
    frmDailyExpenses s;
    showScreen(s);
    struct Case {
        bool yes;
        const char* left;
    } cases[] = {{false, "1:2026-05-01:1:sakaL:baf-:20.0,1:2026-05-02:2:sakaL:baf-:20.0"},
                 {true, "1:2026-05-02:2:sakaL:baf-:20.0"}};
    for (const Case& c : cases) {
        drive::click(s.CmdDelete);
        EXPECT_EQ(s.CmdDelete->text(), QStringLiteral("&KaoDNao...")) << c.yes;
        drive::enter(s.txtDExpNo, QStringLiteral("1"));
        // Queued before the second click, which asks the question and needs the answer at once.
        MessageService::queueAnswer(c.yes);
        drive::click(s.CmdDelete);
        EXPECT_EQ(lines(), c.left) << c.yes;
        EXPECT_EQ(s.CmdDelete->text(), QStringLiteral("&KaoDNao")) << c.yes;
        // The fields are emptied after either answer, which also lets the second case start from a
        // form at rest.
        expectReset(s, c.yes ? "yes" : "no");
    }
}

} // namespace

} // namespace kovrel::test
