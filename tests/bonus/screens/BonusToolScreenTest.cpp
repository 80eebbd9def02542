#include "BonusScreenFixture.h"

#include "bonus/screens/frmNewBonusTool.h"
#include "platform/ui/MessageService.h"

#include <QSqlQuery>

namespace kovrel::test {

namespace {

using namespace drive;

const QDate kFrom(2024, 1, 1);
const QDate kTo(2024, 1, 31);

class BonusToolScreenTest : public BonusScreenTest {
protected:
    void SetUp() override
    {
        BonusScreenTest::SetUp();
        member(1, QStringLiteral("ek"));
        member(2, QStringLiteral("daona"));
        bill(QDate(2024, 1, 1), QDate(2024, 1, 15), QDate(2024, 1, 15), 1, QStringLiteral("ek"), 410.25);
        bill(QDate(2023, 12, 16), QDate(2023, 12, 31), QDate(2023, 12, 31), 1, QStringLiteral("ek"), 999);
        payment(QDate(2024, 1, 1), QDate(2024, 1, 15), 1, QStringLiteral("daonhI"), 100, 40, 3, 4);
        payment(QDate(2024, 1, 16), QDate(2024, 1, 31), 2, QStringLiteral("gaaya"), 10, 0, 1, 0);
    }
    // The period, range and milk type as typed; Enter does nothing on this screen, so each box is entered.
    void typeInputs(frmNewBonusTool& s, const char* from = "01012024")
    {
        typeInto(s.maskFromDate, QString::fromLatin1(from));
        typeInto(s.maskToDate, QStringLiteral("31012024"));
        typeInto(s.txtFromAcNo, QStringLiteral("1"));
        typeInto(s.txtToAcNo, QStringLiteral("10"));
        s.cmbMilkType->setCurrentIndex(0);
    }
    std::unique_ptr<frmNewBonusTool> m_screen;
};

// The shown buttons print over the bills paid inside the period and replace the header rows, so they print
// on a new year's empty header table too; a rate box that is no number becomes "0".
TEST_F(BonusToolScreenTest, BillPrintsReplaceTheHeaderRows)
{
    throughMenu<frmNewBonusTool>(MenuList::YearlyReports, u"zova\u00C0baaonasa pomaoMT irpaoT- 1",
                                 [&](frmNewBonusTool& s) {
                                     for (QPushButton* hidden : {s.cmdGo, s.Command1, s.Command5, s.Command6})
                                         EXPECT_FALSE(hidden->isVisible());
                                     ASSERT_EQ(count(QStringLiteral("ReportDataTable")), 0);
                                     typeInputs(s);
                                     typeInto(s.txtBuffBonusRate, QStringLiteral("1.5"));
                                     struct Case {
                                         QPushButton* button;
                                         const char* title;
                                         bool reportDates;
                                     } cases[] = {
                                         {s.Command2, "Deposit and bonus slips", false},
                                         {s.Command4, "Monthly deposit and bonus slips", true},
                                         {s.Command7, "Deposit and bonus register", false},
                                     };
                                     for (const Case& c : cases) {
                                         SCOPED_TRACE(c.title);
                                         db().execute(QStringLiteral("DELETE FROM ReportDates"));
                                         click(c.button);
                                         ASSERT_FALSE(titles.isEmpty());
                                         EXPECT_EQ(titles.last().toStdString(), c.title);
                                         EXPECT_TRUE(previewed.last().contains(QStringLiteral("410.25")));
                                         EXPECT_FALSE(previewed.last().contains(QStringLiteral("999.00")));
                                         EXPECT_EQ(s.txtCowBonusRate->text(), QStringLiteral("0"));
                                         EXPECT_EQ(rowsOf(db(), QStringLiteral("ReportDataTable")),
                                                   QStringList{"1|01/01/2024|31/01/2024||||0|1.5|0|0|0|0|0|0|0|||0"});
                                         EXPECT_EQ(count(QStringLiteral("ReportDates")), c.reportDates ? 1 : 0);
                                     }
                                 });
}

// The hidden preparations run through their buttons: the bonus over the payment records and the bonus with
// the deposit refund, by the rate for one animal and by the deductions for the other.
TEST_F(BonusToolScreenTest, HiddenRunsThroughTheirButtons)
{
    frmNewBonusTool& s = open(m_screen);
    typeInputs(s);
    typeInto(s.txtCowBonusRate, QStringLiteral("2"));
    typeInto(s.txtBuffBonusRate, QStringLiteral("3"));
    typeInto(s.txtCowThevRate, QStringLiteral("0.2"));
    typeInto(s.Text1, QStringLiteral("5"));
    s.cmdGo->click();
    EXPECT_FALSE(s.Frame1->isVisible());
    EXPECT_EQ(rowsOf(db(), QStringLiteral("BonusPayments")).size(), 2);
    EXPECT_DOUBLE_EQ(value(QStringLiteral("SELECT TotalBonus FROM BonusPayments WHERE MemberNo = 1")).toDouble(), 320);
    EXPECT_DOUBLE_EQ(value(QStringLiteral("SELECT Advance FROM BonusPayments WHERE MemberNo = 2")).toDouble(), 5);

    s.Command5->click();
    EXPECT_EQ(s.txtBuffThevRate->text(), QStringLiteral("0"));
    QStringList got;
    QSqlQuery q = db().exec(QStringLiteral("SELECT MemberNo, TotalCowThev, TotalBuffThev, TotalBonus, RemainingBonus "
                                           "FROM ThevAndBonusPayments ORDER BY SerialNo"));
    while (q.next())
        got << QStringLiteral("%1|%2|%3|%4|%5")
                   .arg(q.value(0).toString(), q.value(1).toString(), q.value(2).toString(), q.value(3).toString(),
                        q.value(4).toString());
    EXPECT_EQ(got, (QStringList{"1|20|4|320|344", "2|2|0|20|22"}));

    s.Command6->click();
    s.Command1->click();
    EXPECT_EQ(titles, (QStringList{"Deposit refund and bonus", "Bonus payments"}));
}

// A date that is no date, or a reversed range, is told and changes no table.
TEST_F(BonusToolScreenTest, BadInputsAreToldAndChangeNothing)
{
    frmNewBonusTool& s = open(m_screen);
    MessageService::setBatchMode(true);
    typeInputs(s, "31022024");
    s.cmdGo->click();
    click(s.Command2);
    EXPECT_EQ(shownTexts(), (QStringList{"Please enter valid Date31/02/2024", "Please enter valid Date31/02/2024"}));
    typeInto(s.maskFromDate, QStringLiteral("01012024"));
    typeInto(s.txtFromAcNo, QStringLiteral("11"));
    s.Command5->click();
    EXPECT_EQ(shownTexts().last(), QStringLiteral("The first member number is above the last one."));
    EXPECT_EQ(count(QStringLiteral("BonusPayments")), 0);
    EXPECT_EQ(count(QStringLiteral("ThevAndBonusPayments")), 0);
    EXPECT_EQ(count(QStringLiteral("ReportDataTable")), 0);
    EXPECT_TRUE(titles.isEmpty());
}

class FatBandScreenTest : public BonusScreenTest {
protected:
    std::unique_ptr<frmNewBonusCollectionBased> m_screen;
};

// From the menu, by keys: the fat bands over the pourings, a row per member with a bonus, then the list.
TEST_F(FatBandScreenTest, FatBandRunByKeys)
{
    member(1, QStringLiteral("ek"));
    member(2, QStringLiteral("daona"));
    member(3, QStringLiteral("tIna"));
    pouring(kFrom, 1, QStringLiteral("gaaya"), 10, 4.5);
    pouring(kTo, 1, QStringLiteral("mhOsa"), 20, 5.5);
    pouring(kFrom, 3, QStringLiteral("gaaya"), 8, 3.9);
    throughMenu<frmNewBonusCollectionBased>(
        MenuList::YearlyReports, u"baaonasa pomaonT \u00B3dUQaacyaa gauNava<anausaar\u00B4",
        [&](frmNewBonusCollectionBased& s) {
            EXPECT_FALSE(s.Command2->isVisible());
            EXPECT_FALSE(s.Text1->isVisible());
            for (const char* typed :
                 {"01012024", "31012024", "4.5", "1", "4", "0.5", "6", "2", "6", "0.25", "1", "5"}) {
                keys(QString::fromLatin1(typed));
                key(Qt::Key_Return);
            }
            ASSERT_EQ(focused(), s.cmbMilkType);
            keys(QStringLiteral("gaaya"));
            key(Qt::Key_Return);
            ASSERT_EQ(focused(), s.cmdGo);
            key(Qt::Key_Return);
            QStringList got;
            QSqlQuery q =
                db().exec(QStringLiteral("SELECT SerialNo, MemberNo, CowLiters, CowLiters2, BuffLiters, "
                                         "BuffLiters2, TotalBonus FROM BonusPaymentsConditional ORDER BY SerialNo"));
            while (q.next()) {
                QStringList cells;
                for (int i = 0; i < 7; ++i)
                    cells << q.value(i).toString();
                got << cells.join(u'|');
            }
            // Member 1: cow band 1 10 x 1, buffalo band 2 20 x 0.25; member 2 has no bonus; member 3 cow band 2.
            EXPECT_EQ(got, (QStringList{"1|1|10|0|0|20|15", "3|3|0|8|0|0|4"}));
            click(s.Command1);
            ASSERT_EQ(titles, QStringList{"Bonus by fat"});
            EXPECT_TRUE(previewed.last().contains(QStringLiteral("15.00")));
        });
}

// Boxes that hold no number become "0", even when an empty milk type stops the run before anything is deleted.
TEST_F(FatBandScreenTest, EmptyRatesBecomeZeroAndAnIncompleteRunChangesNothing)
{
    db().exec(QStringLiteral("INSERT INTO BonusPaymentsConditional (SerialNo, MemberNo) VALUES (1, 9)"));
    frmNewBonusCollectionBased& s = open(m_screen);
    typeInto(s.maskFromDate, QStringLiteral("01012024"));
    typeInto(s.maskToDate, QStringLiteral("31012024"));
    click(s.cmdGo);
    for (QLineEdit* e : {s.txtCowFatCond1, s.txtCowBonusRate, s.txtBuffBonusRate2})
        EXPECT_EQ(e->text(), QStringLiteral("0"));
    EXPECT_EQ(count(QStringLiteral("BonusPaymentsConditional")), 1);
}

} // namespace

} // namespace kovrel::test
