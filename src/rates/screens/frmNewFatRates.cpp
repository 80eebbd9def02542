#include "rates/screens/frmNewFatRates.h"

#include "core/Numbers.h"
#include "core/screens/RunTimeState.h"
#include "rates/ChartText.h"

namespace kovrel {

frmNewFatRates::frmNewFatRates(QWidget* parent) : DatedChartForm(datedcharts::fatOnly(), parent)
{
    setCaption(QStringLiteral(" f^T dr badla"));
    m_wholeChart = previousEditionForms();
    build({}, nullptr,
          {ComboCity, ComboAnimal, cmdAdd, maskOldDate, MaskDate, txtFat, txtBuffRate, txtCowRate, cmdGo,
           txtBuffIncrement, txtCowIncrement, txtBasicBuffRate, cmdFatdar, txtBasicCowRate, Command1, cmdCancel,
           DataGridBuffRates, cmdExit});
}

void frmNewFatRates::showWholeChart()
{
    m_entryView = false;
    if (m_wholeChart) {
        DataGridBuffRates->setQuery(runtime().gConnection,
                                    QStringLiteral("SELECT Fat, BuffRate, CowRate FROM FatRates ORDER BY Fat"));
        return;
    }
    DataGridBuffRates->setQuery(
        runtime().gConnection,
        QStringLiteral("SELECT Fat, BuffRate, CowRate FROM FatRates WHERE City = ? ORDER BY Fat"), {centre()});
}

void frmNewFatRates::showEntryView()
{
    if (m_wholeChart) {
        showWholeChart();
        FormatChartGrid();
        return;
    }
    m_entryView = true;
    DataGridBuffRates->setQuery(runtime().gConnection,
                                QStringLiteral("SELECT Fat, %1 FROM FatRates WHERE City = ? ORDER BY Fat")
                                    .arg(isCow() ? QStringLiteral("CowRate") : QStringLiteral("BuffRate")),
                                {centre()});
    FormatChartGrid();
}

void frmNewFatRates::FormatChartGrid()
{
    // The whole chart shows the buffalo rate second; a row save shows the chosen animal's.
    const bool cowSecond = m_entryView && isCow();
    QStringList headings{QStringLiteral("    f^T    "),
                         cowSecond ? QStringLiteral("    gaaya    ") : QStringLiteral("    mhOsa   ")};
    if (m_wholeChart)
        headings << QStringLiteral("    gaaya    ");
    else if (!m_entryView)
        headings << QStringLiteral("CowRate");
    DataGridBuffRates->setHeadings(headings);
    DataGridBuffRates->setHeadingFonts({true, true, m_wholeChart}); // "CowRate" is English
    DataGridBuffRates->setColumnFormatter(0, [](const QVariant& v) { return numbers::format(v.toDouble(), 1); });
    for (int c = 1; c < 3; ++c)
        DataGridBuffRates->setColumnFormatter(c, [](const QVariant& v) { return numbers::format(v.toDouble(), 2); });
    for (int c = 0; c < 3; ++c)
        DataGridBuffRates->setColumnWidthTwips(c, 1500);
}

void frmNewFatRates::storeEntry()
{
    for (QLineEdit* step : {txtCowIncrement, txtBuffIncrement})
        if (!numbers::isNumeric(step->text()))
            step->setText(QStringLiteral("0"));
    const double fat = numbers::val(txtFat->text());
    if (fat == 0) {
        txtFat->setText(QStringLiteral("0"));
        txtFat->setEnabled(true);
        txtFat->setFocus(Qt::OtherFocusReason);
        return;
    }
    const double cowRate = numbers::val(txtCowRate->text());
    const double buffRate = numbers::val(txtBuffRate->text());
    if (m_wholeChart) {
        // Both rates of the row of that fat; the next row proposes a tenth more fat and both rates raised.
        if (!guarded([&] { datedcharts::wholechart::saveFatRow(runtime().gConnection, fat, cowRate, buffRate); }))
            return;
        showEntryView();
        txtFat->setText(numbers::plainText(fat + 0.1));
        txtBuffRate->setText(numbers::plainText(buffRate + numbers::val(txtBuffIncrement->text())));
        txtCowRate->setText(numbers::plainText(cowRate + numbers::val(txtCowIncrement->text())));
        if (txtBuffRate->isEnabled())
            txtBuffRate->setFocus(Qt::OtherFocusReason);
        return;
    }
    const bool cow = isCow();
    if (!guarded(
            [&] { datedcharts::saveFatRow(runtime().gConnection, centre(), animal(), fat, cow ? cowRate : buffRate); }))
        return;
    showEntryView();
    // The next row: a tenth more fat, each rate raised by its step.
    txtFat->setText(numbers::plainText(fat + 0.1));
    txtBuffRate->setText(numbers::plainText(buffRate + numbers::val(txtBuffIncrement->text())));
    txtCowRate->setText(numbers::plainText(cowRate + numbers::val(txtCowIncrement->text())));
    QLineEdit* next = cow ? txtCowRate : txtBuffRate;
    if (next->isEnabled())
        next->setFocus(Qt::OtherFocusReason);
}

} // namespace kovrel
