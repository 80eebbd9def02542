/*
 * Drives the member voucher screens from the menu down to the journal, comparing the boxes on
 * screen with the stored rows and balances. throughMenu opens a screen and hands it to the test's
 * lambda, which types, presses Enter and clicks as a user does. The saved voucher is then read
 * back with Journal::find by date and number, and account balances with stored. A member's
 * accounts are the member number plus 100 for the deposit, 200 for the advance and 300 for the
 * feed. Stored balances count debit as positive, so a payment raises the member's account and
 * lowers cash, account 1.
 */
#include "AdvancesScreenFixture.h"

#include "accounts/screens/frmAccountMaster.h"
#include "core/DateText.h"

namespace kovrel::test {

namespace {

// The date of the rows the tests post for the current day. The vouchers saved on screen are looked
// up under the same day, so the literal dates in the Journal::find calls must move with it.
const QDate kToday(2026, 12, 19);

// The name shown for account 1. The two characters outside ASCII are written as escapes, so the
// comparison does not depend on the encoding of the source.
const QString kCash = QString::fromUtf16(u"raoK \u00b3k^Sa\u00b4");

// Adds two members to the advances fixture. The tests depend on their numbers and opening
// balances, so a change in SetUp shifts the expected codes and sums below.
class MemberVoucherScreenTest : public AdvancesScreenTest {
protected:
    void SetUp() override
    {
        AdvancesScreenTest::SetUp();
        // Member 1 starts with 400 credit on deposit account 101 and 150 debit on advance account
        // 201. Member 2 starts at zero everywhere, so what its accounts show later comes from the
        // test's own vouchers.
        member(1, QStringLiteral("gaNaoSa"), 400, 150, 0);
        member(2, QStringLiteral("rmaoSa"), 0, 0, 0);
    }
    // Picks the day list's row as the user does, with the mouse.
    static void pick(MemberVoucherForm& s, int row)
    {
        // visualRect answers in viewport coordinates, so the click has to go to the viewport and
        // not to the grid itself.
        const QRect r = s.SrchGrid->visualRect(s.SrchGrid->model()->index(row, 0));
        QTest::mouseClick(s.SrchGrid->viewport(), Qt::LeftButton, {}, r.center());
        settle();
    }
    // Column 0 holds the voucher number. The newest voucher is on top: with vouchers 1 and 2 in
    // the list, row 0 gives "2".
    static QString number(MemberVoucherForm& s, int row) { return s.SrchGrid->value(row, 0).toString(); }
};

// The advance payment typed as the secretary does: cash by its code, the member by number, the amount;
// Enter on the narration reaches the save button and Enter presses it.
TEST_F(MemberVoucherScreenTest, AdvancePaymentByMemberNumber)
{
    // The caption that finds the menu entry is also the narration expected on the saved voucher
    // further down.
    throughMenu(entry(u"]cala naavao"), [&](MemberVoucherForm& s) {
        EXPECT_EQ(s.objectName(), QStringLiteral("frmUchalPayment"));
        EXPECT_EQ(s.CmdNew->text(), captions::kSave);
        EXPECT_TRUE(s.Check1->isVisible());
        EXPECT_FALSE(s.Check1->isChecked());
        EXPECT_EQ(drive::focused(), s.MBDate);
        drive::key(Qt::Key_Return);
        EXPECT_EQ(drive::focused(), s.txtMemberNo) << "the date hands the focus to the member number";
        // Enter on the date skips the cash boxes, so the cash code is entered in its box directly;
        // Enter on the cash name then leads back to the member number.
        enter(s.TxtCRCode, QStringLiteral("1"));
        EXPECT_EQ(s.CmbCRName->currentText(), kCash);
        drive::key(Qt::Key_Return);
        EXPECT_EQ(drive::focused(), s.txtMemberNo);
        enter(s.txtMemberNo, QStringLiteral("1"));
        EXPECT_EQ(s.cmbMember->currentText(), QStringLiteral("gaNaoSa"));
        EXPECT_EQ(s.TxtDRCode->text(), QStringLiteral("201"));
        EXPECT_EQ(s.CmbDRName->currentText(), advanceName(QStringLiteral("gaNaoSa")));
        // The member's real balance before the voucher.
        EXPECT_EQ(s.Label11->text(), QStringLiteral("150"));
        EXPECT_EQ(s.Label16->text(), QStringLiteral("DR"));
        drive::key(Qt::Key_Return); // the name box: the member again, then the amount
        EXPECT_EQ(drive::focused(), s.TxtAmount);
        enter(s.TxtAmount, QStringLiteral("500"));
        // Labels 11 and 16 show the debit account before the voucher, 21 and 19 the same account
        // after it; 12 and 17, then 20 and 18, do this for the credit account. Here 150 debit plus
        // 500 gives 650 debit, and cash goes from 0 to 500 credit.
        EXPECT_EQ(s.Label21->text(), QStringLiteral("650"));
        EXPECT_EQ(s.Label19->text(), QStringLiteral("DR"));
        EXPECT_EQ(s.Label20->text(), QStringLiteral("500"));
        EXPECT_EQ(s.Label18->text(), QStringLiteral("CR"));
        EXPECT_EQ(drive::focused(), s.CmbNarration);
        drive::key(Qt::Key_Return);
        EXPECT_EQ(drive::focused(), s.CmdNew);
        drive::key(Qt::Key_Return);

        // An ASSERT inside the lambda returns from the lambda only, not from the test function. It
        // is used where the following lines would make no sense or would read through an empty
        // result.
        ASSERT_EQ(rows(), 1);
        const auto r = Journal::find(db(), QDate(2026, 12, 19), 1);
        ASSERT_TRUE(r);
        EXPECT_EQ(r->companyId, 1);
        EXPECT_EQ(r->drCode, 201);
        EXPECT_EQ(r->drName, advanceName(QStringLiteral("gaNaoSa")));
        EXPECT_EQ(r->crCode, 1);
        EXPECT_EQ(r->crName, kCash);
        EXPECT_EQ(r->amount, 500);
        EXPECT_EQ(r->narration, QStringLiteral("]cala naavao"));
        EXPECT_EQ(r->voucherType, vouchertype::kPayment);
        // A voucher typed here refers to no bill. One sum covers all four references; a row that
        // does belong to a bill is refused when picked from the list.
        EXPECT_EQ(r->purchaseId + r->purchaseRId + r->billNo + r->billRNo, 0);
        EXPECT_FALSE(r->inWords.isEmpty());
        // QString() compares equal to an empty string as well, so a null and an empty cheque
        // number both pass.
        EXPECT_EQ(r->chequeNo, QString());
        EXPECT_EQ(r->memberNo, 1);
        EXPECT_EQ(value(QStringLiteral("SELECT OPR_Date FROM OtherPaymentReceipt")).toString(),
                  QStringLiteral("2026-12-19"));
        EXPECT_DOUBLE_EQ(stored(201), 650);
        // Cash had no balance before, so the 500 paid out leaves -500, which the screen shows as
        // 500 CR.
        EXPECT_DOUBLE_EQ(stored(1), -500);

        // The save leaves the screen ready for the next voucher: the list and the day's total
        // include the new row, the number moves from 1 to 2, and the debit code and amount are
        // cleared while the cash side stays filled.
        EXPECT_EQ(s.SrchGrid->rows(), 1);
        EXPECT_EQ(s.TxtTotalAmt->text(), QStringLiteral("500"));
        EXPECT_EQ(s.TxtTransID->text(), QStringLiteral("2"));
        EXPECT_EQ(s.TxtDRCode->text(), QStringLiteral("0"));
        EXPECT_TRUE(s.TxtAmount->text().isEmpty());
        EXPECT_EQ(s.cmbMember->currentText(), QStringLiteral("gaNaoSa")) << "the payment keeps the member name";
        EXPECT_EQ(s.TxtCRCode->text(), QStringLiteral("1"));
        EXPECT_EQ(s.Label12->text(), QStringLiteral("500")) << "the cash balance shown again";
        EXPECT_EQ(s.Label17->text(), QStringLiteral("CR"));
        EXPECT_EQ(drive::focused(), s.MBDate);
        EXPECT_EQ(s.CmdNew->text(), captions::kSave);
        EXPECT_TRUE(previewed.isEmpty()) << "the report box is not ticked";
    });
}

// "Refund Depost" puts the member's deposit on the voucher, with no default narration; the report box
// shows the voucher and the direct-print box prints it.
TEST_F(MemberVoucherScreenTest, RefundDepostAndBothPrintouts)
{
    throughMenu(entry(u"]cala naavao"), [&](MemberVoucherForm& s) {
        enter(s.TxtCRCode, QStringLiteral("1"));
        drive::key(Qt::Key_Return);
        // Ticked before the member is entered, so that the member number brings up deposit account
        // 101 and not advance account 201.
        s.Check1->setChecked(true);
        s.chkReport->setChecked(true);
        s.chkDirect->setChecked(true);
        enter(s.txtMemberNo, QStringLiteral("1"));
        EXPECT_EQ(s.TxtDRCode->text(), QStringLiteral("101"));
        EXPECT_EQ(s.Label11->text(), QStringLiteral("400"));
        EXPECT_EQ(s.Label16->text(), QStringLiteral("CR"));
        drive::key(Qt::Key_Return);
        enter(s.TxtAmount, QStringLiteral("100"));
        // The deposit is a credit balance, so a debit reduces it: 400 credit less 100 leaves 300
        // credit.
        EXPECT_EQ(s.Label21->text(), QStringLiteral("300"));
        EXPECT_EQ(s.Label19->text(), QStringLiteral("CR"));
        drive::click(s.CmdNew);
        const auto r = Journal::find(db(), QDate(2026, 12, 19), 1);
        ASSERT_TRUE(r);
        EXPECT_EQ(r->drCode, 101);
        EXPECT_TRUE(r->narration.isEmpty());
        // Both counts are asserted first because previewed[0] is read below.
        ASSERT_EQ(previewed.size(), 1);
        ASSERT_EQ(printed.size(), 1);
        // The printout writes the amount with two decimals, unlike the boxes on the screen.
        EXPECT_TRUE(previewed[0].contains(QStringLiteral("100.00")));
        EXPECT_TRUE(previewed[0].contains(depositName(QStringLiteral("gaNaoSa"))));
    });
}

// The feed debit, the member chosen by name; a narration left empty reads "Kadya naavao".
TEST_F(MemberVoucherScreenTest, FeedDebitByMemberName)
{
    throughMenu(entry(u"KaV naavao"), [&](MemberVoucherForm& s) {
        EXPECT_EQ(s.objectName(), QStringLiteral("frmKhadyNaveOnly"));
        EXPECT_EQ(s.windowTitle(), QStringLiteral("Form1"));
        // The cash side is hidden on this screen but filled in beforehand, and the voucher takes
        // its credit account from these unseen boxes.
        EXPECT_FALSE(s.TxtCRCode->isVisible());
        EXPECT_EQ(s.TxtCRCode->text(), QStringLiteral("1"));
        EXPECT_EQ(s.CmbCRName->currentText(), kCash);
        EXPECT_EQ(drive::focused(), s.MBDate);
        drive::key(Qt::Key_Return);
        EXPECT_EQ(drive::focused(), s.txtMemberNo);
        // The number is left empty so that the member can be chosen by name; the name then fills
        // in number 2 and feed account 302.
        drive::key(Qt::Key_Return);
        enter(s.cmbMember, QStringLiteral("rmaoSa"));
        EXPECT_EQ(s.txtMemberNo->text(), QStringLiteral("2"));
        EXPECT_EQ(s.TxtDRCode->text(), QStringLiteral("302"));
        EXPECT_EQ(drive::focused(), s.TxtAmount);
        enter(s.TxtAmount, QStringLiteral("120"));
        EXPECT_EQ(drive::focused(), s.CmbNarration);
        // Enter on the empty narration fills in the default text before the focus moves on, so the
        // text is already on screen when the voucher is saved.
        drive::key(Qt::Key_Return);
        EXPECT_EQ(s.CmbNarration->currentText(), QStringLiteral("Kadya naavao"));
        EXPECT_EQ(drive::focused(), s.CmdNew);
        drive::key(Qt::Key_Return);
        const auto r = Journal::find(db(), QDate(2026, 12, 19), 1);
        ASSERT_TRUE(r);
        EXPECT_EQ(r->drCode, 302);
        EXPECT_EQ(r->drName, feedName(QStringLiteral("rmaoSa")));
        EXPECT_EQ(r->narration, QStringLiteral("Kadya naavao"));
        // The feed account started at zero, so its balance is this voucher's amount alone.
        EXPECT_DOUBLE_EQ(stored(302), 120);
        EXPECT_EQ(s.TxtTransID->text(), QStringLiteral("2"));
    });
}

// The menu's advance receipt opens as a new cash receipt; every receipt is shown printed, and both
// member boxes are emptied after it.
TEST_F(MemberVoucherScreenTest, AdvanceReceiptOpensAsANewCashReceipt)
{
    throughMenu(entry(u"]cala jamaa"), [&](MemberVoucherForm& s) {
        EXPECT_EQ(s.objectName(), QStringLiteral("frmUchalReceipt"));
        EXPECT_EQ(s.CmdNew->text(), captions::kSave);
        // A receipt turns the sides round: cash is the debit account and is filled in at once, and
        // the member's account goes on the credit side.
        EXPECT_EQ(s.TxtDRCode->text(), QStringLiteral("1"));
        EXPECT_EQ(s.CmbDRName->currentText(), kCash);
        EXPECT_EQ(s.Label11->text(), QStringLiteral("0"));
        EXPECT_EQ(s.Label16->text(), QStringLiteral("DR"));
        EXPECT_EQ(s.TxtTransID->text(), QStringLiteral("1"));
        enter(s.txtMemberNo, QStringLiteral("1"));
        EXPECT_EQ(s.TxtCRCode->text(), QStringLiteral("201"));
        EXPECT_EQ(s.Label12->text(), QStringLiteral("150"));
        drive::key(Qt::Key_Return);
        enter(s.TxtAmount, QStringLiteral("50"));
        // The credit side after the voucher: the member's 150 debit less the 50 received leaves
        // 100 debit.
        EXPECT_EQ(s.Label20->text(), QStringLiteral("100"));
        EXPECT_EQ(s.Label18->text(), QStringLiteral("DR"));
        drive::click(s.CmdNew);
        const auto r = Journal::find(db(), QDate(2026, 12, 19), 1);
        ASSERT_TRUE(r);
        EXPECT_EQ(r->drCode, 1);
        EXPECT_EQ(r->crCode, 201);
        EXPECT_EQ(r->voucherType, vouchertype::kReceipt);
        EXPECT_DOUBLE_EQ(stored(201), 100);
        EXPECT_EQ(previewed.size(), 1);
        EXPECT_TRUE(s.txtMemberNo->text().isEmpty());
        EXPECT_TRUE(s.cmbMember->currentText().isEmpty());
        EXPECT_EQ(s.TxtTotalAmt->text(), QStringLiteral("50"));
    });
}

// F4 of the main menu opens the advance payment for a new voucher, cash on the credit side by code and
// name, so Enter alone carries a voucher through to its save.
TEST_F(MemberVoucherScreenTest, F4OpensTheAdvancePayment)
{
    // The entry comes from the menu model's own key binding, so this also fails if F4 is bound to
    // another entry.
    throughMenu(MenuModel(MenuConditions::fromRunTime()).functionKey(Qt::Key_F4), [&](MemberVoucherForm& s) {
        EXPECT_EQ(s.objectName(), QStringLiteral("frmUchalPayment"));
        EXPECT_EQ(s.CmdNew->text(), captions::kSave);
        EXPECT_TRUE(s.TxtAmount->isEnabled());
        EXPECT_EQ(s.TxtCRCode->text(), QStringLiteral("1"));
        EXPECT_EQ(s.CmbCRName->currentText(), kCash);
        EXPECT_EQ(drive::focused(), s.MBDate);
        drive::key(Qt::Key_Return);
        enter(s.txtMemberNo, QStringLiteral("1"));
        drive::key(Qt::Key_Return);
        enter(s.TxtAmount, QStringLiteral("75"));
        drive::key(Qt::Key_Return);
        EXPECT_EQ(drive::focused(), s.CmdNew);
        drive::key(Qt::Key_Return);
        const auto r = Journal::find(db(), QDate(2026, 12, 19), 1);
        // The messages shown so far are added to the failure text, so a refused save tells its
        // reason.
        ASSERT_TRUE(r) << shownTexts().join(u'|').toStdString();
        EXPECT_EQ(r->drCode, 201);
        EXPECT_EQ(r->crCode, 1);
        EXPECT_EQ(r->crName, kCash);
        EXPECT_EQ(r->amount, 75);
    });
}

// The member chosen by name is remembered as the credit name: the cash side of a receipt cannot take
// the member's name as well.
TEST_F(MemberVoucherScreenTest, TheMemberNameIsTheRememberedCreditName)
{
    // With this account in the chart the name is a valid one for the cash box, so the refusal
    // below cannot come from an unknown name.
    addAccount(900, QStringLiteral("gaNaoSa"), QStringLiteral("zova"), 0); // a ledger account of that very name
    throughMenu(entry(u"]cala jamaa"), [&](MemberVoucherForm& s) {
        s.cmbMember->setFocus();
        settle();
        enter(s.cmbMember, QStringLiteral("gaNaoSa"));
        EXPECT_EQ(s.TxtCRCode->text(), QStringLiteral("201"));
        s.CmbDRName->setFocus();
        settle();
        // The blank at the end makes the text differ from the member's name, yet it is still
        // refused: the box is emptied, the code stays at cash and the focus stays in the box.
        enter(s.CmbDRName, QStringLiteral("gaNaoSa "));
        EXPECT_EQ(s.CmbDRName->currentText(), QString());
        EXPECT_EQ(s.TxtDRCode->text(), QStringLiteral("1"));
        EXPECT_EQ(drive::focused(), s.CmbDRName);
    });
}

// What a save refuses, typed on the advance payment: nothing is written and the box takes the focus.
TEST_F(MemberVoucherScreenTest, SaveRefusals)
{
    struct Case {
        const char* what;
        const char* amount;
        // Runs after the form is filled in and just before the save, to spoil one thing in an
        // otherwise valid voucher. It is empty where the amount itself is the fault.
        std::function<void(MemberVoucherForm&)> before;
        const char* message; // part of the message shown, or empty
        // True for the bad amounts, which are cleared and get the focus; in the other cases the
        // typed 10 has to survive the refusal.
        bool amountEmptied;
    };
    // Zero, negative and non-numeric amounts end in the same refusal. The remaining cases use a
    // good amount, so that only the change made by the before function can stop the save.
    const Case cases[] = {
        {"amount 0", "0", {}, "the amount", true},
        {"negative amount", "-5", {}, "the amount", true},
        {"letters", "abc", {}, "the amount", true},
        {"no cash account name", "10", [](MemberVoucherForm& s) { s.CmbCRName->setEditText(QString()); },
         "the credit account name is empty", false},
        {"date outside the year", "10",
         [](MemberVoucherForm& s) { static_cast<QDateEdit*>(s.MBDate)->setDate(QDate(2027, 4, 5)); }, "2026", false},
        {"no company open", "10", [](MemberVoucherForm&) { runtime().gCompanyId = 0; }, "No company-year", false},
        {"cash account as the member's", "10", [](MemberVoucherForm& s) { s.TxtDRCode->setText("1"); },
         "Records not available of this Account Code", false},
    };
    for (const Case& c : cases) {
        // The case without a company sets this to 0, and the next case would inherit it. The
        // messages are reset for the same reason: the last one must belong to the current case.
        runtime().gCompanyId = 1;
        MessageService::reset();
        MessageService::setBatchMode(true);
        throughMenu(entry(u"]cala naavao"), [&](MemberVoucherForm& s) {
            enter(s.TxtCRCode, QStringLiteral("1"));
            drive::key(Qt::Key_Return);
            enter(s.txtMemberNo, QStringLiteral("1"));
            drive::key(Qt::Key_Return);
            type(s.TxtAmount, QString::fromLatin1(c.amount));
            if (c.before)
                c.before(s);
            drive::click(s.CmdNew);
            // The cases share one database and none may write, so a row that slips through in one
            // case also fails those after it.
            EXPECT_EQ(rows(), 0) << c.what;
            EXPECT_EQ(s.TxtAmount->text().isEmpty(), c.amountEmptied) << c.what;
            if (c.amountEmptied) {
                EXPECT_EQ(drive::focused(), s.TxtAmount) << c.what;
            }
            const QStringList texts = shownTexts();
            // Looks at the first character: a text given here must be part of the last message,
            // while an empty one means that no message may appear. The list is checked for being
            // empty before last() is called on it.
            if (*c.message)
                EXPECT_TRUE(!texts.isEmpty() && texts.last().contains(QString::fromLatin1(c.message)))
                    << c.what << " " << texts.join("|").toStdString();
            else
                EXPECT_TRUE(texts.isEmpty()) << c.what << " " << texts.join("|").toStdString();
        });
    }
}

// A member number of no member, and an account name not in the chart answered No.
TEST_F(MemberVoucherScreenTest, UnknownMemberAndUnknownAccountName)
{
    throughMenu(entry(u"]cala naavao"), [&](MemberVoucherForm& s) {
        enter(s.txtMemberNo, QStringLiteral("77"));
        // Guards the last() below, which must not be called on an empty list.
        ASSERT_FALSE(shownTexts().isEmpty());
        EXPECT_EQ(shownTexts().last(), QStringLiteral("77 yaa naMbarcaI maahItI naahI.dusara naMbar Taka"));
        EXPECT_TRUE(s.txtMemberNo->text().isEmpty());
        EXPECT_EQ(drive::focused(), s.txtMemberNo);

        // The question comes up while the name is being entered, so the answer has to be queued
        // beforehand; false stands for No.
        MessageService::queueAnswer(false);
        enter(s.CmbDRName, QStringLiteral("navaa Kato"));
        EXPECT_EQ(shownTexts().last(),
                  QStringLiteral("This Account Name does not exist, Do you want to add new Account Name"));
        EXPECT_TRUE(s.CmbDRName->currentText().isEmpty());
        EXPECT_EQ(s.TxtDRCode->text(), QStringLiteral("0"));
        EXPECT_EQ(drive::focused(), s.CmbDRName);

        // Yes opens the account master for a new account with the next code and the typed name.
        QString seenNumber, seenName, seenCaption;
        // Set up before the name is entered, because the account master opens as a modal window
        // during that call. The handler copies what it needs and closes the window, which lets the
        // entry go on; the values are checked afterwards.
        onNextModal([&](QWidget* shown) {
            auto* master = qobject_cast<frmAccountMaster*>(shown);
            ASSERT_TRUE(master);
            settle();
            seenNumber = master->TxtAccNo->text();
            seenName = master->CmbAccName->currentText();
            seenCaption = master->CmdNew->text();
            master->close();
        });
        MessageService::queueAnswer(true);
        // The blanks around the name are dropped for the account master but kept in the voucher's
        // own box.
        enter(s.CmbDRName, QStringLiteral(" navaa Kato "));
        // One more than 302, the feed account of member 2.
        EXPECT_EQ(seenNumber, QStringLiteral("303"));
        EXPECT_EQ(seenName, QStringLiteral("navaa Kato"));
        EXPECT_EQ(seenCaption, captions::kSave);
        EXPECT_EQ(s.CmbDRName->currentText(), QStringLiteral(" navaa Kato ")) << "the typed name stays";
    });
}

// A picked voucher is opened and changed to another member: both members' accounts end equal to the
// journal; a used number is refused while a new voucher is entered; a bill's row is refused; the
// delete takes the opened voucher only.
TEST_F(MemberVoucherScreenTest, OpenChangeAndDeleteThePickedVoucher)
{
    post(kToday, 1, 201, 1, 100, vouchertype::kPayment);
    post(kToday, 2, 202, 1, 60, vouchertype::kPayment, 7); // a feed bill's posting
    // Has the same number as the first voucher but another day. A voucher is identified by date
    // and number together, so the change and the delete below must leave this one alone.
    post(QDate(2026, 12, 18), 1, 201, 1, 30, vouchertype::kPayment);
    throughMenu(entry(u"]cala naavao"), [&](MemberVoucherForm& s) {
        EXPECT_EQ(s.TxtTransID->text(), QStringLiteral("3"));
        enter(s.TxtTransID, QStringLiteral("1"));
        EXPECT_EQ(shownTexts().last(), QStringLiteral("Transaction ID already exist"));
        EXPECT_EQ(s.TxtTransID->text(), QStringLiteral("0"));

        // The list holds the current day only, so the voucher of the 18th is not in it.
        ASSERT_EQ(s.SrchGrid->rows(), 2);
        ASSERT_EQ(number(s, 0), QStringLiteral("2"));
        pick(s, 0);
        EXPECT_TRUE(shownTexts().last().contains(QStringLiteral("belongs to a bill")));
        EXPECT_FALSE(s.opened());

        pick(s, 1);
        ASSERT_TRUE(s.opened());
        EXPECT_EQ(s.CmdNew->text(), captions::kEdit);
        EXPECT_EQ(s.CmdDelete->text(), QStringLiteral("&KaoDNao..."));
        // The date is locked while a voucher is open, since it is half of what identifies the
        // voucher; it is released after the save.
        EXPECT_FALSE(s.MBDate->isEnabled());
        EXPECT_EQ(s.TxtDRCode->text(), QStringLiteral("201"));
        EXPECT_EQ(s.TxtAmount->text(), QStringLiteral("100"));
        enter(s.TxtCRCode, QStringLiteral("1"));
        drive::key(Qt::Key_Return);
        enter(s.txtMemberNo, QStringLiteral("2"));
        EXPECT_EQ(s.TxtDRCode->text(), QStringLiteral("202"));
        drive::key(Qt::Key_Return);
        type(s.TxtAmount, QStringLiteral("80"));
        drive::click(s.CmdNew);
        // Still three rows: saving an opened voucher replaces it and does not add another.
        EXPECT_EQ(rows(), 3);
        const auto r = Journal::find(db(), QDate(2026, 12, 19), 1);
        ASSERT_TRUE(r);
        EXPECT_EQ(r->drCode, 202);
        EXPECT_EQ(r->amount, 80);
        EXPECT_EQ(r->memberNo, 2) << "the voucher is on the other member's statement now";
        // Moving a voucher touches three accounts: the old member's, the new member's and cash.
        // Each stored balance is compared with the one worked out from the journal, which shows an
        // amount left behind or counted twice.
        for (qint64 code : {201, 202, 1})
            EXPECT_DOUBLE_EQ(stored(code), fromJournal(code)) << code;
        // The opening 150 plus the 30 of the 18th; the 100 has gone from this account with the
        // change.
        EXPECT_DOUBLE_EQ(stored(201), 180);
        EXPECT_TRUE(Journal::find(db(), QDate(2026, 12, 18), 1)) << "the other day's voucher 1 is untouched";
        EXPECT_EQ(s.CmdNew->text(), captions::kSave);
        EXPECT_FALSE(s.CmdDelete->isEnabled());
        EXPECT_TRUE(s.MBDate->isEnabled());

        // The save closed the voucher, so it has to be picked again before it can be deleted. It
        // kept number 1 and so its place in the second row.
        pick(s, 1);
        ASSERT_TRUE(s.opened());
        drive::click(s.CmdDelete);
        EXPECT_FALSE(Journal::find(db(), QDate(2026, 12, 19), 1));
        EXPECT_TRUE(Journal::find(db(), QDate(2026, 12, 18), 1));
        EXPECT_TRUE(Journal::find(db(), QDate(2026, 12, 19), 2));
        for (qint64 code : {201, 202, 1})
            EXPECT_DOUBLE_EQ(stored(code), fromJournal(code)) << code;
        EXPECT_EQ(s.CmdNew->text(), captions::kSave);
        // Number 2 is still in use, so the next one is 3 again; the gap left by voucher 1 is not
        // filled.
        EXPECT_EQ(s.TxtTransID->text(), QStringLiteral("3"));
    });
}

// Opening by number: after a pick, leaving the number box with another number opens that voucher.
TEST_F(MemberVoucherScreenTest, OpenByNumberAfterAPick)
{
    post(kToday, 1, 201, 1, 100, vouchertype::kPayment);
    post(kToday, 2, 202, 1, 60, vouchertype::kPayment);
    throughMenu(entry(u"zova naavao"), [&](MemberVoucherForm& s) {
        pick(s, 0);
        ASSERT_TRUE(s.opened());
        // The second part of opened() is the voucher number; row 0 is the newest, number 2.
        EXPECT_EQ(s.opened()->second, 2);
        // With a voucher open the number box looks up the number typed, whereas during a new entry
        // it refuses a number already used.
        enter(s.TxtTransID, QStringLiteral("1"));
        ASSERT_TRUE(s.opened());
        EXPECT_EQ(s.opened()->second, 1);
        EXPECT_EQ(s.TxtDRCode->text(), QStringLiteral("201"));
        // A number that does not exist also closes the voucher that was open, so a later save
        // cannot change it by mistake.
        enter(s.TxtTransID, QStringLiteral("9"));
        EXPECT_EQ(shownTexts().last(), QStringLiteral("Records not available of this ID"));
        EXPECT_FALSE(s.opened());
    });
}

// Refund To All over the deposits: a No writes nothing; a yes refunds the credit balances only, and a
// second run finds nothing left.
TEST_F(MemberVoucherScreenTest, RefundToAll)
{
    member(3, QStringLiteral("saunaIla"), 250);
    // This member gets no voucher; the run names it in its closing message instead.
    member(4, QStringLiteral("ivajaya"), 0, 0, 0, false);
    post(kToday, 1, 102, 1, 75, vouchertype::kPayment); // member 2's deposit in debit
    throughMenu(entry(u"zova naavao"), [&](MemberVoucherForm& s) {
        EXPECT_EQ(s.objectName(), QStringLiteral("frmThevNave"));
        EXPECT_TRUE(s.chkRefundAll->isVisible());
        // The deposit choice is fixed on this screen: the box is ticked but hidden, so it cannot
        // be switched to the advance account.
        EXPECT_TRUE(s.Check1->isChecked());
        EXPECT_FALSE(s.Check1->isVisible());
        // The answer is queued before the click because the confirmation is asked during it.
        MessageService::queueAnswer(false);
        drive::click(s.chkRefundAll);
        EXPECT_EQ(rows(), 1);
        // Members 1 and 3 with 400 and 250. Member 2 is left out because the 75 paid puts its
        // deposit in debit.
        EXPECT_TRUE(shownTexts().last().contains(QStringLiteral("2 members, total 650.00")))
            << shownTexts().last().toStdString();
        // The box serves as a button and is unticked again even after a No, so the next click
        // ticks it anew and starts another run.
        EXPECT_FALSE(s.chkRefundAll->isChecked());

        MessageService::queueAnswer(true);
        s.chkReport->setChecked(true);
        drive::click(s.chkRefundAll);
        // The posting made at the start plus two refunds.
        EXPECT_EQ(rows(), 3);
        EXPECT_EQ(previewed.size(), 2) << "each voucher shown printed";
        // Number 1 is taken by that posting, so the refunds get 2 and 3, in the order of the
        // member numbers.
        const auto a = Journal::find(db(), QDate(2026, 12, 19), 2);
        const auto b = Journal::find(db(), QDate(2026, 12, 19), 3);
        ASSERT_TRUE(a && b);
        EXPECT_EQ(a->drCode, 101);
        EXPECT_EQ(a->amount, 400);
        EXPECT_EQ(b->drCode, 103);
        EXPECT_EQ(b->amount, 250);
        EXPECT_TRUE(shownTexts().last().contains(QStringLiteral("Vouchers written: 2. SMS sent: 0, failed: 0.")));
        EXPECT_TRUE(shownTexts().last().contains(QStringLiteral("4 ivajaya")));
        EXPECT_EQ(s.TxtTransID->text(), QStringLiteral("4"));
        // The day's total includes the earlier posting: 75 + 400 + 250.
        EXPECT_EQ(s.TxtTotalAmt->text(), QStringLiteral("725"));

        // Accounts 101 and 103 are at zero now and 102 is in debit, so no credit balance is left;
        // the screen reports this and the row count stays at three.
        drive::click(s.chkRefundAll);
        EXPECT_EQ(rows(), 3);
        EXPECT_TRUE(shownTexts().last().contains(QStringLiteral("No member has a deposit to refund.")));
    });
}

} // namespace

} // namespace kovrel::test
