/*
 * Works the milk sale screen with key presses, as an operator would, and compares the boxes,
 * stored sales, account postings and totals after each step. The usual path runs from date and
 * shift to the sale number, then buyer, sale type, animal, litres and rate, and ends at the save
 * button; helpers in the fixture walk it and check where the cursor stands. Sales stored
 * beforehand give the screen something to number after, open, change or delete. The fixture owns
 * the screen and collects what is previewed or printed.
 */
#include "SalesScreenFixture.h"

#include "core/screens/ScreenRegistry.h"
#include "platform/reporting/ReportOutput.h"
#include "core/screens/SharedRoutines.h"
#include "platform/ui/Controls.h"
#include "platform/ui/MessageService.h"
#include "sales/screens/SalesScreens.h"
#include "sales/screens/frmMilkSales.h"
#include "support/Modal.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QClipboard>
#include <QTest>
#include <QTextDocument>

namespace kovrel::test {
namespace {

using namespace sales;

// The sale screen as the operator works it: keys, Enter between boxes.
class SaleScreenTest : public SalesScreenTest {
protected:
    // Sets the ground the expectations rest on: a fixed application date, member 15 tied to
    // account 101, member 16 with account 0 for none, cow milk at 32 and buffalo milk at 45.
    // Receipts are off, so a test that wants one turns them on.
    void SetUp() override
    {
        SalesScreenTest::SetUp();
        runtime().gAppDate = day;
        member(15, QStringLiteral("raama"), 101);
        member(16, QStringLiteral("saama"), 0);
        setting(QStringLiteral("SalesRateCow"), 32);
        setting(QStringLiteral("SalesRateBuff"), 45);
        setting(QStringLiteral("MSRPrintStatus"), ReceiptNone);
        // The hooks write into members of the fixture and therefore outlive a single step; they
        // have to be removed again before the fixture is destroyed.
        ReportOutput::setPreviewHook([this](QTextDocument& d) { previewed.append(d.toPlainText()); });
        ReportOutput::setPrinterHook([this](QTextDocument& d) { printed.append(d.toPlainText()); });
    }
    void TearDown() override
    {
        // Hooks first, then the screen, then the base: the hooks point at this object, and the
        // screen should be gone before the base takes down what it works on.
        ReportOutput::setPreviewHook({});
        ReportOutput::setPrinterHook({});
        screen.reset();
        SalesScreenTest::TearDown();
    }
    void member(qint64 no, const QString& name, qint64 account)
    {
        db().execute(QStringLiteral("INSERT INTO MembersMaster (CompanyId, MemberNo, MemberName, AccDudhSaleNo) VALUES "
                                    "(1, ?, ?, ?)"),
                     {no, name, account});
    }

    // Replaces the screen of an earlier call, so a reference obtained from that call is dead
    // afterwards. Tests that open twice go on through the screen pointer.
    frmMilkSales& open()
    {
        screen = std::make_unique<frmMilkSales>();
        showScreen(*screen);
        // Without this wait a test could type before the timer fires, and the cursor would then be
        // moved away under it.
        QTest::qWait(80); // the start timer puts the cursor into the date
        settle();
        return *screen;
    }
    QWidget* focus()
    {
        // In an editable combo box the focus lies in the inner line edit, so the parent is
        // reported instead. That lets tests compare with the combo box itself.
        QWidget* w = QApplication::focusWidget();
        if (w && w->parentWidget() && qobject_cast<QComboBox*>(w->parentWidget()))
            w = w->parentWidget();
        // An open list stands for its combo.
        if (w && screen)
            for (QComboBox* c : screen->findChildren<QComboBox*>())
                if (c->view() == w || c->view()->isAncestorOf(w))
                    w = c;
        // When no widget has the focus the screen is returned, so a comparison with a box fails
        // without handing a null pointer to the test.
        return w ? w : screen.get();
    }
    // The text is typed after what the box holds (no selection first), then Enter.
    void enter(const QString& text = {})
    {
        // Pending events are handled first, so the focus change caused by the previous Enter is
        // complete before new text goes to the focused box.
        settle();
        // An empty text sends just the Enter, which accepts what the box offers. A \b in the text
        // is a backspace, needed because typing adds to the old contents: "\b3" turns a 6 into 3.
        if (!text.isEmpty())
            drive::keys(text);
        drive::key(Qt::Key_Return);
    }
    void key(Qt::Key k)
    {
        settle();
        drive::key(k);
    }
    // Date as it stands and the shift by its key: the cursor waits in the sale number.
    void toNumber(const char* shiftKey = "1")
    {
        // The first Enter accepts the offered date and the second confirms the shift key. Key 1 is
        // the morning; the number offered next depends on both.
        enter();
        enter(QString::fromLatin1(shiftKey));
    }
    // A sale to an account typed by number, not through a member: type, animal, litres, rate, save.
    void sell(const QString& account, const char* typeKey, const char* animalKey, const QString& liters,
              const QString& rate = {})
    {
        // With the member box cleared, Enter in the sale number goes straight to the account. The
        // checks on the way stop this helper at the first wrong stop, but a fatal check in a
        // helper does not end the calling test.
        screen->chkMembersMilkSale->setChecked(false);
        ASSERT_EQ(focus(), screen->txtSalesNo);
        enter();
        ASSERT_EQ(focus(), screen->TxtAccNo);
        // Three backspaces clear an account number of up to three digits, or the 0 left in an
        // unused box.
        enter(QStringLiteral("\b\b\b") + account);
        ASSERT_EQ(focus(), screen->ComboCustName);
        enter();
        ASSERT_EQ(focus(), screen->txtCustomerType);
        enter(QString::fromLatin1(typeKey));
        enter(QString::fromLatin1(animalKey));
        ASSERT_EQ(focus(), screen->txtLiters);
        enter(liters);
        ASSERT_EQ(focus(), screen->txtRate);
        // With no rate given, the Enter accepts the rate already offered, 32 for a cow and 45 for
        // a buffalo.
        enter(rate);
        ASSERT_EQ(focus(), screen->cmdGo);
        enter();
    }

