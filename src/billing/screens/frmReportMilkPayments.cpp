/*
 * Prints milk bills for a payment date and a range of member numbers, in one of three ways fixed
 * when the screen is built. The running edition and the handed-over report type choose between
 * format-based bills, bills from the older tables with a progress bar, and two summaries over a
 * date range. The focus handlers check date, first number and last number in that order, and a
 * rejection flag from one box makes the next skip its own check. The print buttons read the boxes
 * again, gather the data through the billing routines and end in one shared print step.
 */
#include "billing/screens/frmReportMilkPayments.h"

#include "billing/BillPrinting.h"
#include "billing/PreviousBills.h"
#include "billing/PreviousRegisters.h"
#include "core/DateText.h"
#include "core/Numbers.h"
#include "core/screens/RunTimeState.h"
#include "core/screens/ScreenRegistry.h"
#include "core/screens/SharedRoutines.h"
#include "platform/reporting/ReportOutput.h"
#include "platform/ui/Colours.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Fonts.h"
#include "platform/ui/MessageService.h"
#include "reports/PreviousBillLines.h"

#include <QApplication>
#include <QKeyEvent>
#include <QTimer>

namespace kovrel {

using namespace billing;

namespace {

// Compared whole with the report type handed over by the caller, so a change of even one character
// here turns summary mode off.
const QString kSummaryType = QStringLiteral("vaOyai@tk baIla samarI");
constexpr long kLeftColour = 13485236;
constexpr long kNumberLeftColour = 13221807;
// Full width of the progress track in twips; showProgress scales the bar against it, so track and
// bar must both be built from this value.
constexpr int kBarWidth = 4215;

using ui::button;
using ui::place;

QLabel* label(QWidget* parent, const QString& text, int size = 12)
{
    auto* l = new QLabel(text, parent);
    useMarathiFont(l, size);
    return l;
}

// Ten characters allow numbers beyond the 32-bit range, which is why numberOf works in qint64.
QLineEdit* numberBox(QWidget* parent)
{
    auto* e = new QLineEdit(parent);
    useLatinFont(e, 12);
    e->setMaxLength(10);
    return e;
}

// The box's number, 0 when empty or no whole number.
qint64 numberOf(const QLineEdit* box)
{
    // A negative number also becomes 0, so the focus handlers' tests for 0 turn away "-5" as well
    // as an empty box.
    return qMax<qint64>(0, numbers::wholeNumber(box->text()));
}

} // namespace

// Builds the controls of all modes at once, then hides what the edition does not use. Summary mode
// is only noted here; its controls are switched on when the date box gets the focus.
frmReportMilkPayments::frmReportMilkPayments(QWidget* parent, const HandOver& handOver) : Form(parent)
{
    setObjectName(QStringLiteral("frmReportMilkPayments"));
    setFixedSize(twips(7200), twips(5400));
    // Must be set before m_summary, which is worked out from it on the next statement.
    m_previousEdition = runtime().gVersionText == QLatin1String("Ver 2.0");
    // The previous edition has no summary mode, whatever the report type.
    m_summary = !m_previousEdition && handOver.reportType == kSummaryType;
    setCaption(QStringLiteral(" dUQa pomaonT irpaoT-"));

    Label1 = label(this, QStringLiteral(" dUQa pomaonT irpaoT-"), 16);
    Label1->setStyleSheet(QStringLiteral("font-weight: bold"));
    place(Label1, 240, 120, 6600, 500);
    LabelDate = label(this, QStringLiteral("pomaonT idnaaMk"));
    place(LabelDate, 240, 900, 1800, 380);
    MaskUserDate = new MaskedEdit(this);
    useLatinFont(MaskUserDate, 12);
    place(MaskUserDate, 2100, 900, 1600, 400);
    MaskEdBox1 = new MaskedEdit(this);
    useLatinFont(MaskEdBox1, 12);
    place(MaskEdBox1, 3900, 900, 1600, 400);
    // Stays hidden except in summary mode, where it holds the end of the date range. For
    // format-based bills Command1_Click writes the period's start date into it.
    MaskEdBox1->hide();

    lblMemberTitle = label(this, QStringLiteral("maombar"));
    place(lblMemberTitle, 240, 1600, 1800, 380);
    txtFromNo = numberBox(this);
    place(txtFromNo, 2100, 1600, 1200, 400);
    lblFromNo = label(this, QStringLiteral("pasaUna"));
    place(lblFromNo, 3400, 1600, 1200, 380);
    lblFromMember = label(this, QString());
    place(lblFromMember, 2100, 2050, 4800, 380);
    txtToNo = numberBox(this);
    place(txtToNo, 2100, 2500, 1200, 400);
    lblToNo = label(this, QStringLiteral("pya-nt"));
    place(lblToNo, 3400, 2500, 1200, 380);
    lblToMember = label(this, QString());
    place(lblToMember, 2100, 2950, 4800, 380);

    lblNamuna = label(this, QStringLiteral("namaunaa"));
    place(lblNamuna, 240, 3500, 1800, 380);
    cmbNamuna = new QComboBox(this);
    cmbNamuna->setEditable(true);
    cmbNamuna->setInsertPolicy(QComboBox::NoInsert);
    useMarathiFont(cmbNamuna, 12);
    // The edit field of an editable box keeps a font of its own.
    useMarathiFont(cmbNamuna->lineEdit(), 12);
    cmbNamuna->addItems(billformat::list());
    cmbNamuna->setEditText(billformat::kFour);
    place(cmbNamuna, 2100, 3500, 2000, 420);
    // The two summary buttons lie on the same row as the format box, so they start hidden and
    // MaskUserDate_GotFocus swaps them for it.
    Command3 = button(this, QStringLiteral("vaOyai@tk baIla samarI"));
    place(Command3, 240, 3500, 3200, 450);
    Command5 = button(this, QStringLiteral("vaOyai@tk baIla vaaiYa-k"));
    place(Command5, 3600, 3500, 3200, 450);
    Command3->hide();
    Command5->hide();

    Frame1 = new QWidget(this);
    place(Frame1, 240, 3950, 6600, 520);
    lblmessage = new QLabel(Frame1);
    useLatinFont(lblmessage);
    lblmessage->setAlignment(Qt::AlignCenter);
    place(lblmessage, 0, 260, 6600, 260);
    // The bar grows over its grey track, the share done in white over both.
    lblBack = new QLabel(Frame1);
    lblBack->setAutoFillBackground(true);
    setBackColour(lblBack, vbColour(12632256));
    // Centred in the 6600 wide frame: (6600 - 4215) / 2 gives 1192 in whole numbers. Bar and
    // percentage use the same left edge so that the three stay aligned.
    place(lblBack, (6600 - kBarWidth) / 2, 0, kBarWidth, 250);
    lblProgress = new QLabel(Frame1);
    lblProgress->setAutoFillBackground(true);
    setBackColour(lblProgress, vbColour(8388608));
    place(lblProgress, (6600 - kBarWidth) / 2, 0, 1, 250);
    lblPercent = new QLabel(Frame1);
    useLatinFont(lblPercent);
    lblPercent->setAlignment(Qt::AlignCenter);
    lblPercent->setStyleSheet(QStringLiteral("color: white; background: transparent"));
    place(lblPercent, (6600 - kBarWidth) / 2, 0, kBarWidth, 250);
    for (QWidget* w : {lblBack, lblProgress, lblPercent})
        w->hide();

    Command1 = button(this, QStringLiteral("irpaoT-"));
    place(Command1, 2100, 4500, 1500, 450);
    // Occupies exactly the place of Command1. The edition decides which of the two remains, so one
    // must always be hidden.
    CmdReport = button(this, QStringLiteral("i&rpaoT-"));
    place(CmdReport, 2100, 4500, 1500, 450);
    cmdExit = button(this, QStringLiteral("&baahor"));
    place(cmdExit, 3800, 4500, 1500, 450);

    const QList<QWidget*> order = {MaskUserDate, MaskEdBox1, txtFromNo, txtToNo, Command3,
                                   cmbNamuna,    Command1,   CmdReport, cmdExit, Command5};
    // Chains neighbours pairwise, hence the stop one short of the end. Controls hidden in the
    // current mode may stay in the chain, as Qt passes over them when tabbing.
    for (int i = 0; i + 1 < order.size(); ++i)
        setTabOrder(order[i], order[i + 1]);
    const QColor focus = vbColour(kFocusColour);
    setFocusColours(MaskUserDate, vbColour(kLeftColour), focus);
    setFocusColours(cmdExit, vbColour(kLeftColour), focus);
    setFocusColours(CmdReport, vbColour(kLeftColour), focus);
    setFocusColours(txtFromNo, vbColour(kNumberLeftColour), focus);
    setFocusColours(txtToNo, vbColour(kNumberLeftColour), focus);
    // The got-focus handlers clear the rejection flags and the lost-focus handlers do the
    // checking, so both halves of each pair are needed.
    onFocusMove(
        MaskUserDate, [this] { MaskUserDate_GotFocus(); }, [this] { MaskUserDate_LostFocus(); });
    onFocusMove(
        txtFromNo, [this] { txtFromNo_GotFocus(); }, [this] { txtFromNo_LostFocus(); });
    onFocusMove(
        txtToNo, [this] { txtToNo_GotFocus(); }, [this] { txtToNo_LostFocus(); });

    on(Command1, &QPushButton::clicked, &frmReportMilkPayments::Command1_Click);
    on(Command3, &QPushButton::clicked, &frmReportMilkPayments::Command3_Click);
    on(Command5, &QPushButton::clicked, &frmReportMilkPayments::Command5_Click);
    on(CmdReport, &QPushButton::clicked, &frmReportMilkPayments::CmdReport_Click);
    on(cmdExit, &QPushButton::clicked, [this] { reject(); });

    if (m_previousEdition) {
        PreviousEditionLoad();
    } else {
        CmdReport->hide();
        CmdReport->setEnabled(false);
        // With a fixed bill file in the settings the bills print through it.
        if (!runtime().gFixedBillFile.trimmed().isEmpty())
            cmbNamuna->setEditText(billformat::kFixed);
    }
    // Starting on the date box matters in summary mode, because its got-focus handler is what
    // brings up the second date and the summary buttons.
    MaskUserDate->setFocus();
}

// The previous edition prints only the bills of its older payment tables: no format, no second date.
void frmReportMilkPayments::PreviousEditionLoad()
{
    for (QWidget* w : std::initializer_list<QWidget*>{MaskEdBox1, lblNamuna, cmbNamuna, Command1, Command3, Command5}) {
        w->hide();
        w->setEnabled(false);
    }
}

bool frmReportMilkPayments::Form_KeyDown(QKeyEvent* e)
{
    if (e->key() == Qt::Key_F12) {
        ScreenRegistry::openModal(QStringLiteral("frmKeyboardTutor"), this);
        return true;
    }
    return Form::Form_KeyDown(e);
}

// Swallows unwanted characters before the member boxes see them; returning true ends the event
// there. Events for other windows, or for objects that are no widgets, go straight to the base
// class.
bool frmReportMilkPayments::eventFilter(QObject* watched, QEvent* event)
{
    auto* w = qobject_cast<QWidget*>(watched);
    if (!w || w->window() != this)
        return Form::eventFilter(watched, event);
    if (event->type() == QEvent::KeyPress && (w == txtFromNo || w == txtToNo)) {
        // The member boxes take digits, Backspace and Enter only.
        const auto* k = static_cast<QKeyEvent*>(event);
        const QString text = k->text();
        // Only a single printable character that is no digit is stopped: "a" is swallowed, "7"
        // passes. Enter and Ctrl shortcuts pass because their text is empty or a control
        // character, so pasted text is left to the lost-focus checks.
        if (k->key() != Qt::Key_Backspace && text.size() == 1 && text[0].isPrint() && !text[0].isDigit())
            return true;
    }
    return Form::eventFilter(watched, event);
}

void frmReportMilkPayments::MaskUserDate_GotFocus()
{
    // Each visit to the date starts with a clean flag; left at 1, it would keep
    // txtFromNo_LostFocus from checking its number.
    m_dateRejected = 0;
    if (dates::isValidDateText(MaskUserDate->legacyText()))
        SelectAllText(MaskUserDate);
    // Bills by format and bills of the previous edition need no change of layout, so only the
    // summary goes on from here.
    if (!m_summary)
        return;
    // The personal summary takes a date range and prints with its own two buttons.
    MaskEdBox1->show();
    MaskEdBox1->setEnabled(true);
    for (QWidget* shown :
         {static_cast<QWidget*>(txtToNo), static_cast<QWidget*>(lblToMember), static_cast<QWidget*>(lblNamuna),
          static_cast<QWidget*>(Command3), static_cast<QWidget*>(Command5)})
        shown->show();
    cmbNamuna->hide();
    Command1->hide();
}

void frmReportMilkPayments::MaskUserDate_LostFocus()
{
    CheckValidDate(MaskUserDate, m_dateRejected);
}

void frmReportMilkPayments::txtFromNo_GotFocus()
{
    m_fromRejected = 0;
    // Selected on the next turn of the event loop, since a mouse click that gives the focus would
    // otherwise place the cursor afterwards and drop the selection.
    QTimer::singleShot(0, txtFromNo, [this] { txtFromNo->selectAll(); });
}

// Looks the number up within the current company and shows the name. On a miss it empties the box,
// calls the focus back and returns false, which txtFromNo_LostFocus turns into its rejection flag.
bool frmReportMilkPayments::showMember(QLineEdit* box, QLabel* name)
{
    RunTimeState& rt = runtime();
    const auto found = memberNameInCompany(rt.gConnection, rt.gCompanyId, numberOf(box));
    if (found) {
        name->setText(*found);
        return true;
    }
    if (box->isEnabled()) {
        box->clear();
        focusTo(box);
    }
    return false;
}

void frmReportMilkPayments::txtFromNo_LostFocus()
{
    // With the date refused, the first number is left unchecked, so the two boxes do not both
    // claim the focus.
    if (m_dateRejected == 1)
        return;
    if (!numbers::isNumeric(txtFromNo->text()) || numberOf(txtFromNo) == 0) {
        m_fromRejected = 1;
        txtFromNo->clear();
        // After this focus change, so the box the focus was going to does no check of its own on the way.
        focusTo(txtFromNo);
        return;
    }
    // A number accepted here lets the last number be checked again.
    m_fromRejected = showMember(txtFromNo, lblFromMember) ? 0 : 1;
}

// Every entry overwrites the box with the company's highest member number, so the range runs to
// the last member unless a smaller number is typed during this visit.
void frmReportMilkPayments::txtToNo_GotFocus()
{
    RunTimeState& rt = runtime();
    txtToNo->setText(QString::number(highestMemberNo(rt.gConnection, rt.gCompanyId)));
    QTimer::singleShot(0, txtToNo, [this] { txtToNo->selectAll(); });
}

void frmReportMilkPayments::txtToNo_LostFocus()
{
    // While the first number stands rejected there is no valid lower end to compare with, and the
    // focus belongs to that box.
    if (m_fromRejected == 1)
        return;
    // The end may equal the start, which prints one member: 25 to 25 passes, while 25 to 10 clears
    // the box and returns the focus to it.
    if (!numbers::isNumeric(txtToNo->text()) || numberOf(txtToNo) == 0 || numberOf(txtToNo) < numberOf(txtFromNo)) {
        txtToNo->clear();
        focusTo(txtToNo);
        return;
    }
    showMember(txtToNo, lblToMember);
}

// Common last step of all three ways of printing. A failed run is reported to the user with the
// error text from the output, and the screen stays open.
void frmReportMilkPayments::printReport(const QString& reportName, const ReportData& data)
{
    ReportRequest r;
    r.reportName = reportName;
    r.data = data;
    r.parent = this;
    if (const ReportResult result = ReportOutput::run(r); !result)
        MessageService::plain(QStringLiteral("The bills could not be printed. ") + result.error, QString(), this);
}

// Prints the bills in the chosen format. The date and, where used, the fixed bill file are checked
// before prepareBillPrint is called, so a refusal at those points leaves the bill data untouched
// by this method.
void frmReportMilkPayments::Command1_Click()
{
    RunTimeState& rt = runtime();
    const QDate payment = dates::parseDateText(MaskUserDate->legacyText());
    if (!payment.isValid() || !CalPeriodStart(payment, rt.gPaymentDuration)) {
        MessageService::plain(kWrongPaymentDate, QString(), this);
        MaskUserDate->setFocus(Qt::OtherFocusReason);
        return;
    }
    const QString text = cmbNamuna->currentText();
    // Only the fixed format depends on a file named in the settings, so the other formats skip
    // this check.
    if (text == billformat::kFixed) {
        if (const QString refusal = checkFixedBillFile(rt.gFixedBillFile); !refusal.isEmpty()) {
            MessageService::plain(refusal, QString(), this);
            return;
        }
    }
    const bool snf = rt.gSnfMode == QLatin1String("YESSNF");
    BillFormat format = chooseBillFormat(text, snf, format2PeriodSelection(rt.gCompanyId), rt.gFixedBillFile);
    // A text that names no format prints with the file last chosen here, at first that of format 1.
    if (format.reportFile.isEmpty())
        format.reportFile = m_lastFile.isEmpty() ? chooseBillFormat(billformat::kOne, snf, false, {}).reportFile
                                                 : m_lastFile;
    // Remembered before the data is prepared, so the choice also serves as the fallback when this
    // print is then refused or fails.
    m_lastFile = format.reportFile;

    BillPrint print;
    print.companyId = rt.gCompanyId;
    print.paymentDate = payment;
    print.fromNo = numberOf(txtFromNo);
    print.toNo = numberOf(txtToNo);
    print.road = format.road;
    Database& db = rt.gConnection;
    // Yields the period's start date, which the report data below needs; without a value there is
    // nothing to print and the user is sent back to the date.
    const std::optional<QDate> start = prepareBillPrint(db, print, rt.gPaymentDuration);
    if (!start) {
        MessageService::plain(kWrongPaymentDate, QString(), this);
        MaskUserDate->setFocus(Qt::OtherFocusReason);
        return;
    }
    MaskEdBox1->setLegacyText(dates::dateText(*start));
    printReport(format.reportFile, billReportData(db, print, *start, format.periodSelection, rt.gSocietyName));
}

void frmReportMilkPayments::showProgress(int done, int total)
{
    // Multiplies before dividing, as whole-number division of done by total would give 0 until the
    // end. With 1 of 4 done the width is 4215 * 1 / 4 = 1053 and the text 25 %. A total of 0
    // counts as finished: full width and 100 %, with no division by zero.
    const int width = total > 0 ? kBarWidth * done / total : kBarWidth;
    // Kept at 1 twip or more before conversion, so a run with 0 done never asks for a width of 0
    // twips.
    lblProgress->setFixedWidth(twips(qMax(1, width)));
    lblPercent->setText(QString::number(total > 0 ? done * 100 / total : 100) + QStringLiteral(" %"));
}

// Prints the previous edition's bills: the run stores its lines through the function passed in,
// and previousBillData then supplies the report, so the run has to finish first.
void frmReportMilkPayments::CmdReport_Click()
{
    RunTimeState& rt = runtime();
    PreviousBillInput in;
    in.companyId = rt.gCompanyId;
    in.paymentDate = dates::parseDateText(MaskUserDate->legacyText());
    in.firstMember = numberOf(txtFromNo);
    in.lastMember = numberOf(txtToNo);
    in.yearFrom = rt.gYearFrom;
    in.durationWord = rt.gPaymentDuration;
    bool shown = false;
    // The bar appears with the first progress call rather than before the run, so a run that
    // reports no progress never shows it. The lambda captures by reference and is used only while
    // this method is active.
    const auto progress = [&](int done, int total) {
        if (!shown) {
            lblProgress->setFixedWidth(twips(1));
            for (QWidget* w : {lblBack, lblProgress, lblPercent})
                w->show();
            lblmessage->setText(QStringLiteral("Generating the Report"));
            shown = true;
        }
        showProgress(done, total);
        // Painted at once: the run does not return to the event loop until it ends.
        Frame1->repaint();
    };
    Database& db = rt.gConnection;
    const PreviousBillResult result = runPreviousModelBills(db, in, reports::storePreviousBillLines, progress);
    // Cleared before the result is looked at, so no message box appears over a leftover bar.
    for (QWidget* w : {lblBack, lblProgress, lblPercent})
        w->hide();
    lblmessage->clear();
    if (!result.paymentDateKnown) {
        MessageService::plain(kInvalidPaymentDate, QString(), this);
        if (MaskUserDate->isEnabled())
            MaskUserDate->setFocus(Qt::OtherFocusReason);
    }
    if (!result.found) {
        MessageService::plain(kNoRecordsMessage, kNoRecordsTitle, this);
        return;
    }
    // A duration that names no bill file prints with the one last used here.
    const QString file = result.report.isEmpty() ? m_lastOlderFile : result.report;
    if (file.isEmpty()) {
        MessageService::plain(
            QStringLiteral("The bills could not be printed: the payment duration names no bill file."), QString(),
            this);
        return;
    }
    // Kept only once a file is known, so a later run whose duration names none can fall back on
    // it.
    m_lastOlderFile = file;
    printReport(file, previousBillData(db, rt.gCompanyId, rt.gSocietyName));
}

// Shared by both summary buttons, which differ only in the report name. Both dates must be
// readable; otherwise the focus goes to the first unreadable one and nothing is deleted or
// printed.
void frmReportMilkPayments::printSummary(const QString& reportName)
{
    const QDate from = dates::parseDateText(MaskUserDate->legacyText());
    if (!from.isValid()) {
        if (MaskUserDate->isEnabled())
            MaskUserDate->setFocus(Qt::OtherFocusReason);
        return;
    }
    const QDate to = dates::parseDateText(MaskEdBox1->legacyText());
    if (!to.isValid()) {
        if (MaskEdBox1->isEnabled())
            MaskEdBox1->setFocus(Qt::OtherFocusReason);
        return;
    }
    RunTimeState& rt = runtime();
    Database& db = rt.gConnection;
    // Has to stay ahead of billSummaryData, which is called as an argument of the print step
    // below.
    deleteScratchBills(db);
    printReport(reportName,
                billSummaryData(db, rt.gCompanyId, from, to, numberOf(txtFromNo), numberOf(txtToNo), rt.gSocietyName));
}

// Works with the same dates, members and data as Command5_Click; only the report layout differs.
void frmReportMilkPayments::Command3_Click()
{
    printSummary(kBillSummaryReport);
}

void frmReportMilkPayments::Command5_Click()
{
    printSummary(kPersonalSummaryReport);
}

} // namespace kovrel
