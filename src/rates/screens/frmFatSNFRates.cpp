/*
 * Enters a fat-and-SNF chart cell by cell and shows it in the grid in one of two views, filling in
 * the hooks that DatedChartForm declares. storeEntry saves one cell, switches to the entry view
 * and lets StepNextCell move the boxes on to the next cell. m_entryView records which query filled
 * the grid, and FormatChartGrid reads it to choose matching headings.
 */
#include "rates/screens/frmFatSNFRates.h"

#include "core/Numbers.h"
#include "core/screens/RunTimeState.h"
#include "platform/ui/Fonts.h"
#include "rates/ChartText.h"

namespace kovrel {

frmFatSNFRates::frmFatSNFRates(QWidget* parent) : DatedChartForm(datedcharts::fatSnf(), parent)
{
    setCaption(QStringLiteral(" f^T dr badla"));
    Label8 = new QLabel(QStringLiteral("SNF"));
    txtSnf = new QLineEdit;
    txtFatPlus = new QLineEdit;
    txtSnfPlus = new QLineEdit;
    for (QLineEdit* e : {txtSnf, txtFatPlus, txtSnfPlus})
        useLatinFont(e, 11);
    // The fat step is shown but never taken: the fat stays until it is changed.
    txtFatPlus->setEnabled(false);
    // The SNF boxes must exist by now, because build receives their pointers by value. The second
    // list is the order of Enter and Tab.
    build({{Label8, txtSnf, txtSnfPlus}}, txtFatPlus,
          {ComboAnimal,     ComboCity,  cmdAdd,    maskOldDate,       MaskDate,        txtFat,           txtSnf,
           txtBuffRate,     txtCowRate, cmdGo,     txtBuffIncrement,  txtCowIncrement, txtBasicBuffRate, cmdFatdar,
           txtBasicCowRate, Command1,   cmdCancel, DataGridBuffRates, cmdExit,         txtSnfPlus,       txtFatPlus});
}

void frmFatSNFRates::showWholeChart()
{
    // Set before the query, so formatting that follows it finds the headings for both animals.
    m_entryView = false;
    DataGridBuffRates->setQuery(
        runtime().gConnection,
        QStringLiteral("SELECT Fat, Snf, BuffRate, CowRate FROM NewFatSnfRates WHERE City = ? ORDER BY Fat, Snf"),
        {centre()});
}

void frmFatSNFRates::showEntryView()
{
    m_entryView = true;
    const QString rate = isCow() ? QStringLiteral("CowRate") : QStringLiteral("BuffRate");
    // The column name is one of two fixed words and goes into the text; the centre is bound as a
    // value. Rows without a rate for the chosen animal are left out.
    DataGridBuffRates->setQuery(
        runtime().gConnection,
        QStringLiteral("SELECT Fat, Snf, %1 FROM NewFatSnfRates WHERE City = ? AND %1 > 0 ORDER BY Fat, Snf").arg(rate),
        {centre()});
}

void frmFatSNFRates::FormatChartGrid()
{
    QStringList headings{QStringLiteral("    Fat    "), QStringLiteral("    S.N.F    ")};
    if (m_entryView)
        headings << (isCow() ? QStringLiteral("    Cow    ") : QStringLiteral("    Buff   "));
    else
        headings << QStringLiteral("    Buff   ") << QStringLiteral("    Cow    ");
    DataGridBuffRates->setHeadings(headings);
    DataGridBuffRates->setHeadingFonts({false, false, false, false}); // English headings
    DataGridBuffRates->setColumnFormatter(0, [](const QVariant& v) { return numbers::format(v.toDouble(), 1); });
    for (int c = 1; c < 4; ++c)
        DataGridBuffRates->setColumnFormatter(c, [](const QVariant& v) { return numbers::format(v.toDouble(), 2); });
    for (int c = 0; c < 4; ++c)
        DataGridBuffRates->setColumnWidthTwips(c, 1500);
}

void frmFatSNFRates::storeEntry()
{
    // A step that is not a number becomes 0, which StepNextCell takes as "leave this box alone".
    for (QLineEdit* step : {txtFatPlus, txtSnfPlus, txtCowIncrement, txtBuffIncrement})
        if (!numbers::isNumeric(step->text()))
            step->setText(QStringLiteral("0"));
    const bool cow = isCow();
    const double rate = numbers::val((cow ? txtCowRate : txtBuffRate)->text());
    // If the save fails, the boxes keep the entry and nothing is stepped.
    if (!guarded([&] {
            datedcharts::saveFatSnfRow(runtime().gConnection, centre(), animal(), numbers::val(txtFat->text()),
                                       numbers::val(txtSnf->text()), rate);
        }))
        return;
    showEntryView();
    StepNextCell();
    txtFat->setFocus(Qt::OtherFocusReason);
}

// Adds each positive step to its box: SNF 8.5 with step 0.1 becomes 8.6, while a step of 0 changes
// nothing. Both animals' rate boxes are stepped, whichever was stored.
void frmFatSNFRates::StepNextCell()
{
    const std::pair<QLineEdit*, QLineEdit*> steps[] = {
        {txtFat, txtFatPlus}, {txtSnf, txtSnfPlus}, {txtCowRate, txtCowIncrement}, {txtBuffRate, txtBuffIncrement}};
    for (const auto& [box, step] : steps) {
        const double by = numbers::val(step->text());
        if (by > 0)
            box->setText(numbers::plainText(numbers::val(box->text()) + by));
    }
}

} // namespace kovrel