    // Held by pointer so that it can be destroyed and rebuilt within a test and released ahead of
    // the base tear-down.
    std::unique_ptr<frmMilkSales> screen;
    QStringList previewed;
    QStringList printed;
};

// The full path of one sale: the member supplies the buyer, 10 litres at 32 make 320, and saving
// writes the sale, its working copy and its posting together. The screen then stands ready for
// sale number 2.
TEST_F(SaleScreenTest, AMembersSaleTypedAndSavedIsStoredPostedAndCounted)
{
    frmMilkSales& f = open();
    EXPECT_EQ(f.maskDate->legacyText(), "05/06/2026");
    EXPECT_EQ(focus(), f.maskDate);
    EXPECT_TRUE(f.chkMembersMilkSale->isChecked());
    EXPECT_FALSE(f.txtSalesNo->isEnabled());
    toNumber();
    EXPECT_EQ(f.txtTime->text(), Morning);
    EXPECT_EQ(f.txtSalesNo->text(), "1");
    ASSERT_EQ(focus(), f.txtSalesNo);
    enter();
    ASSERT_EQ(focus(), f.txtMemberNo);
    enter(QStringLiteral("15"));
    // Leaving the member number fills in three boxes at once: the member's name, the linked
    // account and the name of that account.
    EXPECT_EQ(f.cmbMember->currentText(), "raama");
    EXPECT_EQ(f.TxtAccNo->text(), "101");
    EXPECT_EQ(f.ComboCustName->currentText(), "paTIla");
    ASSERT_EQ(focus(), f.cmbMember);
    enter();
    ASSERT_EQ(focus(), f.TxtAccNo);
    EXPECT_TRUE(f.lblDelete->isVisible());
    // Two Enters pass the account and the buyer's name, both of which the member has already
    // filled.
    enter();
    enter();
    ASSERT_EQ(focus(), f.txtCustomerType);
    EXPECT_TRUE(f.lblGuide->isVisible());
    enter(QStringLiteral("7")); // not a choice: the blank becomes a credit sale
    EXPECT_EQ(f.txtCustomerType->text(), CreditSale);
    enter(QStringLiteral("1"));
    EXPECT_EQ(f.txtAnimal->text(), Cow);
    ASSERT_EQ(focus(), f.txtLiters);
    enter(QStringLiteral("10"));
    EXPECT_EQ(f.txtLiters->text(), "10.000");
    ASSERT_EQ(focus(), f.txtFat); // a member's sale takes the buyer's fat and SNF
    enter(QStringLiteral("4.5"));
    EXPECT_EQ(f.txtFat->text(), "4.5");
    // The SNF box starts with a 0, which the backspace removes; without it the text would be typed
    // after the 0.
    enter(QStringLiteral("\b8.5"));
    ASSERT_EQ(focus(), f.txtRate);
    // Nothing was typed here: the rate comes from the settings for the chosen animal and can still
    // be overtyped.
    EXPECT_EQ(f.txtRate->text(), "32.00");
    enter();
    EXPECT_EQ(f.txtAmount->text(), "320.00");
    ASSERT_EQ(focus(), f.cmdGo);
    enter();

    EXPECT_EQ(rowsOf(db(), QStringLiteral("MilkSales")).join(u'\n').toStdString(),
              "1|2026-06-05|sakaL|]Qaar iva\u00CBI|1|101|paTIla|gaaya|10|4.5|32|320|10|8.5|4.5|0|0|"
              "sqaainak iva\u00CBI|8.5");
    // The grid's working copy has to hold the same row as the permanent table right after the
    // save.
    EXPECT_EQ(rowsOf(db(), QStringLiteral("MilkSalesTemp")), rowsOf(db(), QStringLiteral("MilkSales")));
    EXPECT_EQ(posting(1).section(u'|', 0, 9),
              QStringLiteral("1|1|2026-06-05|101|paTIla|8|dUQa iva\u00CBI|320|]Qaar dUQa iva\u00CBI|]Qaar iva\u00CBI"));
    // The account stood at 500, and the credit sale raises it by the 320.
    EXPECT_DOUBLE_EQ(closing(101), 820);
    EXPECT_EQ(litres(), "110.0/20.0");
    // The row is cleared for the next sale, numbered on; the shift's figures follow.
    EXPECT_EQ(f.txtSalesNo->text(), "2");
    EXPECT_EQ(focus(), f.txtSalesNo);
    EXPECT_EQ(f.TxtAccNo->text(), QString());
    EXPECT_EQ(f.txtSnf1->text(), "0");
    EXPECT_EQ(f.txtCustomerType->text(), CreditSale);
    EXPECT_EQ(f.DataGridInwards->rows(), 1);
    // This credit sale counts in the lblRokh figures and leaves the lblUdhar ones at 0. The sale
    // made with the union box ticked, in a later test, is the one that shows up under lblUdhar.
    EXPECT_EQ(f.lblRokhCowSaleLiter->text(), "10");
    EXPECT_EQ(f.lblRokhCowSaleAmt->text(), "320");
    EXPECT_EQ(f.lblUdharCowSaleLiter->text(), "0");
    EXPECT_TRUE(previewed.isEmpty());
    EXPECT_TRUE(printed.isEmpty());
}

// Numbers run separately for each date and shift, starting at 1 and going on from the highest
// stored. Five morning sales therefore leave the other shift at 1 and put the morning at 6.
TEST_F(SaleScreenTest, NumbersFollowTheDateAndShiftAndOpenStoredSales)
{
    // The litres equal the sale number, so the litres box tells which stored sale is being shown.
    for (int no = 1; no <= 5; ++no)
        store().save(sale(no, 102, no, 30));
    frmMilkSales& f = open();
    toNumber("2");
    EXPECT_EQ(f.txtSalesNo->text(), "1");
    EXPECT_EQ(f.DataGridInwards->rows(), 0);
    key(Qt::Key_Escape);
    // The screen was closed with Escape, so a new one is opened; the reference f belongs to the
    // old one and is not used again.
    open();
    toNumber("1");
    EXPECT_EQ(screen->txtSalesNo->text(), "6");
    ASSERT_EQ(screen->DataGridInwards->rows(), 5);
    EXPECT_EQ(screen->DataGridInwards->text(0, 1), "5"); // newest first
    EXPECT_EQ(screen->DataGridInwards->text(0, 2), "05/06/2026");
    // A stored number opens its sale; Up steps down to the one before.
    screen->chkMembersMilkSale->setChecked(false);
    // The backspace removes the offered 6. A number that exists loads its sale into the boxes
    // instead of starting a new one.
    enter(QStringLiteral("\b3"));
    EXPECT_EQ(focus(), screen->TxtAccNo);
    EXPECT_EQ(screen->TxtAccNo->text(), "102");
    EXPECT_EQ(screen->txtLiters->text(), "3.000");
    // A stored sale made without a member shows 0 as its member number.
    EXPECT_EQ(screen->txtMemberNo->text(), "0");
    screen->txtSalesNo->setFocus();
    key(Qt::Key_Up);
    EXPECT_EQ(screen->txtSalesNo->text(), "2");
    EXPECT_EQ(screen->txtLiters->text(), "2.000");
    // From 2, four steps up pass 3, 4 and 5 and reach 6, the next free number, where the boxes are
    // empty again.
    key(Qt::Key_Down);
    key(Qt::Key_Down);
    key(Qt::Key_Down);
    key(Qt::Key_Down);
    EXPECT_EQ(screen->txtSalesNo->text(), "6");
    EXPECT_EQ(screen->txtLiters->text(), QString());
}

// Rows a previous session left in the working copy are not shown: the screen opens with it empty.
TEST_F(SaleScreenTest, TheScreenOpensWithAnEmptyWorkingCopy)
{
    store().save(sale(1, 102, 4, 30));
    store().refillWorkingCopy(day, Morning);
    // Makes sure the leftover row exists before the screen opens, or the later count of 0 would be
    // no evidence.
    ASSERT_EQ(count(QStringLiteral("MilkSalesTemp")), 1);
    frmMilkSales& f = open();
    EXPECT_EQ(count(QStringLiteral("MilkSalesTemp")), 0);
    EXPECT_EQ(f.DataGridInwards->rows(), 0);
    // Clearing the working copy must not touch the stored sale it was copied from.
    EXPECT_EQ(count(QStringLiteral("MilkSales")), 1);
}

// The cursor is held in the date box for a thirteenth month and for a blank mask alike. No date is
// put in its place, because number, grid and totals depend on it.
TEST_F(SaleScreenTest, ADateThatIsNoDateCannotBeLeft)
{
    frmMilkSales& f = open();
    for (const char* text : {"12/13/2026", "__/__/____"}) {
        f.maskDate->setLegacyText(QString::fromLatin1(text));
        enter();
        EXPECT_EQ(focus(), f.maskDate) << text;
    }
}

// Looks members up both ways. An unknown number shows a message, falls back to 0 and keeps the
// cursor, so a sale cannot go on with a member that does not exist.
TEST_F(SaleScreenTest, MembersAreLookedUpByNumberAndName)
{
    frmMilkSales& f = open();
    toNumber();
    enter();
    ASSERT_EQ(focus(), f.txtMemberNo);
    enter(QStringLiteral("9999"));
    EXPECT_EQ(shownTexts().last(), "9999 yaa naMbarcaI maahItI naahI.dusara naMbar Taka");
    EXPECT_EQ(f.txtMemberNo->text(), "0");
    EXPECT_EQ(focus(), f.txtMemberNo);
    // The backspace removes the 0 that the refused number left in the box.
    enter(QStringLiteral("\b15"));
    EXPECT_EQ(f.TxtAccNo->text(), "101");
    // A member without a milk-sale account leaves no buyer of the member before.
    f.txtMemberNo->setFocus();
    enter(QStringLiteral("\b\b16"));
    EXPECT_EQ(f.cmbMember->currentText(), "saama");
    // Member 16 is found but has no account, so the buyer boxes must be emptied. Keeping 101 from
    // the member before would charge the wrong account.
    EXPECT_EQ(f.TxtAccNo->text(), QString());
    EXPECT_EQ(f.ComboCustName->currentText(), QString());
    // By name.
    ASSERT_EQ(focus(), f.cmbMember);
    // The keys go to the widget that has the focus, which for an editable combo box is its inner
    // line edit.
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("raama"));
    enter();
    EXPECT_EQ(f.txtMemberNo->text(), "15");
    EXPECT_EQ(f.ComboCustName->currentText(), "paTIla");
    EXPECT_EQ(focus(), f.TxtAccNo);
}

// Account 8 exists but lies outside the milk sale group, so it is refused by number and by name.
// Both ways end in account 0, which the save button treats as no buyer.
TEST_F(SaleScreenTest, BuyersAreTakenByAccountNumberAndNameOfTheMilkSaleGroup)
{
    frmMilkSales& f = open();
    toNumber();
    f.chkMembersMilkSale->setChecked(false);
    enter();
    ASSERT_EQ(focus(), f.TxtAccNo);
    // An account outside the milk-sale group is no buyer.
    enter(QStringLiteral("8"));
    EXPECT_EQ(f.TxtAccNo->text(), "0");
    // A refused account does not hold the cursor: it moves on to the name, where the buyer can
    // still be chosen.
    ASSERT_EQ(focus(), f.ComboCustName);
    // A name is looked up among the group's accounts only.
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("dUQa iva\u00CBI"));
    enter();
    EXPECT_EQ(f.TxtAccNo->text(), "0");
    f.TxtAccNo->setFocus();
    enter(QStringLiteral("\b101"));
    EXPECT_EQ(f.ComboCustName->currentText(), "paTIla");
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("jaaQava"));
    enter();
    // Choosing by name overwrites the account number typed before, so the two boxes keep naming
    // the same buyer.
    EXPECT_EQ(f.TxtAccNo->text(), "102");
    EXPECT_EQ(focus(), f.txtCustomerType);
}

