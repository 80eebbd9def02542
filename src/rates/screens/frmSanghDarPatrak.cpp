/*
 * Fills the FatSnfRates chart one cell at a time, in a fixed order: animal, fat, SNF, rate, save.
 * Each lost-focus handler checks its own box and enables the next, so cmdGo is reachable only once
 * fat and SNF have been accepted. After a save, ShowChart reloads the grid and PrepareNextEntry
 * adds the steps and disables the later boxes again. The re-pricing from a date and the two
 * printed lists work beside this cycle on the same database. Saving and re-pricing run inside
 * guarded(), and a false result ends the handler.
 */
#include "rates/screens/frmSanghDarPatrak.h"

#include "core/DateText.h"
#include "core/Numbers.h"
#include "core/screens/RunTimeState.h"
#include "core/screens/SharedRoutines.h"
#include "platform/reporting/ReportOutput.h"
#include "platform/ui/Colours.h"
#include "platform/ui/Fonts.h"
#include "platform/ui/MessageService.h"
#include "rates/ChartLists.h"
#include "rates/DatedCharts.h"
#include "rates/UnionChart.h"
#include "sales/Repricing.h"

#include <QApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QVBoxLayout>

namespace kovrel {

namespace {

QLineEdit* box()
{
    auto* e = new QLineEdit;
    useLatinFont(e, 11);
    e->setMaxLength(12);
    return e;
}

} // namespace

frmSanghDarPatrak::frmSanghDarPatrak(QWidget* parent) : ChartForm(parent)
{
    setCaption(QStringLiteral("saMGa dr p~k"));
    vkFrame1 = new QGroupBox(QStringLiteral("saMGa dr p~k"));
    useMarathiFont(vkFrame1);
    Label6 = marathiCaption(QStringLiteral("dr p`kar inavaDa"));
    cmbAnimal = new QComboBox;
    cmbAnimal->setEditable(true);
    cmbAnimal->setInsertPolicy(QComboBox::NoInsert);
    useMarathiFont(cmbAnimal);
    Label1 = marathiCaption(QStringLiteral("f^T"));
    txtFat = box();
    Label2 = marathiCaption(QStringLiteral("esa ena ef"));
    txtSnf = box();
    lblCow = marathiCaption(QStringLiteral("gaaya dr"));
    txtCowRate = box();
    lblBuff = marathiCaption(QStringLiteral("mhOsa dr"));
    txtBuffRate = box();
    cmdGo = new QPushButton(QStringLiteral(">>"));
    Command4 = marathiButton(QStringLiteral("mhOsa dr p~k"));
    Command3 = marathiButton(QStringLiteral("&baahor"));
    Label7 = new QLabel(QStringLiteral("+"));
    txtFatPlus = box();
    txtSnfPlus = box();
    txtCowRatePlus = box();
    txtBuffRatePlus = box();
    Command2 = new QPushButton(QStringLiteral("Import"));
    Command1 = marathiButton(QStringLiteral("gaaya dr p~k"));
    cmdOk = new QPushButton(QStringLiteral("\u2713"));
    Label5 = marathiCaption(QStringLiteral("varIla dr laagaU kraNyaacaI tarIK"));
    maskDate = new MaskedEdit;
    DataGrid1 = new BoundGrid;
    // The frame's title is Marathi; what holds numbers, dates and English keeps a Latin font.
    for (QWidget* w :
         {static_cast<QWidget*>(cmdGo), static_cast<QWidget*>(Command2), static_cast<QWidget*>(cmdOk),
          static_cast<QWidget*>(Label7), static_cast<QWidget*>(maskDate), static_cast<QWidget*>(DataGrid1)})
        useLatinFont(w, 11);
    // The headings are Marathi texts, so the header needs its own font over the Latin one just
    // given to the grid.
    useMarathiFont(DataGrid1->horizontalHeader());

    auto* cells = new QGridLayout;
    const QList<QPair<QWidget*, QWidget*>> columns{
        {Label1, txtFat}, {Label2, txtSnf}, {lblCow, txtCowRate}, {lblBuff, txtBuffRate}};
    for (int c = 0; c < columns.size(); ++c) {
        cells->addWidget(columns[c].first, 0, c);
        cells->addWidget(columns[c].second, 1, c);
    }
    cells->addWidget(cmdGo, 1, int(columns.size()));
    cells->addWidget(Label7, 2, int(columns.size()));
    // Each step box sits under the box it is added to, so this list must keep the order of
    // columns.
    const QList<QLineEdit*> steps{txtFatPlus, txtSnfPlus, txtCowRatePlus, txtBuffRatePlus};
    for (int c = 0; c < steps.size(); ++c)
        cells->addWidget(steps[c], 2, c);

    auto* date = new QHBoxLayout;
    date->addWidget(Label5);
    date->addWidget(maskDate);
    date->addWidget(cmdOk);
    date->addStretch();

    auto* animal = new QHBoxLayout;
    animal->addWidget(Label6);
    animal->addWidget(cmbAnimal);
    animal->addStretch();

    auto* left = new QVBoxLayout;
    left->addLayout(animal);
    left->addWidget(DataGrid1, 1);
    left->addLayout(cells);
    left->addLayout(date);

    auto* right = new QVBoxLayout;
    for (QWidget* b : {Command1, Command4, Command2})
        right->addWidget(b);
    right->addStretch();
    right->addWidget(Command3);

    auto* inFrame = new QHBoxLayout(vkFrame1);
    inFrame->addLayout(left, 1);
    inFrame->addLayout(right);
    auto* main = new QVBoxLayout(this);
    main->addWidget(vkFrame1);
    resize(twips(9000), twips(7800));

    const QList<QWidget*> order{cmbAnimal, txtFat,   txtSnf,     txtCowRate, txtBuffRate,    cmdGo,
                                Command4,  Command3, txtFatPlus, txtSnfPlus, txtCowRatePlus, txtBuffRatePlus,
                                Command2,  Command1, cmdOk,      maskDate,   DataGrid1};
    for (int i = 0; i + 1 < order.size(); ++i)
        setTabOrder(order[i], order[i + 1]);
    // The step boxes are not in this list; cmdGo_Click turns a step that is not a number into 0
    // instead.
    for (QLineEdit* b : {txtFat, txtSnf, txtCowRate, txtBuffRate}) {
        numberBox(b);
        setFocusColours(b, vbColour(16777215), vbColour(kFocusColour));
        // b is captured by value because the handler outlives the loop variable.
        onEnter(b, [b] { SelectAllText(b); });
    }

    on(cmdGo, &QPushButton::clicked, &frmSanghDarPatrak::cmdGo_Click);
    on(cmdOk, &QPushButton::clicked, &frmSanghDarPatrak::cmdOk_Click);
    on(Command1, &QPushButton::clicked, &frmSanghDarPatrak::Command1_Click);
    on(Command4, &QPushButton::clicked, &frmSanghDarPatrak::Command4_Click);
    on(Command3, &QPushButton::clicked, &QDialog::reject);
    onLeave(cmbAnimal, [this] { cmbAnimal_LostFocus(); });
    onLeave(txtFat, [this] { txtFat_LostFocus(); });
    onLeave(txtSnf, [this] { txtSnf_LostFocus(); });

    // Opening: the whole chart, nothing chosen, the cell boxes but the fat disabled.
    cmbAnimal->addItems({datedcharts::Cow, datedcharts::Buffalo});
    // Adding items to an empty combo box selects the first one; this undoes that, so the animal
    // has to be chosen.
    cmbAnimal->setCurrentIndex(-1);
    // Shows both rates until the first ShowChart replaces it with the cells of one animal.
    DataGrid1->setQuery(db(), QStringLiteral("SELECT Fat, Snf, CowRate, BuffRate FROM FatSnfRates ORDER BY Fat, Snf"));
    DataGrid1->setHeadings(
        {QStringLiteral("f^T"), QStringLiteral("esa ena ef"), QStringLiteral("gaaya dr"), QStringLiteral("mhOsa dr")});
    for (QWidget* w : {static_cast<QWidget*>(txtSnf), static_cast<QWidget*>(txtCowRate),
                       static_cast<QWidget*>(txtBuffRate), static_cast<QWidget*>(cmdGo)})
        w->setEnabled(false);
    cmbAnimal->setFocus();
}

// Any text other than the cow entry counts as buffalo, a blank one included. Code that writes must
// therefore check the animal first, as cmdGo_Click does with isAnimal.
bool frmSanghDarPatrak::cow() const
{
    return cmbAnimal->currentText().trimmed() == datedcharts::Cow;
}

void frmSanghDarPatrak::cmbAnimal_LostFocus()
{
    ShowChart(true);
}

// Reloads the grid for the chosen animal. Only a change from the combo box swaps the visible rate
// boxes; after a save the animal is the same, so they are left alone.
void frmSanghDarPatrak::ShowChart(bool fromCombo)
{
    const bool isCow = cow();
    if (fromCombo) {
        for (QWidget* w :
             {static_cast<QWidget*>(lblCow), static_cast<QWidget*>(txtCowRate), static_cast<QWidget*>(txtCowRatePlus)})
            w->setVisible(isCow);
        for (QWidget* w : {static_cast<QWidget*>(lblBuff), static_cast<QWidget*>(txtBuffRate),
                           static_cast<QWidget*>(txtBuffRatePlus)})
            w->setVisible(!isCow);
    }
    // Runs before the query so that the grid shows the chart as it stands afterwards. The result
    // is not tested: the grid is loaded even when this step fails.
    guarded([&] { unionchart::dropFat99(db()); });
    const QString rate = isCow ? QStringLiteral("CowRate") : QStringLiteral("BuffRate");
    // A column name cannot be a bound value, so it is put into the text, and it is one of two
    // fixed names. arg() replaces both places marked %1. A cell with rate 0 is left out of the
    // list.
    DataGrid1->setQuery(
        db(), QStringLiteral("SELECT Fat, Snf, %1 FROM FatSnfRates WHERE %1 > 0 ORDER BY Fat, Snf").arg(rate));
    DataGrid1->setHeadings({QStringLiteral("f^T"), QStringLiteral("esa ena ef"),
                            isCow ? QStringLiteral("gaaya dr") : QStringLiteral("mhOsa dr")});
}

void frmSanghDarPatrak::txtFat_LostFocus()
{
    const QString text = txtFat->text().trimmed();
    // An empty fat is let go without a message, so the user can move on to the lists or the date
    // without entering a cell.
    if (text.isEmpty())
        return;
    const double fat = numbers::val(text);
    // Both ends are accepted: 0 and 30 pass, while 30.5 clears the box and brings the focus back.
    if (fat >= 0 && fat <= 30) {
        // The box must be enabled first, since a disabled widget cannot take the focus.
        txtSnf->setEnabled(true);
        txtSnf->setFocus(Qt::OtherFocusReason);
        return;
    }
    txtFat->clear();
    txtFat->setFocus(Qt::OtherFocusReason);
}

void frmSanghDarPatrak::txtSnf_LostFocus()
{
    // Disabling a focused box takes the focus from it, so this handler may run for a box that
    // PrepareNextEntry has just turned off; there is nothing to check then.
    if (!txtSnf->isEnabled())
        return;
    if (txtFat->text().trimmed().isEmpty()) {
        MessageService::plain(kEnterFat, {}, this);
        return;
    }
    if (txtSnf->text().trimmed().isEmpty()) {
        MessageService::plain(kEnterSnf, {}, this);
        txtSnf->setFocus(Qt::OtherFocusReason);
        return;
    }
    const double snf = numbers::val(txtSnf->text());
    if (snf < 0 || snf > 15) {
        txtSnf->clear();
        txtSnf->setFocus(Qt::OtherFocusReason);
        return;
    }
    // Fat and SNF are both accepted by now, so saving becomes possible, and only the rate box of
    // the chosen animal is opened.
    cmdGo->setEnabled(true);
    QLineEdit* rateBox = cow() ? txtCowRate : txtBuffRate;
    rateBox->setEnabled(true);
    rateBox->setFocus(Qt::OtherFocusReason);
    // With steps the rate keeps the stepped value, so that a series of cells is keyed quickly.
    if (numbers::val(txtFatPlus->text()) == 0 && numbers::val(txtSnfPlus->text()) == 0) {
        const auto row = db().record(
            QStringLiteral(
                "SELECT CowRate, BuffRate FROM FatSnfRates WHERE Fat = ? AND Snf = ? ORDER BY rowid LIMIT 1"),
            {numbers::val(txtFat->text()), snf});
        // The index follows the SELECT: 0 is CowRate, 1 is BuffRate. A cell that is not in the
        // chart shows 0.
        rateBox->setText(row ? numbers::plainText(row->value(cow() ? 0 : 1).toDouble()) : QStringLiteral("0"));
        rateBox->selectAll();
    }
}

void frmSanghDarPatrak::cmdGo_Click()
{
    // The combo box is editable and cow() takes any other text for buffalo, so without this check
    // a mistyped animal would write a buffalo rate.
    if (!datedcharts::isAnimal(cmbAnimal->currentText())) {
        MessageService::plain(kNoMilkType, {}, this);
        return;
    }
    for (QLineEdit* step : {txtFatPlus, txtSnfPlus, txtCowRatePlus, txtBuffRatePlus})
        if (!numbers::isNumeric(step->text()))
            step->setText(QStringLiteral("0"));
    const bool isCow = cow();
    // On failure the boxes keep their values and are not stepped, so the same cell can be tried
    // again.
    if (!guarded([&] {
            unionchart::saveCell(db(), isCow, numbers::val(txtFat->text()), numbers::val(txtSnf->text()),
                                 numbers::val((isCow ? txtCowRate : txtBuffRate)->text()));
        }))
        return;
    ShowChart(false);
    PrepareNextEntry();
}

// Moves the boxes on to the next cell and closes the entry order again, so that it restarts at the
// fat. It is called after a save and after a re-pricing.
void frmSanghDarPatrak::PrepareNextEntry()
{
    const std::pair<QLineEdit*, QLineEdit*> steps[] = {
        {txtFat, txtFatPlus}, {txtSnf, txtSnfPlus}, {txtCowRate, txtCowRatePlus}, {txtBuffRate, txtBuffRatePlus}};
    for (const auto& [b, step] : steps) {
        const double by = numbers::val(step->text());
        // A step of 0 or less leaves its box untouched. With fat 3.5 and step 0.1, SNF 8.5 and
        // step 0, the next cell is 3.6 and 8.5.
        if (by > 0)
            b->setText(numbers::plainText(numbers::val(b->text()) + by));
    }
    // The date does not survive an entry, so each re-pricing needs it keyed anew.
    maskDate->clearDate();
    for (QWidget* w : {static_cast<QWidget*>(txtSnf), static_cast<QWidget*>(txtCowRate),
                       static_cast<QWidget*>(txtBuffRate), static_cast<QWidget*>(cmdGo)})
        w->setEnabled(false);
    txtFat->setFocus(Qt::OtherFocusReason);
}

void frmSanghDarPatrak::cmdOk_Click()
{
    // An empty or impossible date only returns the focus to the date box; no question is asked and
    // nothing is re-priced.
    const QDate from = dates::parseDateText(maskDate->legacyText());
    if (!from.isValid()) {
        maskDate->setFocus(Qt::OtherFocusReason);
        return;
    }
    if (!MessageService::ask(MessageText().plain(maskDate->legacyText()).legacy(unionchart::kReRateQuestionTail), this))
        return;
    unionchart::ReRateResult result;
    if (!guarded([&] { result = sales::reRateUnionSales(db(), runtime().gCompanyId, from); }))
        return;
    // The run can come back without an error and still have been stopped; the reason is then shown
    // in place of the closing message, and the date stays in its box.
    if (!result.stoppedFor.isEmpty()) {
        MessageService::plain(result.stoppedFor, {}, this);
        return;
    }
    PrepareNextEntry();
    MessageService::plain(kDone, {}, this);
    // Must come after PrepareNextEntry, which puts the focus on the fat box.
    maskDate->setFocus(Qt::OtherFocusReason);
}

void frmSanghDarPatrak::Command1_Click()
{
    printList(true);
}

void frmSanghDarPatrak::Command4_Click()
{
    printList(false);
}

// The animal comes from the button pressed, not from the combo box, which only has to be
// non-empty. So the buffalo list can be printed while the cow chart is on screen.
void frmSanghDarPatrak::printList(bool isCow)
{
    if (cmbAnimal->currentText().isEmpty())
        return;
    ReportRequest r;
    r.reportName = isCow ? chartlists::kUnionCowList : chartlists::kUnionBuffList;
    r.data = chartlists::unionChartList(db(), isCow, runtime().gCompanyName);
    r.parent = this;
    const ReportResult result = ReportOutput::run(r);
    // A result that tests false carries the text that explains it.
    if (!result)
        MessageService::plain(result.error, {}, this);
}

} // namespace kovrel
