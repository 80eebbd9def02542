/*
 * Lays out a grid of rates by fat and SNF from a base rate and two steps, takes changes to it, and
 * stores it for one centre, animal and date. OK checks the boxes and hands over to BuildRateGrid,
 * which fills the grid and keeps the box texts in m_built. Edits of a step cell wait in
 * m_stepEdits until the grid loses the focus, and are then worked through on a TextGrid copy that
 * is written back. Save compares the boxes with m_built, so OK must come first, and again after a
 * change of date, animal, centre or range.
 */
#include "rates/screens/FrmFlexGrid.h"

#include "core/DateText.h"
#include "core/Numbers.h"
#include "core/screens/RunTimeState.h"
#include "core/screens/SharedRoutines.h"
#include "platform/ui/Colours.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Fonts.h"
#include "platform/ui/MessageService.h"
#include "rates/PurchaseCharts.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>

namespace kovrel {

namespace {

QLineEdit* numberBox()
{
    auto* e = new QLineEdit;
    e->setAlignment(Qt::AlignRight);
    useLatinFont(e);
    return e;
}

double val(const QLineEdit* e)
{
    return numbers::val(e->text());
}

} // namespace

FrmFlexGrid::FrmFlexGrid(QWidget* parent) : Form(parent)
{
    setCaption(QStringLiteral("f^T dr badla2"));
    MaskEdBox1 = new MaskedEdit;
    useLatinFont(MaskEdBox1);
    cmbAnimalType = new QComboBox;
    cmbAnimalType->setEditable(true);
    useMarathiFont(cmbAnimalType);
    CmbCenter = new QComboBox;
    CmbCenter->setEditable(true);
    useMarathiFont(CmbCenter);
    txtFatRange = numberBox();
    txtFatTo = numberBox();
    txtBaseRate1 = numberBox();
    txtIncreamnetFat = numberBox();
    txtSNFRange = numberBox();
    txtToSNF = numberBox();
    txtInceramentSNF = numberBox();
    lblBaseRate = new QLabel;
    useLatinFont(lblBaseRate);
    cmdOk = new QPushButton(QStringLiteral("OK"));
    vkCommand1 = new QPushButton(QStringLiteral("Save"));
    useLatinFont(cmdOk);
    useLatinFont(vkCommand1);
    MSFlexGrid1 = new FlexGrid;
    MSFlexGrid1->setMinimumSize(twips(9000), twips(4500));

    auto* frame = new QGroupBox;
    auto* f = new QGridLayout(frame);
    f->addWidget(marathiCaption(QStringLiteral("idnaaMk")), 0, 0);
    f->addWidget(MaskEdBox1, 0, 1);
    f->addWidget(marathiCaption(QStringLiteral("duQa p`kar")), 0, 2);
    f->addWidget(cmbAnimalType, 0, 3);
    f->addWidget(marathiCaption(QStringLiteral("saoMTr")), 0, 4);
    f->addWidget(CmbCenter, 0, 5);
    f->addWidget(marathiCaption(QStringLiteral("f^T roMja")), 1, 0);
    f->addWidget(txtFatRange, 1, 1);
    f->addWidget(new QLabel(QStringLiteral("to")), 1, 2);
    f->addWidget(txtFatTo, 1, 3);
    f->addWidget(marathiCaption(QStringLiteral("baosa roT")), 1, 4);
    f->addWidget(txtBaseRate1, 1, 5);
    f->addWidget(marathiCaption(QStringLiteral("f^T roT vaaZ")), 1, 6);
    f->addWidget(txtIncreamnetFat, 1, 7);
    f->addWidget(marathiCaption(QStringLiteral("esaenaf roMja")), 2, 0);
    f->addWidget(txtSNFRange, 2, 1);
    f->addWidget(new QLabel(QStringLiteral("to")), 2, 2);
    f->addWidget(txtToSNF, 2, 3);
    f->addWidget(marathiCaption(QStringLiteral("esaenaef roT vaaZ")), 2, 4);
    f->addWidget(txtInceramentSNF, 2, 5);
    f->addWidget(lblBaseRate, 2, 6);
    f->addWidget(cmdOk, 3, 5);
    f->addWidget(vkCommand1, 3, 6);
    auto* l = new QVBoxLayout(this);
    l->addWidget(frame);
    l->addWidget(MSFlexGrid1);

    // One list serves both the tab order and the focus colours, so a new input box belongs here.
    // The 13 controls make 12 neighbouring pairs, hence the loop bound i + 1.
    const QList<QWidget*> order = {MaskEdBox1,   cmbAnimalType,    CmbCenter,   txtFatRange, txtFatTo,
                                   txtBaseRate1, txtIncreamnetFat, txtSNFRange, txtToSNF,    txtInceramentSNF,
                                   cmdOk,        vkCommand1,       MSFlexGrid1};
    for (int i = 0; i + 1 < order.size(); ++i)
        setTabOrder(order[i], order[i + 1]);
    for (QWidget* w : order) {
        if (w == cmdOk)
            setFocusColours(w, palette().color(QPalette::Button), vbColour(kFocusColour));
        else if (w != vkCommand1 && w != MSFlexGrid1)
            setFocusColours(w, vbColour(16777215), vbColour(kFocusColour));
    }

    on(cmdOk, &QPushButton::clicked, &FrmFlexGrid::cmdOk_Click);
    on(vkCommand1, &QPushButton::clicked, &FrmFlexGrid::vkCommand1_Click);
    on(txtFatRange, &QLineEdit::textChanged, &FrmFlexGrid::ShowBaseRatePoint);
    on(txtSNFRange, &QLineEdit::textChanged, &FrmFlexGrid::ShowBaseRatePoint);
    on(MSFlexGrid1, &FlexGrid::gridFocusOut, &FrmFlexGrid::MSFlexGrid1_LostFocus);
    // The edit is queued, not worked out here: MSFlexGrid1_LostFocus applies the queue in the
    // order of the edits.
    on(MSFlexGrid1, &FlexGrid::cellCommitted, [this](int r, int c) {
        // Only an edit of a step re-derives: an SNF step in row 1 from column 3, a fat step in column 1 from row 3.
        if ((r == 1 && c >= 3) || (c == 1 && r >= 3))
            m_stepEdits.append({r, c});
    });
    for (QComboBox* c : {cmbAnimalType, CmbCenter})
        on(c, &QComboBox::activated, [c](int i) { c->setEditText(c->itemText(i)); });

    // One cell until the first OK; MSFlexGrid1_LostFocus takes a grid this small as not yet built.
    MSFlexGrid1->setShape(1, 1);
    cmbAnimalType->addItems({rates::kBuffalo, rates::kCow});
    // An editable combo shows its first item once filled. Emptying the text makes the operator
    // choose, since cmdOk_Click stops at an empty box.
    cmbAnimalType->setEditText(QString());
    for (const QSqlRecord& r : runtime().gConnection.records(QStringLiteral("SELECT CityName FROM CityMaster")))
        CmbCenter->addItem(r.value(0).toString());
    CmbCenter->setEditText(QString());
    // From here on focusMoved reacts; before this the boxes were still being set up.
    m_ready = true;
    MaskEdBox1->setFocus();
}

// Shows the lower fat and lower SNF with one decimal each, and keeps the last text while either
// box is not numeric.
void FrmFlexGrid::ShowBaseRatePoint()
{
    if (!numbers::isNumeric(txtFatRange->text()) || !numbers::isNumeric(txtSNFRange->text()))
        return;
    lblBaseRate->setText(numbers::format(val(txtFatRange), 1) + QStringLiteral(" &  ") +
                         numbers::format(val(txtSNFRange), 1));
}

// Holds the values Save passes on: date, animal, centre and the two ranges. They are kept as
// texts, so 3.5 retyped as 3.50 counts as a change and needs OK again.
FrmFlexGrid::Built FrmFlexGrid::boxes() const
{
    return {MaskEdBox1->legacyText().trimmed(),
            cmbAnimalType->currentText(),
            CmbCenter->currentText().trimmed(),
            txtFatRange->text(),
            txtFatTo->text(),
            txtSNFRange->text(),
            txtToSNF->text()};
}

// Read afresh from the boxes on each call, in the order lower fat, upper fat, lower SNF, upper
// SNF.
rates::GridRanges FrmFlexGrid::ranges() const
{
    return {val(txtFatRange), val(txtFatTo), val(txtSNFRange), val(txtToSNF)};
}

// Copies the whole grid, its first rows and columns included, so that row and column numbers are
// the same in the copy and in the control.
rates::TextGrid FrmFlexGrid::gridTexts() const
{
    rates::TextGrid g(MSFlexGrid1->rowCount(), MSFlexGrid1->columnCount());
    for (int r = 0; r < g.rows; ++r)
        for (int c = 0; c < g.cols; ++c)
            g.set(r, c, MSFlexGrid1->textMatrix(r, c));
    return g;
}

// Writes back just the cells whose text differs, and reshapes only when the size has changed, as
// it can after cutToChart.
void FrmFlexGrid::showGrid(const rates::TextGrid& g)
{
    if (MSFlexGrid1->rowCount() != g.rows || MSFlexGrid1->columnCount() != g.cols)
        MSFlexGrid1->reshape(g.rows, g.cols);
    for (int r = 0; r < g.rows; ++r)
        for (int c = 0; c < g.cols; ++c)
            if (MSFlexGrid1->textMatrix(r, c) != g.at(r, c))
                MSFlexGrid1->setTextMatrix(r, c, g.at(r, c));
}

// The first check that fails puts the focus on its box and ends the method, leaving the present
// grid as it was.
void FrmFlexGrid::cmdOk_Click()
{
    // The order decides which empty box gets the focus first: centre, then animal, then the
    // numbers.
    const QList<QWidget*> required = {CmbCenter, cmbAnimalType, txtFatRange,      txtFatTo,        txtSNFRange,
                                      txtToSNF,  txtBaseRate1,  txtInceramentSNF, txtIncreamnetFat};
    for (QWidget* w : required)
        if (controlText(w).isEmpty()) {
            w->setFocus();
            return;
        }
    if (!dates::isValidDateText(MaskEdBox1->legacyText())) {
        MaskEdBox1->setFocus();
        return;
    }
    // The combo can be typed into, so its text has to match one of the two known animals exactly.
    const QString animal = cmbAnimalType->currentText();
    if (animal != rates::kCow && animal != rates::kBuffalo) {
        cmbAnimalType->setFocus();
        return;
    }
    // A lower bound raised above its upper one after the upper box was left.
    const rates::GridRanges r = ranges();
    // A step count of zero passes; a negative one is turned back.
    if (r.fatSteps() < 0) {
        txtFatTo->setFocus();
        return;
    }
    if (r.snfSteps() < 0) {
        txtToSNF->setFocus();
        return;
    }
    BuildRateGrid();
}

void FrmFlexGrid::BuildRateGrid()
{
    const rates::TextGrid g =
        rates::buildRateGrid(ranges(), val(txtBaseRate1), val(txtIncreamnetFat), val(txtInceramentSNF));
    MSFlexGrid1->setShape(g.rows, g.cols);
    showGrid(g);
    // Taken after the grid is filled, so m_built describes what the grid now shows.
    m_built = boxes();
    // Queued edits belonged to the grid just replaced; applied to the new one they would derive
    // from the wrong cells.
    m_stepEdits.clear();
}

// Applies the queued step edits to a copy of the grid and shows the result. With row 1, column 4
// edited and then row 5, column 1, the SNF step from column 4 is derived first and the fat step
// from row 5 second.
void FrmFlexGrid::MSFlexGrid1_LostFocus()
{
    if (MSFlexGrid1->rowCount() < 3 || MSFlexGrid1->columnCount() < 3)
        return;
    const rates::GridRanges r = ranges();
    // The bounds may have been changed since OK. The queue is kept in this case and is tried again
    // the next time the grid is left.
    if (r.reversed())
        return;
    rates::TextGrid g = gridTexts();
    rates::cutToChart(g, r);
    // Row 1 marks an SNF step; the other queued cells lie in column 1 and are fat steps. The value
    // is read from the copy, so a later edit sees what an earlier one derived.
    for (const auto& [row, col] : std::as_const(m_stepEdits)) {
        if (row == 1)
            rates::deriveSnfStep(g, r, col, g.number(row, col));
        else
            rates::deriveFatStep(g, r, row, g.number(row, col));
    }
    // Without this the next loss of focus would derive the same steps again, over cells changed by
    // hand in the meantime.
    m_stepEdits.clear();
    showGrid(g);
}

void FrmFlexGrid::vkCommand1_Click()
{
    const Built now = boxes();
    // m_built is empty until the first OK. When it equals the boxes, the date and animal are the
    // texts cmdOk_Click has accepted, so they are not checked again below.
    if (!m_built || !(*m_built == now)) {
        MessageService::plain(QStringLiteral("Press OK to lay out the chart for the boxes as they stand."),
                              QStringLiteral("Save"), this);
        cmdOk->setFocus();
        return;
    }
    const QString table = rates::chartTableFor(now.animal);
    const QDate date = dates::parseDateText(now.date);
    rates::saveRateGrid(runtime().gConnection, table, date, now.centre, gridTexts(), ranges());
    MessageService::plain(QStringLiteral("Data saved successfully"), {}, this);
}

void FrmFlexGrid::reject()
{
    // A close already agreed to, or begun from the window itself, goes through without a question.
    if (m_closing)
        return Form::reject();
    // Esc asks first.
    if (MessageService::plainAsk(QStringLiteral("Are you sure want to exit ?"), QStringLiteral("Exit ?"), this)) {
        m_closing = true;
        Form::reject();
    }
}

void FrmFlexGrid::closeEvent(QCloseEvent* e)
{
    // Closing the window asks nothing.
    m_closing = true;
    // QDialog answers a close event by calling reject, which is why m_closing has to be set before
    // this call.
    Form::closeEvent(e);
}

// Returns true for the keys dealt with here: F2, and Enter in the grid or its cell editor.
bool FrmFlexGrid::Form_KeyDown(QKeyEvent* e)
{
    if (e->key() == Qt::Key_F2) {
        StartCalculator();
        return true;
    }
    const bool enter = e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter;
    if (enter && focusWidget() == MSFlexGrid1->cellEditor()) {
        // The grid takes the editor's text, and the focus then moves on from the grid.
        MSFlexGrid1->setFocus(Qt::OtherFocusReason);
        moveToNext();
        return true;
    }
    if (enter && focusWidget() == MSFlexGrid1) {
        moveToNext();
        return true;
    }
    return false;
}

// An upper bound below its lower one empties the boxes that depend on it and returns to the lower
// bound. Fat 4.5 to 3.5 clears all seven number boxes; equal bounds pass.
void FrmFlexGrid::leaving(QWidget* w)
{
    if (w == txtFatTo && val(txtFatTo) < val(txtFatRange)) {
        for (QLineEdit* e :
             {txtFatRange, txtFatTo, txtInceramentSNF, txtIncreamnetFat, txtBaseRate1, txtSNFRange, txtToSNF})
            e->clear();
        txtFatRange->setFocus();
    } else if (w == txtToSNF && val(txtToSNF) < val(txtSNFRange)) {
        // The fat range stands on its own and is kept; the base rate and both steps are cleared
        // with the SNF bounds.
        for (QLineEdit* e : {txtSNFRange, txtToSNF, txtInceramentSNF, txtIncreamnetFat, txtBaseRate1})
            e->clear();
        txtSNFRange->setFocus();
    }
}

void FrmFlexGrid::focusMoved(QWidget* w, FocusMove move)
{
    // There is no focus widget while the application is in the background, so switching to another
    // program does not clear a half-typed range.
    QWidget* now = QApplication::focusWidget();
    if (m_ready && move == FocusMove::Left && (w == txtFatTo || w == txtToSNF) && now && now != w)
        leaving(w);
}

} // namespace kovrel