TEST_F(SaleScreenTest, UnionSalesTakeTheChartRateAndRatesOutOfRangeAreRefused)
{
    db().execute(QStringLiteral("INSERT INTO FatSnfRates (Fat, Snf, CowRate, BuffRate) VALUES (4.5, 8.5, 31.5, 41)"));
    frmMilkSales& f = open();
    // Ticked before the sale is typed, because it decides that the fat is asked for after the
    // litres and where the rate comes from.
    f.chkSanghSale->setChecked(true);
    toNumber();
    f.chkMembersMilkSale->setChecked(false);
    enter();
    enter(QStringLiteral("\b102"));
    enter();
    enter(QStringLiteral("2"));
    enter(QStringLiteral("1"));
    enter(QStringLiteral("200"));
    ASSERT_EQ(focus(), f.txtFat);
    enter(QStringLiteral("4.5"));
    enter(QStringLiteral("\b8.5"));
    EXPECT_EQ(f.txtRate->text(), "31.50"); // the chart's rate stays when the rate box is entered
    ASSERT_EQ(focus(), f.txtRate);
    // 0 and 100.01 are refused; 100 is taken.
    struct Case {
        const char* typed;
        const char* shown;
        bool left;
    };
    for (const Case c : {Case{"0", "0.00", false}, Case{"100.01", "0.00", false}, Case{"100", "100.00", true}}) {
        ASSERT_EQ(focus(), f.txtRate) << c.typed;
        // The box still shows the last rate, so its text is selected to be replaced and not added
        // to.
        f.txtRate->selectAll();
        enter(QString::fromLatin1(c.typed));
        EXPECT_EQ(f.txtRate->text(), QString::fromLatin1(c.shown)) << c.typed;
        EXPECT_EQ(focus() != f.txtRate, c.left) << c.typed;
    }
    enter();
    // 200 litres at the accepted rate of 100 give 20000; the chart's 31.50 leaves no trace in the
    // stored sale.
    EXPECT_EQ(value(QStringLiteral("SELECT SaleType1 || '|' || Rate || '|' || Amount FROM MilkSales")).toString(),
              "saMGa iva\u00CBI|100.0|20000.0");
    EXPECT_EQ(f.lblUdharCowSaleLiter->text(), "200");
    EXPECT_EQ(f.lblUdharCowSaleAmt->text(), "20000");
    // A pair the chart does not hold gives the rate 0, which cannot be left.
    f.txtSalesNo->setFocus();
    enter();
    enter(QStringLiteral("\b\b\b102"));
    enter();
    enter();
    enter(QStringLiteral("1"));
    enter(QStringLiteral("5"));
    // The chart holds no row for 4.6. The nearest one is not used, and the resulting 0 falls under
    // the same refusal as a typed 0.
    enter(QStringLiteral("4.6"));
    enter(QStringLiteral("\b8.5"));
    EXPECT_EQ(f.txtRate->text(), "0");
    enter();
    EXPECT_EQ(focus(), f.txtRate);
}

