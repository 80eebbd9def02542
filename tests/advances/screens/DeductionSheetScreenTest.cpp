#include "AdvancesScreenFixture.h"

#include "advances/DeductionSheets.h"
#include "advances/screens/frmUchalEntryForm.h"
#include "advances/screens/frmUchalSelection.h"
#include "platform/ui/BoundGrid.h"
#include "platform/ui/MaskedEdit.h"
#include "support/Screens.h"

namespace kovrel::test {

namespace {

const QString kBran = QStringLiteral("paoMD");

// The sheet screen and its pick list over members 12 and 13 of the open company, 14 of another, and a
// feed item whose stored stock is stale: opening 10, bought 5, sold 3.
class DeductionSheetScreenTest : public AdvancesScreenTest {
protected:
    void SetUp() override
    {
        AdvancesScreenTest::SetUp();
        registerAllCascades();
        member(12, QStringLiteral("rmaoSa paTIla"));
        member(13, QStringLiteral("saunaIla jaaQava"));
        db().exec(
            QStringLiteral("INSERT INTO MembersMaster (CompanyId, MemberNo, MemberName) VALUES (2, 14, 'dusara')"));
        db().exec(QStringLiteral("INSERT INTO KhadyaMaster (CompanyID, KhadyaNo, KhadyaName, OpQty, ClQty) VALUES "
                                 "(1, 1, ?, 10, 0)"),
                  {kBran});
        db().exec(QStringLiteral("INSERT INTO InwardDetails (CompanyId, Out_Item_Name, Out_Qty) VALUES (1, ?, 5)"),
                  {kBran});
        db().exec(QStringLiteral("INSERT INTO OutwardDetails (CompanyId, Out_Item_Name, Out_Qty) VALUES (1, ?, 3)"),
                  {kBran});
        ReportOutput::setPreviewHook([this](QTextDocument& d) { previewed.append(d.toPlainText()); });
    }
    void TearDown() override
    {
        ReportOutput::setPreviewHook({});
        AdvancesScreenTest::TearDown();
    }
    void storedSheet(int company, int number, const QDate& date, qint64 memberNo, double chaff = 0,
                     const QString& item = {})
    {
        db().exec(
            QStringLiteral("INSERT INTO UchalMaster (CompanyId, TranDate, TranId, TranType, MemberNo, MemberName, "
                           "Uchal1, Uchal2, Uchal3, Uchal4, Uchal5, Uchal6, Uchal7, TotalUchal, KhadyaName, Qty, "
                           "Rate) VALUES (?, ?, ?, 'Payment', ?, 'x', 0, 0, 50, ?, 0, 0, 0, ?, ?, 1, 2)"),
            {company, date, number, memberNo, chaff, 50 + chaff, item.isEmpty() ? QVariant() : QVariant(item)});
    }
    double stock() { return value(QStringLiteral("SELECT ClQty FROM KhadyaMaster")).toDouble(); }
    QString sheets()
    {
        return value(QStringLiteral("SELECT group_concat(CompanyId || ':' || TranId, ',') FROM (SELECT * FROM "
                                    "UchalMaster ORDER BY CompanyId, TranId)"))
            .toString();
    }
    // New, and the date typed and left.
    void newSheet(frmUchalEntryForm& s, const QString& date)
    {
        drive::click(s.cmdAdd);
        EXPECT_EQ(drive::focused(), s.MaskTranDate);
        drive::enter(s.MaskTranDate, date);
    }

