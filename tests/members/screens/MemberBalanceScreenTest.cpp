#include "MembersFixture.h"

#include <QAbstractItemView>

#include "members/MemberStatement.h"
#include "members/Members.h"
#include "members/screens/frmMemberBalance.h"
#include "platform/reporting/ReportRenderer.h"

namespace kovrel::test {

namespace {

// Lists compared as one text, so a failure shows the rows.
inline std::string text(const QStringList& l)
{
    return l.join(QStringLiteral(" / ")).toStdString();
}

class MemberBalanceScreenTest : public MembersTest {
protected:
    void SetUp() override
    {
        MembersTest::SetUp();
        ReportOutput::setPreviewHook([this](QTextDocument& d) { tables.append(reportTableCells(d, 0)); });
        members::MemberEntry e;
        e.memberNo = 1;
        e.memberName = QStringLiteral("rama");
        e.animal = QStringLiteral("gaaya");
        e.paymentType = QStringLiteral("raoK");
        e.memberType = QStringLiteral("]%padk va g`aahk");
        ASSERT_TRUE(members::addMember(db(), 1, e));
        acc = memberstatement::loadAccounts(*members::findByNumber(db(), 1));
        // Feed: 20 opening, 100 before the year, 50 and 30 in it; an advance of 200; 40 into the deposit.
        db().exec(QStringLiteral("UPDATE AccountMaster SET Ac_Op_Bal = 20 WHERE Ac_Code = ?"), {acc.khadya});
        journal(QStringLiteral("2026-03-10"), acc.khadya, 1, 100);
        journal(QStringLiteral("2026-05-01"), acc.khadya, 1, 50);
        journal(QStringLiteral("2026-06-01"), 1, acc.khadya, 30);
        journal(QStringLiteral("2026-07-01"), acc.advance, 1, 200);
        journal(QStringLiteral("2026-08-01"), 1, acc.thev, 40);
        journal(QStringLiteral("2026-06-02"), 1, 2, 5, 999);
    }
    void journal(const QString& date, qint64 dr, qint64 cr, double amount, int company = 1)
    {
        db().exec(
            QStringLiteral("INSERT INTO OtherPaymentReceipt (CompanyID, OPR_TransactionID, OPR_Date, OPR_DR_Code, "
                           "OPR_DR_Name, OPR_CR_Code, OPR_CR_Name, OPR_Amount, OPR_VoucherType) "
                           "VALUES (?, 1, ?, ?, 'dr', ?, 'cr', ?, 'jana-la')"),
            {company, date, dr, cr, amount});
    }
    QStringList lastPreview()
    {
        QStringList lines;
        if (!tables.isEmpty())
            for (const QStringList& row : tables.last())
                lines.append(row.join(u'|'));
        return lines;
    }
    // The member chosen as the operator does: the number typed, then Enter through the name.
    void chooseByNumber(frmMemberBalance& s, const QString& no)
    {
        drive::typeInto(s.TxtCRCode, no);
        drive::key(Qt::Key_Return);
    }

    // The name box has the focus, or its open list has.
    static bool inNameBox(frmMemberBalance& s)
    {
        QWidget* f = QApplication::focusWidget();
        return f == s.CmbCRName || s.CmbCRName->isAncestorOf(f) || s.CmbCRName->view()->isAncestorOf(f) ||
               f == s.CmbCRName->view();
    }