// A refused rate stays refused on a local sale too: the settings rate does not come back over it.
TEST_F(SaleScreenTest, ARefusedLocalRateShowsZeroAndFormsNoAmount)
{
    frmMilkSales& f = open();
    toNumber();
    f.chkMembersMilkSale->setChecked(false);
    enter();
    enter(QStringLiteral("\b101"));
    enter();
    enter(QStringLiteral("2"));
    enter(QStringLiteral("1"));
    enter(QStringLiteral("10"));
    ASSERT_EQ(focus(), f.txtRate);
    EXPECT_EQ(f.txtRate->text(), "32.00");
    struct Case {
        const char* typed;
        const char* shown;
        const char* amount;
        bool left;
    };
    // The first two rates are refused, show 0.00 and leave the amount empty. The third is taken,
    // and 10 litres at 100 make 1000.00.
    for (const Case c :
         {Case{"0", "0.00", "", false}, Case{"100.01", "0.00", "", false}, Case{"100", "100.00", "1000.00", true}}) {
        // The cursor has to be in the rate still from the refusal before; the cases depend on
        // running in this order.
        ASSERT_EQ(focus(), f.txtRate) << c.typed;
        enter(QString::fromLatin1(c.typed));
        EXPECT_EQ(f.txtRate->text(), QString::fromLatin1(c.shown)) << c.typed;
        EXPECT_EQ(f.txtAmount->text(), QString::fromLatin1(c.amount)) << c.typed;
        EXPECT_EQ(focus() != f.txtRate, c.left) << c.typed;
    }
    enter();
    EXPECT_EQ(value(QStringLiteral("SELECT Rate || '|' || Amount FROM MilkSales")).toString(), "100.0|1000.0");
}

