#include "ShellFixture.h"
#include "billing/BillStore.h"
#include "billing/screens/frmDudhBill.h"
#include "collection/Words.h"
#include "core/screens/SharedRoutines.h"
#include "platform/reporting/ReportOutput.h"
#include "platform/ui/MessageService.h"
#include "support/Drive.h"
#include "support/Screens.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QSet>
#include <QTest>
#include <QTextDocument>
#include <memory>

namespace kovrel::test {
namespace {

using namespace billing;
using namespace drive;

class BillScreenTest : public BillingScreenTest {
protected:
    void SetUp() override
    {
        BillingScreenTest::SetUp();
        ReportOutput::setPreviewHook([this](QTextDocument& d) { previewed.append(d.toPlainText()); });
    }
    void TearDown() override
    {
        ReportOutput::setPreviewHook({});
        screen.reset();
        BillingScreenTest::TearDown();
    }
    frmDudhBill& open()
    {
        screen = std::make_unique<frmDudhBill>();
        showScreen(*screen);
        return *screen;
    }
    QWidget* focus() { return QApplication::focusWidget() ? QApplication::focusWidget() : screen.get(); }
    // The control has the focus (a combo through its edit line).
    bool at(QWidget* w)
    {
        QWidget* f = focus();
        return f == w || (w && w->isAncestorOf(f)) || (f && f->isAncestorOf(w) && qobject_cast<QComboBox*>(f));
    }
    std::string where()
    {
        QWidget* f = focus();
        frmDudhBill& s = *screen;
        const std::pair<QWidget*, const char*> known[] = {{s.cmbDudhBillSingleOrMulti, "mode"},
                                                          {s.cmbDudhBillSingleOrMulti->lineEdit(), "mode edit"},
                                                          {s.Command1, "Command1"},
                                                          {s.cmdNew, "cmdNew"},
                                                          {s.MaskFromDate, "from"},
                                                          {s.MaskToDate, "to"},
                                                          {s.txtBillNo, "billno"},
                                                          {s.txtMemberNo, "memberno"},
                                                          {s.ComboMemberName->lineEdit(), "name"},
                                                          {s.txtDepositPlus, "deposit"},
                                                          {s.txtGrossBill, "gross"},
                                                          {s.txtEkunNave, "ekunnave"},
                                                          {s.cmdCancel, "cancel"},
                                                          {s.MaskDate1, "date1"},
                                                          {s.chkAutoDeduction, "auto"}};
        for (const auto& [w, n] : known)
            if (w == f)
                return n;
        return f ? f->metaObject()->className() : "none";
    }
    // "ek", "puZo..." and new: the screen waits in the from-date.
    void startSingleBill()
    {
        frmDudhBill& s = *screen;
        ASSERT_TRUE(at(s.cmbDudhBillSingleOrMulti->lineEdit())) << where();
        s.cmbDudhBillSingleOrMulti->lineEdit()->selectAll();
        enter(QStringLiteral("ek"));
        ASSERT_TRUE(at(s.Command1)) << where();
        key(Qt::Key_Return);
        ASSERT_TRUE(at(s.cmdNew)) << where();
        key(Qt::Key_Return);
        ASSERT_TRUE(at(s.MaskFromDate)) << where();
    }
    // From the from-date through the member's name, by Enter.
    void toMember(const QString& fromDigits, qint64 member)
    {
        frmDudhBill& s = *screen;
        enter(fromDigits);
        key(Qt::Key_Return); // to-date
        key(Qt::Key_Return); // bill number
        ASSERT_TRUE(at(s.txtMemberNo)) << where();
        enter(QString::number(member));
        ASSERT_TRUE(at(s.ComboMemberName->lineEdit())) << where();
        key(Qt::Key_Return);
    }
    // From the from-date through the member to the save, by Enter.
    void billByKeys(const QString& fromDigits, qint64 member)
    {
        frmDudhBill& s = *screen;
        toMember(fromDigits, member);
        ASSERT_TRUE(at(s.txtDepositPlus)) << where();
        for (int i = 0; i < 5; ++i)
            key(Qt::Key_Return); // deposit, heads 1 to 4
        ASSERT_TRUE(at(s.txtGrossBill)) << where();
        key(Qt::Key_Return);
        ASSERT_TRUE(at(s.txtEkunNave)) << where();
        key(Qt::Key_Return);
        key(Qt::Key_Return);
        key(Qt::Key_Return);
        ASSERT_TRUE(at(s.txtCurrentBalance)) << where();
        key(Qt::Key_Return);
        ASSERT_TRUE(at(s.cmdNew)) << where();
        key(Qt::Key_Return);
    }

