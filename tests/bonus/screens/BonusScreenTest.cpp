#include "BonusScreenFixture.h"

#include "bonus/screens/frmBonusPayments.h"
#include "platform/ui/MessageService.h"

#include <QSqlQuery>

namespace kovrel::test {

namespace {

using namespace drive;

const QDate kFrom(2024, 2, 1);
const QDate kTo(2024, 2, 10);

class BonusPaymentsScreenTest : public BonusScreenTest {
protected:
    void SetUp() override
    {
        BonusScreenTest::SetUp();
        member(1, QStringLiteral("ek"));
        member(2, QStringLiteral("daona")); // pours nothing
        member(4, QStringLiteral("caar"));
        member(5, QStringLiteral("paaca"));
        member(6, QStringLiteral("sahaa"), 2); // another company
        pouring(kFrom, 1, QStringLiteral("gaaya"), 10.5);
        pouring(kTo, 1, QStringLiteral("mhOsa"), 4, 6, 3); // any company's pouring counts
        pouring(kTo.addDays(1), 1, QStringLiteral("gaaya"), 50);
        pouring(kFrom, 3, QStringLiteral("gaaya"), 7, 4, 1, QStringLiteral("tIna")); // no member row
        advancePaid(kFrom, QStringLiteral("caar"), 100);
        advanceReceived(kFrom, 4, 30); // a receipt of the first day counts
        advanceReceived(kTo.addDays(1), 4, 5);
        advanceReceived(kTo, 5, 40); // received more than paid
        db().exec(QStringLiteral("UPDATE AutoSettings SET CowBonusRate = 0.5, BuffBonusRate = 0.75"));
        db().exec(QStringLiteral("INSERT INTO AutoSettings (CompanyId, CowBonusRate, BuffBonusRate) VALUES (2, 9, 9)"));
        db().exec(QStringLiteral("INSERT INTO BonusPayments (CompanyId, SerialNo, MemberNo) VALUES (2, 3, 77)"));
    }
    // The inputs typed as the user types them, up to the run button.
    void typeInputs(frmBonusPayments& s, bool advance)
    {
        ASSERT_EQ(focused(), s.maskFromDate);
        keys(QStringLiteral("01022024"));
        key(Qt::Key_Return);
        keys(QStringLiteral("10022024"));
        key(Qt::Key_Return);
        ASSERT_EQ(focused(), s.txtFromAcNo);
        keys(QStringLiteral("1"));
        key(Qt::Key_Return);
        EXPECT_EQ(s.txtToAcNo->text(), QStringLiteral("6")); // the largest number of any company
        keys(QStringLiteral("5"));
        key(Qt::Key_Return);
        ASSERT_EQ(focused(), s.cmbMilkType);
        key(Qt::Key_Down);
        EXPECT_EQ(s.cmbMilkType->currentText(), QStringLiteral("gaaya"));
        key(Qt::Key_Return);
        keys(QStringLiteral("2"));
        key(Qt::Key_Return);
        keys(QStringLiteral("3"));
        key(Qt::Key_Return);
        ASSERT_EQ(focused(), s.chkAdvanceBalance);
        if (advance)
            key(Qt::Key_Space);
        key(Qt::Key_Return);
        ASSERT_EQ(focused(), s.cmdGo);
    }
    QStringList memberRows()
    {
        QStringList out;
        QSqlQuery q =
            db().exec(QStringLiteral("SELECT SerialNo, MemberNo, TotalCowLiters, TotalBuffLiters, TotalBonus, "
                                     "Advance, PreviousThev FROM BonusPayments ORDER BY SerialNo"));
        while (q.next()) {
            QStringList cells;
            for (int i = 0; i < 7; ++i)
                cells << q.value(i).toString();
            out << cells.join(u'|');
        }
        return out;
    }
    std::unique_ptr<frmBonusPayments> m_screen;
};

// Opening empties the rows of every company and shows the company's rates; a run by keys writes one row per
// member of the company in the range with both animals and the outstanding advance.
TEST_F(BonusPaymentsScreenTest, TheMemberRunByKeys)
{
    throughMenu<frmBonusPayments>(MenuList::Utilities, u"baaonasa TUla", [&](frmBonusPayments& s) {
        EXPECT_EQ(count(QStringLiteral("BonusPayments")), 0);
        EXPECT_EQ(s.DataGrid1->rows(), 0);
        EXPECT_FALSE(s.Frame2->isEnabled());
        EXPECT_EQ(s.txtCowBonusRate->text(), QStringLiteral("0.50"));
        EXPECT_EQ(s.txtBuffBonusRate->text(), QStringLiteral("0.75"));
        typeInputs(s, true);
        key(Qt::Key_Return);
        EXPECT_EQ(memberRows(),
                  (QStringList{"1|1|10.5|4|33|0|0", "2|2|0|0|0|0|0", "3|4|0|0|0|70|0", "4|5|0|0|0|-40|0"}));
        EXPECT_EQ(s.DataGrid1->rows(), 4);
        EXPECT_TRUE(s.Frame2->isEnabled());
        EXPECT_FALSE(s.Frame1->isVisible());
        EXPECT_EQ(s.ProgressBar1->maximum(), 5);
    });
}

// An unchanged press keeps the editor's saves; a new rate rebuilds every row.
TEST_F(BonusPaymentsScreenTest, EditorSavesSurviveAnUnchangedPressOnly)
{
    frmBonusPayments& s = open(m_screen);
    typeInputs(s, false);
    key(Qt::Key_Return);
    key(Qt::Key_Tab);
    ASSERT_EQ(focused(), s.txtMemberNo);
    keys(QStringLiteral("1"));
    key(Qt::Key_Return);
    EXPECT_EQ(s.cmbMemberName->currentText(), QStringLiteral("ek"));
    EXPECT_EQ(s.txtCurrentCowLiters->text(), QStringLiteral("10.5"));
    ASSERT_EQ(focused(), s.txtPreviousCowLiters);
    keys(QStringLiteral("5"));
    key(Qt::Key_Return);
    key(Qt::Key_Return);
    ASSERT_EQ(focused(), s.txtPreviousThev);
    keys(QStringLiteral("10"));
    key(Qt::Key_Return);
    keys(QStringLiteral("4"));
    key(Qt::Key_Return);
    ASSERT_EQ(focused(), s.cmdNext);
    EXPECT_EQ(s.txtRemainingBonus->text(), QStringLiteral("49.00")); // 15.5 x 2 + 4 x 3 - 4 + 10
    key(Qt::Key_Return);
    EXPECT_EQ(focused(), s.txtMemberNo);
    EXPECT_EQ(memberRows().first(), QStringLiteral("1|1|15.5|4|43|4|10"));

    // The next member shows his own stored values.
    keys(QStringLiteral("2"));
    key(Qt::Key_Return);
    EXPECT_EQ(s.txtPreviousCowLiters->text(), QStringLiteral("0.000"));
    EXPECT_EQ(s.txtPreviousThev->text(), QStringLiteral("0"));

    click(s.cmdGo);
    EXPECT_EQ(memberRows().first(), QStringLiteral("1|1|15.5|4|43|4|10"));
    typeInto(s.txtCowBonusRate, QStringLiteral("2.5"));
    click(s.cmdGo);
    EXPECT_EQ(memberRows().first(), QStringLiteral("1|1|10.5|4|38.25|0|0"));
}

// Leaving the report button after an input changed gives the account rows: rate x summed litres unrounded,
// the period totals of the range in every row.
TEST_F(BonusPaymentsScreenTest, LeavingTheReportButtonAfterAChangeGivesAccountRows)
{
    frmBonusPayments& s = open(m_screen);
    typeInputs(s, false);
    key(Qt::Key_Return);
    keyIn(s.cmdReport, Qt::Key_Tab);
    EXPECT_EQ(count(QStringLiteral("BonusPayments"), QStringLiteral("AcNo <> 0")), 0); // unchanged inputs
    typeInto(s.txtBuffBonusRate, QStringLiteral("1.1"));
    keyIn(s.cmdReport, Qt::Key_Tab);
    QStringList got;
    QSqlQuery q =
        db().exec(QStringLiteral("SELECT SerialNo, AcNo, AccountName, Animal, TotalMilk, BonusCharges, "
                                 "CurrentCowLiters, CurrentBuffLiters, TotalBonus, MemberNo FROM BonusPayments "
                                 "ORDER BY SerialNo"));
    while (q.next()) {
        QStringList cells;
        for (int i = 0; i < 10; ++i)
            cells << q.value(i).toString();
        got << cells.join(u'|');
    }
    // Milk type cow: cow accounts only, the buffalo litres still in the totals.
    EXPECT_EQ(got, (QStringList{"1|1|naava|gaaya|10.5|21|17.5|4|39.4|0", "2|3|tIna|gaaya|7|14|17.5|4|39.4|0"}));
    EXPECT_EQ(s.txtCurrentCowLiters->text(), QStringLiteral("17.500"));
    EXPECT_EQ(s.txtTotalBuffBonus->text(), QStringLiteral("4.40"));
    EXPECT_EQ(s.txtTotalBonus->text(), QStringLiteral("39.40"));
    EXPECT_EQ(s.DataGrid1->rows(), 2);
}

// Each change of a rate box to a number lands in the open company's settings row only; a box that is no number
// writes nothing.
TEST_F(BonusPaymentsScreenTest, TypedRatesLandInTheOpenCompanysRowOnly)
{
    frmBonusPayments& s = open(m_screen);
    const auto rate = [this](int company) {
        return value(QStringLiteral("SELECT CowBonusRate FROM AutoSettings WHERE CompanyId = ?"), {company}).toDouble();
    };
    // The inputs first, as a box left wrong keeps the focus; the rates typed there are written as they come.
    typeInputs(s, false);
    EXPECT_DOUBLE_EQ(rate(1), 2);
    typeInto(s.txtCowBonusRate, QStringLiteral("1"));
    EXPECT_DOUBLE_EQ(rate(1), 1);
    keys(QStringLiteral("."));
    EXPECT_DOUBLE_EQ(rate(1), 1);
    keys(QStringLiteral("5"));
    EXPECT_DOUBLE_EQ(rate(1), 1.5);
    typeInto(s.txtCowBonusRate, QString());
    EXPECT_DOUBLE_EQ(rate(1), 1.5);
    EXPECT_DOUBLE_EQ(rate(2), 9);
    EXPECT_DOUBLE_EQ(value(QStringLiteral("SELECT BuffBonusRate FROM AutoSettings WHERE CompanyId = 2")).toDouble(), 9);
}

// Dates that are no dates, and a reversed range, are told and leave the rows as they were.
TEST_F(BonusPaymentsScreenTest, BadInputsAreToldAndChangeNothing)
{
    frmBonusPayments& s = open(m_screen);
    typeInputs(s, false);
    key(Qt::Key_Return);
    const QStringList before = memberRows();
    ASSERT_EQ(before.size(), 4);
    struct Case {
        const char* from;
        const char* fromNo;
        const char* toNo;
        const char* message;
    } cases[] = {
        {"31022024", "1", "5", "Please enter valid Date31/02/2024"},
        {"01022024", "5", "1", "The first member number is above the last one."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        MessageService::reset();
        MessageService::setBatchMode(true);
        s.maskFromDate->setLegacyText(QString());
        s.maskFromDate->setText(QString::fromLatin1(c.from));
        s.txtFromAcNo->setText(QString::fromLatin1(c.fromNo));
        s.txtToAcNo->setText(QString::fromLatin1(c.toNo));
        click(s.cmdGo);
        EXPECT_EQ(shownTexts(), QStringList{QString::fromLatin1(c.message)});
        EXPECT_EQ(memberRows(), before);
    }
    // Leaving a date box with a wrong date says so and keeps the focus there.
    MessageService::reset();
    MessageService::setBatchMode(true);
    typeInto(s.maskToDate, QStringLiteral("01011975"));
    key(Qt::Key_Return);
    EXPECT_EQ(shownTexts(), QStringList{"please enter valid date"});
    EXPECT_EQ(focused(), s.maskToDate);
}

// The slip and the register need only the dates and the range, no run: the period goes into the one
// ReportDates row, the bills of the range are printed.
TEST_F(BonusPaymentsScreenTest, SlipAndRegisterPrintWithoutARun)
{
    bill(QDate(2024, 1, 21), QDate(2024, 1, 31), QDate(2024, 1, 31), 2, QStringLiteral("daona"), 321.5);
    bill(QDate(2024, 1, 21), QDate(2024, 1, 31), QDate(2024, 1, 31), 9, QStringLiteral("naU"), 999);
    db().exec(QStringLiteral("INSERT INTO ReportDates (CompanyId, FromDate, ToDate) VALUES (2, 'a', 'b')"));
    frmBonusPayments& s = open(m_screen);
    keys(QStringLiteral("01022024"));
    key(Qt::Key_Return);
    keys(QStringLiteral("10022024"));
    key(Qt::Key_Return);
    keys(QStringLiteral("1"));
    key(Qt::Key_Return);
    typeInto(s.txtToAcNo, QStringLiteral("5"));
    for (QPushButton* b : {s.Command1, s.Command2}) {
        click(b);
        EXPECT_EQ(rowsOf(db(), QStringLiteral("ReportDates")), QStringList{"1|2024-02-01|2024-02-10"});
        ASSERT_FALSE(previewed.isEmpty());
        EXPECT_TRUE(previewed.last().contains(QStringLiteral("321.50")));
        EXPECT_FALSE(previewed.last().contains(QStringLiteral("999.00")));
        EXPECT_TRUE(previewed.last().contains(QStringLiteral("01/02/2024 - 10/02/2024")));
    }
    EXPECT_EQ(titles, (QStringList{"Deposit and bonus slip", "Deposit and bonus register"}));
}

// The previous edition's screen has no slip and no register button; its run and bonus list are the same.
TEST_F(BonusPaymentsScreenTest, PreviousEditionHasNoSlipOrRegister)
{
    runtime().gVersionText = QStringLiteral("Ver 2.0");
    frmBonusPayments& s = open(m_screen);
    EXPECT_FALSE(s.Command1->isVisible());
    EXPECT_FALSE(s.Command2->isVisible());
    typeInputs(s, false);
    key(Qt::Key_Return);
    EXPECT_EQ(s.DataGrid1->rows(), 4);
    click(s.cmdReport);
    EXPECT_EQ(titles, QStringList{"Bonus payments"});
    s.cmdReport->setFocus();
    key(Qt::Key_Tab);
    EXPECT_NE(focused(), s.Command1);
    EXPECT_NE(focused(), s.Command2);
    m_screen.reset();

    runtime().gVersionText.clear();
    frmBonusPayments& plus = open(m_screen);
    EXPECT_TRUE(plus.Command1->isVisible());
    EXPECT_TRUE(plus.Command2->isVisible());
}

} // namespace

} // namespace kovrel::test