// The number, grid and totals follow the date however the date box is left, so a sale or a delete after a
// date change works on that date's sales.
TEST_F(SaleScreenTest, AChangedDateTakesItsOwnNumberGridAndTotals)
{
    // The days hold different numbers of sales, three and four, so the offered number and the grid
    // show at once which day the screen is on.
    for (int no = 1; no <= 3; ++no)
        store().save(sale(no, 102, no, 30));
    const QDate next = day.addDays(1);
    for (int no = 1; no <= 4; ++no) {
        MilkSale s = sale(no, 102, 10, 30);
        s.date = next;
        store().save(s);
    }
    frmMilkSales& f = open();
    toNumber();
    // The first day's next number is also the number of a stored sale on the following day, so a
    // number left unchanged after the date change would point at that sale.
    ASSERT_EQ(f.txtSalesNo->text(), "4");
    ASSERT_EQ(f.DataGridInwards->rows(), 3);
    f.chkMembersMilkSale->setChecked(false);
    enter();
    ASSERT_EQ(focus(), f.TxtAccNo);
    // A click into the date, the new date, and a click back on the buyer: the shift box is never left.
    f.maskDate->setFocus(Qt::MouseFocusReason);
    settle();
    f.maskDate->selectAll();
    // Just the digits are typed; the mask supplies the separators.
    QTest::keyClicks(f.maskDate, QStringLiteral("06062026"));
    f.TxtAccNo->setFocus(Qt::MouseFocusReason);
    settle();
    EXPECT_EQ(f.txtSalesNo->text(), "5");
    EXPECT_EQ(f.DataGridInwards->rows(), 4);
    EXPECT_EQ(f.DataGridInwards->text(0, 2), "06/06/2026");
    // Four sales of 10 litres each on the new date; the first day's total would be 1 + 2 + 3 = 6.
    EXPECT_EQ(f.lblRokhCowSaleLiter->text(), "40");
    // F10 removes no sale of the new date that was never shown.
    MessageService::queueAnswer(true);
    key(Qt::Key_F10);
    // Three and four sales are still there although the delete question had a yes waiting.
    EXPECT_EQ(count(QStringLiteral("MilkSales")), 7);
    ASSERT_EQ(focus(), f.txtSalesNo);
    EXPECT_EQ(f.txtSalesNo->text(), "5");
    // A sale lands on the new date's next number and replaces nothing.
    sell(QStringLiteral("101"), "2", "1", QStringLiteral("2"));
    EXPECT_EQ(count(QStringLiteral("MilkSales")), 8);
    // The rows are sorted in an inner query before being joined, so the text lists them by number.
    // The new sale appears as 5 for account 101, and the four before it still belong to 102.
    EXPECT_EQ(
        value(QStringLiteral("SELECT group_concat(SalesNo || ':' || CustomerNo, ' ') FROM (SELECT * FROM MilkSales "
                             "WHERE SalesDate = ? ORDER BY SalesNo)"),
              {next})
            .toString(),
        "1:102 2:102 3:102 4:102 5:101");
    EXPECT_EQ(f.txtSalesNo->text(), "6");
    EXPECT_EQ(f.DataGridInwards->rows(), 5);
}

