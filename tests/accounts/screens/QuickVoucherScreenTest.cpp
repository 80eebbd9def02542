/*
 * Drives the quick voucher forms mostly by key presses and checks the boxes, the journal rows, the
 * messages and the print preview. throughMenu opens the form behind a menu line and hands it to a
 * lambda, which types and checks while the form is open; checks placed after it look at what the
 * form left behind. Expected numbers, totals and balances depend on the rows already in the
 * journal, so a test posts its rows before it opens the menu.
 */
#include "QuickVoucherFixture.h"

#include <QDateEdit>
#include <QAbstractItemView>
#include <QHeaderView>

namespace kovrel {
namespace {

using namespace vouchertype;
using test::QuickVoucherTest;
using test::t;

const QDate kFirstApril(2026, 4, 1);
// Bank Deposit is the one menu kind expected to open on this date; the other six open on the first
// of April.
const QDate kToday(2026, 12, 19);
const QString kCash = QString::fromUtf16(u"raoK \u00B3k^Sa\u00B4");

class QuickVoucherScreenTest : public QuickVoucherTest {
protected:
    // Types a cash receipt's credit side, amount and narration from the date, and presses Enter on CmdNew.
    void typeReceipt(QuickVoucherForm& s, const QString& code, const QString& amount, const QString& narration)
    {
        // Starting from the date gives the same path for a first receipt and for the next one on
        // the same open form. The debit side must already be filled, since Enter on the date goes
        // past it to the credit code.
        s.MBDate->setFocus(Qt::TabFocusReason);
        settle();
        drive::key(Qt::Key_Return); // the date change sends the focus to the credit code
        EXPECT_EQ(drive::focused(), s.TxtCRCode);
        type(s.TxtCRCode, code);
        drive::key(Qt::Key_Return);
        EXPECT_EQ(drive::focused(), s.CmbCRName);
        drive::key(Qt::Key_Return);
        EXPECT_EQ(drive::focused(), s.txtAmount);
        type(s.txtAmount, amount);
        drive::key(Qt::Key_Return);
        type(s.CmbNarration, narration);
        drive::key(Qt::Key_Return);
        EXPECT_EQ(drive::focused(), s.CmdNew);
        drive::key(Qt::Key_Return);
    }
};

TEST_F(QuickVoucherScreenTest, EachKindOpensFromTheMenuReadyForItsFirstVoucher)
{
    // This row takes number 1 on the first of April, so a kind opening on that date shows 2, while
    // Bank Deposit on 19 December shows 1. It debits account 1 with 250, the figure expected
    // beside the cash side.
    post(kFirstApril, 1, 1, 11, 250, kReceipt); // cash 250 DR
    // The cash kinds leave the side still to be typed blank, while the cheque form starts both
    // codes at "0". Cash Payment opens with code 1 but no name and a balance of 0, because those
    // come when the code box is left; the other three cash kinds show name and balance at once.
    const struct {
        int line;
        const char* form;
        const char* caption;
        QDate date;
        QString type;
        QString number;
        QString drCode, drName, crCode, crName;
        QString drFigure, drSide, crFigure, crSide;
        bool chequeShown;
    } cases[] = {
        {0, "frmQuickVoucherCashP", "Cash Payment", kFirstApril, kPayment, "2", "", "", "1", "", "0", "", "0", "",
         false},
        {1, "frmQuickVoucher", "Cash Receipt", kFirstApril, kReceipt, "2", "1", kCash, "", "", "250", "DR", "0", "",
         false},
        {2, "frmQuickVoucherCheque", "Cheque Payment", kFirstApril, kPayment, "2", "0", "", "0", "", "0", "", "0", "",
         true},
        {3, "frmQuickVoucherCheque", "Cheque Receipt", kFirstApril, kReceipt, "2", "0", "", "0", "", "0", "", "0", "",
         true},
        {4, "frmQuickVoucherCashP", "Bank Deposit", kToday, kContra, "1", "", "", "1", kCash, "0", "", "250", "DR",
         false},
        {5, "frmQuickVoucher", "Bank Withdrawl", kFirstApril, kContra, "2", "1", kCash, "", "", "250", "DR", "0", "",
         false},
        {6, "frmQuickVoucherCheque", "Journal Voucher", kFirstApril, kJournal, "2", "0", "", "0", "", "0", "", "0", "",
         true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.caption);
        throughMenu(c.line, [&](QuickVoucherForm& s) {
            EXPECT_EQ(s.objectName(), QString::fromLatin1(c.form));
            EXPECT_EQ(s.windowTitle(), QString::fromLatin1(c.caption));
            EXPECT_EQ(s.MBDate->date(), c.date);
            EXPECT_EQ(s.CmbVouType->currentText(), c.type);
            EXPECT_EQ(s.TxtTransID->text(), c.number);
            EXPECT_EQ(s.TxtDRCode->text(), c.drCode);
            EXPECT_EQ(s.CmbDRName->currentText(), c.drName);
            EXPECT_EQ(s.TxtCRCode->text(), c.crCode);
            EXPECT_EQ(s.CmbCRName->currentText(), c.crName);
            EXPECT_EQ(s.Label11->text(), c.drFigure);
            EXPECT_EQ(s.Label16->text(), c.drSide);
            EXPECT_EQ(s.Label12->text(), c.crFigure);
            EXPECT_EQ(s.Label17->text(), c.crSide);
            // This caption means that a voucher has already been begun, so the next press saves
            // it. A form opened without the menu starts with "&navaIna" instead and needs one
            // press to get here.
            EXPECT_EQ(s.CmdNew->text(), QStringLiteral("&saovh"));
            EXPECT_FALSE(s.CmdDelete->isEnabled());
            EXPECT_EQ(s.TxtChequeeNo->isVisible(), c.chequeShown);
            EXPECT_EQ(drive::focused(), s.MBDate);
            // The posted 250 counts in the total of Cash Receipt but not of Cheque Receipt,
            // although both have type kReceipt and open on the same date.
            EXPECT_EQ(s.TxtTotalAmt->text(), c.line == 1 ? QStringLiteral("250") : QStringLiteral("0"));
        });
    }
    EXPECT_TRUE(test::shownTexts().isEmpty());
}

TEST_F(QuickVoucherScreenTest, CashPaymentWithNothingHandedOverWaitsForItsFirstPress)
{
    // Built directly, the form is given no kind: it keeps a general title and has neither number
    // nor cash code until CmdNew is pressed.
    frmQuickVoucherCashP s;
    test::showScreen(s);
    EXPECT_EQ(s.windowTitle(), QStringLiteral("Quick Voucher"));
    EXPECT_EQ(s.CmbVouType->currentText(), kPayment);
    EXPECT_EQ(s.MBDate->date(), kFirstApril);
    EXPECT_TRUE(s.TxtDRCode->isEnabled());
    EXPECT_EQ(s.CmdNew->text(), QStringLiteral("&navaIna"));
    EXPECT_EQ(s.TxtTransID->text(), QString());
    EXPECT_EQ(s.TxtCRCode->text(), QString());
    EXPECT_FALSE(s.CmdDelete->isEnabled());
    s.CmdNew->click();
    EXPECT_EQ(s.TxtTransID->text(), QStringLiteral("1"));
    EXPECT_EQ(s.CmdNew->text(), QStringLiteral("&saovh"));
}

TEST_F(QuickVoucherScreenTest, AReceiptTypedAndSavedWritesTheJournalAndPrints)
{
    throughMenu(1, [&](QuickVoucherForm& s) {
        // The apostrophe and the double quotes must reach the journal and the list unchanged; an
        // apostrophe pasted into SQL text would end the literal early.
        typeReceipt(s, QStringLiteral("11"), QStringLiteral("1250.5"), QStringLiteral("O'Brien \"dUQa\""));
        // OPR_Inword is read back from the row and put into the expected text, so its wording is
        // not pinned; the next check asks just that it is not empty. Comparing with a one-item
        // list also proves that a single row was written.
        EXPECT_EQ(test::rowsOf(db(), QStringLiteral("OtherPaymentReceipt")),
                  QStringList{QStringLiteral("1|1|2026-04-01|1|") + kCash +
                              QStringLiteral("|11|daUQa vaahtUk|1250.5|O'Brien \"dUQa\"|irsaIT|0|0|0|0|") +
                              value(QStringLiteral("SELECT OPR_Inword FROM OtherPaymentReceipt")).toString() +
                              QStringLiteral("||2026-04-01|<null>|<null>")});
        EXPECT_FALSE(value(QStringLiteral("SELECT OPR_Inword FROM OtherPaymentReceipt")).toString().isEmpty());
        // The list, the total, the next number, the cash side kept with its new balance.
        EXPECT_EQ(s.SrchGrid->shownRows(),
                  QStringList{QStringLiteral("1|01/04/2026|daUQa vaahtUk|O'Brien \"dUQa\"|1250.5")});
        EXPECT_EQ(s.TxtTotalAmt->text(), QStringLiteral("1250.5"));
        EXPECT_EQ(s.TxtTransID->text(), QStringLiteral("2"));
        EXPECT_EQ(s.TxtDRCode->text(), QStringLiteral("1"));
        EXPECT_EQ(s.CmbDRName->currentText(), kCash);
        EXPECT_EQ(s.Label11->text(), QStringLiteral("1250.5"));
        EXPECT_EQ(s.TxtCRCode->text(), QString());
        EXPECT_EQ(s.txtAmount->text(), QString());
        EXPECT_EQ(drive::focused(), s.MBDate);
        // The debited account 1 rises from 0 to 1250.5. The credited account 11 falls: 100 -
        // 1250.5 = -1150.5, so it stood at 100 before.
        EXPECT_DOUBLE_EQ(stored(1), 1250.5);
        EXPECT_DOUBLE_EQ(stored(11), -1150.5);
        // The receipt is rendered with the saved row.
        ASSERT_EQ(previewed.size(), 1);
        EXPECT_TRUE(previewed[0].contains(QStringLiteral("Receipt")));
        EXPECT_TRUE(previewed[0].contains(QStringLiteral("1250.50")));
        EXPECT_TRUE(previewed[0].contains(QStringLiteral("daUQa vaahtUk")));
        EXPECT_TRUE(previewed[0].contains(QStringLiteral("01/04/2026")));

        // The form stays open after a save, so this receipt joins the same list: 1250.5 + 249.5 =
        // 1500, shown without decimals, and the next number goes from 2 to 3.
        typeReceipt(s, QStringLiteral("12"), QStringLiteral("249.5"), QStringLiteral("ivaja"));
        EXPECT_EQ(s.TxtTotalAmt->text(), QStringLiteral("1500"));
        EXPECT_EQ(s.TxtTransID->text(), QStringLiteral("3"));
        EXPECT_EQ(s.SrchGrid->rows(), 2);
        EXPECT_EQ(s.SrchGrid->text(0, 0), QStringLiteral("2")); // newest number first
    });
}

// The day list shows each voucher's number, date, account, narration and amount whole, and its headings too.
TEST_F(QuickVoucherScreenTest, TheDayListCutsNoHeadingAndNoValue)
{
    throughMenu(1, [&](QuickVoucherForm& s) {
        typeReceipt(s, QStringLiteral("4"), QStringLiteral("1234567.75"), QStringLiteral("dUQa"));
        BoundGrid* g = s.SrchGrid;
        ASSERT_EQ(g->rows(), 1);
        EXPECT_EQ(g->text(0, 1), QStringLiteral("01/04/2026"));
        for (int c = 0; c < g->columns(); ++c) {
            SCOPED_TRACE(g->text(0, c).toStdString());
            EXPECT_GE(g->columnWidth(c), g->horizontalHeader()->sectionSizeHint(c));
            // Heading and cell are measured separately because either can be the wider: a short
            // number under a long heading, or a long amount under a short one.
            EXPECT_GE(g->columnWidth(c), g->sizeHintForIndex(g->model()->index(0, c)).width());
        }
    });
}

// The account name boxes show their longest name whole, and so does the list each opens as it is entered.
TEST_F(QuickVoucherScreenTest, TheAccountListsShowTheirNamesWhole)
{
    const QString longName = QStringLiteral("sToSanarI caajao-sa \u00B3Gaotlaolao\u00B4 va maoMbarcaI fI");
    addAccount(14, longName, QStringLiteral("Indirect Expenses"));
    throughMenu(0, [&](QuickVoucherForm& s) {
        for (QComboBox* box : {s.CmbDRName, s.CmbCRName}) {
            SCOPED_TRACE(box->objectName().toStdString());
            ASSERT_GT(box->count(), 0);
            const QFontMetrics fm(box->lineEdit()->font());
            for (int i = 0; i < box->count(); ++i)
                EXPECT_GE(box->lineEdit()->contentsRect().width(), fm.horizontalAdvance(box->itemText(i)) + 4)
                    << box->itemText(i).toStdString();
        }
        // Without the long name in the list, the width checks above could pass on shorter names
        // alone.
        EXPECT_GE(s.CmbDRName->findText(longName), 0);
        // The cash code and its name, the number, the paid account's code: its name box opens its list.
        for (int i = 0; i < 4; ++i)
            drive::key(Qt::Key_Return);
        drive::enter(QStringLiteral("14"));
        ASSERT_EQ(drive::focused(), s.CmbDRName);
        EXPECT_EQ(s.CmbDRName->currentText(), longName);
        QAbstractItemView* list = s.CmbDRName->view();
        ASSERT_TRUE(list->isVisible());
        // The viewport is what the frame and a scroll bar leave of the list, so a popup just as
        // wide as the text would fail here once a scroll bar takes its share.
        EXPECT_GE(list->viewport()->width(), list->sizeHintForColumn(0));
    });
}

TEST_F(QuickVoucherScreenTest, EscDropsATypedVoucher)
{
    throughMenu(0, [&](QuickVoucherForm& s) {
        type(s.TxtDRCode, QStringLiteral("11"));
        type(s.txtAmount, QStringLiteral("500"));
        drive::key(Qt::Key_Escape);
        EXPECT_FALSE(s.isVisible());
    });
    EXPECT_EQ(rows(), 0);
}

TEST_F(QuickVoucherScreenTest, ACashPaymentPrintsOnlyWithTheSwitchTicked)
{
    // Both passes save a payment on the same date, so the second starts at number 2 and ends
    // showing 3. Clearing previewed lets each pass count its own print.
    for (const bool ticked : {false, true}) {
        previewed.clear();
        throughMenu(0, [&](QuickVoucherForm& s) {
            // The date hands the focus to the cash code box, which holds "1": leaving it brings the name and
            // the balance.
            ASSERT_EQ(drive::focused(), s.MBDate);
            drive::key(Qt::Key_Return);
            EXPECT_EQ(drive::focused(), s.TxtCRCode);
            drive::key(Qt::Key_Return);
            EXPECT_EQ(s.CmbCRName->currentText(), kCash);
            drive::key(Qt::Key_Return);
            drive::key(Qt::Key_Return);
            EXPECT_EQ(drive::focused(), s.TxtDRCode);
            type(s.TxtDRCode, QStringLiteral("11"));
            drive::key(Qt::Key_Return);
            drive::key(Qt::Key_Return);
            type(s.txtAmount, QStringLiteral("300"));
            s.chkReport->setChecked(ticked);
            s.CmdNew->setFocus();
            drive::key(Qt::Key_Return);
            EXPECT_EQ(s.TxtTransID->text(), ticked ? QStringLiteral("3") : QStringLiteral("2"));
            EXPECT_EQ(s.CmbCRName->currentText(), kCash);
        });
        EXPECT_EQ(previewed.size(), ticked ? 1 : 0);
        // The size check above does not stop the test, so value(0) is used: it gives a default
        // value when nothing was previewed, where an index would be out of range.
        if (ticked) {
            EXPECT_TRUE(previewed.value(0).contains(QStringLiteral("Payment Voucher")));
        }
    }
    // The unticked payment is counted too: the switch decides about the print, not about the save.
    EXPECT_EQ(rows(QStringLiteral("OPR_CR_Code = 1 AND OPR_DR_Code = 11 AND OPR_VoucherType = ?"), {kPayment}), 2);
}

TEST_F(QuickVoucherScreenTest, ASaveIsRefusedAtTheFirstEmptyBoxAndSaysWhich)
{
    throughMenu(1, [&](QuickVoucherForm& s) {
        // An empty credit code, then an amount of 0.
        s.CmdNew->setFocus();
        drive::key(Qt::Key_Return);
        EXPECT_EQ(drive::focused(), s.TxtCRCode);
        type(s.TxtCRCode, QStringLiteral("11"));
        drive::key(Qt::Key_Return);
        drive::key(Qt::Key_Return);
        // Text that is no number turns into "0" when the box is left, and the save then treats
        // that 0 as a missing amount.
        type(s.txtAmount, QStringLiteral("abc"));
        drive::key(Qt::Key_Return);
        EXPECT_EQ(s.txtAmount->text(), QStringLiteral("0"));
        s.CmdNew->setFocus();
        drive::key(Qt::Key_Return);
        EXPECT_EQ(drive::focused(), s.txtAmount);
    });
    EXPECT_EQ(rows(), 0);
    // The first press finds both the credit code and the amount unfilled but reports the code
    // alone; the amount is named once the code is there.
    EXPECT_EQ(test::shownTexts(),
              (QStringList{QStringLiteral("The voucher is not saved: the credit account code is missing."),
                           QStringLiteral("The voucher is not saved: the amount is missing.")}));
}

// A cash payment whose cash name was typed away says so when it is saved, and the focus goes back to that box.
TEST_F(QuickVoucherScreenTest, ACashPaymentWithoutTheCashNameSaysSo)
{
    throughMenu(0, [&](QuickVoucherForm& s) {
        // A failed ASSERT returns from the lambda, not from the test, so the checks after
        // throughMenu still run.
        ASSERT_EQ(s.CmbCRName->currentText(), QString());
        for (int i = 0; i < 4; ++i) // the cash code and its name, the number, to the paid account's code
            drive::key(Qt::Key_Return);
        ASSERT_EQ(drive::focused(), s.TxtDRCode);
        ASSERT_EQ(s.CmbCRName->currentText(), kCash);
        drive::enter(QStringLiteral("11"));
        drive::key(Qt::Key_Return);
        drive::keys(QStringLiteral("300"));
        // Four steps back from the amount: the paid account's name, its code, the number, the cash
        // name.
        for (int i = 0; i < 4; ++i)
            drive::key(Qt::Key_Backtab);
        ASSERT_EQ(drive::focused(), s.CmbCRName);
        drive::typeInto(s.CmbCRName, QString());
        // An open popup receives the key presses itself, so Alt+S would not reach the button while
        // the list is showing.
        drive::key(Qt::Key_F4); // the list put away
        ASSERT_FALSE(s.CmbCRName->view()->isVisible());
        // The save button's caption key presses it as a click does, a moment later.
        drive::key(Qt::Key_S, Qt::AltModifier);
        // The ampersand in the caption makes Alt+S the button's key. Qt then shows the button
        // pressed for 100 ms before it clicks, so the wait must be longer than that.
        QTest::qWait(200);
        settle();
        EXPECT_EQ(drive::focused(), s.CmbCRName);
    });
    EXPECT_EQ(rows(), 0);
    EXPECT_EQ(test::shownTexts(),
              QStringList{QStringLiteral("The voucher is not saved: the credit account name is empty.")});
}

TEST_F(QuickVoucherScreenTest, NumbersFollowEveryWriterOfTheDate)
{
    // Forty rows of 10, numbered 1 to 40, give the next number 41 and a total of 400. They are
    // posted with kCreditPurchase, so numbering and list have to take in rows that this form did
    // not write.
    for (int i = 1; i <= 40; ++i)
        post(kFirstApril, i, 7, 11, 10, kJournal, 5, kCreditPurchase);
    throughMenu(6, [&](QuickVoucherForm& s) {
        EXPECT_EQ(s.TxtTransID->text(), QStringLiteral("41"));
        // The journal lists every "jana-la" row of the date, whoever wrote it.
        EXPECT_EQ(s.SrchGrid->rows(), 40);
        EXPECT_EQ(s.TxtTotalAmt->text(), QStringLiteral("400"));
    });
}

} // namespace
} // namespace kovrel
