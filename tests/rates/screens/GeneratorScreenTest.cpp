#include "ShellFixture.h"

#include "platform/reporting/ReportOutput.h"
#include "rates/ChartGenerator.h"
#include "rates/screens/frmFatSnfRateToolNew.h"

#include <QAbstractItemView>
#include <QTextDocument>

namespace {

using namespace kovrel;
using namespace kovrel::rates;
using kovrel::test::RatesScreenTest;

const QDate june1(2026, 6, 1);
const QDate june10(2026, 6, 10);

class GeneratorScreenTest : public RatesScreenTest {
protected:
    void SetUp() override
    {
        RatesScreenTest::SetUp();
        runtime().gEditionCode = QStringLiteral("PS");
        runtime().gSnfMode = QStringLiteral("YESSNF");
    }

    // Fills the boxes as the user does, field by field; each field is left for the next.
    void fill(frmFatSnfRateToolNew& s, const QString& group, const QString& animal, const QString& date,
              const QString& fat1, const QString& fat2, const QString& base, const QString& fatStep,
              const QString& snf1, const QString& snf2, const QString& snfStep)
    {
        typeInto(s.ComboRateGrp, group);
        typeInto(s.Combo1, animal);
        typeInto(s.maskDate, date);
        typeInto(s.txtFat1, fat1);
        typeInto(s.txtFat2, fat2);
        typeInto(s.txtBaseRate, base);
        typeInto(s.txtFatPlusMinus, fatStep);
        typeInto(s.txtSNF1, snf1);
        typeInto(s.txtSNF2, snf2);
        typeInto(s.txtSNFPlusMinus, snfStep);
    }
};

// Generation steps the rate per 0.1 of fat and of SNF, both ends included, and a following generation goes on
// from the running rate.
TEST_F(GeneratorScreenTest, GeneratesAChartInPieces)
{
    frmFatSnfRateToolNew s;
    showScreen(s);
    fill(s, gaava, kCow, QStringLiteral("01062026"), QStringLiteral("3.0"), QStringLiteral("3.1"), QStringLiteral("20"),
         QStringLiteral("0.5"), QStringLiteral("8.0"), QStringLiteral("8.2"), QStringLiteral("0.1"));
    click(s.cmdGo);
    EXPECT_EQ(cells(kCowChart, june1, gaava),
              (QStringList{"3|8|20", "3|8.1|20.1", "3|8.2|20.2", "3.1|8|20.5", "3.1|8.1|20.6", "3.1|8.2|20.7"}));
    EXPECT_EQ(s.txtRunningBaseRate->text(), QStringLiteral("20.5"));
    EXPECT_EQ(s.txtRunningBaseRateFat->text(), QStringLiteral("20.7"));
    EXPECT_EQ(shownTexts(), QStringList{}); // no message at the end

    typeInto(s.txtFat1, QStringLiteral("3.2"));
    typeInto(s.txtFat2, QStringLiteral("3.3"));
    click(s.cmdGo);
    EXPECT_EQ(count(kCowChart), 12);
    EXPECT_DOUBLE_EQ(*FindChartRate(db(), kCowChart, gaava, june1, 3.2, 8.0), 21);
    EXPECT_DOUBLE_EQ(*FindChartRate(db(), kCowChart, gaava, june1, 3.3, 8.2), 21.7);

    // Regenerating cells replaces them; Set Base Rate starts again from the starting rate.
    click(s.Command1);
    EXPECT_EQ(s.txtRunningBaseRate->text(), QStringLiteral("0"));
    typeInto(s.txtFat1, QStringLiteral("3.0"));
    typeInto(s.txtFat2, QStringLiteral("3.1"));
    typeInto(s.txtBaseRate, QStringLiteral("30"));
    click(s.cmdGo);
    EXPECT_EQ(count(kCowChart), 12);
    EXPECT_DOUBLE_EQ(*FindChartRate(db(), kCowChart, gaava, june1, 3.0, 8.0), 30);
    EXPECT_EQ(count(kBuffaloChart), 0);
}

// A fat range that does not run upwards writes nothing; a starting rate of 0 writes zeros.
TEST_F(GeneratorScreenTest, DownwardFatRangeWritesNothing)
{
    frmFatSnfRateToolNew s;
    showScreen(s);
    fill(s, gaava, kBuffalo, QStringLiteral("01062026"), QStringLiteral("3.5"), QStringLiteral("3.5"),
         QStringLiteral("20"), QStringLiteral("0.5"), QStringLiteral("8.0"), QStringLiteral("8.1"),
         QStringLiteral("0.1"));
    EXPECT_EQ(s.lblFatPlusMinus->text(), QStringLiteral("-"));
    click(s.cmdGo);
    EXPECT_EQ(count(kBuffaloChart), 0);

    // The refused click still took the starting rate as the running rate; Set Base Rate clears it.
    EXPECT_EQ(s.txtRunningBaseRate->text(), QStringLiteral("20"));
    typeInto(s.txtFat2, QStringLiteral("3.6"));
    typeInto(s.txtBaseRate, QStringLiteral("0"));
    EXPECT_EQ(s.lblFatPlusMinus->text(), QStringLiteral("+"));
    click(s.Command1);
    click(s.cmdGo);
    EXPECT_EQ(value("SELECT COUNT(*) || '|' || SUM(Rate) FROM FatSnfRateEnglishBuff").toString(),
              QStringLiteral("4|0.0"));
}

// Fat-only working with single entry: one cell a click, then the next fat and rate are proposed.
TEST_F(GeneratorScreenTest, SingleEntryWritesOneCellAndSteps)
{
    runtime().gSnfMode = QStringLiteral("NOSNF");
    frmFatSnfRateToolNew s;
    showScreen(s);
    EXPECT_FALSE(s.txtSNF1->isVisible());
    EXPECT_TRUE(s.chkSingleEntry->isVisible());
    s.chkSingleEntry->setChecked(true);
    typeInto(s.ComboRateGrp, gaava);
    typeInto(s.Combo1, kCow);
    typeInto(s.maskDate, QStringLiteral("01062026"));
    typeInto(s.txtFatPlusMinus, QStringLiteral("0.5"));
    typeInto(s.txtFat1, QStringLiteral("3.5"));
    key(Qt::Key_Return);
    ASSERT_EQ(QApplication::focusWidget(), s.txtBaseRate);
    EXPECT_EQ(s.txtFat2->text(), QStringLiteral("3.5"));
    keys(QStringLiteral("25"));
    key(Qt::Key_Return);
    ASSERT_EQ(QApplication::focusWidget(), s.cmdGo);
    key(Qt::Key_Return);
    EXPECT_EQ(cells(kCowChart, june1, gaava), QStringList{"3.5|0|25"});
    EXPECT_EQ(s.txtFat1->text(), QStringLiteral("3.6"));
    EXPECT_EQ(s.txtBaseRate->text(), QStringLiteral("25.5"));
    EXPECT_EQ(s.txtRunningBaseRate->text(), QStringLiteral("0"));
    EXPECT_EQ(QApplication::focusWidget(), s.txtFat1);
}

// The checks send the focus back and write nothing.
TEST_F(GeneratorScreenTest, RefusedInputsMoveTheFocus)
{
    frmFatSnfRateToolNew s;
    showScreen(s);
    click(s.cmdGo);
    EXPECT_EQ(QApplication::focusWidget(), s.maskDate);
    typeInto(s.maskDate, QStringLiteral("31022026")); // not a date: today's date is put in on leaving
    typeInto(s.txtFat1, QStringLiteral("3"));
    EXPECT_EQ(s.maskDate->legacyText(), QStringLiteral("19/12/2026"));
    click(s.cmdGo);
    EXPECT_EQ(QApplication::focusWidget(), s.ComboRateGrp);
    typeInto(s.ComboRateGrp, gaava);
    typeInto(s.Combo1, QStringLiteral("bakrI"));
    click(s.cmdGo);
    EXPECT_EQ(QApplication::focusWidget(), s.Combo1);
    EXPECT_EQ(s.Combo1->currentText(), kCow);
    EXPECT_EQ(count(kCowChart) + count(kBuffaloChart), 0);
}

// The box a refusal sends the focus to has its text selected, so what is typed next replaces it.
TEST_F(GeneratorScreenTest, TheBoxARefusalReturnsToIsSelected)
{
    frmFatSnfRateToolNew s;
    showScreen(s);
    typeInto(s.ComboRateGrp, gaava);
    typeInto(s.maskDate, QStringLiteral("01062026"));
    click(s.cmdGo);
    ASSERT_EQ(QApplication::focusWidget(), s.Combo1);
    EXPECT_EQ(s.Combo1->lineEdit()->selectedText(), kCow);
}

// The animal chosen from its list by keys (F4, the arrows to its row, Return) is the box's text, and the chart
// generated is of that animal.
TEST_F(GeneratorScreenTest, TheAnimalChosenFromItsListIsTaken)
{
    struct Case {
        int downs;
        QString animal, table;
    } cases[] = {{0, kCow, kCowChart}, {1, kBuffalo, kBuffaloChart}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.animal.toStdString());
        frmFatSnfRateToolNew s;
        showScreen(s);
        typeInto(s.ComboRateGrp, gaava);
        key(Qt::Key_Return);
        settle();
        ASSERT_EQ(focused(), s.Combo1);
        key(Qt::Key_F4);
        settle();
        ASSERT_TRUE(s.Combo1->view()->isVisible());
        for (int i = 0; i < c.downs; ++i)
            key(Qt::Key_Down);
        key(Qt::Key_Return);
        settle();
        EXPECT_FALSE(s.Combo1->view()->isVisible());
        EXPECT_EQ(s.Combo1->currentText(), c.animal);
        key(Qt::Key_Return);
        settle();
        EXPECT_NE(focused(), s.Combo1);
        EXPECT_EQ(s.Combo1->currentText(), c.animal);
        typeInto(s.maskDate, QStringLiteral("01062026"));
        typeInto(s.txtFat1, QStringLiteral("3.0"));
        typeInto(s.txtFat2, QStringLiteral("3.1"));
        typeInto(s.txtBaseRate, QStringLiteral("20"));
        typeInto(s.txtFatPlusMinus, QStringLiteral("0.5"));
        typeInto(s.txtSNF1, QStringLiteral("8.0"));
        typeInto(s.txtSNF2, QStringLiteral("8.2"));
        typeInto(s.txtSNFPlusMinus, QStringLiteral("0.1"));
        click(s.cmdGo);
        EXPECT_EQ(cells(c.table, june1, gaava).size(), 6) << shownTexts().join(u'|').toStdString();
    }
}

