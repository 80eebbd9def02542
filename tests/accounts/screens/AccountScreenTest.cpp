/*
 * Works the account master screen by keys and clicks and compares the stored rows with what was
 * typed. The New, Edit and Delete buttons each start a mode on the first click and carry it out on
 * the next, and Enter leads from box to box up to that button. Leaving a box is what runs its
 * lookup or check, so the order of the typing is part of each test. ModifyScreenTest adds an
 * account with journal entries for the edit and delete tests. The expected numbers rest on the ten
 * accounts of the base fixture, which make 11 the next number.
 */
#include "AccountsFixture.h"

#include "accounts/screens/frmAccountMaster.h"
#include "support/Modal.h"

#include <QAbstractItemView>
#include <QHash>
#include <QPointer>

namespace kovrel {
namespace {

using test::AccountsTest;

// The captions tell the mode: kNew, kEdit and kDelete stand at rest, kSave while an account is
// being added or edited, and kConfirm while a delete waits for its second click.
const QString kNew = QStringLiteral("&navaIna");
const QString kSave = QStringLiteral("&saovh");
const QString kEdit = QStringLiteral("&badla");
const QString kDelete = QStringLiteral("&KaoDNao");
const QString kConfirm = QStringLiteral("&KaoDNao...");

class AccountScreenTest : public AccountsTest {
protected:
    // Gives an empty record when no account has the code, so a test that needs the row checks
    // isEmpty() first.
    QSqlRecord account(qint64 code)
    {
        const auto r = db().record(QStringLiteral("SELECT * FROM AccountMaster WHERE Ac_Code = ?"), {code});
        return r ? *r : QSqlRecord();
    }
    // NULL comes out as an empty string here; a test that must tell the two apart asks the
    // record's value for isNull() instead.
    static QString column(const QSqlRecord& r, const char* name) { return r.value(QLatin1String(name)).toString(); }
};

TEST_F(AccountScreenTest, APartyAccountTypedFieldByFieldIsStoredSignedAgainstItsGroup)
{
    frmAccountMaster s;
    showScreen(s);
    EXPECT_FALSE(s.Frame2->isVisible());
    EXPECT_FALSE(s.TxtAccNo->isEnabled());
    s.CmdNew->click();
    settle();
    EXPECT_EQ(s.CmdNew->text(), kSave);
    EXPECT_EQ(s.TxtAccNo->text(), QStringLiteral("11"));
    EXPECT_EQ(drive::focused(), s.TxtGroupCode);

    // Group 13 is "Sundry Debtors", nature DR.
    drive::enter(s.TxtGroupCode, QStringLiteral("13"));
    // The group number fills in the group's name, and the group's nature becomes the proposed side
    // of the opening balance.
    EXPECT_EQ(s.CmbGroupName->currentText(), QStringLiteral("Sundry Debtors"));
    EXPECT_EQ(s.CmbOpBal->currentText(), QStringLiteral("DR"));
    EXPECT_TRUE(s.Label10->isVisible());
    EXPECT_EQ(drive::focused(), s.CmbGroupName);
    // Enter in the group name box is what opens the party details in Frame2, as this is a party
    // group. The test with group 36 does the same and the frame stays shut.
    drive::key(Qt::Key_Return);
    EXPECT_TRUE(s.Frame2->isVisible());
    EXPECT_EQ(drive::focused(), s.TxtAccNo);
    drive::key(Qt::Key_Return);
    // The blanks around the name are dropped before it is stored, while the address typed further
    // down keeps the one at its end.
    drive::enter(s.CmbAccName, QStringLiteral("  saaoQa DorI "));
    drive::enter(s.TxtOpBal, QStringLiteral("500"));
    // While an account is being added its closing amount and side follow the opening ones, so they
    // need no typing of their own.
    EXPECT_EQ(s.TxtClBal->text(), QStringLiteral("500"));
    drive::enter(s.CmbOpBal, QStringLiteral("CR"));
    EXPECT_EQ(s.CmbClBal->currentText(), QStringLiteral("CR"));
    drive::key(Qt::Key_Return); // closing amount
    drive::key(Qt::Key_Return); // closing side
    drive::enter(s.TxtAddress, QStringLiteral("maoz rsta "));
    // The answer has to be queued before the city box is left, because leaving it asks the
    // question at once. Batch mode would otherwise answer no and the city would not be added.
    MessageService::queueAnswer(true);
    drive::enter(s.CmbCity, QStringLiteral(" kaoLvaDo "));
    EXPECT_EQ(shownTexts(), QStringList{QStringLiteral("This City Name does not exist, Do you want to add new City")});
    EXPECT_EQ(s.CmbCity->currentText(), QStringLiteral("kaoLvaDo"));
    // Eleven digits are typed and the first ten are kept.
    drive::enter(s.TxtMobile, QStringLiteral("98765432109"));
    EXPECT_EQ(s.TxtMobile->text(), QStringLiteral("9876543210"));
    drive::enter(s.TxtFoodRegNo, QStringLiteral("F-1"));
    drive::enter(s.TxtVatNo, QStringLiteral("27AB"));
    drive::enter(s.TxtCstNo, QStringLiteral("27CD"));
    drive::enter(s.cmbCustType, QStringLiteral("iDlar"));
    // Return presses whichever widget has the focus, so the save below happens only if Enter has
    // led to this button.
    ASSERT_EQ(drive::focused(), s.CmdNew);
    drive::key(Qt::Key_Return);

    const QSqlRecord r = account(11);
    ASSERT_FALSE(r.isEmpty());
    EXPECT_EQ(column(r, "Ac_Name"), QStringLiteral("saaoQa DorI"));
    EXPECT_EQ(r.value(QStringLiteral("Ac_Gr_Code")).toInt(), 13);
    EXPECT_EQ(column(r, "Ac_Gr_Name"), QStringLiteral("Sundry Debtors"));
    EXPECT_EQ(column(r, "Ac_Gr_Base_Group"), QStringLiteral("Sundry Debtors"));
    EXPECT_EQ(column(r, "Ac_Gr_Statement"), QStringLiteral("Balance Sheet"));
    EXPECT_EQ(column(r, "Ac_Gr_Location"), QStringLiteral("Assets"));
    // An amount on the CR side of this DR group is stored negative: 500 CR becomes -500. The side
    // is also kept in a column of its own, and the two must agree.
    EXPECT_DOUBLE_EQ(r.value(QStringLiteral("Ac_Op_Bal")).toDouble(), -500);
    EXPECT_DOUBLE_EQ(r.value(QStringLiteral("Ac_Cl_Bal")).toDouble(), -500);
    EXPECT_EQ(column(r, "Ac_Op_CrDr"), QStringLiteral("CR"));
    EXPECT_EQ(column(r, "Ac_Cl_CrDr"), QStringLiteral("CR"));
    EXPECT_EQ(column(r, "Ac_Address"), QStringLiteral("maoz rsta "));
    EXPECT_EQ(column(r, "Ac_City"), QStringLiteral("kaoLvaDo"));
    EXPECT_EQ(column(r, "Ac_Mobile"), QStringLiteral("9876543210"));
    EXPECT_EQ(column(r, "Ac_FoodRegNo"), QStringLiteral("F-1"));
    EXPECT_EQ(column(r, "Ac_VatTinNo"), QStringLiteral("27AB"));
    EXPECT_EQ(column(r, "Ac_CstTinNo"), QStringLiteral("27CD"));
    EXPECT_EQ(column(r, "CustType"), QStringLiteral("iDlar"));
    // An account added on this screen belongs to no member, which is stored as NULL and not as 0.
    EXPECT_TRUE(r.value(QStringLiteral("MemberNo")).isNull());
    // The yes to the question stored the city as well, without the blanks typed around it.
    EXPECT_EQ(value(QStringLiteral("SELECT CityName FROM CityMaster")).toString(), QStringLiteral("kaoLvaDo"));

    // Back at rest, the group stays for the next account.
    EXPECT_EQ(s.CmdNew->text(), kNew);
    EXPECT_FALSE(s.TxtAccNo->isEnabled());
    EXPECT_TRUE(s.TxtAccNo->text().isEmpty());
    EXPECT_EQ(s.TxtGroupCode->text(), QStringLiteral("13"));
    // The name list is up to date after the save, so the new account can be picked without opening
    // the screen again.
    EXPECT_NE(s.CmbAccName->findText(QStringLiteral("saaoQa DorI")), -1);
}

TEST_F(AccountScreenTest, TakenNumbersAndNamesAreRefusedWhenTheirBoxIsLeft)
{
    frmAccountMaster s;
    showScreen(s);
    s.CmdNew->click();
    settle();
    drive::enter(s.TxtGroupCode, QStringLiteral("36")); // "Indirect Income": no balances
    drive::key(Qt::Key_Return);
    EXPECT_EQ(s.TxtOpBal->text(), QStringLiteral("0"));
    EXPECT_FALSE(s.TxtOpBal->isEnabled());
    EXPECT_FALSE(s.Frame2->isVisible());

    drive::enter(s.TxtAccNo, QStringLiteral("7"));
    // The refusal empties the number box and the opening side with it, but leaves the screen in
    // add mode for another try.
    EXPECT_EQ(shownTexts(), QStringList{QStringLiteral("Account No already exist")});
    EXPECT_TRUE(s.TxtAccNo->text().isEmpty());
    EXPECT_TRUE(s.CmbOpBal->currentText().isEmpty());

    drive::enter(s.CmbAccName, QStringLiteral("dUQa KrodI "));
    EXPECT_EQ(shownTexts().last(), QStringLiteral("Account Name already exist"));
    EXPECT_EQ(MessageService::shown().last().title, QStringLiteral("Account Name"));
    EXPECT_TRUE(s.CmbAccName->currentText().isEmpty());
    EXPECT_EQ(drive::focused(), s.CmbAccName);
    // Left empty, the name box keeps the focus without a second notice.
    drive::key(Qt::Key_Return);
    EXPECT_EQ(drive::focused(), s.CmbAccName);
    EXPECT_EQ(shownTexts().size(), 2);

    // A save with an empty number stops at the number box.
    drive::enter(s.CmbAccName, QStringLiteral("vyaaja"));
    // The number box is still empty from the refusal of 7 above, so a free name alone is not
    // enough to save.
    s.CmdNew->click();
    settle();
    EXPECT_EQ(drive::focused(), s.TxtAccNo);
    // The count is still that of the base fixture: neither the refusals nor the stopped save wrote
    // a row.
    EXPECT_EQ(count(QStringLiteral("AccountMaster")), 10);
}

// Adds account 11 with an opening balance of 100 and two journal entries, one on each side. Its
// closing balance thus differs from the opening one, and a rename has a debit name and a credit
// name to reach.
class ModifyScreenTest : public AccountScreenTest {
protected:
    void SetUp() override
    {
        AccountScreenTest::SetUp();
        addAccount(11, QStringLiteral("vaIja ibala"), QStringLiteral("Indirect Expenses"), 100);
        // The debit account comes first in the call, then the credit account: 11 is debited 40
        // here and credited 15 on the next line. The names are stored beside the codes, which is
        // why a rename has to change the journal too.
        addJournal(11, QStringLiteral("vaIja ibala"), 1, QStringLiteral("raoK"), 40);
        addJournal(2, QStringLiteral("ba^nk"), 11, QStringLiteral("vaIja ibala"), 15);
    }
};

TEST_F(ModifyScreenTest, AFoundAccountShowsItsRecomputedClosingAndARenameReachesTheJournal)
{
    frmAccountMaster s;
    showScreen(s);
    s.CmdEdit->click();
    settle();
    EXPECT_EQ(drive::focused(), s.TxtAccNo);
    EXPECT_FALSE(s.TxtGroupCode->isEnabled());
    // The closing balance is worked out from the opening one and the journal, so it can be read
    // but not typed.
    EXPECT_TRUE(s.TxtClBal->isReadOnly());

    drive::enter(s.TxtAccNo, QStringLiteral("11"));
    EXPECT_EQ(s.CmbGroupName->currentText(), QStringLiteral("Indirect Expenses"));
    EXPECT_EQ(s.CmbAccName->currentText(), QStringLiteral("vaIja ibala"));
    EXPECT_EQ(s.TxtOpBal->text(), QStringLiteral("100"));
    EXPECT_EQ(s.TxtClBal->text(), QStringLiteral("125")); // 100 + 40 - 15
    EXPECT_EQ(s.CmbClBal->currentText(), QStringLiteral("DR"));

    // A name no account has keeps the account shown; the save renames it.
    drive::enter(s.CmbAccName, QStringLiteral("laa[-T ibala"));
    // The number stays in its box because it tells the save which account is to be renamed.
    EXPECT_EQ(s.TxtAccNo->text(), QStringLiteral("11"));
    drive::enter(s.TxtOpBal, QStringLiteral("30"));
    drive::enter(s.CmbOpBal, QStringLiteral("CR"));
    s.CmdEdit->click();
    settle();

    // The save works the closing balance out anew from the changed opening one, so the amount and
    // its side both turn: 125 DR before, 5 CR now.
    const QSqlRecord r = account(11);
    EXPECT_EQ(column(r, "Ac_Name"), QStringLiteral("laa[-T ibala"));
    EXPECT_DOUBLE_EQ(r.value(QStringLiteral("Ac_Op_Bal")).toDouble(), -30);
    EXPECT_DOUBLE_EQ(r.value(QStringLiteral("Ac_Cl_Bal")).toDouble(), -5); // -30 + 40 - 15
    EXPECT_EQ(column(r, "Ac_Cl_CrDr"), QStringLiteral("CR"));
    // One row has the account on the debit side and the other on the credit side; a count of 2
    // means that both name columns were renamed.
    EXPECT_EQ(count(QStringLiteral("OtherPaymentReceipt"),
                    QStringLiteral("OPR_DR_Name = 'laa[-T ibala' OR OPR_CR_Name = 'laa[-T ibala'")),
              2);
    EXPECT_EQ(s.CmdEdit->text(), kEdit);
}

TEST_F(ModifyScreenTest, ANumberNoAccountHasClearsTheAccountButKeepsTheGroup)
{
    frmAccountMaster s;
    showScreen(s);
    s.CmdEdit->click();
    settle();
    // A number box left empty turns to 0 and gives no notice, unlike a number that is typed and
    // not found.
    drive::enter(s.TxtAccNo, QString());
    EXPECT_EQ(s.TxtAccNo->text(), QStringLiteral("0"));
    EXPECT_TRUE(shownTexts().isEmpty());
    drive::enter(s.TxtAccNo, QStringLiteral("11"));
    // Account 11 is on show when the unknown number is typed. Its name and number must go, or a
    // save could write over an account the user no longer means.
    drive::enter(s.TxtAccNo, QStringLiteral("500"));
    EXPECT_EQ(shownTexts(), QStringList{QStringLiteral("Records not available of this Account No")});
    EXPECT_TRUE(s.CmbAccName->currentText().isEmpty());
    EXPECT_TRUE(s.TxtAccNo->text().isEmpty());
    EXPECT_EQ(s.CmbGroupName->currentText(), QStringLiteral("Indirect Expenses"));
    // Nothing shown, nothing saved.
    s.CmdEdit->click();
    settle();
    // The caption still reads kSave, so the mode stays open for another number.
    EXPECT_EQ(s.CmdEdit->text(), kSave);
    EXPECT_EQ(column(account(11), "Ac_Name"), QStringLiteral("vaIja ibala"));
}

TEST_F(ModifyScreenTest, DeleteFollowsTheJournalAndTheEssentialAccounts)
{
    // Account 12 has no journal entries but member 5 refers to it. Such a reference does not stop
    // the delete; the last check of this test shows it set to 0.
    addAccount(12, QStringLiteral("jaahIrat"));
    addMember(5, 12, 0, 0, 0, 0);
    // The two refusals end differently. An account with journal entries leaves the button at
    // kConfirm, so another number can be typed; an essential account ends the mode and brings back
    // kDelete.
    const struct {
        const char* number;
        QString message;
        QString title;
        QString captionAfter;
        bool remains;
    } cases[] = {
        {"11", QStringLiteral("It's reference is another form, You can not delete this Account"),
         QStringLiteral("Deleting..."), kConfirm, true},
        {"10", QStringLiteral("You can not delete this Account"), QStringLiteral("Essential Account..."), kDelete,
         true},
        {"12", QString(), QString(), kDelete, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.number);
        // Drops the notices of the row before, so that shownTexts() holds those of this row alone.
        // Batch mode is set again after the reset.
        MessageService::reset();
        MessageService::setBatchMode(true);
        frmAccountMaster s;
        showScreen(s);
        s.CmdDelete->click();
        settle();
        EXPECT_EQ(s.CmdDelete->text(), kConfirm);
        EXPECT_FALSE(s.CmbGroupName->isEnabled());
        drive::enter(s.TxtAccNo, QString::fromLatin1(c.number));
        s.CmdDelete->click();
        settle();
        EXPECT_EQ(shownTexts(), c.message.isEmpty() ? QStringList() : QStringList{c.message});
        if (!c.message.isEmpty()) {
            EXPECT_EQ(MessageService::shown().last().title, c.title);
        }
        EXPECT_EQ(s.CmdDelete->text(), c.captionAfter);
        EXPECT_EQ(
            count(QStringLiteral("AccountMaster"), QStringLiteral("Ac_Code = ?"), {QString::fromLatin1(c.number)}),
            c.remains ? 1 : 0);
    }
    // The member's link to the deleted account is cleared, so it does not point to a number that
    // no longer exists.
    EXPECT_EQ(value(QStringLiteral("SELECT AccThevNo FROM MembersMaster WHERE MemberNo = 5")).toInt(), 0);
}

TEST_F(ModifyScreenTest, DeleteTakesTheAccountShownAndNeverAnotherTypedAfterIt)
{
    addAccount(12, QStringLiteral("jaahIrat"));
    addAccount(13, QStringLiteral("vaR-gaNaI"));
    frmAccountMaster s;
    showScreen(s);
    s.CmdDelete->click();
    settle();
    // The lookup works from either box: a name brings its number, and the number typed next brings
    // its own name. The account shown is the one found last.
    drive::enter(s.CmbAccName, QStringLiteral("vaR-gaNaI"));
    EXPECT_EQ(s.TxtAccNo->text(), QStringLiteral("13"));
    drive::enter(s.TxtAccNo, QStringLiteral("12"));
    EXPECT_EQ(s.CmbAccName->currentText(), QStringLiteral("jaahIrat"));
    // A number typed over the shown account and not yet looked up deletes nothing: it is looked up.
    s.TxtAccNo->setFocus();
    settle();
    // click() presses the button without moving the focus, so the number box is not left and its
    // lookup has not run. The button must see for itself that the typed 13 is not the account
    // shown, which is 12.
    drive::typeInto(s.TxtAccNo, QStringLiteral("13"));
    s.CmdDelete->click();
    settle();
    EXPECT_EQ(count(QStringLiteral("AccountMaster"), QStringLiteral("Ac_Code IN (12, 13)")), 2);
    EXPECT_EQ(s.CmbAccName->currentText(), QStringLiteral("vaR-gaNaI"));
    // Now the number and the account shown agree, so this second click deletes 13.
    s.CmdDelete->click();
    settle();
    EXPECT_EQ(count(QStringLiteral("AccountMaster"), QStringLiteral("Ac_Code = 13")), 0);
    EXPECT_EQ(count(QStringLiteral("AccountMaster"), QStringLiteral("Ac_Code = 12")), 1);
}

TEST_F(AccountScreenTest, AVoucherScreenAddsTheAccountItDidNotFind)
{
    // The question comes before the screen opens, so the yes must already be waiting when the call
    // is made.
    MessageService::queueAnswer(true);
    QString seenCaption, seenNumber, seenName;
    bool focusFirst = false;
    // The call further down does not return while the screen is open, so the steps on the screen
    // are handed over beforehand. They note what they see in the variables above, which are
    // checked once the call is back.
    test::onNextModal([&](QWidget* w) {
        auto* s = qobject_cast<frmAccountMaster*>(w);
        ASSERT_TRUE(s);
        settle();
        seenCaption = s->CmdNew->text();
        seenNumber = s->TxtAccNo->text();
        seenName = s->CmbAccName->currentText();
        focusFirst = drive::focused() == s->TxtGroupCode;
        drive::enter(s->TxtGroupCode, QStringLiteral("8"));
        // These three Enters leave the group name, the number and the name box, in that order.
        drive::key(Qt::Key_Return);
        drive::key(Qt::Key_Return);
        drive::key(Qt::Key_Return); // the preset name passes
        s->CmdNew->click();
        settle();
        // A save leaves the screen open at rest. Escape closes it, and only then can the waiting
        // call return.
        drive::key(Qt::Key_Escape);
    });
    // The name is handed over with blanks around it and reaches the screen without them. The
    // result is the number of the account saved there.
    const auto code = addAccountOnTheFly(QStringLiteral("  iTyaMga  "));
    EXPECT_EQ(seenCaption, kSave);
    EXPECT_EQ(seenNumber, QStringLiteral("11"));
    EXPECT_EQ(seenName, QStringLiteral("iTyaMga"));
    EXPECT_TRUE(focusFirst);
    ASSERT_TRUE(code);
    EXPECT_EQ(*code, 11);
    EXPECT_EQ(column(account(11), "Ac_Gr_Name"), QStringLiteral("Indirect Expenses"));
    EXPECT_EQ(shownTexts(),
              QStringList{QStringLiteral("This Account Name does not exist, Do you want to add new Account Name")});
}

TEST_F(AccountScreenTest, NoAccountIsAddedOnNoOrWithoutTheMastersRight)
{
    // Batch mode answers no: the screen does not open.
    EXPECT_FALSE(addAccountOnTheFly(QStringLiteral("iTyaMga")));
    EXPECT_EQ(shownTexts().size(), 1);
    // Without the right and without an administrator the call gives up before it asks, so the
    // number of notices below stays at 1.
    runtime().gRightMaster = 0;
    runtime().gAdminLoggedIn = QStringLiteral("NO");
    EXPECT_FALSE(addAccountOnTheFly(QStringLiteral("iTyaMga")));
    EXPECT_EQ(shownTexts().size(), 1);
    EXPECT_EQ(count(QStringLiteral("AccountMaster")), 10);
}

// Enter walks the boxes in the screen's order, from the first box of each mode to its button: a party group
// opens the party details on the way, a nominal group locks both amounts out of it.
// The group list, open as its box is entered by keys, is as wide as its widest name: each name drawn whole in
// its own font.
TEST_F(AccountScreenTest, TheGroupListShowsEveryNameWhole)
{
    frmAccountMaster s;
    showScreen(s);
    s.CmdNew->click();
    settle();
    ASSERT_EQ(drive::focused(), s.TxtGroupCode);
    drive::key(Qt::Key_Tab);
    settle();
    ASSERT_EQ(drive::focused(), s.CmbGroupName);
    ASSERT_GT(s.CmbGroupName->count(), 10);
    QAbstractItemView* list = s.CmbGroupName->view();
    ASSERT_TRUE(list->isVisible());
    // The width of the viewport is the room the names really have, without the frame and any
    // scroll bar.
    const int room = list->viewport()->width();
    for (int i = 0; i < s.CmbGroupName->count(); ++i) {
        // An item may carry a font of its own, and a width measured in another font would prove
        // nothing. Items without one are measured in the font of the list.
        const QVariant font = s.CmbGroupName->itemData(i, Qt::FontRole);
        const QFontMetrics m(font.isValid() ? font.value<QFont>() : list->font());
        EXPECT_LE(m.horizontalAdvance(s.CmbGroupName->itemText(i)), room) << s.CmbGroupName->itemText(i).toStdString();
    }
    // Closes the open list before the screen goes away.
    drive::key(Qt::Key_Escape);
}

TEST_F(AccountScreenTest, EnterWalksTheBoxesInTheirOrder)
{
    // "Fixed Asset" is neither a party group nor a nominal one, so the edit and delete rounds walk
    // the plain order without the party boxes.
    addAccount(11, QStringLiteral("Tobala"), QStringLiteral("Fixed Asset"), 100);
    enum class Mode { Add, Modify, Delete };
    struct Case {
        const char* what;
        Mode mode;
        const char* group; // typed into the group number when adding
        bool party;
        bool nominal;
    };
    const Case cases[] = {
        {"a party account", Mode::Add, "13", true, false},
        {"a plain account", Mode::Add, "19", false, false},
        {"a nominal account", Mode::Add, "36", false, true},
        {"a modified account", Mode::Modify, nullptr, false, false},
        {"a deleted account", Mode::Delete, nullptr, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        frmAccountMaster s;
        showScreen(s);
        QPushButton* button = c.mode == Mode::Add ? s.CmdNew : c.mode == Mode::Modify ? s.CmdEdit : s.CmdDelete;
        // The expected path is put together from the mode and the kind of group. A nominal group
        // drops both amounts but keeps both sides, and a party group adds its details just before
        // the button.
        QList<QWidget*> expected;
        if (c.mode == Mode::Add)
            expected << s.TxtGroupCode << s.CmbGroupName;
        expected << s.TxtAccNo << s.CmbAccName;
        if (!c.nominal)
            expected << s.TxtOpBal;
        expected << s.CmbOpBal;
        if (!c.nominal)
            expected << s.TxtClBal;
        expected << s.CmbClBal;
        if (c.party)
            expected << s.TxtAddress << s.CmbCity << s.TxtMobile << s.TxtFoodRegNo << s.TxtVatNo << s.TxtCstNo
                     << s.cmbCustType;
        expected << button;
        // When adding, the group number and the name must be typed. When editing or deleting, the
        // number 11 is enough, because its lookup fills the other boxes.
        QHash<QWidget*, QString> typed = {{s.CmbAccName, QStringLiteral("navaa")}};
        if (c.mode == Mode::Add)
            typed.insert(s.TxtGroupCode, QLatin1String(c.group));
        else
            typed = {{s.TxtAccNo, QStringLiteral("11")}};

        button->click();
        settle();
        for (int i = 0; i < expected.size(); ++i) {
            // ASSERT ends the walk at the first wrong box, since the keys that follow would land
            // in the wrong place.
            ASSERT_EQ(drive::focused(), expected[i]) << "step " << i;
            // The walk stops on the button without pressing it: one more Return would save or
            // delete.
            if (i + 1 == expected.size())
                break;
            // Boxes with nothing to type are passed with Enter alone and keep what they hold.
            if (const QString text = typed.value(expected[i]); !text.isEmpty())
                drive::typeInto(expected[i], text);
            drive::key(Qt::Key_Return);
        }
        EXPECT_TRUE(shownTexts().isEmpty()) << shownTexts().join(QLatin1Char('\n')).toStdString();
        // Account 11 is still there under its own name, so walking through the boxes changed
        // nothing, in delete mode too.
        EXPECT_EQ(count(QStringLiteral("AccountMaster"), QStringLiteral("Ac_Code = 11 AND Ac_Name = 'Tobala'")), 1);
    }
}

} // namespace
} // namespace kovrel
