#include "ShellFixture.h"

#include "core/Numbers.h"
#include "rates/FlexChart.h"
#include "rates/screens/FrmFlexGrid.h"

namespace {

using namespace kovrel;
using namespace kovrel::rates;
using kovrel::test::RatesScreenTest;

class FlexGridScreenTest : public RatesScreenTest {
protected:
    void fill(FrmFlexGrid& s, const QString& animal, const QString& fatFrom, const QString& fatTo,
              const QString& snfFrom, const QString& snfTo, const QString& base = QStringLiteral("20"),
              const QString& fatStep = QStringLiteral("0.5"), const QString& snfStep = QStringLiteral("0.25"))
    {
        typeInto(s.MaskEdBox1, QStringLiteral("01062026"));
        typeInto(s.cmbAnimalType, animal);
        typeInto(s.CmbCenter, gaava);
        typeInto(s.txtFatRange, fatFrom);
        typeInto(s.txtFatTo, fatTo);
        typeInto(s.txtBaseRate1, base);
        typeInto(s.txtIncreamnetFat, fatStep);
        typeInto(s.txtSNFRange, snfFrom);
        typeInto(s.txtToSNF, snfTo);
        typeInto(s.txtInceramentSNF, snfStep);
    }
    // Types on the grid's cell as the user does, and leaves the grid.
    void editCell(FrmFlexGrid& s, int row, int col, const QString& text)
    {
        s.MSFlexGrid1->setFocus();
        settle();
        s.MSFlexGrid1->setCell(row, col);
        for (const QChar ch : text) // each key goes where the focus is: the first opens the editor
            keys(QString(ch));
        ASSERT_TRUE(s.MSFlexGrid1->editorShown());
        key(Qt::Key_Return); // commit, then on from the grid
    }
    QString cell(FrmFlexGrid& s, int r, int c) { return s.MSFlexGrid1->textMatrix(r, c); }
};

// OK builds the grid; typing on a rate cell replaces it and changes no other cell; Save stores every cell once,
// and a second save still leaves one row per cell.
TEST_F(FlexGridScreenTest, BuildEditAndSaveTwice)
{
    FrmFlexGrid s;
    showScreen(s);
    EXPECT_EQ(s.CmbCenter->count(), 3); // every centre, of every company
    fill(s, kCow, QStringLiteral("3.0"), QStringLiteral("3.2"), QStringLiteral("8.0"), QStringLiteral("8.2"));
    EXPECT_EQ(s.lblBaseRate->text(), QStringLiteral("3.0 &  8.0"));
    click(s.cmdOk);
    EXPECT_EQ(s.MSFlexGrid1->rowCount(), 7);
    EXPECT_EQ(cell(s, 4, 4), QStringLiteral("21.50"));
    editCell(s, 3, 3, QStringLiteral("25"));
    EXPECT_EQ(s.MSFlexGrid1->rowCount(), 5); // the heading-only rows go when the grid is left
    EXPECT_EQ(cell(s, 3, 3), QStringLiteral("25"));
    EXPECT_EQ(cell(s, 3, 4), QStringLiteral("21.00"));
    EXPECT_EQ(cell(s, 4, 3), QStringLiteral("21.25"));
    EXPECT_EQ(cell(s, 1, 3), QStringLiteral("0.25"));

    click(s.vkCommand1);
    click(s.vkCommand1);
    EXPECT_EQ(shownTexts(), (QStringList{"Data saved successfully", "Data saved successfully"}));
    EXPECT_EQ(count(kCowChart), 9);
    EXPECT_EQ(count(kBuffaloChart), 0);
    EXPECT_DOUBLE_EQ(*FindChartRate(db(), kCowChart, gaava, QDate(2026, 6, 1), 3.1, 8.1), 25);
    EXPECT_DOUBLE_EQ(*FindChartRate(db(), kCowChart, gaava, QDate(2026, 6, 1), 3.2, 8.2), 21.5);
    // SNF by SNF: every fat of the lowest SNF first.
    EXPECT_EQ(value("SELECT group_concat(Snf, ' ') FROM (SELECT Snf FROM FatSnfRateEnglishCow ORDER BY rowid LIMIT 3)")
                  .toString(),
              QStringLiteral("8.0 8.0 8.0"));
}

// An SNF step typed in row 1 re-derives from its column; a fat step in column 1 from its row.
TEST_F(FlexGridScreenTest, StepEditsReDerive)
{
    FrmFlexGrid s;
    showScreen(s);
    fill(s, kBuffalo, QStringLiteral("3.0"), QStringLiteral("3.6"), QStringLiteral("8.0"), QStringLiteral("8.5"),
         QStringLiteral("20"), QStringLiteral("0.5"), QStringLiteral("0.1"));
    click(s.cmdOk);
    editCell(s, 1, 5, QStringLiteral("0.3"));
    EXPECT_EQ(cell(s, 1, 5), QStringLiteral("0.30"));
    EXPECT_EQ(cell(s, 2, 4), QStringLiteral("20.20"));
    EXPECT_EQ(cell(s, 2, 5), QStringLiteral("20.50"));
    EXPECT_EQ(cell(s, 8, 7), QStringLiteral("24.10"));
    editCell(s, 6, 1, QStringLiteral("1"));
    EXPECT_EQ(cell(s, 5, 2), QStringLiteral("21.50"));
    EXPECT_EQ(cell(s, 6, 2), QStringLiteral("22.50"));
    EXPECT_EQ(cell(s, 7, 1), QStringLiteral("1.00"));
    EXPECT_EQ(cell(s, 8, 7), QStringLiteral("25.60"));
    click(s.vkCommand1);
    EXPECT_EQ(count(kBuffaloChart), 7 * 6);
    EXPECT_DOUBLE_EQ(*FindChartRate(db(), kBuffaloChart, gaava, QDate(2026, 6, 1), 3.6, 8.5), 25.6);
}

// Save stores only a grid built from the boxes as they stand; OK takes only the two animal words and refuses a
// range reversed after its upper box was left.
TEST_F(FlexGridScreenTest, RefusedBuildsAndSaves)
{
    FrmFlexGrid s;
    showScreen(s);
    click(s.vkCommand1); // never built
    EXPECT_EQ(count(kCowChart), 0);
    fill(s, QStringLiteral("bakrI"), QStringLiteral("3.0"), QStringLiteral("3.2"), QStringLiteral("8.0"),
         QStringLiteral("8.2"));
    click(s.cmdOk);
    EXPECT_EQ(QApplication::focusWidget(), s.cmbAnimalType);
    EXPECT_EQ(s.MSFlexGrid1->rowCount(), 1);
    typeInto(s.cmbAnimalType, kCow);
    click(s.cmdOk);
    typeInto(s.txtFatTo, QStringLiteral("3.4")); // widened after the build
    click(s.vkCommand1);
    EXPECT_EQ(count(kCowChart), 0);
    EXPECT_EQ(QApplication::focusWidget(), s.cmdOk);
    typeInto(s.txtFatRange, QStringLiteral("3.5"));
    click(s.cmdOk);
    EXPECT_EQ(QApplication::focusWidget(), s.txtFatTo);
    EXPECT_EQ(shownTexts().size(), 2);
}

// Leaving an upper bound below its lower bound empties the range boxes.
TEST_F(FlexGridScreenTest, ReversedRangesClearTheBoxes)
{
    FrmFlexGrid s;
    showScreen(s);
    fill(s, kCow, QStringLiteral("3.0"), QStringLiteral("3.2"), QStringLiteral("8.0"), QStringLiteral("8.2"));
    typeInto(s.txtToSNF, QStringLiteral("7.9"));
    key(Qt::Key_Tab);
    EXPECT_EQ(s.txtSNFRange->text(), QString());
    EXPECT_EQ(s.txtBaseRate1->text(), QString());
    EXPECT_EQ(s.txtFatRange->text(), QStringLiteral("3.0"));
    EXPECT_EQ(QApplication::focusWidget(), s.txtSNFRange);
    typeInto(s.txtFatTo, QStringLiteral("3.0")); // equal bounds pass
    key(Qt::Key_Tab);
    EXPECT_EQ(s.txtFatRange->text(), QStringLiteral("3.0"));
    typeInto(s.txtFatTo, QStringLiteral("2.9"));
    key(Qt::Key_Tab);
    EXPECT_EQ(s.txtFatRange->text(), QString());
    EXPECT_EQ(s.txtFatTo->text(), QString());
    EXPECT_EQ(QApplication::focusWidget(), s.txtFatRange);
}

// Esc asks first; only Yes closes.
TEST_F(FlexGridScreenTest, EscAsksBeforeClosing)
{
    FrmFlexGrid s;
    showScreen(s);
    key(Qt::Key_Escape);
    EXPECT_TRUE(s.isVisible());
    EXPECT_EQ(shownTexts(), QStringList{"Are you sure want to exit ?"});
    MessageService::queueAnswer(true);
    key(Qt::Key_Escape);
    EXPECT_FALSE(s.isVisible());
}

} // namespace
