/*
 * Generates, copies, deletes, prints, imports and applies the rate chart of one centre, animal and
 * date. Each button's handler reads the boxes afresh, stops at one that fails its check, and
 * otherwise hands the values to the rates or collection functions with the shared connection.
 * Between the buttons, focusMoved passes a box that was left to leaving, which fills in defaults,
 * sets the plus and minus signs and lists earlier chart dates. mChartTable carries the chosen
 * animal's table to FillChartDates, and the running rate box carries one generation's result into
 * the next.
 */
#include "rates/screens/frmFatSnfRateToolNew.h"

#include "collection/Repricing.h"
#include "core/Clock.h"
#include "core/DateText.h"
#include "core/Numbers.h"
#include "core/screens/RunTimeState.h"
#include "core/screens/SharedRoutines.h"
#include "platform/reporting/ReportOutput.h"
#include "platform/ui/Colours.h"
#include "platform/ui/Fonts.h"
#include "platform/ui/MessageService.h"
#include "rates/ApplyChart.h"
#include "rates/ChartGenerator.h"
#include "rates/ChartReports.h"
#include "rates/PaidPeriodGuard.h"
#include "rates/PurchaseCharts.h"
#include "rates/RateChartImport.h"

#include <QApplication>
#include <QFileDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>

namespace kovrel {

namespace {

QLineEdit* numberBox(const QString& text = QStringLiteral("0"))
{
    auto* e = new QLineEdit(text);
    e->setAlignment(Qt::AlignRight);
    useLatinFont(e);
    return e;
}

QPushButton* button(const QString& text, bool marathi = true)
{
    auto* b = new QPushButton(text);
    if (marathi)
        useMarathiFont(b);
    else
        useLatinFont(b);
    return b;
}

// One chooser for all instances of the screen, created empty on first use. While it is empty,
// ImportRateChart opens the normal file dialog.
frmFatSnfRateToolNew::FileChooser& fileChooser()
{
    static frmFatSnfRateToolNew::FileChooser chooser;
    return chooser;
}

QString plain(double v)
{
    return numbers::plainText(v);
}

} // namespace

// Replaces the way a file is picked for every instance of the screen, open ones included. Passing
// an empty chooser brings the file dialog back.
void frmFatSnfRateToolNew::setFileChooser(FileChooser chooser)
{
    fileChooser() = std::move(chooser);
}

frmFatSnfRateToolNew::frmFatSnfRateToolNew(QWidget* parent) : Form(parent)
{
    RunTimeState& rt = runtime();
    setCaption(QStringLiteral(" dr badla"));
    lblFormTitle = marathiCaption(QStringLiteral(" dr badla"));
    lblFormTitle->setAlignment(Qt::AlignCenter);
    useMarathiFont(lblFormTitle, 18);
    chkSingleEntry = new QCheckBox(QStringLiteral("Single Entry (If Fat base Only)"));
    useLatinFont(chkSingleEntry);
    lblCounting = new QLabel;
    useLatinFont(lblCounting);
    ComboRateGrp = new QComboBox;
    ComboRateGrp->setEditable(true);
    useMarathiFont(ComboRateGrp);
    Combo1 = new QComboBox;
    Combo1->setEditable(true);
    Combo1->addItems({rates::kCow, rates::kBuffalo});
    Combo1->setEditText(QString());
    useMarathiFont(Combo1);
    Combo2 = new QComboBox;
    Combo2->setEditable(true);
    useLatinFont(Combo2);
    maskDate = new MaskedEdit;
    useLatinFont(maskDate);
    txtFat1 = numberBox();
    txtFat2 = numberBox();
    txtBaseRate = numberBox();
    lblFatPlusMinus = new QLabel(QStringLiteral("+"));
    txtFatPlusMinus = numberBox();
    Command1 = button(QStringLiteral("&Set Base Rate"), false);
    txtRunningBaseRate = numberBox();
    txtSNF1 = numberBox();
    txtSNF2 = numberBox();
    lblSNFPlusMinus = new QLabel(QStringLiteral("+"));
    txtSNFPlusMinus = numberBox();
    txtRunningBaseRateFat = numberBox();
    cmdGo = button(QStringLiteral("puZo"));
    vkCommand1 = button(QStringLiteral("e@saola fa[-la"));
    CmdReport = button(QStringLiteral("i&rpaoT-"));
    cmdOk = button(QStringLiteral("&laagau kra"));
    ComboRateGrpCopy = new QComboBox;
    ComboRateGrpCopy->setEditable(true);
    useMarathiFont(ComboRateGrpCopy);
    cmdCopyRate = button(QStringLiteral("roT ka^pI kra"));
    CmdDel = button(QStringLiteral("&dr p~k KaoDNao"));
    CmdExit = button(QStringLiteral("&baahor"));

    auto* snfLabel = marathiCaption(QStringLiteral("esaenaef"));
    auto* snfTo = new QLabel(QStringLiteral("to"));
    auto* snfStep = marathiCaption(QStringLiteral("vaaZ"));
    // These three labels have no member pointer. snfControls finds them by these names, so a name
    // changed here must be changed there too, or a null pointer ends up in its list.
    snfLabel->setObjectName(QStringLiteral("snfLabel"));
    snfTo->setObjectName(QStringLiteral("snfTo"));
    snfStep->setObjectName(QStringLiteral("snfStep"));

    auto* g = new QGridLayout(this);
    // The row moves on with the last widget placed in a line, by row++ in the call or on its own
    // after it. A control added to a line has to go before that step.
    int row = 0;
    g->addWidget(lblFormTitle, row++, 0, 1, 6);
    g->addWidget(chkSingleEntry, row, 0, 1, 3);
    g->addWidget(lblCounting, row++, 3, 1, 3);
    g->addWidget(marathiCaption(QStringLiteral("saoMTr")), row, 0);
    g->addWidget(ComboRateGrp, row, 1, 1, 2);
    g->addWidget(marathiCaption(QStringLiteral("dr P`akar")), row, 3);
    g->addWidget(Combo1, row++, 4, 1, 2);
    g->addWidget(marathiCaption(QStringLiteral("maagaIla dr p~k")), row, 0);
    g->addWidget(Combo2, row, 1, 1, 2);
    g->addWidget(marathiCaption(QStringLiteral("kalaavaQaI")), row, 3);
    g->addWidget(maskDate, row++, 4, 1, 2);
    g->addWidget(marathiCaption(QStringLiteral("f^T roMja")), row, 0);
    g->addWidget(txtFat1, row, 1);
    g->addWidget(new QLabel(QStringLiteral("to")), row, 2);
    g->addWidget(txtFat2, row, 3);
    g->addWidget(marathiCaption(QStringLiteral("dr $.")), row, 4);
    g->addWidget(txtBaseRate, row++, 5);
    g->addWidget(lblFatPlusMinus, row, 0);
    g->addWidget(marathiCaption(QStringLiteral("vaaZ")), row, 1);
    g->addWidget(txtFatPlusMinus, row, 2);
    g->addWidget(Command1, row, 3);
    g->addWidget(txtRunningBaseRate, row++, 4);
    g->addWidget(snfLabel, row, 0);
    g->addWidget(txtSNF1, row, 1);
    g->addWidget(snfTo, row, 2);
    g->addWidget(txtSNF2, row, 3);
    g->addWidget(lblSNFPlusMinus, row, 4);
    row++;
    g->addWidget(snfStep, row, 0);
    g->addWidget(txtSNFPlusMinus, row, 1);
    g->addWidget(txtRunningBaseRateFat, row++, 4);
    auto* buttons = new QHBoxLayout;
    for (QPushButton* b : {cmdGo, vkCommand1, CmdReport, cmdOk})
        buttons->addWidget(b);
    g->addLayout(buttons, row++, 0, 1, 6);
    auto* copy = new QGroupBox;
    auto* cl = new QGridLayout(copy);
    cl->addWidget(marathiCaption(QStringLiteral(" dr ka^pI krNyaasaazI saoMTr inavaDa")), 0, 0, 1, 3);
    cl->addWidget(marathiCaption(QStringLiteral("saoMTr")), 1, 0);
    cl->addWidget(ComboRateGrpCopy, 1, 1);
    cl->addWidget(cmdCopyRate, 1, 2);
    g->addWidget(copy, row++, 0, 1, 6);
    auto* last = new QHBoxLayout;
    last->addWidget(CmdDel);
    last->addWidget(CmdExit);
    g->addLayout(last, row++, 0, 1, 6);

    // The sequence for Tab, top to bottom as laid out. The colour loop below walks the same list,
    // so a control missing here gets neither.
    const QList<QWidget*> order = {chkSingleEntry,
                                   ComboRateGrp,
                                   Combo1,
                                   Combo2,
                                   maskDate,
                                   txtFat1,
                                   txtFat2,
                                   txtBaseRate,
                                   txtFatPlusMinus,
                                   Command1,
                                   txtRunningBaseRate,
                                   txtSNF1,
                                   txtSNF2,
                                   txtSNFPlusMinus,
                                   txtRunningBaseRateFat,
                                   cmdGo,
                                   vkCommand1,
                                   CmdReport,
                                   cmdOk,
                                   ComboRateGrpCopy,
                                   cmdCopyRate,
                                   CmdDel,
                                   CmdExit};
    for (int i = 0; i + 1 < order.size(); ++i)
        setTabOrder(order[i], order[i + 1]);
    // Buttons go back to their own colour when the focus leaves, entry boxes to another. The check
    // box is left out and keeps its normal look.
    for (QWidget* w : order) {
        if (qobject_cast<QPushButton*>(w))
            setFocusColours(w, vbColour(16514043), vbColour(kFocusColour));
        else if (w != chkSingleEntry)
            setFocusColours(w, vbColour(16777215), vbColour(kFocusColour));
    }

    on(cmdGo, &QPushButton::clicked, &frmFatSnfRateToolNew::GenerateRateChart);
    on(cmdCopyRate, &QPushButton::clicked, &frmFatSnfRateToolNew::CopyRateChart);
    on(CmdDel, &QPushButton::clicked, &frmFatSnfRateToolNew::DeleteRateChart);
    on(CmdReport, &QPushButton::clicked, &frmFatSnfRateToolNew::PrintRateChart);
    on(cmdOk, &QPushButton::clicked, &frmFatSnfRateToolNew::ApplyRateChart);
    on(vkCommand1, &QPushButton::clicked, &frmFatSnfRateToolNew::ImportRateChart);
    // Zero is the sign to start over: GenerateRateChart then shows the base rate in this box
    // again.
    on(Command1, &QPushButton::clicked, [this] { txtRunningBaseRate->setText(QStringLiteral("0")); });
    on(CmdExit, &QPushButton::clicked, &QDialog::reject);
    // Puts the chosen entry into the edit field, whose text is what the handlers read.
    for (QComboBox* c : {Combo1, Combo2, ComboRateGrp, ComboRateGrpCopy})
        on(c, &QComboBox::activated, [c](int i) { c->setEditText(c->itemText(i)); });

    // Load.
    const QString tail = QStringLiteral("WHERE CompanyId = ? ORDER BY CityName");
    // Both lists hold the centres of the current company alone, in order of name.
    FillComboFromTable(ComboRateGrp, QStringLiteral("CityMaster"), QStringLiteral("CityName"), tail, {rt.gCompanyId});
    FillComboFromTable(ComboRateGrpCopy, QStringLiteral("CityMaster"), QStringLiteral("CityName"), tail,
                       {rt.gCompanyId});
    // In edition "PS" the operator picks the centre, so the boxes start empty. In the others both
    // are closed and keep what the filling left in them.
    if (rt.gEditionCode == QLatin1String("PS")) {
        ComboRateGrp->setEditText(QString());
        ComboRateGrpCopy->setEditText(QString());
    } else {
        ComboRateGrp->setEnabled(false);
        ComboRateGrpCopy->setEnabled(false);
    }
    const bool snf = rt.gSnfMode == QLatin1String("YESSNF");
    // The labels are found as children of the screen, so this must come after the layout has taken
    // them in.
    for (QWidget* w : snfControls())
        w->setVisible(snf);
    // The single entry works with fat alone and is offered just when SNF is not in use.
    chkSingleEntry->setVisible(!snf);
    // GenerateRateChart reads the SNF boxes even while they are hidden, so they have to hold a
    // number.
    for (QLineEdit* e : {txtSNF1, txtSNF2, txtSNFPlusMinus})
        e->setText(QStringLiteral("0"));
    // A starting value until an animal is chosen; leaving Combo1 or running an action that sets
    // the table replaces it.
    mChartTable = rates::kCowChart;
    // Set before the first focus, so the focus changes from here on reach leaving and the
    // selecting of text.
    m_ready = true;
    (ComboRateGrp->isEnabled() ? static_cast<QWidget*>(ComboRateGrp) : Combo1)->setFocus();
}

// The controls shown or hidden together by the SNF mode. The labels are looked up by object name
// on each call.
QList<QWidget*> frmFatSnfRateToolNew::snfControls() const
{
    return {txtSNF1,
            txtSNF2,
            txtSNFPlusMinus,
            lblSNFPlusMinus,
            findChild<QLabel*>(QStringLiteral("snfLabel")),
            findChild<QLabel*>(QStringLiteral("snfTo")),
            findChild<QLabel*>(QStringLiteral("snfStep"))};
}

// An unknown animal is replaced by cow, yet the answer is still false. The action stops, and the
// operator sees the animal in the box before pressing the button again.
bool frmFatSnfRateToolNew::checkAnimal()
{
    const QString a = Combo1->currentText();
    if (a == rates::kBuffalo || a == rates::kCow)
        return true;
    Combo1->setEditText(rates::kCow);
    Combo1->setFocus();
    return false;
}

// Checks date, centre, base rate and animal in that order, then gathers the boxes into one
// Generation and shows what comes back.
void frmFatSnfRateToolNew::GenerateRateChart()
{
    const QDate date = dates::parseDateText(maskDate->legacyText());
    if (!date.isValid()) {
        maskDate->setFocus();
        return;
    }
    if (ComboRateGrp->currentText().isEmpty()) {
        // The box may be closed (one centre outside edition "PS") and empty: say what it lacks.
        MessageText why = MessageText()
                              .plain(QStringLiteral("The chart needs its centre in the box \""))
                              .legacy(QStringLiteral("saoMTr"));
        // The advice depends on the box: an open one can simply be filled in and gets the focus, a
        // closed one needs a centre added elsewhere first.
        if (ComboRateGrp->isEnabled())
            why.plain(QStringLiteral("\"."));
        else
            why.plain(QStringLiteral("\", and no centre is entered yet: add one in the village box of the account "
                                     "screen, then open this screen again."));
        MessageService::plain(why, windowTitle(), this);
        if (ComboRateGrp->isEnabled())
            ComboRateGrp->setFocus();
        return;
    }
    if (!numbers::isNumeric(txtBaseRate->text())) {
        txtBaseRate->setText(QStringLiteral("0"));
        txtBaseRate->setFocus();
        return;
    }
    if (!checkAnimal())
        return;
    rates::Generation g;
    // The member is set along with the request, so a later FillChartDates reads the table just
    // written.
    g.table = mChartTable = rates::chartTableFor(Combo1->currentText());
    g.date = date;
    g.group = ComboRateGrp->currentText();
    g.fatFrom = numbers::val(txtFat1->text());
    g.fatTo = numbers::val(txtFat2->text());
    g.snfFrom = numbers::val(txtSNF1->text());
    g.snfTo = numbers::val(txtSNF2->text());
    // Rates and steps are cut to single precision, whereas the fat and SNF bounds stay double.
    g.startRate = numbers::toSingle(numbers::val(txtBaseRate->text()));
    g.fatStep = numbers::toSingle(numbers::val(txtFatPlusMinus->text()));
    g.snfStep = numbers::toSingle(numbers::val(txtSNFPlusMinus->text()));
    g.running = numbers::toSingle(numbers::val(txtRunningBaseRate->text()));
    // A running rate of zero means a fresh start, so the box shows the base rate. The request
    // itself still carries the zero.
    if (g.running == 0.0f)
        txtRunningBaseRate->setText(txtBaseRate->text());
    // The direction is taken from the label, which leaving sets when txtFat2 is left, and not from
    // comparing the bounds here.
    g.fatUpwards = lblFatPlusMinus->text() == QLatin1String("+");
    const rates::GenerationResult r = rates::generateChart(runtime().gConnection, g);
    // The two results are optional, and a box keeps its text when its value is absent. The running
    // rate written here is read as g.running by the next generation.
    if (r.running)
        txtRunningBaseRate->setText(numbers::sevenDigitText(*r.running));
    if (r.lastCell)
        txtRunningBaseRateFat->setText(numbers::sevenDigitText(*r.lastCell));
    // Single entry prepares the next fat. With fat 3.5, rate 30 and step 0.5, the boxes become 3.6
    // and 30.5, and the running rate returns to 0 so that the next run starts from the new rate.
    if (chkSingleEntry->isChecked()) {
        txtRunningBaseRate->setText(QStringLiteral("0"));
        txtFat1->setText(plain(numbers::val(txtFat1->text()) + 0.1));
        txtBaseRate->setText(plain(numbers::val(txtBaseRate->text()) + numbers::val(txtFatPlusMinus->text())));
        if (txtFat1->isEnabled())
            txtFat1->setFocus();
    }
}

// Lists the dates for the table in mChartTable and the centre in the box, so the table must be set
// first. The text is emptied at the end, because a filled combo would show its first date as if it
// had been picked.
void frmFatSnfRateToolNew::FillChartDates()
{
    Combo2->clear();
    for (const QDate& d : rates::ListChartDates(runtime().gConnection, mChartTable, ComboRateGrp->currentText()))
        Combo2->addItem(dates::dateText(d));
    Combo2->setEditText(QString());
}

// Copies one dated chart of the chosen animal from the centre above to the one in the copy box.
// Both names are trimmed first, so that a stray space cannot hide that they are the same.
void frmFatSnfRateToolNew::CopyRateChart()
{
    const QDate date = dates::parseDateText(maskDate->legacyText());
    if (!date.isValid()) {
        maskDate->setFocus();
        return;
    }
    const QString source = ComboRateGrp->currentText().trimmed();
    const QString target = ComboRateGrpCopy->currentText().trimmed();
    if (source.isEmpty()) {
        ComboRateGrp->setFocus();
        return;
    }
    if (target.isEmpty()) {
        ComboRateGrpCopy->setFocus();
        return;
    }
    if (!checkAnimal())
        return;
    // Copying a chart onto its own centre would delete it and copy nothing back.
    if (source == target) {
        ComboRateGrpCopy->setFocus();
        return;
    }
    Database& db = runtime().gConnection;
    const QString table = rates::chartTableFor(Combo1->currentText());
    // The source is checked before anything else is asked, since replacing the target from a
    // missing chart would leave it with none.
    if (!rates::ChartVersionExists(db, table, date, source)) {
        MessageService::inform(QStringLiteral("'") + source + QStringLiteral("' yaa saoMTrcao dr naahIt"), this);
        maskDate->setFocus();
        return;
    }
    // The question comes up just when the target already has a chart of this date; a no leaves
    // both centres unchanged.
    if (rates::ChartVersionExists(db, table, date, target)) {
        // The date in the system font: in the display font "/" is the rakar.
        if (!MessageService::ask(
                MessageText()
                    .plain(maskDate->legacyText())
                    .legacy(QStringLiteral(" yaa tarKocao '") + source +
                            QStringLiteral("' yaa saoMTrcao dr Aahot \u201a navaIna dr na@kI Barayacao ka \u00c6")),
                this))
            return;
    }
    rates::replaceChartVersion(db, table, date, source, target);
}

// Removes the version picked out by animal, date and centre together; charts of other dates are
// not named in the call. The three are checked first, and a failing one gets the focus.
void frmFatSnfRateToolNew::DeleteRateChart()
{
    if (ComboRateGrp->currentText().isEmpty()) {
        ComboRateGrp->setFocus();
        return;
    }
    if (!checkAnimal())
        return;
    const QDate date = dates::parseDateText(maskDate->legacyText());
    if (!date.isValid()) {
        maskDate->setFocus();
        return;
    }
    Database& db = runtime().gConnection;
    mChartTable = rates::chartTableFor(Combo1->currentText());
    rates::DeleteChartVersion(db, mChartTable, date, ComboRateGrp->currentText());
    MessageService::inform(QStringLiteral("&dr p~k KaoDNao P`aaosaosa saMplaI"), this);
    maskDate->setFocus();
}

// Prints the chart of the date in the box. An empty centre ends it quietly, and an invalid date
// returns the focus to its box.
void frmFatSnfRateToolNew::PrintRateChart()
{
    if (ComboRateGrp->currentText().isEmpty())
        return;
    const QDate date = dates::parseDateText(maskDate->legacyText());
    if (!date.isValid()) {
        maskDate->setFocus();
        return;
    }
    const QString animal = Combo1->currentText();
    ReportRequest request;
    // The report's name, its table and its data all follow from the same animal text, read once
    // above, so they cannot differ within one run.
    request.reportName = rates::rateListReportFor(animal);
    request.data = rates::rateListData(runtime().gConnection, rates::chartTableFor(animal), date,
                                       ComboRateGrp->currentText(), animal, runtime().gSocietyName);
    request.parent = this;
    const ReportResult r = ReportOutput::run(request);
    // A report that ran needs no message; just a failure is shown.
    if (!r)
        MessageService::plain(r.error, QStringLiteral("Report"), this);
}

// Re-prices pourings from the chart, after checking centre, animal and date and asking. Unlike
// checkAnimal, it leaves a wrong animal in the box as typed and merely moves the focus there.
void frmFatSnfRateToolNew::ApplyRateChart()
{
    const QString group = ComboRateGrp->currentText().trimmed();
    if (group.isEmpty()) {
        ComboRateGrp->setFocus();
        return;
    }
    const QString animal = Combo1->currentText().trimmed();
    if (animal != rates::kCow && animal != rates::kBuffalo) {
        Combo1->setFocus();
        return;
    }
    const QDate date = dates::parseDateText(maskDate->legacyText());
    if (!date.isValid()) {
        maskDate->setFocus();
        return;
    }
    // The last stop before stored rates change. The date goes in as plain text, apart from the
    // wording in the legacy font.
    if (!MessageService::ask(
            MessageText()
                .plain(maskDate->legacyText())
                .legacy(QStringLiteral(" yaa tarKo Paasauna navaINa dr na@kI laagau krayacao ka \u00c6")),
            this))
        return;
    const rates::ApplyResult r =
        collection::applyRateChart(runtime().gConnection, runtime().gCompanyId, animal, group, date, [this](int n) {
            // Rewrites the count at each multiple of 500 (500, 1000, 1500), which spares the label
            // an update for every pouring.
            if (n % 500 == 0)
                lblCounting->setText(QStringLiteral("Updating ... %1").arg(n));
        });
    // The two refusals tell the operator why and return; Done alone goes on to the final count and
    // the closing message.
    switch (r.outcome) {
    case rates::ApplyResult::Outcome::PaidPeriod:
        MessageService::inform(rates::kPaidPeriodMessage, this);
        return;
    case rates::ApplyResult::Outcome::SnfWithoutFat:
        MessageService::plain(
            QStringLiteral("The pouring of %1 has an SNF but no fat. No rate was changed.").arg(r.pouring),
            QStringLiteral("Rates"), this);
        return;
    case rates::ApplyResult::Outcome::Done:
        break;
    }
    // The callback stops at a multiple of 500, so the true total is written once more, for example
    // 1230 after a last 1000.
    lblCounting->setText(QStringLiteral("Updating ... %1").arg(r.repriced));
    MessageService::inform(QStringLiteral("dr badla P`aaosaosa saMplaI"), this);
    maskDate->setFocus();
}

// Reads a chart from an Excel file into the chosen animal's table, under the date and centre in
// the boxes. The checks come before the file is asked for, so nobody picks a file in vain.
void frmFatSnfRateToolNew::ImportRateChart()
{
    const QDate date = dates::parseDateText(maskDate->legacyText());
    if (!date.isValid()) {
        maskDate->setFocus();
        return;
    }
    if (ComboRateGrp->currentText().isEmpty()) {
        // A closed box cannot take the focus, so in that case the method just ends.
        if (ComboRateGrp->isEnabled())
            ComboRateGrp->setFocus();
        return;
    }
    if (!numbers::isNumeric(txtBaseRate->text())) {
        txtBaseRate->setText(QStringLiteral("0"));
        txtBaseRate->setFocus();
        return;
    }
    if (!checkAnimal())
        return;
    mChartTable = rates::chartTableFor(Combo1->currentText());
    const QString path = fileChooser()
                             ? fileChooser()(this)
                             : QFileDialog::getOpenFileName(this, QStringLiteral("Open Excel File"), QString(),
                                                            QStringLiteral("Excel files (*.xls *.xlsx)"));
    // An empty path means the choice was cancelled, which ends the import without a message.
    if (path.isEmpty())
        return;
    const rates::ImportResult r =
        rates::importRateChart(runtime().gConnection, mChartTable, date, ComboRateGrp->currentText(), path);
    // One message for both outcomes: the fixed text on success, the import's own explanation on
    // failure.
    MessageService::plain(r.ok ? QStringLiteral("Process completed!") : r.message, QStringLiteral("Import"), this);
}

bool frmFatSnfRateToolNew::Form_KeyDown(QKeyEvent* e)
{
    if (e->key() == Qt::Key_F2) {
        StartCalculator();
        return true;
    }
    return false;
}

// Does the work due when a box is left: repairs its text, fills in what follows from it, and may
// send the focus elsewhere. The buttons' handlers rely on what is set here, above all the plus or
// minus sign for the fat.
void frmFatSnfRateToolNew::leaving(QWidget* w)
{
    const auto zeroUnlessNumeric = [](QLineEdit* e) {
        if (!numbers::isNumeric(e->text()))
            e->setText(QStringLiteral("0"));
    };
    if (w == txtBaseRate) {
        if (!numbers::isNumeric(txtBaseRate->text())) {
            txtBaseRate->setText(QStringLiteral("0"));
            // With a bad rate the focus returns to the box. In single entry a good one leads
            // straight to the generate button, past the step boxes.
            txtBaseRate->setFocus();
        } else if (chkSingleEntry->isChecked()) {
            cmdGo->setFocus();
        }
    } else if (w == txtFat1) {
        zeroUnlessNumeric(txtFat1);
        // Single entry covers one fat, so the upper bound copies the lower one, SNF is zeroed and
        // the focus jumps to the rate. Fat 3.6 gives the range 3.6 to 3.6.
        if (chkSingleEntry->isChecked()) {
            txtFat2->setText(txtFat1->text());
            txtSNF1->setText(QStringLiteral("0"));
            txtSNF2->setText(QStringLiteral("0"));
            if (txtBaseRate->isEnabled())
                txtBaseRate->setFocus();
        }
    } else if (w == txtFat2) {
        zeroUnlessNumeric(txtFat1);
        // The upper bound and the sign are worked out from the lower one, so a zero there sends
        // the operator back before either is touched.
        if (numbers::val(txtFat1->text()) == 0) {
            txtFat1->setFocus();
            return;
        }
        // A missing upper bound becomes one tenth above the lower: 3.5 gives 3.6.
        if (!numbers::isNumeric(txtFat2->text()))
            txtFat2->setText(plain(numbers::val(txtFat1->text()) + 0.1));
        // 3.5 to 4.5 gives "+", 4.5 to 3.5 gives "-". Equal bounds give "-" too, except in single
        // entry, where they are the normal case and must count as upwards.
        const bool up = numbers::val(txtFat2->text()) > numbers::val(txtFat1->text()) || chkSingleEntry->isChecked();
        lblFatPlusMinus->setText(up ? QStringLiteral("+") : QStringLiteral("-"));
    } else if (w == txtSNF2) {
        // The same steps as for the fat range, but without the single-entry exception: equal SNF
        // bounds show "-".
        zeroUnlessNumeric(txtSNF1);
        if (numbers::val(txtSNF1->text()) == 0) {
            txtSNF1->setFocus();
            return;
        }
        if (!numbers::isNumeric(txtSNF2->text()))
            txtSNF2->setText(plain(numbers::val(txtSNF1->text()) + 0.1));
        lblSNFPlusMinus->setText(numbers::val(txtSNF2->text()) > numbers::val(txtSNF1->text()) ? QStringLiteral("+")
                                                                                               : QStringLiteral("-"));
    } else if (w == txtSNF1 || w == txtFatPlusMinus || w == txtSNFPlusMinus || w == txtRunningBaseRate ||
               w == txtRunningBaseRateFat) {
        zeroUnlessNumeric(static_cast<QLineEdit*>(w));
    } else if (w == maskDate) {
        // An invalid date is replaced by today's, so the box holds a usable date once it has been
        // left.
        if (!dates::isValidDateText(maskDate->legacyText()))
            maskDate->setLegacyText(dates::dateText(Clock::today()));
    } else if (w == Combo1) {
        // The table has to be set before the list is filled, because FillChartDates reads it from
        // the member.
        mChartTable = rates::chartTableFor(Combo1->currentText());
        FillChartDates();
    } else if (w == Combo2) {
        // Picking an earlier chart's date carries it into the date box, which the buttons read.
        // Text that is no date leaves that box alone.
        if (dates::isValidDateText(Combo2->currentText()))
            maskDate->setLegacyText(Combo2->currentText());
    }
}

void frmFatSnfRateToolNew::focusMoved(QWidget* w, FocusMove move)
{
    // A combo's own edit field is not a control of its own.
    const bool comboField = qobject_cast<QComboBox*>(w->parentWidget()) &&
                            static_cast<QComboBox*>(w->parentWidget())->lineEdit() == w;
    // Nothing is done while the screen is being built. A combo's inner field is skipped because
    // the combo itself stands for it in leaving.
    if (!m_ready || comboField)
        return;
    // A box is left for another control of the screen, not for nowhere nor for its own part.
    if (move == FocusMove::Left) {
        // No focus widget means the application has gone to the background, and a child of the
        // box, such as its own edit field, still counts as being in it. In neither case are
        // defaults filled in.
        if (QWidget* now = QApplication::focusWidget(); now && !w->isAncestorOf(now))
            leaving(w);
    } else if (qobject_cast<QLineEdit*>(w) || qobject_cast<QComboBox*>(w)) {
        // On entering a box its text is selected, so that typing replaces the old value.
        SelectAllText(w);
    }
}

} // namespace kovrel