// A date pasted from the date box's menu, the box never entered: while the cursor waits in the number or
// further on, the sale lands on the pasted date's next number, and F10 removes nothing; no sale of the
// number the other day had shown is changed.
TEST_F(SaleScreenTest, APastedDateChangesNoSaleOfThatDay)
{
    const QDate next = day.addDays(1);
    // Restores both days before each case. On the first day the litres equal the number and on the
    // second they are 10 throughout, so a sale overwritten or moved to the other day shows in the
    // text.
    const auto stored = [&] {
        db().execute(QStringLiteral("DELETE FROM MilkSales"));
        for (int no = 1; no <= 3; ++no)
            store().save(sale(no, 102, no, 30));
        for (int no = 1; no <= 4; ++no) {
            MilkSale s = sale(no, 102, 10, 30);
            s.date = next;
            store().save(s);
        }
    };
    // Joins number, customer and whole litres of a day's sales into one text, so that a single
    // comparison finds a changed, missing or added sale.
    const auto sales = [&](const QDate& d) {
        return value(
                   QStringLiteral("SELECT group_concat(SalesNo || ':' || CustomerNo || ':' || CAST(Liters AS "
                                  "INTEGER), ' ') FROM (SELECT * FROM MilkSales WHERE SalesDate = ? ORDER BY SalesNo)"),
                   {d})
            .toString();
    };
    // Pastes without giving the box the focus, so there is no leaving of the date box for the
    // screen to react to. The change of text itself has to be noticed, at the latest when the sale
    // is saved.
    const auto paste = [](frmMilkSales& f, const QString& date) {
        QApplication::clipboard()->setText(date);
        f.maskDate->selectAll();
        f.maskDate->paste();
        ASSERT_EQ(f.maskDate->legacyText(), date);
    };
    // The two moments differ in what is already on the screen: while the cursor waits in the
    // number nothing has been entered, but in the litres a whole buyer has been typed under the
    // old date's number.
    struct Case {
        const char* what;
        bool inLitres; // pasted once the cursor is in the litres, else while it waits in the number
    } cases[] = {{"in the number", false}, {"in the litres", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        stored();
        frmMilkSales& f = open();
        toNumber();
        ASSERT_EQ(f.txtSalesNo->text(), "4");
        if (!c.inLitres)
            paste(f, QStringLiteral("06/06/2026"));
        f.chkMembersMilkSale->setChecked(false);
        enter();
        ASSERT_EQ(focus(), f.TxtAccNo);
        enter(QStringLiteral("\b\b\b101"));
        enter();
        enter(QStringLiteral("2"));
        enter(QStringLiteral("1"));
        ASSERT_EQ(focus(), f.txtLiters);
        if (c.inLitres)
            paste(f, QStringLiteral("06/06/2026"));
        enter(QStringLiteral("2"));
        enter();
        ASSERT_EQ(focus(), f.cmdGo);
        enter();
        // The sale was begun as number 4 and is stored as 5. Keeping the 4 would have replaced a
        // sale of 10 litres on the pasted date.
        EXPECT_EQ(sales(next), "1:102:10 2:102:10 3:102:10 4:102:10 5:101:2");
        EXPECT_EQ(sales(day), "1:102:1 2:102:2 3:102:3");
        EXPECT_EQ(f.txtSalesNo->text(), "6");
        EXPECT_EQ(f.DataGridInwards->rows(), 5);

        // A stored sale shown, then the first day pasted: F10 deletes no sale of that number on that day.
        drive::typeInto(f.txtSalesNo, QStringLiteral("2"));
        key(Qt::Key_Return);
        ASSERT_EQ(focus(), f.TxtAccNo);
        // 10.000 shows that sale 2 of the second day is loaded; the first day's sale 2 has 2
        // litres and must survive the delete key below.
        ASSERT_EQ(f.txtLiters->text(), "10.000");
        paste(f, QStringLiteral("05/06/2026"));
        MessageService::queueAnswer(true);
        key(Qt::Key_F10);
        EXPECT_EQ(sales(day), "1:102:1 2:102:2 3:102:3");
        EXPECT_EQ(sales(next), "1:102:10 2:102:10 3:102:10 4:102:10 5:101:2");
        // The number now offered is the first day's next free one, not the 2 that was on the
        // screen.
        EXPECT_EQ(f.txtSalesNo->text(), "4");
        // An answer still queued would otherwise be there for the next case. Batch mode is
        // switched on again after the reset.
        MessageService::reset();
        MessageService::setBatchMode(true);
        screen.reset();
    }
}

// The society's figures are computed from the shift's two pourings: 10 + 30 = 40 litres, and fat
// weighted by litres, (10 x 4 + 30 x 5) / 40 = 4.75, shown as 4.8. A plain average would give 4.5.
TEST_F(SaleScreenTest, F9OpensTheSocietysReadingsAndTakesThemFromTheShiftsPourings)
{
    // The chart row is keyed on 4.8, so the rate is found with the rounded fat; looking up 4.75
    // would miss it.
    db().execute(QStringLiteral("INSERT INTO FatSnfRates (Fat, Snf, CowRate, BuffRate) VALUES (4.8, 8.5, 33, 41)"));
    db().execute(
        QStringLiteral("INSERT INTO MilkCollections (CompanyId, CollectionDate, CollectionTime, CollectionNo, "
                       "MemberNo, Animal, Liters, Fat) VALUES (1, ?, ?, 1, 15, ?, 10, 4), (1, ?, ?, 2, 15, ?, 30, 5)"),
        {day, Morning, Cow, day, Morning, Cow});
    frmMilkSales& f = open();
    toNumber();
    f.chkMembersMilkSale->setChecked(false);
    enter();
    enter(QStringLiteral("\b101"));
    enter();
    enter(QStringLiteral("1"));
    enter(QStringLiteral("1"));
    ASSERT_EQ(focus(), f.txtLiters);
    // No Enter follows, so F9 has to take over the unfinished litres itself and format them before
    // it opens the frame.
    QTest::keyClicks(f.txtLiters, QStringLiteral("12"));
    key(Qt::Key_F9);
    EXPECT_TRUE(f.FrameOurLiters->isVisible());
    EXPECT_EQ(f.txtLiters->text(), "12.000");
    ASSERT_EQ(focus(), f.txtOurLiters);
    f.chkCalculate->click();
    settle();
    EXPECT_EQ(f.txtOurLiters->text(), "40.000");
    EXPECT_EQ(f.txtOurFat->text(), "4.8");
    ASSERT_EQ(focus(), f.txtOurFat);
    enter();
    enter(QStringLiteral("8.5"));
    EXPECT_EQ(f.txtOurRate->text(), "33.00");
    // Entering the SNF fetches the rate, closes the frame and returns the cursor to the litres,
    // where the sale was interrupted.
    EXPECT_FALSE(f.FrameOurLiters->isVisible());
    ASSERT_EQ(focus(), f.txtLiters);
    enter();
    ASSERT_EQ(focus(), f.txtRate);
    enter();
    enter();
    // The amount is the society's own, 40 x 33 = 1320, and is stored beside the sale's separate
    // figures.
    EXPECT_EQ(
        value(QStringLiteral("SELECT OurLiters || '|' || OurFat || '|' || SNF || '|' || OurRate || '|' || OurAmount "
                             "FROM MilkSales"))
            .toString(),
        "40.0|4.8|8.5|33.0|1320.0");
}

// Every case starts from a complete sale and spoils one box, so the message shown can be blamed on
// that box. The boxes keep their contents after the refusal, so the operator can mend one and save
// again.
TEST_F(SaleScreenTest, ASaleLackingAPartIsRefusedWithItsMessageAndKeepsItsBoxes)
{
    struct Case {
        const char* what;
        std::function<void(frmMilkSales&)> change;
        QString message;
    };
    const Case cases[] = {
        {"no buyer", [](frmMilkSales& f) { f.TxtAccNo->setText(QStringLiteral("0")); }, NoCustomerMessage},
        {"no animal", [](frmMilkSales& f) { f.txtAnimal->clear(); }, NoAnimalMessage},
        {"no litres", [](frmMilkSales& f) { f.txtLiters->setText(QStringLiteral("0")); }, NoLitersMessage},
        {"no rate", [](frmMilkSales& f) { f.txtRate->setText(QStringLiteral("0")); }, NoRateMessage},
        {"a loaded cash customer's word", [](frmMilkSales& f) { f.txtCustomerType->setText(CashCustomer); },
         NoSaleTypeMessage},
    };
    // Receipts are switched on here so that a receipt printed for a refused sale would be noticed.
    setting(QStringLiteral("MSRPrintStatus"), ReceiptShow);
    frmMilkSales& f = open();
    toNumber();
    for (const Case& c : cases) {
        f.TxtAccNo->setText(QStringLiteral("101"));
        setComboText(f.ComboCustName, QStringLiteral("paTIla"));
        f.txtCustomerType->setText(CreditSale);
        f.txtAnimal->setText(Cow);
        f.txtLiters->setText(QStringLiteral("10.000"));
        f.txtRate->setText(QStringLiteral("30.00"));
        f.txtAmount->setText(QStringLiteral("300.00"));
        c.change(f);
        // The boxes are filled directly and not by keys, so the button is enabled by hand; a
        // disabled button would ignore the click and no message would come.
        f.cmdGo->setEnabled(true);
        // Clears the earlier messages, so the comparison below sees those of this click alone.
        MessageService::reset();
        MessageService::setBatchMode(true);
        f.cmdGo->click();
        settle();
        EXPECT_EQ(shownTexts(), QStringList{c.message}) << c.what;
        EXPECT_EQ(f.txtSalesNo->text(), "1") << c.what;
        EXPECT_EQ(f.ComboCustName->currentText(), "paTIla") << c.what;
    }
    EXPECT_EQ(count(QStringLiteral("MilkSales")) + count(QStringLiteral("OtherPaymentReceipt")) +
                  count(QStringLiteral("MilkSalesReceipt")),
              0);
    EXPECT_TRUE(previewed.isEmpty());
    // A date outside the year, and no company open, store nothing either.
    f.TxtAccNo->setText(QStringLiteral("101"));
    f.txtCustomerType->setText(CreditSale);
    f.maskDate->setLegacyText(QStringLiteral("05/06/2030"));
    f.cmdGo->click();
    settle();
    EXPECT_EQ(shownTexts().last(), outOfYearMessage(runtime().gAccountingYear).text());
    // The date is put right before the company is closed, so that the next refusal can be the one
    // about the company.
    f.maskDate->setLegacyText(QStringLiteral("05/06/2026"));
    runtime().gCompanyId = 0;
    f.cmdGo->click();
    settle();
    EXPECT_EQ(shownTexts().last(), NoCompanyMessage);
    EXPECT_EQ(count(QStringLiteral("MilkSales")), 0);
}

// The setting is changed while the screen stays open, so it has to be read at each save. An empty
// setting prints nothing, and the sale is stored whichever way the receipt goes.
TEST_F(SaleScreenTest, ReceiptsFollowTheSetting)
{
    struct Case {
        QString setting;
        int previews, prints;
    };
    const Case cases[] = {{ReceiptNone, 0, 0}, {ReceiptShow, 1, 0}, {ReceiptPrint, 0, 1}, {QStringLiteral(""), 0, 0}};
    frmMilkSales& f = open();
    toNumber();
    int no = 0;
    for (const Case& c : cases) {
        setting(QStringLiteral("MSRPrintStatus"), c.setting);
        previewed.clear();
        printed.clear();
        // Buffalo milk, 3 litres at the offered 45, makes the 135.00 looked for on the receipt.
        sell(QStringLiteral("102"), "2", "2", QStringLiteral("3"));
        ++no;
        EXPECT_EQ(previewed.size(), c.previews) << c.setting.toStdString();
        EXPECT_EQ(printed.size(), c.prints) << c.setting.toStdString();
        // At most one of the lists is filled, so joining them gives the receipt wherever it was
        // sent.
        const QStringList shown = previewed + printed;
        if (!shown.isEmpty()) {
            for (const char* text : {"05/06/2026", "jaaQava", "3.000", "45.00", "135.00"})
                EXPECT_TRUE(shown.first().contains(QString::fromUtf8(text))) << text << shown.first().toStdString();
            // The receipt table holds the sale just printed, whose number equals the count of
            // sales so far.
            EXPECT_EQ(value(QStringLiteral("SELECT SalesNo FROM MilkSalesReceipt")).toInt(), no);
        }
    }
    EXPECT_EQ(count(QStringLiteral("MilkSales")), 4);
    EXPECT_EQ(f.txtSalesNo->text(), "5");
}

// Changing the sale type moves the posting and adds none: voucher 1 stays, but its account changes
// from 101 to 1. The 320 leaves the buyer, back from 820 to 500, and arrives at account 1.
TEST_F(SaleScreenTest, ACreditSaleChangedToCashKeepsItsVoucher)
{
    frmMilkSales& f = open();
    toNumber();
    sell(QStringLiteral("101"), "2", "1", QStringLiteral("10"));
    EXPECT_DOUBLE_EQ(closing(101), 820);
    // Replaces the offered 2 by 1 and so reopens the sale just saved; saving it again must update
    // it.
    enter(QStringLiteral("\b1"));
    ASSERT_EQ(focus(), f.TxtAccNo);
    EXPECT_EQ(f.txtCustomerType->text(), CreditSale);
    enter();
    enter();
    enter(QStringLiteral("1"));
    // The remaining Enters accept the stored animal, litres and rate unchanged on the way to the
    // save button.
    enter();
    enter();
    enter();
    ASSERT_EQ(focus(), f.cmdGo);
    enter();
    EXPECT_EQ(count(QStringLiteral("MilkSales")), 1);
    EXPECT_EQ(posting(1).section(u'|', 1, 4), QStringLiteral("1|2026-06-05|1|raoK \u00B3k^Sa\u00B4"));
    EXPECT_DOUBLE_EQ(closing(101), 500);
    EXPECT_DOUBLE_EQ(closing(1), 320);
    EXPECT_EQ(f.txtSalesNo->text(), "2");
}

// The key works on the sale that is loaded and asks first. A no changes nothing and leaves the
// sale loaded, which is why the second press can delete it without reopening it.
TEST_F(SaleScreenTest, F10AsksAndDeletesTheSaleWithItsPosting)
{
    store().save(sale(1, 101, 10, 30));
    store().save(sale(2, 102, 4, 30));
    frmMilkSales& f = open();
    toNumber();
    f.chkMembersMilkSale->setChecked(false);
    enter(QStringLiteral("\b1"));
    ASSERT_EQ(focus(), f.TxtAccNo);
    MessageService::queueAnswer(false);
    key(Qt::Key_F10);
    EXPECT_EQ(shownTexts().last(), DeleteQuestion);
    EXPECT_EQ(count(QStringLiteral("MilkSales")), 2);
    MessageService::queueAnswer(true);
    key(Qt::Key_F10);
    EXPECT_EQ(count(QStringLiteral("MilkSales")), 1);
    EXPECT_EQ(count(QStringLiteral("OtherPaymentReceipt")), 1);
    // The deleted sale's 300 is taken back from the buyer, leaving 500. Account 8 keeps the 4 x 30
    // = 120 of the sale that remains.
    EXPECT_DOUBLE_EQ(closing(101), 500);
    EXPECT_DOUBLE_EQ(closing(8), 120);
    EXPECT_EQ(litres(), "100.0/20.0");
    EXPECT_EQ(f.DataGridInwards->rows(), 1);
    EXPECT_EQ(f.lblRokhCowSaleLiter->text(), "4");
    // Deleting number 1 does not free it for reuse: the next number follows the highest one left,
    // 2.
    EXPECT_EQ(f.txtSalesNo->text(), "3");
    EXPECT_EQ(focus(), f.txtSalesNo);
}

TEST_F(SaleScreenTest, TheMenuEntryOpensTheScreen)
{
    registerSalesScreens();
    EXPECT_TRUE(ScreenRegistry::has(QStringLiteral("frmMilkSales")));
    // Registered ahead of the call because the modal screen blocks until it is closed; rejecting
    // it from the callback lets the test go on.
    onNextModal([](QWidget* w) {
        EXPECT_EQ(w->objectName(), "frmMilkSales");
        static_cast<QDialog*>(w)->reject();
    });
    EXPECT_TRUE(ScreenRegistry::openModal(QStringLiteral("frmMilkSales")));
}

} // namespace
} // namespace kovrel::test
