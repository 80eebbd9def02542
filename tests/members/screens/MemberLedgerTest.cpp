/*
 * Checks the member ledger against the test database: the balance sums, the accounts opening
 * balances are saved to, and the screens for opening balances and customers. The tests put rows in
 * with SQL or through the members and customers calls, then call the calculations directly or
 * drive a screen with keys and clicks, and read the outcome from results, widgets or tables. Rows
 * of company 2 appear where a result must show which companies it covers. Whatever a screen or
 * dialog depends on is set before the screen is built or the dialog comes up.
 */
#include "MembersFixture.h"

#include "members/Customers.h"
#include "members/MemberOpeningBalances.h"
#include "members/MemberTotals.h"
#include "members/Members.h"
#include "members/screens/frmCustomers.h"
#include "members/screens/frmMemOpBal.h"
#include "support/Modal.h"

#include <QAbstractItemView>

namespace kovrel::test {

namespace {

class MemberLedgerTest : public MembersTest {
protected:
    // Goes through members::addMember instead of plain SQL, so the member also gets the accounts
    // his opening balances are saved to. A failed ASSERT leaves this helper but not the calling
    // test, which runs on without the member.
    void addMember(qint64 no, const QString& name, const QString& type = QStringLiteral("]%padk va g`aahk"))
    {
        members::MemberEntry e;
        e.memberNo = no;
        e.memberName = name;
        e.animal = QStringLiteral("gaaya");
        e.paymentType = QStringLiteral("raoK");
        e.memberType = type;
        ASSERT_TRUE(members::addMember(db(), 1, e));
    }
};

// The older model's figures, from the member's rows of the open company only.
TEST_F(MemberLedgerTest, TheMemberTotalsFollowTheOlderModelRows)
{
    db().exec(QStringLiteral("INSERT INTO MilkCollections (CompanyId, MemberNo, Amount) VALUES (1, 5, 292000.01), "
                             "(1, 5, 0.02), (2, 5, 1000)"));
    db().exec(QStringLiteral("INSERT INTO MilkPayments (CompanyId, MemberNo, NetAmount) VALUES (1, 5, 100)"));
    db().exec(QStringLiteral("INSERT INTO TransactionsDetails (CompanyId, MemberNo, Amount) VALUES (1, 5, 1000)"));
    // The three kinds of zova take 60 off the closing balance; the 99 of kind x is left out.
    db().exec(
        QStringLiteral("INSERT INTO MilkPaymentsDetails (CompanyId, MemberNo, AdvanceType, Amount) VALUES "
                       "(1, 5, 'gaaya zova', 10), (1, 5, 'mhOsa zova', 20), (1, 5, 'zova', 30), (1, 5, 'x', 99)"));
    db().exec(QStringLiteral("INSERT INTO AdvanceReceipt (CompanyId, MemberNo, AdvanceType, Amount) VALUES "
                             "(1, 5, 'Uchal Kapat', 200), (1, 5, 'Uchal Receipt', 100)"));
    namespace mt = membertotals;
    // The opening is typed without a sign and the side passed with it decides the sign: 100 as
    // Receivable becomes -100 on side D.
    const auto b = mt::CalClosingBalance(db(), 1, 5, QStringLiteral("100"), mt::Receivable);
    EXPECT_DOUBLE_EQ(b.openingBalance, -100);
    EXPECT_EQ(b.openingSide, QStringLiteral("D"));
    // 292000.03 - 100 - 1000 - 60 + 100 - 100: the paise survive.
    EXPECT_EQ(b.closingText, QStringLiteral("290840.03"));
    EXPECT_EQ(b.closingSide, QStringLiteral("C"));
    // Member 6 has no rows, so his opening is also his closing. The text carries no sign; side and
    // word tell the direction.
    const auto owing = mt::CalClosingBalance(db(), 1, 6, QStringLiteral("250.5"), mt::Receivable);
    EXPECT_EQ(owing.closingText + owing.closingWord, QStringLiteral("250.50yaoNao"));
    EXPECT_EQ(owing.closingSide, QStringLiteral("D"));
    // 500 opening + 1000 from TransactionsDetails - 200 - 100 from AdvanceReceipt = 1200: both
    // kinds of receipt lower this balance.
    EXPECT_DOUBLE_EQ(mt::CalClosingUchal(db(), 1, 5, QStringLiteral("500")).closing, 1200);
    // Cow gives 5 + 10 = 15 and Buff 0 + 20 = 20; the 30 of plain zova names no animal and goes
    // into neither.
    EXPECT_DOUBLE_EQ(mt::CalClosingThev(db(), 1, 5, QStringLiteral("Cow"), QStringLiteral("5")).closing, 15);
    EXPECT_DOUBLE_EQ(mt::CalClosingThev(db(), 1, 5, QStringLiteral("Buff"), QStringLiteral("0")).closing, 20);
    // The second figure is taken off and the third added: 120 - 100 + 350 = 370.
    const auto lits = mt::CalMemberLits(QStringLiteral("120"), 100, 350);
    EXPECT_DOUBLE_EQ(lits.closing, 370);
}

TEST_F(MemberLedgerTest, OpeningBalancesGoToTheMembersAccountsWithTheirClosingBalances)
{
    addMember(1, QStringLiteral("rama"), QStringLiteral("]%padk"));
    const auto member = members::findByNumber(db(), 1);
    auto rows = memberopenings::loadOpenings(db(), *member);
    // Code 0 marks a row without an account.
    EXPECT_EQ(rows[memberopenings::MilkSale].code, 0);
    rows[memberopenings::Deposit].balanceText = QStringLiteral("500");
    rows[memberopenings::Advance].balanceText = QStringLiteral("-200");
    // This payment debits the advance account and must be in place before the save, which works
    // out the stored closing balance: -200 + 50 = -150.
    db().exec(QStringLiteral("INSERT INTO OtherPaymentReceipt (CompanyID, OPR_Date, OPR_DR_Code, OPR_CR_Code, "
                             "OPR_Amount) VALUES (1, '2026-05-01', ?, 1, 50)"),
              {rows[memberopenings::Advance].code});
    EXPECT_EQ(memberopenings::saveOpenings(db(), rows), 4);
    const auto account = [this](qint64 code) {
        return value(QStringLiteral("SELECT Ac_Op_Bal || '|' || Ac_Cl_Bal || '|' || Ac_Cl_CrDr FROM AccountMaster "
                                    "WHERE Ac_Code = ?"),
                     {code})
            .toString();
    };
    EXPECT_EQ(account(rows[memberopenings::Deposit].code), QStringLiteral("500.0|500.0|CR"));
    EXPECT_EQ(account(rows[memberopenings::Advance].code), QStringLiteral("-200.0|-150.0|CR"));
    EXPECT_EQ(memberopenings::loadOpenings(db(), *member)[memberopenings::Deposit].balanceText, QStringLiteral("500"));
}

TEST_F(MemberLedgerTest, TheOpeningBalancesScreenSaysSavedAlsoWhenNoRowHadAnAccount)
{
    // Plain SQL bypasses members::addMember, so this member has no accounts for the save to write
    // to.
    db().exec(QStringLiteral("INSERT INTO MembersMaster (CompanyId, MemberNo, MemberName) VALUES (1, 3, 'binaa')"));
    frmMemOpBal s;
    showScreen(s);
    drive::typeInto(s.TxtCRCode, QStringLiteral("3"));
    drive::key(Qt::Key_Return);
    EXPECT_EQ(s.CmbCRName->currentText(), QStringLiteral("binaa"));
    drive::click(s.cmdSave);
    EXPECT_EQ(shownTexts(), QStringList{QStringLiteral("Record Save Successfully....")});
    EXPECT_EQ(s.TxtCRCode->text(), QStringLiteral("0"));
}

// A number no member has is reported; the member shown, and what was typed for him, stay.
TEST_F(MemberLedgerTest, AnUnknownNumberKeepsTheShownMemberAndTheTypedAmounts)
{
    addMember(1, QStringLiteral("rama"));
    frmMemOpBal s;
    showScreen(s);
    drive::typeInto(s.TxtCRCode, QStringLiteral("1"));
    drive::key(Qt::Key_Return);
    ASSERT_EQ(s.CmbCRName->currentText(), QStringLiteral("rama"));
    drive::typeInto(s.txtThevBal, QStringLiteral("500"));
    drive::typeInto(s.TxtCRCode, QStringLiteral("25"));
    drive::key(Qt::Key_Return);
    EXPECT_EQ(shownTexts(), QStringList{QStringLiteral("25 yaa naMbarcaI maahItI naahI.dusara naMbar Taka")});
    EXPECT_EQ(QApplication::focusWidget(), s.TxtCRCode);
    // The number box falls back to 0 while name and amounts are still those of member 1, so the
    // box alone doesn't tell which member is shown.
    EXPECT_EQ(s.TxtCRCode->text(), QStringLiteral("0"));
    EXPECT_EQ(s.CmbCRName->currentText(), QStringLiteral("rama"));
    EXPECT_EQ(s.txtThevBal->text(), QStringLiteral("500"));
}

// The name box drops its list open with its text selected; F12 opens the keyboard map.
TEST_F(MemberLedgerTest, TheOpeningBalancesNameBoxOpensItsListAndF12TheKeyboardMap)
{
    addMember(1, QStringLiteral("rama"));
    // A longer name with the same beginning gives a completion something to offer.
    addMember(2, QStringLiteral("ramaa"));
    frmMemOpBal s;
    showScreen(s);
    drive::typeInto(s.TxtCRCode, QStringLiteral("1"));
    drive::key(Qt::Key_Return);
    settle();
    ASSERT_TRUE(s.CmbCRName->view()->isVisible());
    EXPECT_EQ(s.CmbCRName->lineEdit()->selectedText(), QStringLiteral("rama"));
    // Typing replaces the text, and nothing completes it to the longer name.
    drive::keys(QStringLiteral("ram"));
    EXPECT_EQ(s.CmbCRName->currentText(), QStringLiteral("ram"));
    drive::key(Qt::Key_Escape);
    s.TxtCRCode->setFocus();
    settle();

    QString opened;
    // Set before F12, because the modal dialog would otherwise wait for a user. The hook notes the
    // dialog's name, then closes it; the unchecked cast relies on it being a QDialog.
    onNextModal([&opened](QWidget* w) {
        opened = w->objectName();
        static_cast<QDialog*>(w)->reject();
    });
    drive::key(Qt::Key_F12);
    // Waits up to 100 x 10 ms, about a second; without a dialog the name stays empty and the
    // comparison fails.
    for (int i = 0; i < 100 && opened.isEmpty(); ++i)
        QTest::qWait(10);
    EXPECT_EQ(opened, QStringLiteral("frmKeyboardTutor"));
    EXPECT_TRUE(s.isVisible());
}

// The name box's list, closed with Esc, stays closed: the focus coming back from it is no entry.
TEST_F(MemberLedgerTest, TheOpeningBalancesNameListClosedStaysClosed)
{
    addMember(1, QStringLiteral("rama"));
    frmMemOpBal s;
    showScreen(s);
    drive::typeInto(s.TxtCRCode, QStringLiteral("1"));
    drive::key(Qt::Key_Return);
    settle();
    ASSERT_TRUE(s.CmbCRName->view()->isVisible());
    // Esc must end the list and not the screen. The settle() after it gives a list that reopens
    // the chance to show before the check.
    drive::key(Qt::Key_Escape);
    settle();
    EXPECT_FALSE(s.CmbCRName->view()->isVisible());
    EXPECT_EQ(QApplication::focusWidget(), s.CmbCRName);
    EXPECT_TRUE(s.isVisible());
}

// Enter walks the opening balances screen in its order; the milk-sale row only in SNF working.
TEST_F(MemberLedgerTest, EnterWalksTheOpeningBalancesInTheirOrder)
{
    addMember(1, QStringLiteral("rama"));
    for (const bool snf : {false, true}) {
        runtime().gSnfMode = snf ? QStringLiteral("YESSNF") : QStringLiteral("NOSNF");
        frmMemOpBal s;
        showScreen(s);
        // The stops after the number box: six Enters without SNF, seven with it. The last one
        // lands on the save button and the loop ends there, so the button isn't pressed.
        QList<QWidget*> expected = {s.CmbCRName, s.txtThevBal, s.txtDudhPurBal, s.txtAdvanceBal, s.txtKhadyaBal};
        if (snf)
            expected << s.txtDudhSaleBal;
        expected << s.cmdSave;
        drive::typeInto(s.TxtCRCode, QStringLiteral("1"));
        for (QWidget* next : expected) {
            drive::key(Qt::Key_Return);
            QWidget* f = QApplication::focusWidget();
            // The focus may sit in a child of the expected widget, and the name box also counts as
            // reached while its list is open, since the list can then hold the focus.
            const bool there = f == next || next->isAncestorOf(f) ||
                               (next == s.CmbCRName && s.CmbCRName->view()->isVisible());
            ASSERT_TRUE(there) << (snf ? "snf " : "") << "expected " << expected.indexOf(next);
        }
        EXPECT_EQ(s.CmbCRName->currentText(), QStringLiteral("rama"));
    }
}

// A rename and a delete reach the milk sales; the delete only the open company's.
TEST_F(MemberLedgerTest, CustomersCarryRenamesAndDeletesIntoTheirSales)
{
    customers::CustomerEntry e;
    // The blanks are dropped on storing: the sales and the screen check below use the bare name.
    e.customerName = QStringLiteral(" Daoiar ");
    e.animal = QStringLiteral("gaaya");
    e.cowOpeningLits = 10;
    e.cowClosingLits = 25;
    ASSERT_TRUE(customers::addCustomer(db(), 1, e));
    EXPECT_EQ(customers::addCustomer(db(), 1, e).outcome, customers::Outcome::NameTaken);
    addSale(1, 1, QStringLiteral("Daoiar"), 5);
    addSale(2, 1, QStringLiteral("Daoiar"), 6);
    addSale(1, 2, QStringLiteral("other"), 7);

    frmCustomers s;
    showScreen(s);
    // The first click on cmdMod starts the change, the second one below saves it.
    drive::click(s.cmdMod);
    drive::typeInto(s.txtCustomerNo, QStringLiteral("1"));
    drive::key(Qt::Key_Return);
    ASSERT_EQ(s.ComboCustomerName->currentText(), QStringLiteral("Daoiar"));
    drive::typeInto(s.ComboCustomerName, QStringLiteral("navaa"));
    drive::key(Qt::Key_Return);
    drive::key(Qt::Key_Return); // the animal
    drive::key(Qt::Key_Return); // the type, empty, becomes local sale
    // Cow opening 10 and closing 25: an opening of 12 moves the closing to 27.
    drive::typeInto(s.txtCowOpeningLits, QStringLiteral("12"));
    // The save asks for confirmation, so the answer is queued before the click.
    MessageService::queueAnswer(true);
    drive::click(s.cmdMod);
    EXPECT_EQ(salesRows(), (QStringList{QStringLiteral("1|1|navaa|5"), QStringLiteral("2|1|navaa|6"),
                                        QStringLiteral("1|2|other|7")}));
    EXPECT_EQ(value(QStringLiteral("SELECT CowOpeningLits || '|' || CowClosingLits || '|' || CustomerType FROM "
                                   "CustomersMaster"))
                  .toString(),
              QStringLiteral("12.0|27.0|sqaainak iva\u00cbI"));

    // Number 0 stands for no customer shown, and the delete refuses it.
    EXPECT_EQ(customers::deleteCustomer(db(), 1, 0).outcome, customers::Outcome::NotShown);
    ASSERT_TRUE(customers::deleteCustomer(db(), 1, 1));
    EXPECT_EQ(count(QStringLiteral("CustomersMaster")), 0);
    // The sale of customer 1 in company 2 and that of customer 2 in company 1 both remain, so the
    // delete has to match company and number together.
    EXPECT_EQ(salesRows(), (QStringList{QStringLiteral("2|1|navaa|6"), QStringLiteral("1|2|other|7")}));
}

} // namespace

} // namespace kovrel::test
