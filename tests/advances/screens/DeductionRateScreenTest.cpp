#include "AdvancesScreenFixture.h"

#include "advances/DeductionRates.h"
#include "advances/screens/frmInstallment.h"
#include "platform/ui/FlexGrid.h"

namespace kovrel::test {

namespace {

class DeductionRateScreenTest : public AdvancesScreenTest {
protected:
    // Types the text into the grid's cell and commits it as Right does.
    void typeCell(DeductionRateForm& s, int row, int column, const QString& text)
    {
        s.DataGrid1->setFocus();
        s.DataGrid1->setCell(row, column);
        // The first key opens the cell's editor; the rest go to it.
        QTest::keyClicks(s.DataGrid1, text.left(1));
        QTest::keyClicks(s.DataGrid1->cellEditor(), text.mid(1));
        QTest::keyClick(s.DataGrid1->cellEditor(), Qt::Key_Right);
        QApplication::processEvents();
    }
    QString rows()
    {
        return value(QStringLiteral("SELECT group_concat(MemberNo || '/' || CowDKapat || '/' || BuffDKapat, ',') FROM "
                                    "(SELECT * FROM InstallmentTable1 ORDER BY MemberNo)"))
            .toString();
    }
};

// The deposit grid from its menu entry: a row added on the empty last row, a rate changed, refused cells told and
// not written, a row deleted with the Delete key.
TEST_F(DeductionRateScreenTest, TheDepositGridAddsChangesRefusesAndDeletes)
{
    registerAllScreens();
    auto form = ScreenRegistry::create(QStringLiteral("frmDepositInstallment"));
    auto* s = dynamic_cast<frmDepositInstallment*>(form.get());
    ASSERT_NE(s, nullptr);
    s->show();
    QApplication::processEvents();
    EXPECT_TRUE(s->DataGrid1->isColumnHidden(1));

    typeCell(*s, 1, 0, QStringLiteral("7"));
    typeCell(*s, 1, 2, QStringLiteral("0.5"));
    typeCell(*s, 1, 3, QStringLiteral("0.75"));
    typeCell(*s, 2, 0, QStringLiteral("3"));
    EXPECT_EQ(rows(), "3/0.0/0.0,7/0.5/0.75");
    EXPECT_EQ(s->DataGrid1->textMatrix(2, 0), "7");

    const qsizetype told = MessageService::shown().size();
    struct Case {
        const char* name;
        int row, column;
        QString text;
    } cases[] = {
        {"member number 0", 3, 0, "0"},
        {"a listed member", 1, 0, "7"},
        {"a rate that is not a number", 1, 2, "x1"},
        {"a rate before the member", 3, 2, "1"},
    };
    for (const Case& c : cases)
        typeCell(*s, c.row, c.column, c.text);
    EXPECT_EQ(MessageService::shown().size() - told, qsizetype(std::size(cases)));
    EXPECT_EQ(rows(), "3/0.0/0.0,7/0.5/0.75");
    EXPECT_EQ(s->DataGrid1->textMatrix(1, 0), "3");

    s->DataGrid1->setFocus();
    s->DataGrid1->setCell(1, 0);
    QTest::keyClick(s->DataGrid1, Qt::Key_Delete);
    EXPECT_EQ(rows(), "7/0.5/0.75");
    s->close();
}

} // namespace

} // namespace kovrel::test