// Without a centre the generator says which box it needs, in every edition, and writes nothing.
TEST_F(GeneratorScreenTest, AMissingCentreIsTold)
{
    struct Case {
        const char* edition;
        bool centres;
        const char* tail;
    };
    const Case cases[] = {{"PS", true, "\"."}, {"", false, "and no centre is entered yet"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.edition);
        runtime().gEditionCode = QString::fromLatin1(c.edition);
        if (!c.centres)
            db().exec(QStringLiteral("DELETE FROM CityMaster"));
        MessageService::reset();
        MessageService::setBatchMode(true);
        frmFatSnfRateToolNew s;
        showScreen(s);
        EXPECT_EQ(s.ComboRateGrp->isEnabled(), c.centres);
        typeInto(s.maskDate, QStringLiteral("01062026"));
        click(s.cmdGo);
        ASSERT_EQ(shownTexts().size(), 1);
        EXPECT_TRUE(
            shownTexts().first().startsWith(QStringLiteral("The chart needs its centre in the box \"saoMTr\"")));
        EXPECT_TRUE(shownTexts().first().contains(QString::fromLatin1(c.tail))) << shownTexts().first().toStdString();
        EXPECT_EQ(count(kCowChart) + count(kBuffaloChart), 0);
    }
}

// Leaving the animal box lists the centre's chart dates, newest first; choosing one puts it into the date box.
TEST_F(GeneratorScreenTest, ChartDatesOfTheCentre)
{
    WriteChartCell(db(), kBuffaloChart, june1, gaava, 3.5, 8.5, 30);
    WriteChartCell(db(), kBuffaloChart, june10, gaava, 3.5, 8.5, 31);
    WriteChartCell(db(), kCowChart, QDate(2026, 7, 1), gaava, 3.5, 8.5, 31);
    frmFatSnfRateToolNew s;
    showScreen(s);
    typeInto(s.ComboRateGrp, gaava);
    typeInto(s.Combo1, kBuffalo);
    key(Qt::Key_Return);
    ASSERT_EQ(QApplication::focusWidget(), s.Combo2);
    ASSERT_EQ(s.Combo2->count(), 2);
    EXPECT_EQ(s.Combo2->itemText(0), QStringLiteral("10/06/2026"));
    EXPECT_EQ(s.Combo2->itemText(1), QStringLiteral("01/06/2026"));
    keys(QStringLiteral("01/06/2026"));
    key(Qt::Key_Return);
    EXPECT_EQ(s.maskDate->legacyText(), QStringLiteral("01/06/2026"));
}