    memberstatement::MemberAccounts acc;
    QList<QList<QStringList>> tables;
};

TEST_F(MemberBalanceScreenTest, TheMembersBalancesAndStatementsFromTheKeyboard)
{
    frmMemberBalance s;
    showScreen(s);
    EXPECT_EQ(s.MBDate->date(), QDate(2026, 12, 19));
    chooseByNumber(s, QStringLiteral("1"));
    ASSERT_TRUE(inNameBox(s));
    EXPECT_TRUE(s.CmbCRName->view()->isVisible()); // the list drops open
    EXPECT_EQ(s.CmbCRName->currentText(), QStringLiteral("rama"));
    EXPECT_EQ(s.cmdKhadya->text(), QStringLiteral("140"));
    EXPECT_EQ(s.cmdAdvance->text(), QStringLiteral("200"));
    EXPECT_EQ(s.cmdThev->text(), QStringLiteral("40"));
    // The number stamps the member's rows, not the others.
    EXPECT_EQ(count(QStringLiteral("OtherPaymentReceipt"), QStringLiteral("MemberNo = 1")), 5);
    EXPECT_EQ(s.vkCommand1->text(), QStringLiteral("0"));
    drive::key(Qt::Key_Return);
    ASSERT_EQ(QApplication::focusWidget(), s.cmdThev);
    // Feed + advance; the deposit is not counted.
    EXPECT_EQ(s.vkCommand1->text(), QStringLiteral("340"));
    EXPECT_TRUE(shownTexts().isEmpty()) << shownTexts().join(u'\n').toStdString();

    drive::click(s.cmdKhadya);
    ASSERT_EQ(tables.size(), 1);
    EXPECT_EQ(text(lastPreview()),
              text((QStringList{QStringLiteral("Date|No.|Particulars|Narration|Debit|Credit|Balance|"),
                                QStringLiteral("Opening balance|120.00|DR"),
                                QStringLiteral("01/05/2026|1|cr||50.00||170.00|DR"),
                                QStringLiteral("01/06/2026|1|dr|||30.00|140.00|DR"),
                                QStringLiteral("Total|50.00|30.00|140.00|DR")})));
    EXPECT_EQ(count(QStringLiteral("OtherPaymentReceipt"), QStringLiteral("CompanyID = 999")), 0);

    // The deposit from the keyboard: Enter on its button. Its group is "CR", so credits raise it.
    s.cmdThev->setFocus();
    settle();
    drive::key(Qt::Key_Return);
    ASSERT_EQ(tables.size(), 2);
    EXPECT_EQ(text(lastPreview().mid(1)), text((QStringList{QStringLiteral("Opening balance|0.00|CR"),
                                                            QStringLiteral("01/08/2026|1|dr|||40.00|40.00|CR"),
                                                            QStringLiteral("Total|0.00|40.00|40.00|CR")})));

    // The aggregate: every stamped row, whatever its date, under the feed opening.
    drive::click(s.vkCommand1);
    ASSERT_EQ(tables.size(), 3);
    EXPECT_EQ(
        text(lastPreview().mid(1)),
        text((QStringList{
            QStringLiteral("Opening balance|20.00|DR"), QStringLiteral("10/03/2026|1|cr||100.00||120.00|DR"),
            QStringLiteral("01/05/2026|1|cr||50.00||170.00|DR"), QStringLiteral("01/06/2026|1|dr|||30.00|140.00|DR"),
            QStringLiteral("01/07/2026|1|cr||200.00||340.00|DR"), QStringLiteral("01/08/2026|1|dr|||40.00|300.00|DR"),
            QStringLiteral("Total|350.00|70.00|300.00|DR")})));
    drive::key(Qt::Key_Escape);
    EXPECT_FALSE(s.isVisible());
}

// Typing the name alone shows the amounts and the total but stamps nothing; a name no member has
// clears the number and the receivable amounts.
TEST_F(MemberBalanceScreenTest, ChoosingByNameShowsTheAmountsWithoutStamping)
{
    frmMemberBalance s;
    showScreen(s);
    drive::typeInto(s.CmbCRName, QStringLiteral("rama"));
    drive::key(Qt::Key_Return);
    EXPECT_EQ(s.TxtCRCode->text(), QStringLiteral("1"));
    EXPECT_EQ(s.cmdKhadya->text(), QStringLiteral("140"));
    EXPECT_EQ(s.vkCommand1->text(), QStringLiteral("340"));
    EXPECT_EQ(count(QStringLiteral("OtherPaymentReceipt"), QStringLiteral("MemberNo = 1")), 0);

    drive::typeInto(s.CmbCRName, QStringLiteral("x"));
    drive::key(Qt::Key_Return);
    EXPECT_TRUE(s.CmbCRName->currentText().isEmpty());
    EXPECT_EQ(s.TxtCRCode->text(), QStringLiteral("0"));
    EXPECT_EQ(s.cmdKhadya->text(), QStringLiteral("0"));
    EXPECT_EQ(s.cmdAdvance->text(), QStringLiteral("0"));
}

TEST_F(MemberBalanceScreenTest, AnUnknownNumberIsReportedAndReturnsToZero)
{
    frmMemberBalance s;
    showScreen(s);
    chooseByNumber(s, QStringLiteral("9"));
    EXPECT_EQ(text(shownTexts()),
              text(QStringList{QStringLiteral("9 yaa naMbarcaI maahItI naahI.dusara naMbar Taka")}));
    EXPECT_EQ(s.TxtCRCode->text(), QStringLiteral("0"));
    EXPECT_EQ(QApplication::focusWidget(), s.TxtCRCode);
    EXPECT_EQ(count(QStringLiteral("OtherPaymentReceipt"), QStringLiteral("MemberNo IS NOT NULL")), 0);
    // With no member a statement press prints nothing and asks for the name.
    drive::click(s.cmdKhadya);
    EXPECT_TRUE(tables.isEmpty());
    EXPECT_TRUE(inNameBox(s));
}

// The name box's list, dropped open on entry, stays closed once closed: its focus coming back from the list
// is no entry. Leaving the box for the next field then shows the member's amounts.
TEST_F(MemberBalanceScreenTest, TheNameListClosedStaysClosed)
{
    frmMemberBalance s;
    showScreen(s);
    chooseByNumber(s, QStringLiteral("0"));
    settle();
    ASSERT_TRUE(inNameBox(s));
    ASSERT_TRUE(s.CmbCRName->view()->isVisible());
    drive::key(Qt::Key_Escape);
    settle();
    EXPECT_FALSE(s.CmbCRName->view()->isVisible());
    ASSERT_EQ(QApplication::focusWidget(), s.CmbCRName);
    drive::keys(QStringLiteral("rama"));
    drive::key(Qt::Key_Return);
    EXPECT_NE(QApplication::focusWidget(), s.CmbCRName);
    EXPECT_EQ(s.TxtCRCode->text(), QStringLiteral("1"));
    EXPECT_EQ(s.cmdKhadya->text(), QStringLiteral("140"));
}

} // namespace

} // namespace kovrel::test
