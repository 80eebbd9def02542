/*
 * Checks what happens when a stored voucher is brought back into a quick voucher screen, changed,
 * deleted or refused, and how the accounts on both sides are looked up. Most tests write vouchers
 * straight into the journal, open a screen through the menu and work on it by keyboard, then read
 * the rows and balances after the screen has closed. Recalling takes two steps: choosing a row of
 * the day list only puts its number in the box, and leaving that box loads the voucher. A voucher
 * is found by its date together with its number, so the day shown matters throughout.
 */
#include "QuickVoucherFixture.h"

#include "accounts/screens/frmAccountMaster.h"

#include <QDateEdit>

namespace kovrel {
namespace {

using namespace vouchertype;
using test::QuickVoucherTest;

// The screens open on this day, so vouchers posted under it appear in the day list without
// touching the date.
const QDate kFirstApril(2026, 4, 1);
// The name of account 1, the cash account.
const QString kCash = QString::fromUtf16(u"raoK \u00B3k^Sa\u00B4");
// Starts with blanks and a dash because the screen puts the voucher or document type in front of
// it.
const QString kDocumentMessage = QString::fromUtf16(u"  \u2013  badla krta yaonaar naahI.dusara naMbar Taka");
const QString kNoRecord = QStringLiteral("Records not available of this ID");

class QuickVoucherRecallTest : public QuickVoucherTest {
protected:
    // Chooses the day list's row of that number from the keyboard and leaves the number box.
    void pick(QuickVoucherForm& s, qint64 number)
    {
        // (A date left on the way sends the focus to the party's code first.)
        for (int i = 0; i < 2; ++i) {
            s.SrchGrid->setFocus(Qt::TabFocusReason);
            settle();
        }
        // Column 0 holds the voucher number. Going through the grid's model picks the row by its
        // number, wherever the list happens to show it.
        for (int r = 0; r < s.SrchGrid->rows(); ++r)
            if (s.SrchGrid->value(r, 0).toLongLong() == number)
                s.SrchGrid->setCurrentIndex(s.SrchGrid->model()->index(r, 0));
        // This Return switches the captions to modifying and opens the way to delete, but the
        // voucher's fields are not loaded yet.
        drive::key(Qt::Key_Return);
        EXPECT_EQ(drive::focused(), s.TxtTransID);
        EXPECT_EQ(s.CmdNew->text(), QStringLiteral("&badla"));
        EXPECT_EQ(s.CmdDelete->text(), QStringLiteral("&KaoDNao..."));
        drive::key(Qt::Key_Return); // leaving the number recalls the voucher
    }
};

TEST_F(QuickVoucherRecallTest, APickedVoucherIsSavedBackUnderItsDateAndNumber)
{
    // Both receipts debit cash, account 1, and credit the party, so cash stands at 800 before the
    // screen opens.
    post(kFirstApril, 1, 1, 11, 500, kReceipt);
    post(kFirstApril, 2, 1, 12, 300, kReceipt);
    throughMenu(1, [&](QuickVoucherForm& s) {
        // A new voucher gets the number after the day's highest, 2 + 1 = 3. The same number is
        // offered again after the save back, because no voucher was added.
        EXPECT_EQ(s.TxtTransID->text(), QStringLiteral("3"));
        pick(s, 1);
        EXPECT_EQ(s.TxtCRCode->text(), QStringLiteral("11"));
        EXPECT_EQ(s.CmbCRName->currentText(), QStringLiteral("daUQa vaahtUk"));
        EXPECT_EQ(s.txtAmount->text(), QStringLiteral("500"));
        // Moved to the other account, with another amount.
        type(s.TxtCRCode, QStringLiteral("12"));
        // Two Returns leave the code box and the box after it, so the new party has been looked up
        // before the amount is typed.
        drive::key(Qt::Key_Return);
        drive::key(Qt::Key_Return);
        type(s.txtAmount, QStringLiteral("450"));
        s.CmdNew->setFocus();
        drive::key(Qt::Key_Return);
        EXPECT_EQ(s.CmdNew->text(), QStringLiteral("&saovh"));
        EXPECT_EQ(s.CmdDelete->text(), QStringLiteral("&KaoDNao"));
        EXPECT_FALSE(s.CmdDelete->isEnabled());
        EXPECT_EQ(s.TxtTransID->text(), QStringLiteral("3"));
        // The day's total follows the change: 450 for the saved voucher and 300 for the other.
        EXPECT_EQ(s.TxtTotalAmt->text(), QStringLiteral("750"));
    });
    EXPECT_EQ(rows(), 2);
    EXPECT_EQ(rows(QStringLiteral("OPR_TransactionID = 1 AND OPR_CR_Code = 12 AND OPR_Amount = 450")), 1);
    // The account taken off the voucher is back at its opening; the cash follows.
    EXPECT_DOUBLE_EQ(stored(11), 100);
    // Account 12 now carries both receipts: 0 - 300 - 450 = -750. Cash has the same 750 on its
    // debit side.
    EXPECT_DOUBLE_EQ(stored(12), -750);
    EXPECT_DOUBLE_EQ(stored(1), 750);
    EXPECT_EQ(previewed.size(), 1) << "a cash receipt saved back prints again";
}

TEST_F(QuickVoucherRecallTest, APickedVoucherIsDeletedByOnePress)
{
    post(kFirstApril, 1, 1, 11, 500, kReceipt);
    post(kFirstApril, 2, 1, 12, 300, kReceipt);
    throughMenu(1, [&](QuickVoucherForm& s) {
        pick(s, 2);
        s.CmdDelete->setFocus();
        drive::key(Qt::Key_Return);
        EXPECT_EQ(s.TxtTransID->text(), QStringLiteral("2")); // the highest number comes back
        // The deleted row leaves the list at once, without the screen being opened again. What
        // remains is 800 - 300 = 500.
        EXPECT_EQ(s.SrchGrid->shownRows(), QStringList{QStringLiteral("1|01/04/2026|daUQa vaahtUk||500")});
        EXPECT_EQ(drive::focused(), s.TxtCRCode);
        EXPECT_EQ(s.Label11->text(), QStringLiteral("500"));
        EXPECT_FALSE(s.CmdDelete->isEnabled());
        // Leaving the number of the next new voucher recalls nothing.
        s.TxtTransID->setFocus();
        drive::key(Qt::Key_Return);
        EXPECT_TRUE(test::shownTexts().isEmpty());
    });
    EXPECT_EQ(rows(), 1);
    // Account 12 had no opening, so losing its single voucher takes it back to 0.
    EXPECT_DOUBLE_EQ(stored(12), 0);
    EXPECT_DOUBLE_EQ(stored(1), 500);
}

// Enter on an empty day list leaves a new voucher new.
TEST_F(QuickVoucherRecallTest, EnterOnAnEmptyDayListChangesNoMode)
{
    for (const int line : {0, 1, 2}) {
        throughMenu(line, [&](QuickVoucherForm& s) {
            ASSERT_EQ(s.SrchGrid->rows(), 0) << line;
            // Noted before the key is pressed, since the number must come through unchanged.
            const QString number = s.TxtTransID->text();
            for (int i = 0; i < 2; ++i) {
                s.SrchGrid->setFocus(Qt::TabFocusReason);
                settle();
            }
            // The Return has to reach the empty list itself; in another box it would prove
            // nothing.
            ASSERT_EQ(drive::focused(), s.SrchGrid) << line;
            drive::key(Qt::Key_Return);
            // The captions stay those of a new voucher and delete stays closed, so a later save
            // would add a voucher rather than look for one to replace.
            EXPECT_EQ(s.CmdNew->text(), QStringLiteral("&saovh")) << line;
            EXPECT_EQ(s.CmdDelete->text(), QStringLiteral("&KaoDNao")) << line;
            EXPECT_FALSE(s.CmdDelete->isEnabled()) << line;
            EXPECT_EQ(s.TxtTransID->text(), number) << line;
        });
    }
}

// A cheque date kept yyyy-MM-dd comes back into the cheque screen's date box, and is saved back so.
TEST_F(QuickVoucherRecallTest, TheChequeDateIsRecalledAndSavedBack)
{
    post(kFirstApril, 1, 11, 12, 200, kJournal);
    // post() takes no cheque details, so they are added afterwards. The update has no condition
    // because the table holds this single row.
    db().exec(QStringLiteral("UPDATE OtherPaymentReceipt SET OPR_ChequeeNo = '4711', OPR_ChequeeDate = '2026-05-02'"));
    throughMenu(6, [&](QuickVoucherForm& s) {
        pick(s, 1);
        EXPECT_EQ(s.TxtChequeeNo->text(), QStringLiteral("4711"));
        EXPECT_EQ(static_cast<QDateEdit*>(s.MBChequeeDate)->date(), QDate(2026, 5, 2));
        // Saved without touching a field, so the date makes the full round: the text 2026-05-02
        // becomes a date in the box and must come out as the same text, not in the order the
        // screen displays.
        s.CmdNew->click();
        settle();
    });
    EXPECT_EQ(value(QStringLiteral("SELECT OPR_ChequeeDate FROM OtherPaymentReceipt")).toString(),
              QStringLiteral("2026-05-02"));
}

TEST_F(QuickVoucherRecallTest, DocumentRowsAreRefusedOnEveryScreen)
{
    // Either mark is enough to refuse a row. The first case has a purchase id and no document
    // type, the third a document type and no purchase id, the second both. The word before the
    // message is the document type where there is one and the voucher type otherwise.
    const struct {
        int line;
        qint64 dr, cr;
        QString type;
        qint64 purchaseId;
        QString documentType;
        QString word; // shown before the message
    } cases[] = {
        {1, 1, 11, kReceipt, 3, QString(), kReceipt},
        {0, 11, 1, kPayment, 5, kCreditPurchase, kCreditPurchase},
        {6, 11, 12, kJournal, 0, kCreditSale, kCreditSale},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        MessageService::reset();
        MessageService::setBatchMode(true);
        // Each case posts number 1 on the same day, so the row of the case before has to go first.
        db().exec(QStringLiteral("DELETE FROM OtherPaymentReceipt"));
        post(kFirstApril, 1, c.dr, c.cr, 200, c.type, c.purchaseId, c.documentType);
        throughMenu(c.line, [&](QuickVoucherForm& s) {
            // The debit name a fresh screen shows depends on the voucher type, so it is noted here
            // instead of being written into the cases.
            const QString drName = s.CmbDRName->currentText();
            pick(s, 1);
            EXPECT_EQ(test::shownTexts(), QStringList{c.word + kDocumentMessage});
            EXPECT_EQ(s.TxtTransID->text(), QStringLiteral("0"));
            EXPECT_EQ(s.CmbDRName->currentText(), drName);
            // The cheque screen shows an empty amount as "0", the others as an empty text.
            EXPECT_EQ(s.txtAmount->text(), s.objectName() == QLatin1String("frmQuickVoucherCheque") ? "0" : "");
            // Saved back or deleted: nothing is written.
            s.CmdNew->click();
            settle();
            s.CmdDelete->click();
            settle();
        });
        // The row is matched by its amount and both codes, so a changed row would fail here just
        // as a deleted one would.
        EXPECT_EQ(rows(QStringLiteral("OPR_Amount = 200 AND OPR_DR_Code = ? AND OPR_CR_Code = ?"), {c.dr, c.cr}), 1);
    }
}

TEST_F(QuickVoucherRecallTest, ARecallThatFindsNothingForgetsTheVoucher)
{
    post(kFirstApril, 1, 1, 11, 500, kReceipt);
    throughMenu(1, [&](QuickVoucherForm& s) {
        // From here on the screen is in modifying mode and holds voucher 1 of 1 April.
        pick(s, 1);
        // Another date: the number is looked for there.
        s.MBDate->setFocus();
        settle();
        s.MBDate->setDate(kFirstApril.addDays(1));
        // Leaving the changed date sends the focus to the party first, so the number box is asked
        // for twice.
        for (int i = 0; i < 2; ++i) {
            s.TxtTransID->setFocus();
            settle();
        }
        EXPECT_EQ(s.TxtTransID->text(), QStringLiteral("1")); // kept on a date change after a pick
        // Number 1 is now looked for on 2 April, where there is none. The fields are emptied, and
        // the voucher of 1 April must no longer be the target of a save.
        drive::key(Qt::Key_Return);
        EXPECT_EQ(test::shownTexts(), QStringList{kNoRecord});
        EXPECT_EQ(s.TxtCRCode->text(), QString());
        EXPECT_EQ(s.SrchGrid->rows(), 0);
        // The save back and the delete write nothing.
        type(s.TxtCRCode, QStringLiteral("12"));
        drive::key(Qt::Key_Return);
        drive::key(Qt::Key_Return);
        type(s.txtAmount, QStringLiteral("50"));
        s.CmdNew->click();
        settle();
        // The second message, after the one from the recall. value() gives an empty string if
        // there is none, so the check fails without reading past the end.
        EXPECT_EQ(test::shownTexts().value(1), kNoRecord);
    });
    EXPECT_EQ(test::rowsOf(db(), QStringLiteral("OtherPaymentReceipt")).size(), 1);
    EXPECT_EQ(rows(QStringLiteral("OPR_CR_Code = 11 AND OPR_Amount = 500")), 1);
}

TEST_F(QuickVoucherRecallTest, ANumberTakenMeanwhileIsRefused)
{
    throughMenu(1, [&](QuickVoucherForm& s) {
        // The day is empty when the screen opens, so the voucher being typed has been offered
        // number 1.
        type(s.TxtCRCode, QStringLiteral("11"));
        drive::key(Qt::Key_Return);
        drive::key(Qt::Key_Return);
        type(s.txtAmount, QStringLiteral("70"));
        drive::key(Qt::Key_Return);
        post(kFirstApril, 1, 1, 12, 10, kReceipt); // another writer takes number 1
        // Going back to the number and leaving it makes the screen check it again, now against the
        // row just written.
        s.TxtTransID->setFocus();
        settle();
        drive::key(Qt::Key_Return);
        EXPECT_EQ(test::shownTexts(), QStringList{QStringLiteral("Transaction ID already exist")});
        // The refusal clears the number, the party and the amount, while the cash on the debit
        // side stays for the next entry.
        EXPECT_EQ(s.TxtTransID->text(), QStringLiteral("0"));
        EXPECT_EQ(s.TxtCRCode->text(), QString());
        EXPECT_EQ(s.txtAmount->text(), QString());
        EXPECT_EQ(s.TxtDRCode->text(), QStringLiteral("1"));
    });
    // The one row is the other writer's; the typed voucher was not saved.
    EXPECT_EQ(rows(), 1);
}

TEST_F(QuickVoucherRecallTest, CodesAreLookedUpByTheTypeWordsConditions)
{
    // The same account can pass on one screen and fail on another: a bank is accepted as the
    // credit of a payment and refused as that of a receipt. An account that is refused and one
    // that does not exist give the same message and leave the code standing beside an empty name.
    // Text that is no number, or none at all, turns into 0 without a message.
    const struct {
        int line;
        bool debit;
        QString code;
        QString name; // in the name box afterwards
        bool message;
        QString codeAfter;
    } cases[] = {
        {0, false, "13", QString::fromUtf16(u"isa^DIsaIsaI ba\u00D0k"), false, "13"}, // a bank on a cash payment
        {6, true, "8", "", true, "8"},                                                // a sales account in a journal
        {6, true, "11", "daUQa vaahtUk", false, "11"},
        {6, true, "abc", "", false, "0"},
        {6, true, "", "", false, "0"},
        {1, false, "999", "", true, "999"},
        {1, false, "2", "", true, "2"}, // a bank is not a receipt's credit
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code.toStdString() + " on line " + std::to_string(c.line));
        MessageService::reset();
        MessageService::setBatchMode(true);
        throughMenu(c.line, [&](QuickVoucherForm& s) {
            if (!c.debit && s.objectName() == QLatin1String("frmQuickVoucher"))
                type(s.CmbDRName, kCash); // the credit side needs a debit name here
            // Each case tries one side, and the name box of that same side is read afterwards.
            QLineEdit* code = c.debit ? s.TxtDRCode : s.TxtCRCode;
            type(code, c.code);
            drive::key(Qt::Key_Return);
            EXPECT_EQ(code->text(), c.codeAfter);
            EXPECT_EQ((c.debit ? s.CmbDRName : s.CmbCRName)->currentText(), c.name);
            EXPECT_EQ(test::shownTexts(), c.message
                                              ? QStringList{QStringLiteral("Records not available of this Account "
                                                                           "Code")}
                                              : QStringList{});
        });
    }
}

TEST_F(QuickVoucherRecallTest, AJournalAcceptsByNameWhatItsDebitCodeRefuses)
{
    throughMenu(6, [&](QuickVoucherForm& s) {
        // Account 8 is the sales account whose code the test above sees refused. The name list
        // does offer it, and choosing it there fills in the code.
        EXPECT_GE(s.CmbDRName->findText(QString::fromUtf16(u"dUQa iva\u00CBI")), 0);
        type(s.CmbDRName, QString::fromUtf16(u"dUQa iva\u00CBI"));
        drive::key(Qt::Key_Return);
        EXPECT_EQ(s.TxtDRCode->text(), QStringLiteral("8"));
    });
}

TEST_F(QuickVoucherRecallTest, OneAccountCannotStandOnBothSides)
{
    throughMenu(5, [&](QuickVoucherForm& s) { // a withdrawal: both code conditions admit cash
        // Entering the code does not compare the two sides, so cash gets through at first. The
        // clash is found when the name box is left, and the blanks around the name do not hide it.
        type(s.TxtCRCode, QStringLiteral("1"));
        drive::key(Qt::Key_Return);
        EXPECT_EQ(s.CmbCRName->currentText(), kCash);
        type(s.CmbCRName, QStringLiteral(" ") + kCash + QStringLiteral(" "));
        drive::key(Qt::Key_Return);
        EXPECT_EQ(s.CmbCRName->currentText(), QString());
        EXPECT_EQ(drive::focused(), s.CmbCRName);
    });
}

TEST_F(QuickVoucherRecallTest, ChequeBoxesFollowTheBaseGroupsOfBothSides)
{
    addAccount(14, QStringLiteral("kja- Gaotlaolao"), QStringLiteral("Bank Loan Taken"));
    addAccount(15, QStringLiteral("ibanagaT"));
    // Done after the account is added, because the base group has to be missing while the rest of
    // the row is complete.
    db().exec(QStringLiteral("UPDATE AccountMaster SET Ac_Gr_Base_Group = NULL WHERE Ac_Code = 15"));
    throughMenu(6, [&](QuickVoucherForm& s) {
        // The steps build on each other. With one ordinary account the boxes are closed, and the
        // bank loan on the credit side opens them. Account 15 on the debit side closes them again
        // although the bank loan still stands on the other side.
        const struct {
            QComboBox* box;
            QString name;
            bool open;
        } steps[] = {
            {s.CmbDRName, "daUQa vaahtUk", false},
            {s.CmbCRName, "kja- Gaotlaolao", true}, // a bank loan opens them on this screen
            {s.CmbDRName, "ibanagaT", false},       // no base group closes them
        };
        for (const auto& st : steps) {
            // The cheque number is typed before the name is finally left, so that closing the
            // boxes has something to clear. The name is then typed again because the Return must
            // leave the name box, not the cheque box.
            type(st.box, st.name);
            type(s.TxtChequeeNo, QStringLiteral("4711"));
            type(st.box, st.name);
            drive::key(Qt::Key_Return);
            EXPECT_EQ(s.TxtChequeeNo->isEnabled(), st.open) << st.name.toStdString();
            EXPECT_EQ(s.MBChequeeDate->isEnabled(), st.open) << st.name.toStdString();
            if (!st.open) {
                EXPECT_EQ(s.TxtChequeeNo->text(), QString());
            }
        }
    });
}

TEST_F(QuickVoucherRecallTest, TheAmountShowsBothBalancesAfterTheVoucher)
{
    post(kFirstApril, 1, 1, 12, 250, kReceipt);
    throughMenu(1, [&](QuickVoucherForm& s) {
        type(s.TxtCRCode, QStringLiteral("11"));
        drive::key(Qt::Key_Return);
        drive::key(Qt::Key_Return);
        // Before an amount is given the party shows its present balance, the opening 100 on the
        // debit side.
        EXPECT_EQ(s.Label12->text(), QStringLiteral("100"));
        EXPECT_EQ(s.Label17->text(), QStringLiteral("DR"));
        type(s.txtAmount, QStringLiteral("800"));
        drive::key(Qt::Key_Return);
        // Cash goes from 250 to 250 + 800 = 1050 and stays DR. The party goes from 100 to 100 -
        // 800 = -700, shown as 700 with CR because the sign is carried by the side label.
        EXPECT_EQ(s.Label21->text(), QStringLiteral("1050"));
        EXPECT_EQ(s.Label19->text(), QStringLiteral("DR"));
        EXPECT_EQ(s.Label20->text(), QStringLiteral("700"));
        EXPECT_EQ(s.Label18->text(), QStringLiteral("CR"));
    });
}

TEST_F(QuickVoucherRecallTest, ANameNotInTheChartCanBeAddedOnTheSpot)
{
    // Declining comes first and adds nothing, so the account added in the second round still gets
    // code 14.
    for (const bool yes : {false, true}) {
        SCOPED_TRACE(yes);
        MessageService::reset();
        MessageService::setBatchMode(true);
        // The answer is queued before the screen opens, so it is waiting when the unknown name
        // raises the question.
        MessageService::queueAnswer(yes);
        throughMenu(1, [&](QuickVoucherForm& s) {
            if (yes) {
                // Set up inside the body, because the handler for the voucher screen has been used
                // by then and the next modal is the account screen.
                test::onNextModal([&](QWidget* w) {
                    auto* a = qobject_cast<frmAccountMaster*>(w);
                    ASSERT_TRUE(a);
                    settle();
                    // The name typed in the voucher is handed over to the account screen, so just
                    // the group remains to be given.
                    EXPECT_EQ(a->CmbAccName->currentText(), QStringLiteral("navaa Kato"));
                    enter(a->TxtGroupCode, QStringLiteral("8"));
                    drive::key(Qt::Key_Return);
                    drive::key(Qt::Key_Return);
                    drive::key(Qt::Key_Return);
                    a->CmdNew->click();
                    settle();
                    // Saving leaves the account screen open; Esc closes it and lets the voucher
                    // screen go on.
                    drive::key(Qt::Key_Escape);
                });
            }
            type(s.CmbCRName, QStringLiteral("navaa Kato"));
            drive::key(Qt::Key_Return);
            // The window system gives the activation back when the account screen closes.
            QApplication::setActiveWindow(&s);
            (void)QTest::qWaitForWindowActive(&s);
            settle();
            // Either answer brings the focus back to the name box, so the user can go on or type
            // another name.
            EXPECT_EQ(drive::focused(), s.CmbCRName);
            EXPECT_EQ(runtime().gAnswer, yes ? 1 : 0);
            if (yes) {
                // Leaving the box again finds the new account; the list is not filled again.
                EXPECT_EQ(s.CmbCRName->findText(QStringLiteral("navaa Kato")), -1);
                drive::key(Qt::Key_Return);
                // The lookup reads the accounts afresh and finds the new one although the list
                // does not offer it. Its code follows 11, 12 and 13.
                EXPECT_EQ(s.TxtCRCode->text(), QStringLiteral("14"));
            } else {
                // A declined name is taken out again and the code set to 0, so no unknown party
                // stays in the voucher.
                EXPECT_EQ(s.TxtCRCode->text(), QStringLiteral("0"));
                EXPECT_EQ(s.CmbCRName->currentText(), QString());
            }
        });
        EXPECT_EQ(count(QStringLiteral("AccountMaster"), QStringLiteral("Ac_Name = 'navaa Kato'")), yes ? 1 : 0);
    }
}

} // namespace
} // namespace kovrel
