/*
 * Calculates bonuses for a range of members into the BonusPayments table, shows the table in a
 * grid, and lets single rows be corrected and the results printed. CalBonusByMember is the main
 * run; it opens the editor below the grid, where txtMemberNo_LostFocus loads a row, editorChanged
 * recalculates it and cmdNext_Click stores it. CalBonusByPouring is a second way to calculate,
 * started on leaving the report button. Both runs share m_lastRun, so the same inputs are not
 * calculated twice in a row, and m_runDone keeps the editor from loading rows before the first
 * main run.
 */
#include "bonus/screens/frmBonusPayments.h"

#include "billing/ReportLists.h"
#include "bonus/BonusReports.h"
#include "core/DateText.h"
#include "core/Numbers.h"
#include "core/screens/RunTimeState.h"
#include "platform/reporting/ReportOutput.h"
#include "platform/ui/Colours.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Fonts.h"
#include "platform/ui/MessageService.h"
#include "settings/CompanySettings.h"

#include <QApplication>
#include <QKeyEvent>

namespace kovrel {

using namespace bonus;

namespace {

constexpr long kFieldColour = 12640511;

QLineEdit* numberBox(QWidget* parent, bool readOnly = false)
{
    auto* e = new QLineEdit(parent);
    useLatinFont(e, 11);
    e->setMaxLength(15);
    e->setReadOnly(readOnly);
    return e;
}

// A caption with its box beside it.
void captioned(QWidget* parent, const QString& caption, QWidget* box, int left, int top, int captionWidth, int boxWidth)
{
    QLabel* l = ui::label(parent, caption);
    ui::place(l, left, top, captionWidth, 380);
    ui::place(box, left + captionWidth + 60, top, boxWidth, 400);
}

double boxNumber(const QLineEdit* e)
{
    return numbers::val(e->text());
}

} // namespace

frmBonusPayments::frmBonusPayments(QWidget* parent) : Form(parent)
{
    setObjectName(QStringLiteral("frmBonusPayments"));
    setCaption(QStringLiteral("baaonasa pomaonT"));
    setFixedSize(twips(15000), twips(10200));

    maskFromDate = new MaskedEdit(this);
    maskToDate = new MaskedEdit(this);
    for (MaskedEdit* m : {maskFromDate, maskToDate})
        useLatinFont(m, 11);
    captioned(this, QStringLiteral("vaahtUk kalaavaQaI id."), maskFromDate, 120, 120, 2200, 1500);
    captioned(this, QStringLiteral("to id."), maskToDate, 3900, 120, 800, 1500);
    txtFromAcNo = numberBox(this);
    txtToAcNo = numberBox(this);
    captioned(this, QStringLiteral("Kato naM."), txtFromAcNo, 6300, 120, 1000, 900);
    ui::place(txtToAcNo, 8400, 120, 900, 400);
    cmbMilkType = new QComboBox(this);
    useMarathiFont(cmbMilkType, 12);
    cmbMilkType->addItems({words::kCow, words::kBuffalo, words::kBoth});
    // Starts with no milk type chosen, so checkRange receives an empty milk type until the user
    // picks one.
    cmbMilkType->setCurrentIndex(-1);
    captioned(this, QStringLiteral("dUQa"), cmbMilkType, 9500, 120, 600, 1400);
    txtCowBonusRate = numberBox(this);
    txtBuffBonusRate = numberBox(this);
    captioned(this, QStringLiteral("gaaya baaonasa dr $."), txtCowBonusRate, 120, 650, 2200, 1000);
    captioned(this, QStringLiteral("mhOsa baaonasa dr $."), txtBuffBonusRate, 3500, 650, 2200, 1000);
    chkAdvanceBalance = new QCheckBox(QStringLiteral("Advance Balance"), this);
    useLatinFont(chkAdvanceBalance, 10);
    ui::place(chkAdvanceBalance, 6900, 650, 2000, 400);
    cmdGo = ui::button(this, QStringLiteral(">>"), false);
    ui::place(cmdGo, 9000, 650, 700, 420);
    Command1 = ui::button(this, QStringLiteral("zova va baaonasa islap"));
    ui::place(Command1, 9900, 650, 2400, 420);
    Command2 = ui::button(this, QStringLiteral("zova va baaonasa rijasTr"));
    ui::place(Command2, 12400, 650, 2400, 420);

    DataGrid1 = new BoundGrid(this);
    ui::place(DataGrid1, 120, 1200, 14700, 5000);

    m_progress = ProgressPanel::build(this, 120, 6300, 14700);
    // These members point at the widgets the panel has just built, so the screen and m_progress
    // act on the same objects.
    Frame1 = m_progress.Frame1;
    ProgressBar1 = m_progress.ProgressBar1;
    lblMemberNo = m_progress.lblMemberNo;
    lblMemberName = m_progress.lblMemberName;
    lblCowliters = m_progress.lblCowliters;
    lblBuffLiters = m_progress.lblBuffLiters;
    lblCowBonus = m_progress.lblCowBonus;
    lblBuffBonus = m_progress.lblBuffBonus;
    lblTotalBonus = m_progress.lblTotalBonus;

    Frame2 = new QWidget(this);
    // The editor takes exactly the place and size of the progress panel, so only one of the two
    // may be visible; CalBonusByMember swaps them around a run.
    ui::place(Frame2, 120, 6300, 14700, 3700);
    txtMemberNo = numberBox(Frame2);
    cmbMemberName = new QComboBox(Frame2);
    // An editable combo can show a name that is not in its list, set through setEditText, while
    // the read-only line edit keeps the user from typing over it.
    cmbMemberName->setEditable(true);
    cmbMemberName->lineEdit()->setReadOnly(true);
    useMarathiFont(cmbMemberName, 12);
    useMarathiFont(cmbMemberName->lineEdit(), 12);
    captioned(Frame2, QStringLiteral("maombar naM."), txtMemberNo, 120, 60, 1500, 900);
    captioned(Frame2, QStringLiteral("maombarcao naava"), cmbMemberName, 2700, 60, 1800, 4200);
    txtPreviousCowLiters = numberBox(Frame2);
    txtPreviousBuffLiters = numberBox(Frame2);
    txtPreviousThev = numberBox(Frame2);
    txtAdvance = numberBox(Frame2);
    captioned(Frame2, QStringLiteral("maagaIla gaaya ilaTsa-"), txtPreviousCowLiters, 120, 560, 2200, 1300);
    captioned(Frame2, QStringLiteral("maagaIla mhOsa ilaTsa-"), txtPreviousBuffLiters, 3800, 560, 2200, 1300);
    captioned(Frame2, QStringLiteral("maagaIla zova"), txtPreviousThev, 7500, 560, 1600, 1300);
    captioned(Frame2, QStringLiteral("vajaavaTÀ A^Dvhansa"), txtAdvance, 10600, 560, 2200, 1300);
    txtCurrentCowLiters = numberBox(Frame2, true);
    txtCurrentBuffLiters = numberBox(Frame2, true);
    txtTotalcowLiters = numberBox(Frame2, true);
    txtTotalBuffLiters = numberBox(Frame2, true);
    captioned(Frame2, QStringLiteral("caalaU gaaya ilaTsa-"), txtCurrentCowLiters, 120, 1060, 2200, 1300);
    captioned(Frame2, QStringLiteral("caalaU mhOsa ilaTsa-"), txtCurrentBuffLiters, 3800, 1060, 2200, 1300);
    captioned(Frame2, QStringLiteral("ekUNa gaaya ila."), txtTotalcowLiters, 7500, 1060, 1600, 1300);
    captioned(Frame2, QStringLiteral("ekUNa mhoOsa  ila."), txtTotalBuffLiters, 10600, 1060, 2200, 1300);
    txtTotalCowBonus = numberBox(Frame2, true);
    txtTotalBuffBonus = numberBox(Frame2, true);
    txtTotalBonus = numberBox(Frame2, true);
    txtRemainingBonus = numberBox(Frame2, true);
    captioned(Frame2, QStringLiteral("ekUNa gaaya baaonasa"), txtTotalCowBonus, 120, 1560, 2200, 1300);
    captioned(Frame2, QStringLiteral("ekUNa mhoOsa baaonasa"), txtTotalBuffBonus, 3800, 1560, 2200, 1300);
    captioned(Frame2, QStringLiteral("ekUNa baaonasa"), txtTotalBonus, 7500, 1560, 1600, 1300);
    captioned(Frame2, QStringLiteral("iSallak baaonasa"), txtRemainingBonus, 10600, 1560, 2200, 1300);
    cmdNext = ui::button(Frame2, QStringLiteral(">>"), false);
    ui::place(cmdNext, 5000, 2200, 900, 450);
    cmdReport = ui::button(Frame2, QStringLiteral("i&rpaoT-"));
    ui::place(cmdReport, 6100, 2200, 1500, 450);

    const QList<QWidget*> order = {maskFromDate,
                                   maskToDate,
                                   txtFromAcNo,
                                   txtToAcNo,
                                   cmbMilkType,
                                   txtCowBonusRate,
                                   txtBuffBonusRate,
                                   chkAdvanceBalance,
                                   cmdGo,
                                   txtMemberNo,
                                   txtPreviousCowLiters,
                                   txtPreviousBuffLiters,
                                   txtPreviousThev,
                                   txtAdvance,
                                   cmdNext,
                                   cmdReport,
                                   Command1,
                                   Command2};
    for (int i = 0; i + 1 < order.size(); ++i)
        setTabOrder(order[i], order[i + 1]);
    const QColor focus = vbColour(kFocusColour);
    for (QWidget* w : std::initializer_list<QWidget*>{
             maskFromDate, maskToDate, txtFromAcNo, txtToAcNo, cmbMilkType, txtCowBonusRate, txtBuffBonusRate,
             txtMemberNo, txtPreviousCowLiters, txtPreviousBuffLiters, txtAdvance, cmdGo, cmdNext, cmdReport})
        setFocusColours(w, vbColour(kFieldColour), focus);

    // Each box selects its text when entered; the member box is reached only once the run is done.
    const QHash<QWidget*, std::function<void()>> leaving = {
        {maskFromDate, [this] { focusLeft([this] { checkDate(maskFromDate); }); }},
        {maskToDate, [this] { focusLeft([this] { checkDate(maskToDate); }); }},
        {txtFromAcNo, [this] { focusLeft([this] { txtFromAcNo_LostFocus(); }); }},
        {txtToAcNo, [this] { txtToAcNo_LostFocus(); }},
        {txtMemberNo, [this] { focusLeft([this] { txtMemberNo_LostFocus(); }); }},
        {txtAdvance,
         [this] { txtAdvance->setText(numbers::formatPattern(boxNumber(txtAdvance), QStringLiteral("#####0.00"))); }},
        {txtPreviousCowLiters,
         [this] {
             // Rewriting 12.5 as 12.500 changes the text, so it also runs editorChanged and
             // recalculates the row.
             txtPreviousCowLiters->setText(
                 numbers::formatPattern(boxNumber(txtPreviousCowLiters), QStringLiteral("#####0.000")));
         }},
        {txtPreviousBuffLiters,
         [this] {
             txtPreviousBuffLiters->setText(
                 numbers::formatPattern(boxNumber(txtPreviousBuffLiters), QStringLiteral("#####0.000")));
         }},
    };
    // The search covers the boxes that exist now, nested ones in Frame2 included, so a box created
    // after this loop would get neither the selection on entry nor its leaving handler.
    for (QLineEdit* e : findChildren<QLineEdit*>()) {
        auto select = [this, e] { later(0, e, [e] { e->selectAll(); }); };
        if (e == txtMemberNo)
            onFocusMove(
                e,
                [this, select] {
                    // Until a run has filled the table there is no row to edit, so the focus is
                    // sent to the first input instead.
                    if (!m_runDone && maskFromDate->isEnabled())
                        focusTo(maskFromDate);
                    else
                        select();
                },
                leaving.value(e));
        else
            onFocusMove(e, select, leaving.value(e));
    }
    // It is leaving the report button, not pressing it, that starts the calculation by pouring. If
    // the inputs are those of the last run, nothing happens.
    onFocusMove(cmdReport, {}, [this] { focusLeft([this] { CalBonusByPouring(); }); });

    on(cmdGo, &QPushButton::clicked, &frmBonusPayments::CalBonusByMember);
    on(cmdNext, &QPushButton::clicked, &frmBonusPayments::cmdNext_Click);
    on(cmdReport, &QPushButton::clicked, &frmBonusPayments::cmdReport_Click);
    on(Command1, &QPushButton::clicked, &frmBonusPayments::Command1_Click);
    on(Command2, &QPushButton::clicked, &frmBonusPayments::Command2_Click);
    if (previousEditionForms()) {
        // The previous edition prints the bonus list only: no slip and no register.
        for (QPushButton* b : {Command1, Command2}) {
            b->hide();
            b->setEnabled(false);
        }
    }
    on(txtCowBonusRate, &QLineEdit::textChanged, [this] { rateChanged(txtCowBonusRate, true); });
    on(txtBuffBonusRate, &QLineEdit::textChanged, [this] { rateChanged(txtBuffBonusRate, false); });
    // Only the four boxes the user can edit trigger a recalculation. The read-only boxes are left
    // out because CalBonusRow writes the totals itself and would otherwise call itself again.
    for (QLineEdit* e : {txtAdvance, txtPreviousCowLiters, txtPreviousBuffLiters, txtPreviousThev})
        on(e, &QLineEdit::textChanged, &frmBonusPayments::editorChanged);

    // The load: an empty grid over an emptied table, the company's rates, a closed editor.
    RunTimeState& rt = runtime();
    ConnectBonusGrid();
    clearBonusRows(rt.gConnection);
    DataGrid1->requery();
    m_loading = false;
    const auto [cow, buff] = storedBonusRates(rt.gConnection, rt.gCompanyId);
    txtCowBonusRate->setText(numbers::formatPattern(cow, QStringLiteral("#####0.00")));
    txtBuffBonusRate->setText(numbers::formatPattern(buff, QStringLiteral("####0.00")));
    // The editor stays closed until CalBonusByMember enables it after a run.
    Frame2->setEnabled(false);
    SetBonusGridHeadings();
    maskFromDate->setFocus();
}

// Gives the grid its columns before there is anything to show. The grid is connected before the
// constructor empties the table, which is why a requery follows there; a run later replaces this
// query with one over the whole table.
void frmBonusPayments::ConnectBonusGrid()
{
    DataGrid1->setQuery(runtime().gConnection, QStringLiteral("SELECT * FROM BonusPayments WHERE SerialNo = 0"));
}

// Headings, widths and formats go by column position, so this list has to follow the column order
// of BonusPayments as SELECT * returns it. Positions 0 to 7 are hidden and have no caption; 8 to
// 22 are captioned. It is called again after each query or requery on this screen.
void frmBonusPayments::SetBonusGridHeadings()
{
    const QStringList headings = {QString(),
                                  QString(),
                                  QString(),
                                  QString(),
                                  QString(),
                                  QString(),
                                  QString(),
                                  QString(),
                                  QStringLiteral("A.naM."),
                                  QStringLiteral("maombar naM."),
                                  QStringLiteral("maombarcao naava"),
                                  QStringLiteral("maagaIla gaaya dUQa"),
                                  QStringLiteral("maagaIla mhOsa dUQa"),
                                  QStringLiteral("caalaU gaaya dUQa"),
                                  QStringLiteral("caalaU mhOsa dUQa"),
                                  QStringLiteral("ekUNa gaaya ilaTsa-"),
                                  QStringLiteral("ekUNa mhOsa ilaTsa-"),
                                  QStringLiteral("ekUNa gaaya baaonasa"),
                                  QStringLiteral("ekUNa mhOsa baaonasa"),
                                  QStringLiteral("ekUNa baaonasa"),
                                  QStringLiteral("maagaIla zova"),
                                  QStringLiteral("vajaavaTÀ A^Dvhansa"),
                                  QStringLiteral("iSallak baaonasa")};
    QStringList all = headings;
    QList<bool> marathi;
    for (int c = 0; c < DataGrid1->columns(); ++c) {
        // A column past the 23 listed is shown under its own database name, and in the ordinary
        // font, since the Marathi one is meant for captions 8 to 22 only.
        if (c >= all.size())
            all << DataGrid1->columnName(c);
        marathi << (c >= 8 && c < headings.size());
    }
    DataGrid1->setHeadings(all);
    DataGrid1->setHeadingFonts(marathi);
    for (int c = 0; c < 8; ++c)
        DataGrid1->setColumnHidden(c, true);
    DataGrid1->setColumnWidthTwips(9, 1200);
    DataGrid1->setColumnWidthTwips(10, 3000);
    DataGrid1->setColumnMarathi(10, true);
    DataGrid1->setColumnAlignment(10, Qt::AlignRight | Qt::AlignVCenter);
    for (int c = 11; c <= 22; ++c) {
        // Columns 11 to 16 hold litres and get three decimals, 17 to 22 hold money and get two:
        // 12.5 shows as 12.500 in column 14 and as 12.50 in column 19.
        const int decimals = c <= 16 ? 3 : 2;
        DataGrid1->setColumnWidthTwips(c, 1400);
        DataGrid1->setColumnFormatter(
            c, [decimals](const QVariant& v) { return numbers::format(v.toDouble(), decimals); });
    }
}

// Returning true swallows the key before the box sees it; whatever is not refused here goes on to
// the base class.
bool frmBonusPayments::eventFilter(QObject* watched, QEvent* event)
{
    auto* w = qobject_cast<QWidget*>(watched);
    // Objects that are not widgets, and widgets of another window such as a message box, are not
    // subject to this screen's key rules.
    if (!w || w->window() != this)
        return Form::eventFilter(watched, event);
    if (event->type() == QEvent::KeyPress) {
        const auto* k = static_cast<QKeyEvent*>(event);
        // The number and rate boxes take digits, Backspace and "." only; the milk type is chosen from its list.
        if (w == txtFromAcNo || w == txtToAcNo || w == txtCowBonusRate || w == txtBuffBonusRate || w == txtAdvance ||
            w == txtPreviousCowLiters || w == txtPreviousBuffLiters) {
            // Only a single printable character is judged. Backspace gives a control character and
            // the arrow keys give no text, so they pass, while a letter or a minus sign is
            // dropped.
            const QString text = k->text();
            if (text.size() == 1 && text[0].isPrint() && !text[0].isDigit() && text[0] != u'.')
                return true;
        }
        if (w == cmbMilkType && k->key() != Qt::Key_Return && k->key() != Qt::Key_Enter && k->key() != Qt::Key_Escape &&
            k->key() != Qt::Key_Tab && k->key() != Qt::Key_Backtab && k->key() != Qt::Key_Down &&
            k->key() != Qt::Key_Up && !(k->modifiers() & Qt::AltModifier))
            return true;
    }
    return Form::eventFilter(watched, event);
}

// Accepts a readable date from 1980 to 2080, both years included. Anything else gets a message,
// with a different text for an unreadable date than for a year out of range, and the focus returns
// to the box.
void frmBonusPayments::checkDate(MaskedEdit* box)
{
    if (m_skipDateCheck) {
        m_skipDateCheck = false;
        return;
    }
    const QDate d = dates::parseDateText(box->legacyText());
    QString message;
    if (d.isValid()) {
        if (d.year() >= 1980 && d.year() <= 2080)
            return;
        message = QStringLiteral("please enter valid date");
    } else {
        message = QStringLiteral("Please enter valid Date") + box->legacyText();
    }
    MessageService::plain(message, QString(), this);
    if (box->isEnabled()) {
        // Lets the next departure through unchecked, so the user is not held in the box by the
        // same message. With a date in 1979 the first attempt to leave brings the message and the
        // second one passes; the check is then active again.
        m_skipDateCheck = true;
        focusTo(box, Arrival::Quiet);
    }
}

// A start number that is not positive keeps the focus here. Once it is positive, an end number
// that is still missing becomes the largest member number, so typing only the start covers
// everyone from there on; an end already typed is kept.
void frmBonusPayments::txtFromAcNo_LostFocus()
{
    if (boxNumber(txtFromAcNo) <= 0) {
        if (txtFromAcNo->isEnabled())
            focusTo(txtFromAcNo, Arrival::Quiet);
        return;
    }
    if (boxNumber(txtToAcNo) <= 0)
        txtToAcNo->setText(QString::number(largestMemberNo(runtime().gConnection)));
}

void frmBonusPayments::txtToAcNo_LostFocus()
{
    if (boxNumber(txtToAcNo) <= 0)
        txtToAcNo->setText(QString::number(largestMemberNo(runtime().gConnection)));
}

// Stores the rate in the company settings while it is being typed, not when the box is left:
// typing 25 stores 2 and then 25. There is no separate save step.
void frmBonusPayments::rateChanged(QLineEdit* box, bool cow)
{
    if (m_loading)
        return;
    // Text that is not a number, such as an emptied box, is never stored, so the last numeric rate
    // stays in the settings.
    if (!numbers::isNumeric(box->text())) {
        if (box->isEnabled() && box->hasFocus())
            focusTo(box, Arrival::Quiet);
        return;
    }
    // The open company's rate only, at each change to a number.
    RunTimeState& rt = runtime();
    CompanySettings::storeBonusRate(rt.gConnection, rt.gCompanyId, cow, numbers::val(box->text()));
}

// Collects and checks the inputs for the main run. The message and the range are tested
// separately, so inputs refused without a message end the run quietly. An empty result means the
// caller must not start.
std::optional<MemberRun> frmBonusPayments::runInputs()
{
    const RangeCheck c = checkRange(maskFromDate->legacyText(), maskToDate->legacyText(), txtFromAcNo->text(),
                                    txtToAcNo->text(), cmbMilkType->currentText());
    if (!c.message.isEmpty())
        MessageService::plain(c.message, QString(), this);
    if (!c.range)
        return std::nullopt;
    return MemberRun{runtime().gCompanyId,        *c.range,
                     cmbMilkType->currentText(),  boxNumber(txtCowBonusRate),
                     boxNumber(txtBuffBonusRate), chkAdvanceBalance->isChecked()};
}

// The seven inputs that decide whether a run repeats the last one. The advance flag is not among
// them: CalBonusByPouring always passes false for it, so with the flag included a ticked box would
// make that run treat unchanged inputs as new.
RunKey frmBonusPayments::keyOf(const MemberRun& run) const
{
    return {run.range.from, run.range.to, run.range.fromNo, run.range.toNo, run.milkType, run.cowRate, run.buffRate};
}

// Runs the calculation in the foreground with the progress panel in place of the editor, then
// shows the whole table and opens the editor. Inputs equal to the last run's return before
// anything is touched, so corrections stored from the editor are not calculated over.
void frmBonusPayments::CalBonusByMember()
{
    const std::optional<MemberRun> run = runInputs();
    if (!run)
        return;
    const RunKey key = keyOf(*run);
    if (key == m_lastRun)
        return;
    Frame2->hide();
    // Both ends of the range count: members 5 to 14 make 10 steps.
    m_progress.start(run->range.toNo - run->range.fromNo + 1);
    m_lastRun = key;
    runByMember(runtime().gConnection, *run, [this](const Progress& p) { m_progress.show(p); });
    // Replaces the starting query, which was limited to one serial number, so that the rows just
    // written appear.
    DataGrid1->setQuery(runtime().gConnection, QStringLiteral("SELECT * FROM BonusPayments"));
    SetBonusGridHeadings();
    Frame1->hide();
    Frame2->show();
    Frame2->setEnabled(true);
    m_runDone = true;
}

// Calls checkRange itself instead of runInputs, because it starts from a focus change and must not
// bring up messages. Right after a main run the key is the same, so it does nothing until a date,
// a member number, the milk type or a rate has changed.
void frmBonusPayments::CalBonusByPouring()
{
    // Incomplete or refused inputs, or the inputs of the last run, leave everything as it is.
    const RangeCheck c = checkRange(maskFromDate->legacyText(), maskToDate->legacyText(), txtFromAcNo->text(),
                                    txtToAcNo->text(), cmbMilkType->currentText());
    if (!c.range)
        return;
    const MemberRun run{runtime().gCompanyId,        *c.range, cmbMilkType->currentText(), boxNumber(txtCowBonusRate),
                        boxNumber(txtBuffBonusRate), false};
    const RunKey key = keyOf(run);
    if (key == m_lastRun)
        return;
    m_lastRun = key;
    const PeriodTotals t = runByPouring(runtime().gConnection, run, txtCowBonusRate->text(), txtBuffBonusRate->text());
    txtCurrentCowLiters->setText(t.cowLitersText);
    txtCurrentBuffLiters->setText(t.buffLitersText);
    txtTotalCowBonus->setText(t.cowBonusText);
    txtTotalBuffBonus->setText(t.buffBonusText);
    txtTotalBonus->setText(t.totalBonusText);
    DataGrid1->setQuery(runtime().gConnection, QStringLiteral("SELECT * FROM BonusPayments"));
    SetBonusGridHeadings();
}

void frmBonusPayments::txtMemberNo_LostFocus()
{
    // Before the first main run there are no rows to load, and sending the focus back for a
    // missing one would hold the user in the box.
    if (!m_runDone)
        return;
    const std::optional<EditorRow> row = editorRow(runtime().gConnection, numbers::wholeNumber(txtMemberNo->text()));
    if (!row) {
        if (txtMemberNo->isEnabled())
            focusTo(txtMemberNo, Arrival::Quiet);
        return;
    }
    // The member's own stored values, so those typed for the member before are not carried over.
    cmbMemberName->setEditText(row->memberName);
    // The current litres go in first because setting them triggers nothing. Each later box whose
    // text changes runs editorChanged, which reads all the boxes; the row is complete only after
    // the last one, and the recalculations on the way do not store anything.
    txtCurrentCowLiters->setText(numbers::plainText(row->currentCowLiters));
    txtCurrentBuffLiters->setText(numbers::plainText(row->currentBuffLiters));
    txtPreviousCowLiters->setText(numbers::formatPattern(row->previousCowLiters, QStringLiteral("#####0.000")));
    txtPreviousBuffLiters->setText(numbers::formatPattern(row->previousBuffLiters, QStringLiteral("#####0.000")));
    txtPreviousThev->setText(numbers::plainText(row->previousThev));
    txtAdvance->setText(numbers::plainText(row->advance));
}

// Runs on every change to an editable figure, typed or set by code. Dropping the pending flag
// first means a change only refreshes the totals on screen; storing them takes a press of cmdNext.
void frmBonusPayments::editorChanged()
{
    m_savePending = false;
    CalBonusRow();
}

// Reads the editor boxes into a row, lets editorTotals work out the totals at the rates now on the
// screen, and shows them. The row is written to the table only if m_savePending is set. Without a
// member number above 0 it stops before calculating and, when the editor is open, sends the focus
// to the number box.
void frmBonusPayments::CalBonusRow()
{
    const qint64 no = numbers::wholeNumber(txtMemberNo->text());
    if (no <= 0) {
        if (txtMemberNo->isEnabled() && Frame2->isEnabled())
            focusTo(txtMemberNo);
        return;
    }
    EditorRow row;
    row.memberName = cmbMemberName->currentText();
    row.currentCowLiters = boxNumber(txtCurrentCowLiters);
    row.currentBuffLiters = boxNumber(txtCurrentBuffLiters);
    row.previousCowLiters = boxNumber(txtPreviousCowLiters);
    row.previousBuffLiters = boxNumber(txtPreviousBuffLiters);
    row.previousThev = boxNumber(txtPreviousThev);
    row.advance = boxNumber(txtAdvance);
    const EditorTotals t = editorTotals(row, boxNumber(txtCowBonusRate), boxNumber(txtBuffBonusRate));
    txtTotalBuffLiters->setText(t.totalBuffLiters);
    txtTotalcowLiters->setText(t.totalCowLiters);
    txtTotalCowBonus->setText(numbers::plainText(t.cowBonus));
    txtTotalBuffBonus->setText(numbers::plainText(t.buffBonus));
    txtTotalBonus->setText(t.totalBonus);
    txtRemainingBonus->setText(t.remainingBonus);
    if (!m_savePending)
        return;
    // The row is stored before the grid is read again, so the grid shows the new figures; clearing
    // the flag afterwards makes one press of cmdNext store one time.
    saveEditorRow(runtime().gConnection, no, row, t);
    DataGrid1->requery();
    SetBonusGridHeadings();
    m_savePending = false;
}

// Sets the flag and then calculates, which is what turns an ordinary recalculation into a save.
// Leaving an edited box may reformat it and clear the flag, but that happens before the click
// arrives. The focus then goes to the number box for the next member.
void frmBonusPayments::cmdNext_Click()
{
    m_savePending = true;
    CalBonusRow();
    if (txtMemberNo->isEnabled())
        focusTo(txtMemberNo);
}

// Refreshes the totals on the screen, then prints the list. The report data is built from the
// connection, not from the boxes, so a correction has to be stored with cmdNext before it can
// appear on the list.
void frmBonusPayments::cmdReport_Click()
{
    CalBonusRow();
    RunTimeState& rt = runtime();
    ReportRequest r;
    r.reportName = reports::kBonusList;
    r.data = bonusListData(rt.gConnection, rt.gSocietyName);
    r.parent = this;
    if (const ReportResult result = ReportOutput::run(r); !result)
        MessageService::plain(QStringLiteral("The list %1 could not be printed. ").arg(r.reportName) + result.error,
                              QString(), this);
}

// Shared by the slip and the register, which differ here only in report name and title. It needs
// no earlier run: the range is checked afresh, without a milk type, and printing stops if it is
// refused.
void frmBonusPayments::printSlip(const QString& reportName)
{
    // The slips need the two dates and the member range only.
    const RangeCheck c =
        checkRange(maskFromDate->legacyText(), maskToDate->legacyText(), txtFromAcNo->text(), txtToAcNo->text());
    if (!c.message.isEmpty())
        MessageService::plain(c.message, QString(), this);
    if (!c.range)
        return;
    RunTimeState& rt = runtime();
    // The period is written to the database before the report data is built and the report runs.
    billing::writeReportDates(rt.gConnection, rt.gCompanyId, c.range->from, c.range->to);
    ReportRequest r;
    r.reportName = reportName;
    r.data = billSlipData(rt.gConnection, {c.range->fromNo, c.range->toNo, c.range->from, c.range->to, false, 0, 0},
                          reportName == reports::kSlip ? QStringLiteral("Deposit and bonus slip")
                                                       : QStringLiteral("Deposit and bonus register"),
                          rt.gSocietyName);
    r.parent = this;
    if (const ReportResult result = ReportOutput::run(r); !result)
        MessageService::plain(QStringLiteral("The report %1 could not be printed. ").arg(reportName) + result.error,
                              QString(), this);
}

void frmBonusPayments::Command1_Click()
{
    printSlip(reports::kSlip);
}

void frmBonusPayments::Command2_Click()
{
    printSlip(reports::kRegister);
}

} // namespace kovrel
