/*
 * Drives the bill screens of formats 2 and 3 by key presses and compares the messages, bill rows
 * and postings that come out with worked figures. A billing test first fills the society's members
 * and accounts, then opens a screen. The key helpers then hand over to each other: run kind and
 * new button, dates and member, deductions and save. Each one expects the focus where the one
 * before left it, so their order is fixed. The open screen is shared through the fixture, and
 * loops destroy it before they open the next. Loops that save bills undo them with a transaction.
 */
#include "ShellFixture.h"
#include "billing/BillStore.h"
#include "billing/PaymentFormats.h"
#include "billing/screens/BillingScreens.h"
#include "billing/screens/frmDudhBillFormats.h"
#include "collection/Words.h"
#include "core/Installation.h"
#include "core/screens/MainMenuFrm.h"
#include "core/screens/frmAppDate.h"
#include "platform/ui/MessageService.h"
#include "support/Drive.h"
#include "support/Modal.h"
#include "support/Screens.h"

#include <QApplication>
#include <QListWidget>
#include <QTest>
#include <QTimer>
#include <memory>

namespace kovrel::test {
namespace {

using namespace billing;
using namespace drive;

// Holds one open screen through the base class of both formats, so the same key helpers serve
// either. Where the formats differ, the helpers ask the screen for its format.
class BillFormatScreenTest : public BillingScreenTest {
protected:
    void TearDown() override
    {
        // The screen goes before the base fixture is torn down. Left to the destructor of the
        // member, it would outlive everything the base TearDown() removes.
        screen.reset();
        BillingScreenTest::TearDown();
    }
    // Builds the screen for the format, shows it and keeps it in the fixture; a format other than
    // Two gives format 3. The new screen is constructed before the assignment destroys an old one,
    // which is why the loops call screen.reset() first when two must not exist together.
    frmDudhBill& open(PaymentFormat f)
    {
        if (f == PaymentFormat::Two)
            screen = std::make_unique<frmDudhBillFormat2>();
        else
            screen = std::make_unique<frmDudhBillFormat3>();
        showScreen(*screen);
        return *screen;
    }
    // Falls back to the screen itself when no widget has the focus, so the result is null only
    // when no screen is open either.
    QWidget* focus() { return QApplication::focusWidget() ? QApplication::focusWidget() : screen.get(); }
    // Counts the focus as being at w when it is on w, on a child of w, or on the combo box that
    // contains w, as when a test asks for the line edit and the combo itself has the focus. The
    // cast to QComboBox matters: the screen is an ancestor of all its fields, so without it the
    // fallback in focus() would match each of them.
    bool at(QWidget* w)
    {
        QWidget* f = focus();
        return f == w || (w && w->isAncestorOf(f)) || (f && f->isAncestorOf(w) && qobject_cast<QComboBox*>(f));
    }
    // Names the focused widget for failure texts, by its class when it has no object name.
    std::string where()
    {
        QWidget* f = focus();
        return f ? (f->objectName().isEmpty() ? f->metaObject()->className() : f->objectName().toStdString()) : "none";
    }
    // "ek", Enter to "puZo...", Enter to new: the screen waits in the from-date.
    void startSingleBill()
    {
        // A failed ASSERT leaves this helper but not the test that called it, so later failures
        // may only follow from the first one printed.
        frmDudhBill& s = *screen;
        ASSERT_TRUE(at(s.cmbDudhBillSingleOrMulti->lineEdit())) << where();
        // The combo already shows "Anaok"; selecting it lets the typed text replace it instead of
        // being added to it.
        s.cmbDudhBillSingleOrMulti->lineEdit()->selectAll();
        enter(QStringLiteral("ek"));
        ASSERT_TRUE(at(s.Command1)) << where();
        key(Qt::Key_Return);
        ASSERT_TRUE(at(s.cmdNew)) << where();
        key(Qt::Key_Return);
        ASSERT_TRUE(at(s.MaskFromDate)) << where();
    }
    // From the from-date to the member's prepared bill, by Enter.
    void toMember(qint64 member)
    {
        // Expects the focus in the from-date, because typed keys go to the focused widget and not
        // to a named one.
        frmDudhBill& s = *screen;
        s.MaskFromDate->selectAll();
        enter(QStringLiteral("01042026"));
        key(Qt::Key_Return); // to-date
        key(Qt::Key_Return); // bill number
        ASSERT_TRUE(at(s.txtMemberNo)) << where();
        enter(QString::number(member));
        ASSERT_TRUE(at(s.ComboMemberName->lineEdit())) << where();
        // No position is asserted after this key: Refusals comes through here too, with members
        // whose bill is refused.
        key(Qt::Key_Return);
    }
    // The deductions in the format's order, format 3's previous difference typed, the totals, the save.
    void saveByKeys(const QString& magilFarakNave = QString())
    {
        frmDudhBill& s = *screen;
        ASSERT_TRUE(at(s.txtDepositPlus)) << where();
        key(Qt::Key_Return);
        // Head numbers start at 1 and the array at 0, so head 4 is txtUchalMinus[3]. Following
        // headOrder() checks that Enter walks the heads in the format's own order, which for
        // format 2 is 1, 4, 2, 3.
        for (const int k : headOrder(s.format())) {
            ASSERT_TRUE(at(s.txtUchalMinus[size_t(k - 1)])) << "head " << k << " " << where();
            key(Qt::Key_Return);
        }
        // Format 2 has this field hidden, so the step exists for format 3 alone. An empty argument
        // passes the field with its shown value.
        if (s.format() == PaymentFormat::Three) {
            ASSERT_TRUE(at(s.txtMagilFarakNave)) << where();
            if (!magilFarakNave.isEmpty())
                enter(magilFarakNave);
            else
                key(Qt::Key_Return);
        }
        // Walks over the totals without naming them. Arriving at cmdNew also ends the walk, and
        // the next assertion then reports that the current balance was passed by.
        while (!at(s.txtCurrentBalance) && focus() != s.cmdNew)
            key(Qt::Key_Return);
        ASSERT_TRUE(at(s.txtCurrentBalance)) << where();
        key(Qt::Key_Return);
        // The button that began the bill also saves it; after the save its caption is kNewCaption
        // again.
        ASSERT_TRUE(at(s.cmdNew)) << where();
        key(Qt::Key_Return);
    }
    // Member 9 pours cow milk of 4.9 l at fat 4.4, 5 l at 4.5 and 12 l at 5.0 (660.5, shown 660) and is paid 1
    // a litre of transport on pourings of at least "5"; deposit 0.5 a litre, head 1 5 a bill. His feed account
    // owes 250 and was paid 50 in the period, his milk-sale account owes 200. Member 10 pours 10 l for 300
    // with the same dues and no instalments. The bill date has a voucher of its own.
    void formatSociety()
    {
        using namespace collection;
        nine = addMember(9, QStringLiteral("maaQava"), members::ProducerAndCustomer, members::Yes);
        // The three pourings sit on both sides of the limit 5. By litres, 5 and 12 count and 4.9
        // does not, giving 17; by fat, 5.0 counts and 4.4 and 4.5 do not, giving 12. Both limits
        // are met by an exact 5, so a change from "at least" to "more than" would show.
        addPouring(9, from, Morning, 1, Cow, 4.9, 4.4, 30, 150.25);
        addPouring(9, from.addDays(1), Morning, 1, Cow, 5, 4.5, 30, 150.25);
        addPouring(9, from.addDays(2), Evening, 1, Cow, 12, 5.0, 30, 360);
        // The one condition "5" is read as litres by format 2 and as fat by format 3. The deposit
        // is 0.5 on all 21.9 litres, which is 10.95.
        settings(
            9,
            QStringLiteral("CowTransport = ?, CowVikasNidhiFatCondition = ?, CowThev = ?, CowDepoFatCondition = ?, "
                           "Uchal1Installment = ?"),
            {1.0, QStringLiteral("5"), 0.5, kPerLitre, 5});
        // The 300 of this bill cannot cover the dues of 250 and 200, which
        // FormatTwoRunAndPeriodDelete needs to see which due is served first.
        ten = addMember(10, QStringLiteral("kRYNaa"));
        addPouring(10, from, Morning, 2, Cow, 10, 4.0, 30, 300);
        for (const BillMember& m : {nine, ten}) {
            db().execute(QStringLiteral("UPDATE AccountMaster SET Ac_Op_Bal = 250 WHERE Ac_Code = ?"),
                         {m.khadyaSaleAccount});
            db().execute(QStringLiteral("UPDATE AccountMaster SET Ac_Op_Bal = 200 WHERE Ac_Code = ?"),
                         {m.dudhSaleAccount});
        }
        // Lowers the feed debt from 250 to 200 inside the period. The bill's previous balance
        // still starts from the full 250.
        voucher(QDate(2026, 4, 6), 1, nine.khadyaSaleAccount, 50);
        // Takes the first voucher number of the bill date, so the postings of a bill saved for
        // that date begin at 2.
        voucher(to, 1, 2, 5);
    }
    // Postings of the bills: number|debit|credit|amount|narration.
    QStringList billPostings()
    {
        QStringList out;
        // The condition on OPR_Purchase_ID keeps the fixture's own vouchers out. The sort makes
        // the list comparable row by row.
        auto q =
            db().exec(QStringLiteral("SELECT OPR_TransactionID, OPR_DR_Code, OPR_CR_Code, OPR_Amount, OPR_Narration "
                                     "FROM OtherPaymentReceipt WHERE OPR_Purchase_ID > 0 ORDER BY OPR_TransactionID"));
        while (q.next())
            out << QStringLiteral("%1|%2|%3|%4|%5")
                       .arg(q.value(0).toString(), q.value(1).toString(), q.value(2).toString(), q.value(3).toString(),
                            q.value(4).toString());
        return out;
    }
    // Both members are filled by formatSociety(); a test that reads their account numbers has to
    // call it first.
    BillMember nine;
    BillMember ten;
    std::unique_ptr<frmDudhBill> screen;
};

// Opening: nothing to click but the run kind, "Anaok" shown, neither run button, each format's layout.
TEST_F(BillFormatScreenTest, Opening)
{
    for (const PaymentFormat f : {PaymentFormat::Two, PaymentFormat::Three}) {
        frmDudhBill& s = open(f);
        const bool three = f == PaymentFormat::Three;
        EXPECT_EQ(s.windowTitle(), three ? QStringLiteral("Format 3") : QStringLiteral("Form1"));
        // startSingleBill() reaches cmdNew only after a run kind has been typed and Command1
        // pressed.
        for (QWidget* w : std::initializer_list<QWidget*>{s.cmdNew, s.cmdDelete, s.cmdCancel})
            EXPECT_FALSE(w->isEnabled());
        EXPECT_EQ(s.cmbDudhBillSingleOrMulti->currentText(), QStringLiteral("Anaok"));
        // isVisible() is false for a child of a hidden window, so these checks mean something only
        // because open() has shown the screen.
        for (QWidget* w : std::initializer_list<QWidget*>{s.Command1, s.Command3, s.MaskDate1, s.txtMNoFrom, s.txtMNoTo,
                                                          s.chkRoundUp})
            EXPECT_FALSE(w->isVisible());
        EXPECT_EQ(s.chkAutoDeduction->isVisible(), three);
        EXPECT_FALSE(s.chkAutoDeduction->isChecked());
        for (QWidget* w :
             std::initializer_list<QWidget*>{s.txtGrossKharediAmount, s.txtMagilFarakJama, s.txtMagilFarakNave})
            EXPECT_EQ(w->isVisible(), three);
        EXPECT_EQ(s.Label29->text(), three ? QStringLiteral("Do.A^Dvhansa") : QStringLiteral("KaV"));
        EXPECT_EQ(s.Label25->text(), three ? QStringLiteral("baIla A^Dvhansa") : QStringLiteral("A^Dvhansa"));
        EXPECT_EQ(s.Label22->text(), three ? QStringLiteral("dUQa ivak`I À [tr") : QStringLiteral("dUQa ivaËI"));
        // Format 2's rows: 1, 4, 2, 3; format 3's 1, 2, 3, 4. Format 3's total deductions above the gross bill.
        const auto y = [&s](int k) { return s.txtUchalMinus[size_t(k - 1)]->y(); };
        if (three)
            EXPECT_TRUE(y(1) < y(2) && y(2) < y(3) && y(3) < y(4));
        else
            EXPECT_TRUE(y(1) < y(4) && y(4) < y(2) && y(2) < y(3));
        EXPECT_EQ(s.txtEkunNave->y() < s.txtGrossBill->y(), three);
        // The run's upper member number stays as typed (empty).
        key(Qt::Key_Return);
        ASSERT_TRUE(at(s.MaskDate1)) << where();
        enter(QStringLiteral("01042026"));
        key(Qt::Key_Return);
        enter(QStringLiteral("1"));
        ASSERT_TRUE(at(s.txtMNoTo)) << where();
        EXPECT_EQ(s.txtMNoTo->text(), QStringLiteral("0"));
        screen.reset();
    }
}

// The entries "dUQa pomaonT 2" and "3" follow "dUQa pomaonT 1" for edition "PS" only and open their screens.
TEST_F(BillFormatScreenTest, MenuEntriesByEdition)
{
    registerBillingScreens();
    for (const char* edition : {"", "PS"}) {
        // The edition is set before the menu is built, and each edition gets a new menu, so the
        // entries read below belong to it.
        runtime().gEditionCode = QString::fromLatin1(edition);
        // Armed before the menu exists, because the date dialog that comes up with it is modal and
        // would hold the test until something closes it.
        onNextModal([](QWidget* w) { QTest::mouseClick(static_cast<frmAppDate*>(w)->cmdExit, Qt::LeftButton); });
        auto menu = std::make_unique<MainMenuFrm>();
        menu->show();
        menu->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(menu.get()));
        // Picks an entry in whichever list has the focus. It moves downwards only, so the entry
        // must stand at or below the current row; "dUQa pomaonT 3" is chosen after "2" and is one
        // step down.
        const auto choose = [&](const QString& entry) {
            auto* list = qobject_cast<QListWidget*>(QApplication::focusWidget());
            ASSERT_TRUE(list);
            const auto found = list->findItems(entry, Qt::MatchExactly);
            ASSERT_FALSE(found.isEmpty()) << entry.toStdString();
            while (list->currentRow() < list->row(found.first()))
                key(Qt::Key_Down);
            key(Qt::Key_Return);
        };
        choose(QStringLiteral("dUQa vyavahar"));
        // Choosing the first entry changes what the menu lists, so the focused list is looked up
        // again.
        auto* list = qobject_cast<QListWidget*>(QApplication::focusWidget());
        ASSERT_TRUE(list);
        QStringList entries;
        for (int i = 0; i < list->count(); ++i)
            entries << list->item(i)->text();
        const int first = int(entries.indexOf(QStringLiteral("dUQa pomaonT 1")));
        // indexOf() gives -1 for a missing entry, and first + 1 would then point at the top of the
        // list.
        ASSERT_GE(first, 0);
        if (QByteArray(edition).isEmpty()) {
            EXPECT_FALSE(entries.contains(QStringLiteral("dUQa pomaonT 2")));
            EXPECT_FALSE(entries.contains(QStringLiteral("dUQa pomaonT 3")));
        } else {
            EXPECT_EQ(entries.value(first + 1), QStringLiteral("dUQa pomaonT 2"));
            EXPECT_EQ(entries.value(first + 2), QStringLiteral("dUQa pomaonT 3"));
            for (const char* n : {"2", "3"}) {
                QString seen;
                onNextModal([&seen](QWidget* w) {
                    seen = w->objectName();
                    // The rejection waits for the dialog's next turn of the event loop, so the
                    // dialog is closed from its own loop and not from inside the handler. With w
                    // as context the call is dropped if the dialog is gone by then.
                    QTimer::singleShot(0, w, [w] { static_cast<QDialog*>(w)->reject(); });
                });
                choose(QStringLiteral("dUQa pomaonT ") + QString::fromLatin1(n));
                // Waits up to about one second, 100 times 10 ms, for the handler to note the name.
                for (int i = 0; i < 100 && seen.isEmpty(); ++i)
                    QTest::qWait(10);
                EXPECT_EQ(seen, QStringLiteral("frmDudhBillFormat") + QString::fromLatin1(n));
                // choose() reads the focused widget, so the menu has to be active and its list
                // focused again before the next entry.
                menu->activateWindow();
                EXPECT_TRUE(QTest::qWaitForWindowActive(menu.get()));
                list->setFocus();
            }
        }
        menu.reset();
    }
}

// One member's bill by keys on each format: format 2 counts transport litres by the litre threshold and
// takes head 4 before head 2, format 3 counts by fat and deducts the previous difference (20.5 gives 20);
// head 7 stays as shown; the postings follow the bill date's own voucher.
TEST_F(BillFormatScreenTest, OneBillOnEachFormat)
{
    formatSociety();
    // The expected rows are joined texts in the column order of the SELECTs below; a column added
    // there needs its value at the same place here.
    struct Case {
        PaymentFormat format;
        QString magilFarakNave;
        QString bill; // CowLiters|CowAmount|CowTransport|GrossKharediAmount|EkunJama|CowDeposit|MagilFarakNave|
                      // EkunNave|GrossBill|NetBill|PreviousBalance|CurrentBalance
        QString nave; // DepositPlus, UchalMinus1 to 4, head 7's four columns
        QStringList postings;
    };
    // The account numbers come from the fixture, so they are put into the expected postings and
    // not written out.
    const QString sup = QString::number(nine.dudhPurchaseAccount);
    const QString feed = QString::number(nine.khadyaSaleAccount);
    const QString thev = QString::number(nine.thevAccount);
    const QString sale = QString::number(nine.dudhSaleAccount);
    // Format 2: 660 and 17 transport make 677; 10.95 + 5 + 200 + 200 = 415.95 is deducted as 416,
    // leaving 261. The previous balance is 250 + 200 = 450, and the 50 paid and 400 deducted bring
    // it to 0. Format 3: 660 + 12 = 672; 10.95 + 5 + 4.55 = 20.5 is deducted as 20, leaving 652.
    // Without instalments for heads 2 to 4 it takes nothing for the dues, so 450 - 50 = 400 stays
    // owed. In the postings the member's purchase account is credited with the milk and debited
    // with each deduction; a head of 0 gets no row.
    const Case cases[] = {
        {PaymentFormat::Two,
         QString(),
         QStringLiteral("21.9|660|17|677|677|10.95|0|416|261|261|450|0"),
         QStringLiteral("10.95|5|200|0|200|0|0|0|0"),
         {QStringLiteral("2|7|%1|677|dUQa KrodI ³baIla´").arg(sup),
          QStringLiteral("3|%1|%2|10.95|zova ³baIla kpat´").arg(sup, thev),
          QStringLiteral("4|%1|4|5|sToSanarI caajao-sa ³baIla kpat´").arg(sup),
          QStringLiteral("5|%1|%2|200|KaV ³baIla kpat´").arg(sup, feed),
          QStringLiteral("6|%1|%2|200|dUQa ivaËI ³baIla kpat´").arg(sup, sale)}},
        {PaymentFormat::Three,
         QStringLiteral("4.55"),
         QStringLiteral("21.9|660|12|672|672|10.95|4.55|20|652|652|450|400"),
         QStringLiteral("10.95|5|0|0|0|0|0|0|0"),
         {QStringLiteral("2|7|%1|672|dUQa KrodI ³baIla´").arg(sup),
          QStringLiteral("3|%1|%2|10.95|zova ³baIla kpat´").arg(sup, thev),
          QStringLiteral("4|%1|4|5|sToSanarI caajao-sa ³baIla kpat´").arg(sup)}},
    };
    for (const Case& c : cases) {
        Transaction t(db()); // each format's bill is undone for the next
        frmDudhBill& s = open(c.format);
        startSingleBill();
        toMember(9);
        saveByKeys(c.magilFarakNave);
        EXPECT_TRUE(shownTexts().isEmpty()) << shownTexts().join('\n').toStdString();
        EXPECT_EQ(s.cmdNew->text(), frmDudhBill::kNewCaption);
        EXPECT_EQ(fields(QStringLiteral("SELECT CowLiters, CowAmount, CowTransport, GrossKharediAmount, EkunJama, "
                                        "CowDeposit, MagilFarakNave, EkunNave, GrossBill, NetBill, PreviousBalance, "
                                        "CurrentBalance FROM DudhBillTable WHERE MemberNo = 9")),
                  c.bill)
            << int(c.format);
        EXPECT_EQ(fields(QStringLiteral("SELECT DepositPlus, UchalMinus1, UchalMinus2, UchalMinus3, UchalMinus4, "
                                        "PreUchal7, UchalPlus7, UchalMinus7, CurrUchal7 FROM DudhBillNaveTable WHERE "
                                        "MemberNo = 9 AND TranId > 0")),
                  c.nave)
            << int(c.format);
        EXPECT_EQ(billPostings(), c.postings) << int(c.format);
        screen.reset();
        MessageService::reset();
    }
}

// Format 3's "Auto Deduction" box clears heads 2 to 4 only while the installation's switch is on.
TEST_F(BillFormatScreenTest, FormatThreeSwitch)
{
    formatSociety();
    // The feed account still owes 200, so the instalment of 100 can be taken in full and a 0 can
    // only come from the switch.
    settings(9, QStringLiteral("Uchal2Installment = ?"), {100});
    // With the switch at "yes" it is the unticked box that clears head 2, while the ticked one
    // lets the 100 stand. With "no", or with no value written (nullptr), the unticked box changes
    // nothing.
    const struct {
        const char* setting;
        bool ticked;
        const char* head2;
    } cases[] = {{"no", false, "100"}, {"yes", false, "0"}, {"yes", true, "100"}, {nullptr, false, "100"}};
    for (const auto& c : cases) {
        Transaction t(db());
        if (c.setting)
            settings::setValue(QString::fromLatin1(kFormat3AutoDeductionSwitch), QString::fromLatin1(c.setting));
        frmDudhBill& s = open(PaymentFormat::Three);
        // Ticked before the member is entered, because the deductions are worked out when the bill
        // is prepared.
        s.chkAutoDeduction->setChecked(c.ticked);
        startSingleBill();
        toMember(9);
        saveByKeys();
        EXPECT_EQ(value(QStringLiteral("SELECT UchalMinus2 FROM DudhBillNaveTable WHERE MemberNo = 9 AND TranId > 0"))
                      .toString(),
                  QString::fromLatin1(c.head2))
            << (c.setting ? c.setting : "unset") << ' ' << c.ticked;
        screen.reset();
        // Replaces the value of this case before the next. The last case writes none of its own
        // and comes right after a "yes".
        settings::setValue(QString::fromLatin1(kFormat3AutoDeductionSwitch), QString());
    }
}

// Format 2's run by keys serves milk sold to the member before feed when the bill is short; the period
// delete by keys then takes the bill and its postings away.
TEST_F(BillFormatScreenTest, FormatTwoRunAndPeriodDelete)
{
    formatSociety();
    frmDudhBill& s = open(PaymentFormat::Two);
    key(Qt::Key_Return); // leaving "Anaok" shows the run's fields
    EXPECT_TRUE(s.Command3->isVisible());
    ASSERT_TRUE(at(s.MaskDate1)) << where();
    enter(QStringLiteral("01042026"));
    key(Qt::Key_Return);
    // First and last number are both 10, so member 9 gets no bill although he has pourings.
    enter(QStringLiteral("10"));
    ASSERT_TRUE(at(s.txtMNoTo)) << where();
    enter(QStringLiteral("10"));
    ASSERT_TRUE(at(s.Command3)) << where();
    key(Qt::Key_Return);
    EXPECT_EQ(shownTexts(), (QStringList{QStringLiteral("Start Now.."), QStringLiteral("Process completed")}));
    // Of the 300, head 4 takes its whole 200 first and head 2 gets the 100 that is left of its
    // 250. The deductions equal the bill, so the net is 0.
    EXPECT_EQ(fields(QStringLiteral("SELECT UchalMinus2, UchalMinus3, UchalMinus4 FROM DudhBillNaveTable WHERE "
                                    "MemberNo = 10 AND TranId > 0")),
              QStringLiteral("100|0|200"));
    EXPECT_EQ(fields(QStringLiteral("SELECT EkunNave, NetBill FROM DudhBillTable WHERE MemberNo = 10")),
              QStringLiteral("300|0"));
    // One posting for the milk and one for each of the two deductions.
    EXPECT_EQ(count(QStringLiteral("OtherPaymentReceipt"), QStringLiteral("OPR_Purchase_ID > 0")), 3);

    MessageService::reset();
    MessageService::setBatchMode(true);
    // The answer is queued before the key, since the question is asked while the key press is
    // being handled.
    MessageService::queueAnswer(true);
    s.Command4->setFocus();
    key(Qt::Key_Return);
    EXPECT_EQ(shownTexts().last(), QStringLiteral("All Payment records of this period has been deleted"));
    EXPECT_EQ(count(QStringLiteral("DudhBillTable")), 0);
    EXPECT_EQ(count(QStringLiteral("DudhBillNaveTable"), QStringLiteral("TranId > 0")), 0);
    EXPECT_EQ(count(QStringLiteral("OtherPaymentReceipt"), QStringLiteral("OPR_Purchase_ID > 0")), 0);
}

// Refusals on the formats, each with its one message and nothing written: a bill of the period, no
// settings, no milk-supplier account.
TEST_F(BillFormatScreenTest, Refusals)
{
    formatSociety();
    // A bill of member 9 for the very period that the keys enter, so a second one is a duplicate.
    db().execute(
        QStringLiteral("INSERT INTO DudhBillTable (CompanyId, FromDate, ToDate, PaymentDate, TranId, MemberNo) "
                       "VALUES (1, '2026-04-01', '2026-04-10', '2026-04-10', 1, 9)"));
    db().execute(QStringLiteral("DELETE FROM MembersPersonalSetting WHERE MemberNo = 10"));
    addMember(11, QStringLiteral("hrI"));
    db().execute(QStringLiteral("UPDATE MembersMaster SET AccDudhPurchaseNo = 0 WHERE MemberNo = 11"));
    // With a pouring and his settings in place, the account number 0 is what is left to refuse
    // member 11 for.
    addPouring(11, from, collection::Morning, 3, collection::Cow, 5, 4.0, 30, 150);
    // An empty message marks the case that is checked by a part of its text.
    const struct {
        qint64 member;
        QString message;
    } cases[] = {{9, kDuplicateMessage}, {10, kNoSettingsMessage}, {11, QString()}};
    for (const PaymentFormat f : {PaymentFormat::Two, PaymentFormat::Three}) {
        frmDudhBill& s = open(f);
        startSingleBill();
        for (const auto& c : cases) {
            // Clears the earlier messages, so that the single text expected below is this member's
            // own.
            MessageService::reset();
            MessageService::setBatchMode(true);
            // For the first member startSingleBill() has already pressed the button. After a
            // refusal the caption is kNewCaption again, and the next bill has to be begun anew to
            // get back to the from-date.
            if (s.cmdNew->text() == frmDudhBill::kNewCaption) {
                s.cmdNew->setFocus();
                key(Qt::Key_Return);
            }
            toMember(c.member);
            ASSERT_EQ(shownTexts().size(), 1) << c.member << ' ' << shownTexts().join('\n').toStdString();
            if (!c.message.isEmpty())
                EXPECT_EQ(shownTexts().front(), c.message);
            else
                EXPECT_TRUE(shownTexts().front().contains(QStringLiteral("milk-supplier account")));
            EXPECT_EQ(s.cmdNew->text(), frmDudhBill::kNewCaption);
        }
        screen.reset();
    }
    // The one row is the bill inserted above; the six refusals added none.
    EXPECT_EQ(count(QStringLiteral("DudhBillTable")), 1);
    EXPECT_EQ(count(QStringLiteral("OtherPaymentReceipt"), QStringLiteral("OPR_Purchase_ID > 0")), 0);
}

} // namespace
} // namespace kovrel::test