    std::unique_ptr<frmDudhBill> screen;
    QStringList previewed;
};

// Opening: empty dates, bill number 0, "Anaok", new and delete not offered, no other information.
TEST_F(BillScreenTest, Opening)
{
    frmDudhBill& s = open();
    EXPECT_TRUE(s.MaskFromDate->isBlank());
    EXPECT_TRUE(s.MaskBillDate->isBlank());
    EXPECT_EQ(s.txtBillNo->text(), QStringLiteral("0"));
    EXPECT_EQ(s.txtNetBill->text(), QStringLiteral("0"));
    EXPECT_EQ(s.cmbDudhBillSingleOrMulti->currentText(), QStringLiteral("Anaok"));
    EXPECT_FALSE(s.cmdNew->isEnabled());
    EXPECT_FALSE(s.cmdDelete->isEnabled());
    EXPECT_FALSE(s.frameOtherInfo->isVisible());
    key(Qt::Key_F5);
    EXPECT_TRUE(s.frameOtherInfo->isVisible());
    key(Qt::Key_F5);
    EXPECT_FALSE(s.frameOtherInfo->isVisible());
}

// Both hand-worked bills by keys give the rows, postings and words worked out by hand.
TEST_F(BillScreenTest, HandWorkedBillsByKeys)
{
    handWorkedSociety();
    frmDudhBill& s = open();
    startSingleBill();
    billByKeys(QStringLiteral("01042026"), 5);
    EXPECT_EQ(s.cmdNew->text(), frmDudhBill::kNewCaption);
    EXPECT_EQ(s.txtBillNo->text(), QStringLiteral("0"));
    // Cancel keeps the period; the next bill starts from it.
    key(Qt::Key_Return);
    EXPECT_EQ(s.MaskToDate->legacyText(), QStringLiteral("10/04/2026"));
    EXPECT_EQ(s.txtBillNo->text(), QStringLiteral("2"));
    s.MaskFromDate->selectAll();
    billByKeys(QStringLiteral("01042026"), 6);
    EXPECT_TRUE(shownTexts().isEmpty()) << shownTexts().join('\n').toStdString();
    EXPECT_EQ(billRows(), expectedBills());
    EXPECT_EQ(naveRows(), expectedNave());
    EXPECT_EQ(postings(), expectedPostings());
    EXPECT_EQ(value(QStringLiteral("SELECT RsInWords FROM DudhBillTable WHERE TranId = 2")).toString(),
              RsInWords(runtime().gConnection, 911));
}

// The prepared figures as the screen shows them, and the totals sent back when deductions exceed the credit.
TEST_F(BillScreenTest, FiguresAndTheTotalsRefusal)
{
    handWorkedSociety();
    frmDudhBill& s = open();
    startSingleBill();
    enter(QStringLiteral("01042026"));
    EXPECT_EQ(s.MaskBillDate->legacyText(), QStringLiteral("10/04/2026"));
    key(Qt::Key_Return);
    key(Qt::Key_Return);
    enter(QStringLiteral("5"));
    key(Qt::Key_Return);
    EXPECT_EQ(s.txtEkunJama->text(), QStringLiteral("1007"));
    EXPECT_EQ(s.txtCowTransport->text(), QStringLiteral("5.23"));
    EXPECT_EQ(s.txtPreDepoBal->text(), QStringLiteral("30"));
    EXPECT_EQ(s.txtPreUchal[1]->text(), QStringLiteral("300"));
    EXPECT_EQ(s.lblUchalPlus[1]->text(), QStringLiteral("150"));
    EXPECT_EQ(s.lblPreviousBalance->text(), QStringLiteral("300"));
    EXPECT_EQ(s.txtUchalMinus[2]->text(), QStringLiteral("0"));
    EXPECT_EQ(s.lblReducingBill->text(), QStringLiteral("441.75"));
    EXPECT_EQ(s.lblUchal2RokhJama->text(), QStringLiteral("50"));
    // A deduction of 5000 on the advance: entering the total deductions sends the operator back.
    key(Qt::Key_Return);
    key(Qt::Key_Return);
    key(Qt::Key_Return);
    s.txtUchalMinus[2]->selectAll();
    enter(QStringLiteral("5000"));
    key(Qt::Key_Return);
    key(Qt::Key_Return);
    EXPECT_TRUE(at(s.txtDepositPlus)) << where();
    EXPECT_EQ(s.txtGrossBill->text(), QStringLiteral("0"));
    // The save refuses it too.
    s.cmdNew->click();
    settle();
    EXPECT_EQ(count(QStringLiteral("DudhBillTable")), 0);
}

// Refusals with their messages or refocus, nothing written: an off-period from-date, a duplicate, an
// overlapping and a back-dated bill, missing settings.
TEST_F(BillScreenTest, Refusals)
{
    handWorkedSociety();
    db().execute(
        QStringLiteral("INSERT INTO DudhBillTable (CompanyId, FromDate, ToDate, PaymentDate, TranId, MemberNo) "
                       "VALUES (1, '2026-04-05', '2026-04-14', '2026-04-14', 1, 5), "
                       "(1, '2026-04-21', '2026-04-30', '2026-04-30', 2, 6)"));
    db().execute(QStringLiteral("DELETE FROM MembersPersonalSetting WHERE MemberNo = 7"));
    addMember(7, QStringLiteral("saIta"));
    db().execute(QStringLiteral("DELETE FROM MembersPersonalSetting WHERE MemberNo = 7"));
    frmDudhBill& s = open();
    startSingleBill();
    enter(QStringLiteral("05042026"));
    EXPECT_TRUE(at(s.MaskFromDate)) << where();
    EXPECT_TRUE(s.MaskToDate->isBlank());
    const struct {
        qint64 member;
        const char* message;
    } cases[] = {{5, "Duplicate Payment entry not allowed."},
                 {6, "You can not add or delete back dated payment entry."},
                 {7, "Personal Setting not found"}};
    for (const auto& c : cases) {
        MessageService::reset();
        MessageService::setBatchMode(true);
        if (s.cmdNew->text() == frmDudhBill::kNewCaption) {
            s.cmdNew->setFocus();
            key(Qt::Key_Return);
        }
        s.MaskFromDate->selectAll();
        enter(QStringLiteral("01042026"));
        key(Qt::Key_Return);
        key(Qt::Key_Return);
        enter(QString::number(c.member));
        key(Qt::Key_Return);
        ASSERT_FALSE(shownTexts().isEmpty()) << c.member;
        EXPECT_EQ(shownTexts().front(), QString::fromLatin1(c.message));
        EXPECT_EQ(s.cmdNew->text(), frmDudhBill::kNewCaption);
    }
    EXPECT_EQ(count(QStringLiteral("DudhBillTable")), 2);
    EXPECT_EQ(count(QStringLiteral("OtherPaymentReceipt"), QStringLiteral("OPR_Purchase_ID > 0")), 0);
}

// The delete mode calls up a saved bill, shows its number and date, and deletes it with its postings.
TEST_F(BillScreenTest, DeleteOneBill)
{
    handWorkedSociety();
    frmDudhBill& s = open();
    startSingleBill();
    billByKeys(QStringLiteral("01042026"), 5);
    ASSERT_EQ(count(QStringLiteral("DudhBillTable")), 1);
    s.cmdDelete->setFocus();
    key(Qt::Key_Return);
    EXPECT_EQ(s.cmdDelete->text(), frmDudhBill::kConfirmDeleteCaption);
    EXPECT_TRUE(at(s.MaskFromDate)) << where();
    s.MaskFromDate->selectAll();
    enter(QStringLiteral("01042026"));
    key(Qt::Key_Return);
    enter(QStringLiteral("5"));
    key(Qt::Key_Return);
    EXPECT_EQ(s.txtBillNo->text(), QStringLiteral("1"));
    s.cmdDelete->click();
    settle();
    EXPECT_EQ(count(QStringLiteral("DudhBillTable")), 0);
    EXPECT_EQ(count(QStringLiteral("DudhBillNaveTable"), QStringLiteral("TranId > 0")), 0);
    EXPECT_EQ(count(QStringLiteral("OtherPaymentReceipt"), QStringLiteral("OPR_Purchase_ID > 0")), 0);
    EXPECT_EQ(s.cmdDelete->text(), frmDudhBill::kDeleteCaption);

    // No bill of the period: said, nothing deleted.
    s.cmdDelete->setFocus();
    key(Qt::Key_Return);
    s.MaskFromDate->selectAll();
    enter(QStringLiteral("11042026"));
    key(Qt::Key_Return);
    enter(QStringLiteral("5"));
    key(Qt::Key_Return);
    EXPECT_EQ(shownTexts().value(0), kNotFoundMessage);
}

// "Anaok": the run over a range posts, caps, lists the members without milk; its report writes one period row.
TEST_F(BillScreenTest, ManyMembersRunAndTheList)
{
    handWorkedSociety();
    const BillMember owing = addMember(7, QStringLiteral("saIta"));
    voucher(QDate(2026, 3, 30), owing.khadyaSaleAccount, 1, 120);
    frmDudhBill& s = open();
    key(Qt::Key_Return); // leaving "Anaok" shows the run's fields
    EXPECT_TRUE(s.Command3->isVisible());
    EXPECT_FALSE(s.Command1->isVisible());
    EXPECT_TRUE(at(s.MaskDate1)) << where();
    enter(QStringLiteral("01042026"));
    EXPECT_EQ(s.MaskDate2->legacyText(), QStringLiteral("10/04/2026"));
    EXPECT_TRUE(s.MaskBillDate->isBlank());
    key(Qt::Key_Return);
    enter(QStringLiteral("1"));
    EXPECT_EQ(s.txtMNoTo->text(), QStringLiteral("7"));
    key(Qt::Key_Return);
    ASSERT_TRUE(at(s.Command3)) << where();
    key(Qt::Key_Return);
    EXPECT_EQ(shownTexts(), (QStringList{QStringLiteral("Start Now.."), QStringLiteral("Process completed")}));
    EXPECT_EQ(s.lblMsgforMult->text(), QStringLiteral("paomaoMT p`aosaosa saMplaI."));
    EXPECT_EQ(count(QStringLiteral("DudhBillTable")), 2);
    EXPECT_EQ(s.DataGrid1->shownRows(), QStringList{QStringLiteral("7|saIta|120")});
    s.vkCommand1->click();
    settle();
    EXPECT_EQ(rowsOf(db(), QStringLiteral("ReportDates")), QStringList{QStringLiteral("1|2026-04-01|2026-04-10")});
    ASSERT_EQ(previewed.size(), 1);
    EXPECT_TRUE(previewed[0].contains(QStringLiteral("saIta")));

    // A second run refuses each billed member once.
    MessageService::reset();
    MessageService::setBatchMode(true);
    s.Command3->click();
    settle();
    EXPECT_EQ(shownTexts().count(kDuplicateMessage), 2);
    EXPECT_EQ(count(QStringLiteral("DudhBillTable")), 2);

    // The period delete asks, then removes the period's bills with their postings.
    MessageService::reset();
    MessageService::setBatchMode(true);
    MessageService::queueAnswer(true);
    s.Command4->click();
    settle();
    EXPECT_EQ(shownTexts().last(), QStringLiteral("All Payment records of this period has been deleted"));
    EXPECT_EQ(count(QStringLiteral("DudhBillTable")), 0);
    EXPECT_EQ(count(QStringLiteral("OtherPaymentReceipt"), QStringLiteral("OPR_Purchase_ID > 0")), 0);
}

// A run over a range without members: once it says it is done, neither line says it goes on.
TEST_F(BillScreenTest, AfterTheRunNoLineSaysItGoesOn)
{
    handWorkedSociety();
    frmDudhBill& s = open();
    key(Qt::Key_Return);
    enter(QStringLiteral("01042026"));
    key(Qt::Key_Return);
    enter(QStringLiteral("50"));
    enter(QStringLiteral("50"));
    ASSERT_TRUE(at(s.Command3)) << where();
    key(Qt::Key_Return);
    EXPECT_EQ(shownTexts(), (QStringList{QStringLiteral("Start Now.."), QStringLiteral("Process completed")}));
    EXPECT_EQ(s.lblMsgforMult->text(), QStringLiteral("paomaoMT p`aosaosa saMplaI."));
    EXPECT_NE(s.lblSuchana->text(), QStringLiteral("qaaoDavaoL qaaMbaa..."));
}

// The run's period box takes the digits typed where the focus comes back to it, from the date's start, and holds
// the focus only towards the run: back to the method, an empty box lets it go.
TEST_F(BillScreenTest, TheRunsPeriodTakesDigitsWhereverTheFocusComesBack)
{
    handWorkedSociety();
    frmDudhBill& s = open();
    key(Qt::Key_Return);
    ASSERT_TRUE(at(s.MaskDate1)) << where();
    key(Qt::Key_Return); // an empty date is sent back
    ASSERT_TRUE(at(s.MaskDate1)) << where();
    keys(QStringLiteral("05042026"));
    EXPECT_EQ(s.MaskDate1->legacyText(), QStringLiteral("05/04/2026"));
    key(Qt::Key_Tab); // the 5th starts no ten-day period
    ASSERT_TRUE(at(s.MaskDate1)) << where();
    keys(QStringLiteral("11042026"));
    EXPECT_EQ(s.MaskDate1->legacyText(), QStringLiteral("11/04/2026"));
    key(Qt::Key_Tab);
    EXPECT_TRUE(at(s.MaskDate2)) << where();
    EXPECT_EQ(s.MaskDate2->legacyText(), QStringLiteral("20/04/2026"));

    key(Qt::Key_Backtab);
    ASSERT_TRUE(at(s.MaskDate1)) << where();
    typeInto(s.MaskDate1, QString());
    ASSERT_TRUE(s.MaskDate1->isBlank());
    key(Qt::Key_Backtab);
    EXPECT_TRUE(at(s.cmbDudhBillSingleOrMulti->lineEdit())) << where();
}

// The method frame: F4 opens the method list on the method shown, Enter takes the row moved to, and Tab and
// Shift+Tab go round the frame and the run's list beside it, never to the bill's own buttons behind them.
TEST_F(BillScreenTest, TheMethodFrameChoosesByF4AndKeepsTabWithinIt)
{
    handWorkedSociety();
    frmDudhBill& s = open();
    QAbstractItemView* list = s.cmbDudhBillSingleOrMulti->view();
    key(Qt::Key_F4);
    ASSERT_TRUE(list->isVisible());
    EXPECT_EQ(list->currentIndex().data().toString(), QStringLiteral("Anaok"));
    key(Qt::Key_Return);
    EXPECT_EQ(s.cmbDudhBillSingleOrMulti->currentText(), QStringLiteral("Anaok"));
    ASSERT_TRUE(at(s.MaskDate1)) << where();
    enter(QStringLiteral("01042026"));

    const auto round = [&](Qt::Key k) {
        QSet<QWidget*> seen;
        for (int i = 0; i < 16; ++i) {
            key(k);
            QWidget* f = focus();
            EXPECT_TRUE(s.frameOneOrMultiple->isAncestorOf(f) || s.vkFrame1->isAncestorOf(f)) << where();
            seen << f;
        }
        return seen;
    };
    const QSet<QWidget*> forward = round(Qt::Key_Tab);
    for (QWidget* w : {static_cast<QWidget*>(s.Command3), static_cast<QWidget*>(s.Command2),
                       static_cast<QWidget*>(s.vkCommand1), static_cast<QWidget*>(s.MaskDate1)})
        EXPECT_TRUE(forward.contains(w)) << w->metaObject()->className();
    // Backwards from the frame's exit; leaving the method box for "Anaok" goes to the period, as it does forwards.
    s.Command2->setFocus(Qt::TabFocusReason);
    settle();
    const QSet<QWidget*> back = round(Qt::Key_Backtab);
    EXPECT_TRUE(back.contains(s.Command3));
    EXPECT_TRUE(back.contains(s.MaskDate1));

    // Back to the method: "ek" chosen from the list, and Enter goes on to "puZo...", not to the frame's exit.
    s.cmbDudhBillSingleOrMulti->setFocus(Qt::BacktabFocusReason);
    settle();
    key(Qt::Key_F4);
    ASSERT_TRUE(list->isVisible());
    key(Qt::Key_Up);
    key(Qt::Key_Return);
    EXPECT_EQ(s.cmbDudhBillSingleOrMulti->currentText(), QStringLiteral("ek"));
    EXPECT_TRUE(at(s.Command1)) << where();
    const QSet<QWidget*> seen = round(Qt::Key_Tab);
    EXPECT_FALSE(seen.contains(s.cmdExit));
    // "puZo..." opens the single bill: the frame goes, and the bill's buttons are Tab's again.
    s.Command1->setFocus(Qt::TabFocusReason);
    settle();
    key(Qt::Key_Return);
    ASSERT_FALSE(s.frameOneOrMultiple->isVisible());
    EXPECT_TRUE(at(s.cmdNew)) << where();
    key(Qt::Key_Tab);
    EXPECT_TRUE(at(s.cmdDelete)) << where();
}

// A run or a period delete that fails at a member says how far it came instead of finishing.
TEST_F(BillScreenTest, ARunThatStopsSaysHowFarItCame)
{
    handWorkedSociety();
    // The test's own trigger: member 6's milk purchase cannot be written, nor member 5's removed.
    db().execute(QStringLiteral("CREATE TEMP TRIGGER failing BEFORE INSERT ON OtherPaymentReceipt WHEN NEW.OPR_CR_Code "
                                "= %1 BEGIN SELECT RAISE(ABORT, 'disk full'); END")
                     .arg(ganeshAccounts.dudhPurchaseAccount));
    frmDudhBill& s = open();
    key(Qt::Key_Return);
    enter(QStringLiteral("01042026"));
    key(Qt::Key_Return);
    enter(QStringLiteral("1"));
    key(Qt::Key_Return);
    ASSERT_TRUE(at(s.Command3)) << where();
    key(Qt::Key_Return);
    EXPECT_EQ(shownTexts(), (QStringList{QStringLiteral("Start Now.."),
                                         QStringLiteral("The run stopped at member 6: the data could not be read or "
                                                        "written. Members billed and saved before it: 1. Nothing of "
                                                        "member 6 was saved. Run it again to bill the rest.")}));
    EXPECT_EQ(value(QStringLiteral("SELECT GROUP_CONCAT(MemberNo) FROM DudhBillTable")).toString(),
              QStringLiteral("5"));

    db().execute(QStringLiteral("DROP TRIGGER failing"));
    db().execute(QStringLiteral("CREATE TEMP TRIGGER failing BEFORE DELETE ON OtherPaymentReceipt WHEN OLD.OPR_CR_Code "
                                "= %1 BEGIN SELECT RAISE(ABORT, 'disk full'); END")
                     .arg(ramaAccounts.dudhPurchaseAccount));
    MessageService::reset();
    MessageService::setBatchMode(true);
    MessageService::queueAnswer(true);
    s.Command4->click();
    settle();
    ASSERT_EQ(shownTexts().size(), 2); // the question, then where the delete stopped
    EXPECT_TRUE(shownTexts().last().startsWith(QStringLiteral("The delete stopped at member 5")))
        << shownTexts().last().toStdString();
    EXPECT_EQ(count(QStringLiteral("DudhBillTable")), 1);
}

// A deduction typed below 0 is refused on leaving its box: said, the box keeps its last value and the
// focus; the bill then saved agrees with its postings.
TEST_F(BillScreenTest, ANegativeDeductionIsRefused)
{
    handWorkedSociety();
    frmDudhBill& s = open();
    startSingleBill();
    toMember(QStringLiteral("01042026"), 5);
    ASSERT_TRUE(at(s.txtDepositPlus)) << where();
    const struct {
        QLineEdit* box;
        const char* kept;
    } cases[] = {{s.txtDepositPlus, "25.25"},
                 {s.txtUchalMinus[0], "10"},
                 {s.txtUchalMinus[1], "500"},
                 {s.txtUchalMinus[2], "0"},
                 {s.txtUchalMinus[3], "30"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kept);
        MessageService::reset();
        MessageService::setBatchMode(true);
        c.box->setFocus();
        settle();
        c.box->selectAll();
        enter(QStringLiteral("-100"));
        EXPECT_EQ(shownTexts(), QStringList{kNegativeDeductionMessage});
        EXPECT_EQ(c.box->text(), QString::fromLatin1(c.kept));
        EXPECT_TRUE(at(c.box)) << where();
    }
    s.txtDepositPlus->setFocus();
    for (int i = 0; i < 5; ++i)
        key(Qt::Key_Return);
    ASSERT_TRUE(at(s.txtGrossBill)) << where();
    for (int i = 0; i < 5; ++i)
        key(Qt::Key_Return);
    ASSERT_TRUE(at(s.cmdNew)) << where();
    key(Qt::Key_Return);
    EXPECT_EQ(billRows(), QStringList{expectedBills().first()});
    EXPECT_EQ(postings(), expectedPostings().mid(0, 5));
}

// A previous balance retyped before the save moves the saved balance after the bill of its head (and of
// head 2, whose deduction it clears).
TEST_F(BillScreenTest, ARetypedPreviousBalanceIsSavedWithItsBalanceAfter)
{
    handWorkedSociety();
    frmDudhBill& s = open();
    startSingleBill();
    toMember(QStringLiteral("01042026"), 5);
    for (int i = 0; i < 10; ++i)
        key(Qt::Key_Return);
    ASSERT_TRUE(at(s.cmdNew)) << where();
    s.txtPreUchal[2]->setFocus();
    settle();
    s.txtPreUchal[2]->selectAll();
    QTest::keyClicks(s.txtPreUchal[2], QStringLiteral("200"));
    s.cmdNew->setFocus();
    settle();
    s.cmdNew->click();
    settle();
    EXPECT_EQ(
        fields(QStringLiteral("SELECT PreUchal3, UchalPlus3, UchalMinus3, CurrUchal3, UchalMinus2, CurrUchal2 FROM "
                              "DudhBillNaveTable WHERE TranId > 0")),
        QStringLiteral("200|1000|0|1200|0|450"));
}

// Either run over a period outside the open accounting year is refused with the year's message, and
// nothing is billed; a period inside it runs.
TEST_F(BillScreenTest, ARunOutsideTheYearIsRefused)
{
    handWorkedSociety();
    RunTimeState& rt = runtime();
    rt.gYearFrom = QDate(2026, 4, 1);
    rt.gYearTo = QDate(2027, 3, 31);
    rt.gAccountingYear = QStringLiteral("2026-2027");
    addPouring(5, QDate(2026, 3, 25), collection::Morning, 1, collection::Cow, 5, 4.0, 30, 150);
    frmDudhBill& s = open();
    key(Qt::Key_Return); // the run's fields
    const struct {
        const char* from;
        QPushButton* run;
        int bills;
    } cases[] = {{"21032026", s.Command1, 0}, {"21032026", s.Command3, 0}, {"01042026", s.Command1, 2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.from);
        MessageService::reset();
        MessageService::setBatchMode(true);
        s.MaskDate1->setFocus();
        settle();
        s.MaskDate1->selectAll();
        enter(QString::fromLatin1(c.from));
        s.txtMNoFrom->setText(QStringLiteral("1"));
        s.txtMNoTo->setText(QStringLiteral("9"));
        c.run->click();
        settle();
        if (c.bills == 0) {
            EXPECT_EQ(shownTexts(), QStringList{outOfYearMessage(rt.gAccountingYear).text()});
            EXPECT_TRUE(at(s.MaskDate1)) << where();
        }
        EXPECT_EQ(count(QStringLiteral("DudhBillTable")), c.bills);
    }
}

// A single bill for a member without a milk-supplier account is refused with his number and his name in
// the display font; the screen goes back to idle and nothing is written.
TEST_F(BillScreenTest, AMemberWithoutASupplierAccountIsRefused)
{
    handWorkedSociety();
    db().execute(QStringLiteral("UPDATE MembersMaster SET AccDudhPurchaseNo = 0 WHERE MemberNo = 5"));
    frmDudhBill& s = open();
    startSingleBill();
    toMember(QStringLiteral("01042026"), 5);
    ASSERT_EQ(MessageService::shown().size(), 1);
    const MessageText& m = MessageService::shown().first().message;
    ASSERT_EQ(m.segments().size(), 3);
    EXPECT_FALSE(m.segments()[0].legacy);
    EXPECT_TRUE(m.segments()[0].text.startsWith(QStringLiteral("Member 5 ")));
    EXPECT_TRUE(m.segments()[1].legacy);
    EXPECT_EQ(m.segments()[1].text, QStringLiteral("rama"));
    EXPECT_TRUE(m.segments()[2].text.contains(QStringLiteral("no milk-supplier account")));
    EXPECT_EQ(s.cmdNew->text(), frmDudhBill::kNewCaption);
    s.cmdNew->click();
    settle();
    EXPECT_EQ(count(QStringLiteral("DudhBillTable")), 0);
    EXPECT_EQ(count(QStringLiteral("OtherPaymentReceipt"), QStringLiteral("OPR_Purchase_ID > 0")), 0);
}

// Esc clears and closes; no company-year open saves nothing.
TEST_F(BillScreenTest, EscapeAndNoCompany)
{
    handWorkedSociety();
    runtime().gCompanyId = 0;
    frmDudhBill& s = open();
    startSingleBill();
    toMember(QStringLiteral("01042026"), 5);
    s.cmdNew->click();
    settle();
    EXPECT_EQ(count(QStringLiteral("DudhBillTable")), 0);
    key(Qt::Key_Escape);
    EXPECT_FALSE(s.isVisible());
}

} // namespace
} // namespace kovrel::test
