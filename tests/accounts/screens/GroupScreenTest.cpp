/*
 * Drives the group master screen with simulated clicks and keys, then compares what the widgets
 * show with what the database holds. One button both starts adding and saves, another does the
 * same for modifying, and their captions tell which mode the screen is in. Each field is checked
 * when Enter leaves it, so the tests type in the screen's own order and watch where the focus goes
 * next. Keys go to the focused widget, which is why a wrong focus would spoil the steps that
 * follow it. Each test builds its own screen over the fixture's groups.
 */
#include "AccountsFixture.h"

#include "accounts/screens/frmGroupMaster.h"

#include <QHash>

namespace kovrel {
namespace {

using test::AccountsTest;

// These captions serve as the mode marker. CmdNew shows kNew when idle and kSave while adding;
// CmdEdit shows kEdit when idle and the same kSave while modifying.
const QString kNew = QStringLiteral("&navaIna");
const QString kSave = QStringLiteral("&saovh");
const QString kEdit = QStringLiteral("&badla");

class GroupScreenTest : public AccountsTest {
protected:
    // Starts adding and types a valid group up to the guidance field.
    void typeNewGroup(frmGroupMaster& s, const QString& name)
    {
        // The click puts the focus on the code box with the next number already in it, so a bare
        // Return accepts that number and moves on to the name. The last enter leaves the focus on
        // CmdNew with nothing saved yet; the caller decides whether to save, cancel or close.
        s.CmdNew->click();
        settle();
        drive::key(Qt::Key_Return);
        drive::enter(s.CmbGroupName, name);
        drive::enter(s.CmbBaseGroup, QStringLiteral("Current Liabilities"));
        drive::enter(s.CmbStatement, QStringLiteral("Balance Sheet"));
        drive::enter(s.CmbLocation, QStringLiteral("Liabilities"));
        drive::enter(s.CmbCrDr, QStringLiteral("CR"));
        drive::enter(s.CmbGuideLine, QStringLiteral("Owed to the union"));
    }
};

TEST_F(GroupScreenTest, AGroupTypedFieldByFieldIsSavedWithEnterOnTheSaveButton)
{
    frmGroupMaster s;
    showScreen(s);
    EXPECT_FALSE(s.TxtGroupCode->isEnabled());
    EXPECT_FALSE(s.CmdCancel->isEnabled());
    s.CmdNew->click();
    settle();
    EXPECT_EQ(s.CmdNew->text(), kSave);
    // The fixture starts with 38 groups, so 39 is the number offered to the new one.
    EXPECT_EQ(s.TxtGroupCode->text(), QStringLiteral("39"));
    EXPECT_EQ(drive::focused(), s.TxtGroupCode);
    EXPECT_FALSE(s.CmdEdit->isEnabled());
    EXPECT_FALSE(s.CmdExit->isEnabled());
    EXPECT_EQ(s.CmbGroupName->count(), 0); // the name list waits for the next save

    drive::key(Qt::Key_Return);
    // The blanks at both ends are dropped before the name is stored, while the one inside stays:
    // the row read below holds "dUQa saMGa".
    drive::enter(s.CmbGroupName, QStringLiteral("  dUQa saMGa "));
    EXPECT_EQ(drive::focused(), s.CmbBaseGroup);
    drive::enter(s.CmbBaseGroup, QStringLiteral("Current Liabilities"));
    drive::enter(s.CmbStatement, QStringLiteral("Balance Sheet"));
    // The chosen statement narrows the list to two entries, but the list is just an offer.
    EXPECT_EQ(s.CmbLocation->count(), 2);
    // Any of the four locations passes, whatever the statement.
    drive::enter(s.CmbLocation, QStringLiteral("Income"));
    drive::enter(s.CmbCrDr, QStringLiteral("CR"));
    drive::enter(s.CmbGuideLine, QStringLiteral("Owed to the union"));
    // Fatal on purpose: the Return below presses whatever has the focus, so with the focus
    // elsewhere nothing would be saved and the checks on the row would mislead.
    ASSERT_EQ(drive::focused(), s.CmdNew);
    drive::key(Qt::Key_Return);

    // The row is looked up by its number, so a wrongly stored name shows up as a plain difference
    // below. The record has to exist before it is dereferenced.
    const auto r = db().record(QStringLiteral("SELECT * FROM GroupMaster WHERE Gr_Code = 39"));
    ASSERT_TRUE(r);
    EXPECT_EQ(r->value(QStringLiteral("Gr_Name")).toString(), QStringLiteral("dUQa saMGa"));
    EXPECT_EQ(r->value(QStringLiteral("Gr_Base_Group")).toString(), QStringLiteral("Current Liabilities"));
    EXPECT_EQ(r->value(QStringLiteral("Gr_Statement")).toString(), QStringLiteral("Balance Sheet"));
    EXPECT_EQ(r->value(QStringLiteral("Gr_Location")).toString(), QStringLiteral("Income"));
    EXPECT_EQ(r->value(QStringLiteral("Gr_CrDr")).toString(), QStringLiteral("CR"));
    EXPECT_EQ(r->value(QStringLiteral("Gr_GuideLineEnglish")).toString(), QStringLiteral("Owed to the union"));
    // A save ends the mode: both captions go back, the name box is closed and emptied, and its
    // list is filled again, now with the new group in it. Success is silent, hence the empty
    // message list.
    EXPECT_EQ(s.CmdNew->text(), kNew);
    EXPECT_EQ(s.CmdEdit->text(), kEdit);
    EXPECT_FALSE(s.CmbGroupName->isEnabled());
    EXPECT_TRUE(s.CmbGroupName->currentText().isEmpty());
    EXPECT_NE(s.CmbGroupName->findText(QStringLiteral("dUQa saMGa")), -1);
    EXPECT_TRUE(shownTexts().isEmpty());
}

TEST_F(GroupScreenTest, WrongEntriesAreRefusedWhenTheirFieldIsLeft)
{
    frmGroupMaster s;
    showScreen(s);
    s.CmdNew->click();
    settle();
    // A code that exists turns into "0" and empties the rest.
    drive::enter(s.TxtGroupCode, QStringLiteral("4"));
    EXPECT_EQ(s.TxtGroupCode->text(), QStringLiteral("0"));
    EXPECT_EQ(shownTexts(), QStringList{QStringLiteral("Group Code already exist")});
    EXPECT_EQ(MessageService::shown().last().title, QStringLiteral("Group Code"));

    // A name differing from a stored one only by blanks is taken; one notice, fields emptied.
    drive::enter(s.CmbGroupName, QStringLiteral(" Cash "));
    // Messages pile up during a test, so the newest is read with last(). The refused code was the
    // first and this is the second, which the size check below confirms.
    EXPECT_EQ(shownTexts().last(), QStringLiteral("Group Name already exist"));
    EXPECT_TRUE(s.CmbGroupName->currentText().isEmpty());
    // Leaving the base group field while the name is empty sends the focus to the name.
    EXPECT_EQ(drive::focused(), s.CmbBaseGroup);
    // The base group is left empty here too, yet no message appears: the missing name is reported
    // by the move of the focus alone.
    drive::key(Qt::Key_Return);
    EXPECT_EQ(drive::focused(), s.CmbGroupName);
    EXPECT_EQ(shownTexts().size(), 2);

    drive::enter(s.CmbGroupName, QStringLiteral("navaa g`aup"));
    drive::enter(s.CmbBaseGroup, QStringLiteral("Provisions"));
    // The comparison minds the case: "Balance sheet" is not "Balance Sheet", so the box is emptied
    // and keeps the focus.
    drive::enter(s.CmbStatement, QStringLiteral("Balance sheet"));
    EXPECT_TRUE(s.CmbStatement->currentText().isEmpty());
    EXPECT_EQ(drive::focused(), s.CmbStatement);
    drive::enter(s.CmbStatement, QStringLiteral("P & L A/c"));
    drive::enter(s.CmbLocation, QStringLiteral("Expense"));
    // Lower case is refused here as well, but this box keeps its text, so the focus that stays put
    // is the sign of the refusal. Neither this nor the statement adds a message, and the count
    // remains 2.
    drive::enter(s.CmbCrDr, QStringLiteral("cr"));
    EXPECT_EQ(drive::focused(), s.CmbCrDr);
    EXPECT_EQ(s.CmbCrDr->currentText(), QStringLiteral("cr"));
    EXPECT_EQ(shownTexts().size(), 2);

    // Saving with the guidance empty puts the focus there and saves nothing.
    drive::enter(s.CmbCrDr, QStringLiteral("DR"));
    s.CmdNew->click();
    settle();
    EXPECT_EQ(drive::focused(), s.CmbGuideLine);
    // Still the fixture's 38 rows, and the caption below still says save: a refused save leaves
    // the screen in adding mode with the entries ready to be completed.
    EXPECT_EQ(count(QStringLiteral("GroupMaster")), 38);
    EXPECT_EQ(s.CmdNew->text(), kSave);
}

TEST_F(GroupScreenTest, RenamingAGroupRenamesItsAccountsInTheSameSave)
{
    frmGroupMaster s;
    showScreen(s);
    s.CmdEdit->click();
    settle();
    EXPECT_EQ(s.CmdEdit->text(), kSave);
    // Modifying opens the number and the name; the other fields show the stored row but cannot be
    // changed.
    EXPECT_FALSE(s.CmbBaseGroup->isEnabled());
    EXPECT_FALSE(s.CmbGuideLine->isEnabled());

    // An unknown number is reported and the screen stays in modifying mode, so the next number can
    // be typed straight away.
    drive::enter(s.TxtGroupCode, QStringLiteral("99"));
    EXPECT_EQ(shownTexts(), QStringList{QStringLiteral("Records not available of this Group Code")});
    drive::enter(s.TxtGroupCode, QStringLiteral("35"));
    EXPECT_EQ(s.CmbGroupName->currentText(), QStringLiteral("Purchase"));
    EXPECT_EQ(s.CmbCrDr->currentText(), QStringLiteral("DR"));
    // A name that no group has yet counts as a rename of group 35. A stored name would load that
    // other group instead, as the next test shows.
    drive::enter(s.CmbGroupName, QStringLiteral("KrodI"));
    s.CmdEdit->click();
    settle();

    EXPECT_EQ(value(QStringLiteral("SELECT Gr_Name FROM GroupMaster WHERE Gr_Code = 35")).toString(),
              QStringLiteral("KrodI"));
    // Accounts 7 and 9 were in the group.
    EXPECT_EQ(count(QStringLiteral("AccountMaster"), QStringLiteral("Ac_Gr_Name = 'KrodI' AND Ac_Gr_Code = 35")), 2);
    // An account keeps both the name and the number of its group. The number stays 35, so an
    // account left with the old name would disagree with its own group.
    EXPECT_EQ(count(QStringLiteral("AccountMaster"), QStringLiteral("Ac_Gr_Name = 'Purchase'")), 0);
    EXPECT_EQ(s.CmdEdit->text(), kEdit);
}

TEST_F(GroupScreenTest, ChoosingAnotherStoredNameWhileModifyingChangesNothing)
{
    frmGroupMaster s;
    showScreen(s);
    s.CmdEdit->click();
    settle();
    drive::enter(s.TxtGroupCode, QStringLiteral("35"));
    // "Cash" belongs to group 4, so leaving the name box switches the screen from 35 to 4 instead
    // of renaming 35. The save then writes group 4 back under its own name, and no second "Cash"
    // comes about.
    drive::enter(s.CmbGroupName, QStringLiteral("Cash"));
    EXPECT_EQ(s.TxtGroupCode->text(), QStringLiteral("4"));
    s.CmdEdit->click();
    settle();
    EXPECT_EQ(value(QStringLiteral("SELECT Gr_Name FROM GroupMaster WHERE Gr_Code = 35")).toString(),
              QStringLiteral("Purchase"));
    EXPECT_EQ(value(QStringLiteral("SELECT Gr_Name FROM GroupMaster WHERE Gr_Code = 4")).toString(),
              QStringLiteral("Cash"));
}

TEST_F(GroupScreenTest, EscAndCancelLeaveNoRowBehind)
{
    {
        // The inner block destroys the screen before the rows are counted, so a write made while
        // closing would be noticed as well.
        frmGroupMaster s;
        showScreen(s);
        typeNewGroup(s, QStringLiteral("A"));
        // All fields hold valid values at this point, so a stray save would succeed and raise the
        // count to 39. The screen stays open and can start adding again at once.
        s.CmdCancel->click();
        settle();
        EXPECT_EQ(s.CmdNew->text(), kNew);
        EXPECT_EQ(drive::focused(), s.CmdNew);
        typeNewGroup(s, QStringLiteral("B"));
        // Esc closes the screen straight out of adding mode, again with a complete group typed in.
        drive::key(Qt::Key_Escape);
        EXPECT_FALSE(s.isVisible());
    }
    EXPECT_EQ(count(QStringLiteral("GroupMaster")), 38);
}

// Enter walks the fields in the screen's order up to the mode's own button; modifying, only the number and
// the name are open.
TEST_F(GroupScreenTest, EnterWalksTheFieldsInTheirOrder)
{
    for (const bool modify : {false, true}) {
        SCOPED_TRACE(modify ? "modifying" : "adding");
        frmGroupMaster s;
        showScreen(s);
        // The same button starts the mode and ends the walk, so it is clicked below and is also
        // the last widget expected to get the focus.
        QPushButton* button = modify ? s.CmdEdit : s.CmdNew;
        QList<QWidget*> expected = {s.TxtGroupCode, s.CmbGroupName};
        if (!modify)
            expected << s.CmbBaseGroup << s.CmbStatement << s.CmbLocation << s.CmbCrDr << s.CmbGuideLine;
        expected << button;
        // Fields missing from this map are left as they are. Adding keeps the offered number, and
        // modifying keeps the name that number 35 brings in. The guidance is missing too: Enter
        // passes it while empty, since an empty guidance is refused at the save and not on leaving
        // the field.
        const QHash<QWidget*, QString> typed =
            modify ? QHash<QWidget*, QString>{{s.TxtGroupCode, QStringLiteral("35")}}
                   : QHash<QWidget*, QString>{{s.CmbGroupName, QStringLiteral("dUQa saMGa")},
                                              {s.CmbBaseGroup, QStringLiteral("Current Liabilities")},
                                              {s.CmbStatement, QStringLiteral("Balance Sheet")},
                                              {s.CmbLocation, QStringLiteral("Liabilities")},
                                              {s.CmbCrDr, QStringLiteral("CR")}};

        button->click();
        settle();
        for (int i = 0; i < expected.size(); ++i) {
            ASSERT_EQ(drive::focused(), expected[i]) << "step " << i;
            // The walk stops with the focus on the button. One more Return would press it and
            // save, and the count after the loop expects no such row.
            if (i + 1 == expected.size())
                break;
            // value() gives an empty string for a widget that is not in the map, which means that
            // nothing is typed there.
            if (const QString text = typed.value(expected[i]); !text.isEmpty())
                drive::typeInto(expected[i], text);
            drive::key(Qt::Key_Return);
        }
        EXPECT_TRUE(shownTexts().isEmpty()) << shownTexts().join(QLatin1Char('\n')).toStdString();
    }
    EXPECT_EQ(count(QStringLiteral("GroupMaster"), QStringLiteral("Gr_Name = 'dUQa saMGa'")), 0);
}

} // namespace
} // namespace kovrel