// Outside edition "PS" the screen works on the first centre only.
TEST_F(GeneratorScreenTest, OtherEditionsKeepTheFirstCentre)
{
    runtime().gEditionCode.clear();
    frmFatSnfRateToolNew s;
    showScreen(s);
    EXPECT_EQ(s.ComboRateGrp->currentText(), gaava);
    EXPECT_FALSE(s.ComboRateGrp->isEnabled());
    EXPECT_EQ(s.ComboRateGrpCopy->currentText(), gaava);
    EXPECT_FALSE(s.ComboRateGrpCopy->isEnabled());
}

// A copy adds the chart to a centre without one; onto a centre with one it asks, and only a Yes replaces it whole.
// A copy onto its own centre is refused.
TEST_F(GeneratorScreenTest, CopyToAnotherCentre)
{
    const QString question = QStringLiteral(
        "01/06/2026 yaa tarKocao 'gaava' yaa saoMTrcao dr Aahot \u201a navaIna dr na@kI Barayacao ka \u00c6");
    struct Case {
        const char* name;
        bool targetHasChart;
        const char* target;
        int answer; // -1: no question expected
        QStringList targetCells;
    } cases[] = {
        {"new", false, "vaaDI", -1, {"3.5|8.5|30", "3.6|8.5|30.5"}},
        {"yes", true, "vaaDI", 1, {"3.5|8.5|30", "3.6|8.5|30.5"}},
        {"no", true, "vaaDI", 0, {"4|9|99"}},
        {"itself", false, "gaava", -1, {"3.5|8.5|30", "3.6|8.5|30.5"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        db().exec(QStringLiteral("DELETE FROM FatSnfRateEnglishCow"));
        MessageService::reset();
        MessageService::setBatchMode(true);
        WriteChartCell(db(), kCowChart, june1, gaava, 3.5, 8.5, 30);
        WriteChartCell(db(), kCowChart, june1, gaava, 3.6, 8.5, 30.5);
        if (c.targetHasChart)
            WriteChartCell(db(), kCowChart, june1, vaaDI, 4.0, 9.0, 99);
        if (c.answer >= 0)
            MessageService::queueAnswer(c.answer == 1);
        frmFatSnfRateToolNew s;
        showScreen(s);
        typeInto(s.ComboRateGrp, gaava);
        typeInto(s.Combo1, kCow);
        typeInto(s.maskDate, QStringLiteral("01062026"));
        typeInto(s.ComboRateGrpCopy, QString::fromLatin1(c.target));
        click(s.cmdCopyRate);
        EXPECT_EQ(shownTexts(), c.answer >= 0 ? QStringList{question} : QStringList{});
        EXPECT_EQ(cells(kCowChart, june1, QString::fromLatin1(c.target)), c.targetCells);
        EXPECT_EQ(cells(kCowChart, june1, gaava), (QStringList{"3.5|8.5|30", "3.6|8.5|30.5"}));
        EXPECT_EQ(count(kChartBuffer), 0);
    }
}

// A source centre without a chart of the date is told; nothing is copied.
TEST_F(GeneratorScreenTest, CopyOfAMissingChartIsTold)
{
    frmFatSnfRateToolNew s;
    showScreen(s);
    typeInto(s.ComboRateGrp, gaava);
    typeInto(s.Combo1, kCow);
    typeInto(s.maskDate, QStringLiteral("01062026"));
    typeInto(s.ComboRateGrpCopy, vaaDI);
    click(s.cmdCopyRate);
    EXPECT_EQ(shownTexts(), QStringList{QStringLiteral("'gaava' yaa saoMTrcao dr naahIt")});
    EXPECT_EQ(QApplication::focusWidget(), s.maskDate);
    EXPECT_EQ(count(kCowChart), 0);
}

// Delete removes the whole chart of the date and centre, and says so even when there was none.
TEST_F(GeneratorScreenTest, DeleteRemovesTheVersion)
{
    WriteChartCell(db(), kBuffaloChart, june1, gaava, 3.5, 8.5, 30);
    WriteChartCell(db(), kBuffaloChart, june1, gaava, 3.6, 8.5, 31);
    WriteChartCell(db(), kBuffaloChart, june10, gaava, 3.5, 8.5, 32);
    WriteChartCell(db(), kBuffaloChart, june1, vaaDI, 3.5, 8.5, 33);
    WriteChartCell(db(), kCowChart, june1, gaava, 3.5, 8.5, 34);
    frmFatSnfRateToolNew s;
    showScreen(s);
    typeInto(s.ComboRateGrp, gaava);
    typeInto(s.Combo1, kBuffalo);
    typeInto(s.maskDate, QStringLiteral("01062026"));
    click(s.CmdDel);
    EXPECT_EQ(shownTexts(), QStringList{QStringLiteral("&dr p~k KaoDNao P`aaosaosa saMplaI")});
    EXPECT_EQ(QApplication::focusWidget(), s.maskDate);
    EXPECT_EQ(count(kBuffaloChart), 2);
    EXPECT_EQ(count(kCowChart), 1);
    click(s.CmdDel);
    EXPECT_EQ(shownTexts().size(), 2);
}

// The chart list shows the cells of the centre and date only.
TEST_F(GeneratorScreenTest, PrintsTheChartList)
{
    QStringList previewed;
    ReportOutput::setPreviewHook([&previewed](QTextDocument& d) { previewed << d.toPlainText(); });
    WriteChartCell(db(), kCowChart, june1, gaava, 3.5, 8.5, 30);
    WriteChartCell(db(), kCowChart, june1, gaava, 3.5, 8.6, 30.25);
    WriteChartCell(db(), kCowChart, june10, gaava, 3.5, 8.5, 77);
    WriteChartCell(db(), kCowChart, june1, QStringLiteral("it's"), 3.5, 8.5, 88);
    frmFatSnfRateToolNew s;
    showScreen(s);
    typeInto(s.ComboRateGrp, gaava);
    typeInto(s.Combo1, kCow);
    typeInto(s.maskDate, QStringLiteral("01062026"));
    click(s.CmdReport);
    ReportOutput::setPreviewHook({});
    ASSERT_EQ(previewed.size(), 1);
    EXPECT_TRUE(previewed[0].contains(QStringLiteral("30.25")));
    EXPECT_TRUE(previewed[0].contains(QStringLiteral("30.00")));
    EXPECT_FALSE(previewed[0].contains(QStringLiteral("77.00")));
    EXPECT_FALSE(previewed[0].contains(QStringLiteral("88.00")));
    EXPECT_TRUE(previewed[0].contains(QStringLiteral("01/06/2026")));
}

} // namespace
