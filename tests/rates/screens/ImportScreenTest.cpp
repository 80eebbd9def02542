/*
 * Clicks the generator screen's import button three times against one shared file chooser: without
 * a date, with the chooser cancelled, and with a real workbook. Between clicks it checks focus,
 * chooser calls and stored cells, so each refusal is seen to write nothing before the import
 * succeeds.
 */
#include "ShellFixture.h"

#include "rates/RateChartImport.h"
#include "rates/screens/frmFatSnfRateToolNew.h"

namespace {

using namespace kovrel;
using namespace kovrel::rates;

const QDate june1(2026, 6, 1);
const QStringList chartCells = {"3|8|25", "3|8.1|25.2", "3.1|8|25.3", "3.1|8.1|25.5"};

QString fixture(const char* name)
{
    return QStringLiteral(KOVREL_RATES_TEST_DATA "/") + QString::fromLatin1(name);
}

using ImportTest = RatesScreenTest;

// From the generator screen: the checks come first, then the dialog; a cancelled dialog writes nothing.
TEST_F(ImportTest, ImportFromTheGeneratorScreen)
{
    runtime().gEditionCode = QStringLiteral("PS");
    runtime().gSnfMode = QStringLiteral("YESSNF");
    QString chosen;
    int asked = 0;
    // The lambda holds chosen and asked by reference, so the empty path acts as a cancel until it
    // is set below. It is a static hook and must be cleared before these locals go.
    frmFatSnfRateToolNew::setFileChooser([&](QWidget*) {
        ++asked;
        return chosen;
    });
    frmFatSnfRateToolNew s;
    showScreen(s);
    click(s.vkCommand1);
    EXPECT_EQ(QApplication::focusWidget(), s.maskDate);
    EXPECT_EQ(asked, 0);
    typeInto(s.ComboRateGrp, gaava);
    typeInto(s.Combo1, kBuffalo);
    typeInto(s.maskDate, QStringLiteral("01062026"));
    click(s.vkCommand1);
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(count(kBuffaloChart), 0);
    chosen = fixture("chart.xls");
    click(s.vkCommand1);
    frmFatSnfRateToolNew::setFileChooser({});
    EXPECT_EQ(cells(kBuffaloChart, june1, gaava), chartCells);
    EXPECT_EQ(shownTexts(), QStringList{"Process completed!"});
}

} // namespace