    QStringList previewed;
};

// The program knows both screens by name (they have no menu entry).
TEST_F(DeductionSheetScreenTest, TheProgramKnowsTheScreensByName)
{
    EXPECT_TRUE(dynamic_cast<frmUchalEntryForm*>(ScreenRegistry::create(QStringLiteral("frmUchalEntryForm")).get()));
    EXPECT_TRUE(dynamic_cast<frmUchalSelection*>(ScreenRegistry::create(QStringLiteral("frmUchalSelection")).get()));
}

// A sheet by keys: the number after the company's largest over every date, the member by number, bags x
// rate, the total without head 5, the save with the item's stock recomputed.
TEST_F(DeductionSheetScreenTest, ASheetIsEnteredByKeys)
{
    storedSheet(1, 7, QDate(2026, 4, 2), 13);
    storedSheet(2, 20, QDate(2026, 11, 5), 14);
    frmUchalEntryForm s;
    showScreen(s);
    EXPECT_EQ(drive::focused(), s.cmdAdd);
    EXPECT_FALSE(s.MaskTranDate->isEnabled());
    newSheet(s, QStringLiteral("05/11/2026"));
    EXPECT_EQ(s.cmdAdd->text(), QStringLiteral("&saovh"));
    EXPECT_FALSE(s.cmdDelete->isEnabled());
    EXPECT_EQ(s.txtTranNo->text(), "8");
    EXPECT_EQ(drive::focused(), s.txtMemberNo);
    drive::enter(s.txtMemberNo, QStringLiteral("12"));
    EXPECT_EQ(s.ComboMemberName->currentText(), "rmaoSa paTIla");
    EXPECT_EQ(drive::focused(), s.ComboMemberName);
    EXPECT_EQ(s.ComboMemberName->count(), 2);
    drive::key(Qt::Key_Return);
    EXPECT_EQ(drive::focused(), s.cmbKhyadyaName);
    drive::enter(s.cmbKhyadyaName, kBran);
    EXPECT_EQ(s.txtQty->text(), "0");
    drive::enter(s.txtQty, QStringLiteral("3"));
    drive::enter(s.txtRate, QStringLiteral("250.5"));
    EXPECT_EQ(s.txtUchal2->text(), "751.50");
    // Bags changed after the rate leave the amount until the rate is left again.
    EXPECT_EQ(drive::focused(), s.txtUchal2);
    drive::keyIn(s.txtQty, Qt::Key_Tab);
    EXPECT_EQ(s.txtUchal2->text(), "751.50");
    drive::enter(s.txtUchal3, QStringLiteral("1a00"));
    EXPECT_EQ(s.txtUchal3->text(), "100");
    drive::enter(s.txtUchal4, QStringLiteral("150"));
    EXPECT_EQ(drive::focused(), s.txtAmount);
    EXPECT_EQ(s.txtAmount->text(), "1001.5");
    drive::key(Qt::Key_Return);
    ASSERT_EQ(drive::focused(), s.cmdAdd);
    drive::key(Qt::Key_Return);
    EXPECT_EQ(test::rowsOf(db(), QStringLiteral("UchalMaster")).value(2),
              "1|2026-11-05|8|Payment|12|rmaoSa paTIla|0|751.5|100|150|0|0|0|1001.5|paoMD|3|250.5");
    EXPECT_EQ(stock(), 12);
    EXPECT_EQ(s.cmdAdd->text(), QStringLiteral("&navaIna"));
    EXPECT_TRUE(s.txtTranNo->text().isEmpty());
    EXPECT_FALSE(s.txtMemberNo->isEnabled());
    EXPECT_TRUE(MessageService::shown().isEmpty());
}

// A save with no valid date sends the focus to the date and writes nothing; an unknown member number
// reads 0, and a name that is no member of the company ends the entry.
TEST_F(DeductionSheetScreenTest, RefusedSaves)
{
    frmUchalEntryForm s;
    showScreen(s);
    newSheet(s, QStringLiteral("05/11/2026"));
    drive::enter(s.txtMemberNo, QStringLiteral("12"));
    drive::key(Qt::Key_Return);
    drive::typeInto(s.MaskTranDate, QString());
    drive::click(s.cmdAdd);
    EXPECT_EQ(drive::focused(), s.MaskTranDate);
    EXPECT_EQ(s.cmdAdd->text(), QStringLiteral("&saovh"));
    EXPECT_TRUE(sheets().isEmpty());

    drive::enter(s.MaskTranDate, QStringLiteral("05/11/2026"));
    drive::enter(s.txtMemberNo, QStringLiteral("14"));
    EXPECT_EQ(s.txtMemberNo->text(), "0");
    drive::typeInto(s.ComboMemberName, QStringLiteral("dusara"));
    drive::key(Qt::Key_Return);
    EXPECT_EQ(s.cmdAdd->text(), QStringLiteral("&navaIna"));
    EXPECT_EQ(drive::focused(), s.cmdAdd);
    EXPECT_TRUE(sheets().isEmpty());
}

// Delete through the pick list: the company's sheets by date and number, a pick loads the sheet, the
// delete takes it with the item's stock recomputed and leaves another company's sheet of the number.
TEST_F(DeductionSheetScreenTest, DeleteThroughThePickList)
{
    storedSheet(1, 1, QDate(2026, 3, 2), 13);
    storedSheet(1, 2, QDate(2026, 3, 1), 12, 150, kBran);
    storedSheet(2, 2, QDate(2026, 3, 1), 14);
    frmUchalEntryForm s;
    showScreen(s);
    QStringList listed;
    onNextModal([&](QWidget* shown) {
        auto* list = qobject_cast<frmUchalSelection*>(shown);
        ASSERT_TRUE(list);
        settle();
        EXPECT_EQ(drive::focused(), list->MaskTranDate);
        listed = list->DataGrid1->shownRows();
        list->DataGrid1->setFocus();
        list->DataGrid1->selectRow(0);
        drive::key(Qt::Key_Return);
    });
    drive::click(s.cmdDelete);
    settle();
    EXPECT_EQ(listed, QStringList({"01/03/2026|2|12|x|200", "02/03/2026|1|13|x|50"}));
    EXPECT_EQ(s.txtTranNo->text(), "2");
    EXPECT_EQ(s.txtUchal4->text(), "150");
    EXPECT_EQ(s.cmbKhyadyaName->currentText(), kBran);
    EXPECT_EQ(s.cmdDelete->text(), QStringLiteral("&KaoDa"));
    drive::click(s.cmdDelete);
    EXPECT_EQ(sheets(), "1:1,2:2");
    EXPECT_EQ(stock(), 12);
    EXPECT_EQ(s.cmdDelete->text(), QStringLiteral("&KaoDNao..."));

    // Closed without a pick: the number box stays empty and the delete takes nothing.
    onNextModal([&](QWidget*) {
        settle();
        drive::key(Qt::Key_Escape);
    });
    drive::click(s.cmdDelete);
    settle();
    EXPECT_TRUE(s.txtTranNo->text().isEmpty());
    drive::click(s.cmdDelete);
    EXPECT_EQ(sheets(), "1:1,2:2");
}

// The pick list's filters: a date, a member (0 keeps the rows), an incomplete date and the button show all.
TEST_F(DeductionSheetScreenTest, PickListFilters)
{
    storedSheet(1, 1, QDate(2026, 3, 2), 13);
    storedSheet(1, 2, QDate(2026, 3, 1), 12);
    storedSheet(1, 3, QDate(2026, 3, 2), 12);
    storedSheet(9999, 4, QDate(2026, 3, 2), 12);
    frmUchalSelection list;
    showScreen(list);
    auto numbers = [&] {
        QStringList n;
        for (int r = 0; r < list.DataGrid1->rows(); ++r)
            n << list.DataGrid1->text(r, 1);
        return n.join(',');
    };
    EXPECT_EQ(numbers(), "2,1,3");
    struct Step {
        QWidget* field;
        QString text;
        const char* rows;
    } steps[] = {
        {list.MaskTranDate, "02/03/2026", "1,3"}, {list.txtTranNo, "12", "2,3"}, {list.txtTranNo, "0", "2,3"},
        {list.MaskTranDate, "02/03/20", "2,1,3"}, {list.txtTranNo, "13", "1"},
    };
    for (const Step& st : steps) {
        drive::enter(st.field, st.text);
        EXPECT_EQ(numbers(), st.rows) << st.text.toStdString();
    }
    drive::click(list.Command1);
    EXPECT_EQ(numbers(), "2,1,3");
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM UchalMaster WHERE CompanyId = 9999")).toInt(), 0);
}

// The statement prints the member's sheets dated up to the shown date; without a member nothing prints.
TEST_F(DeductionSheetScreenTest, TheStatementsRows)
{
    storedSheet(1, 1, QDate(2026, 11, 5), 12, 100);
    storedSheet(1, 2, QDate(2026, 11, 6), 12);
    storedSheet(1, 3, QDate(2026, 11, 1), 13);
    frmUchalEntryForm s;
    showScreen(s);
    drive::click(s.Command1);
    EXPECT_TRUE(previewed.isEmpty());
    newSheet(s, QStringLiteral("05/11/2026"));
    drive::typeInto(s.txtMemberNo, QStringLiteral("12"));
    drive::click(s.Command1);
    ASSERT_EQ(previewed.size(), 1);
    EXPECT_TRUE(previewed[0].contains(QStringLiteral("05/11/2026"))) << previewed[0].toStdString();
    EXPECT_TRUE(previewed[0].contains(QStringLiteral("150.00"))) << previewed[0].toStdString();
    EXPECT_FALSE(previewed[0].contains(QStringLiteral("06/11/2026"))) << previewed[0].toStdString();
    EXPECT_FALSE(previewed[0].contains(QStringLiteral("01/11/2026"))) << previewed[0].toStdString();
}

} // namespace

} // namespace kovrel::test
