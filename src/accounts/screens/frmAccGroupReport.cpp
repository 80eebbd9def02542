/*
 * Asks for a period and an account group, fills the report rows of that group and sends them to
 * the report output. The constructor builds the controls, sets both dates to today and loads the
 * group names. focusMoved then puts a limit of the accounting year into a date box on entry and
 * has the box checked on leaving. CmdReport_Click reads the boxes, runs the fill under a progress
 * display and requests the report once the fill is done.
 */
#include "accounts/screens/frmAccGroupReport.h"

#include "accounts/AccountReports.h"
#include "core/Clock.h"
#include "core/DateText.h"
#include "core/screens/RunTimeState.h"
#include "core/screens/SharedRoutines.h"
#include "platform/reporting/ReportOutput.h"
#include "platform/ui/Colours.h"
#include "platform/ui/Fonts.h"
#include "platform/ui/MessageService.h"

#include <QApplication>
#include <QLineEdit>

namespace kovrel {

using namespace accountreports;
using ui::label;
using ui::place;

namespace {

constexpr int kBarWidth = 4215;

QDate boxDate(const MaskedEdit* box)
{
    // Text that does not parse counts as today, so the fill and the report get a valid date at
    // both ends even if a box was not corrected on leaving.
    const QDate d = dates::parseDateText(box->legacyText());
    return d.isValid() ? d : Clock::today();
}

} // namespace

frmAccGroupReport::frmAccGroupReport(QWidget* parent) : Form(parent)
{
    setObjectName(QStringLiteral("frmAccGroupReport"));
    setWindowTitle(QStringLiteral("Groupwise Account Report"));
    setFixedSize(twips(7000), twips(4400));
    place(label(this, QStringLiteral(" idnaaMk")), 240, 360, 1300, 380);
    MBFromDate = new MaskedEdit(this);
    useLatinFont(MBFromDate, 12);
    place(MBFromDate, 1700, 360, 1600, 400);
    place(label(this, QStringLiteral("to"), false), 3450, 360, 450, 380);
    MBToDate = new MaskedEdit(this);
    useLatinFont(MBToDate, 12);
    place(MBToDate, 4000, 360, 1600, 400);
    place(label(this, QStringLiteral("g`aup naava")), 240, 960, 1400, 380);
    CmbVendorName = new QComboBox(this);
    CmbVendorName->setEditable(true);
    CmbVendorName->setInsertPolicy(QComboBox::NoInsert);
    useMarathiFont(CmbVendorName, 12);
    place(CmbVendorName, 1700, 960, 4500, 400);
    CmdReport = new QPushButton(QStringLiteral("i&rpaoT-"), this);
    useMarathiFont(CmdReport, 12);
    place(CmdReport, 1700, 1800, 1500, 450);
    CmdExit = new QPushButton(QStringLiteral("&baahor"), this);
    useMarathiFont(CmdExit, 12);
    place(CmdExit, 3400, 1800, 1500, 450);
    Frame1 = new QWidget(this);
    place(Frame1, 240, 2700, 6400, 1100);
    m_progress = ui::progress(Frame1, kBarWidth, 900, 4000, 300);
    lblBack = m_progress.back;
    lblProgress = m_progress.bar;
    lblPercent = m_progress.percent;
    lblmessage = m_progress.message;
    m_progress.hide();

    setTabOrder(MBFromDate, MBToDate);
    setTabOrder(MBToDate, CmbVendorName);
    setTabOrder(CmbVendorName, CmdReport);
    setTabOrder(CmdReport, CmdExit);
    const QColor window = palette().color(QPalette::Window), focus = vbColour(kFocusColour);
    setFocusColours(MBFromDate, window, focus);
    setFocusColours(MBToDate, window, focus);
    setFocusColours(CmbVendorName, palette().color(QPalette::Base), focus);
    for (QPushButton* b : {CmdReport, CmdExit})
        setFocusColours(b, palette().color(QPalette::Button), focus);
    on(CmdReport, &QPushButton::clicked, &frmAccGroupReport::CmdReport_Click);
    on(CmdExit, &QPushButton::clicked, [this] { reject(); });
    // Leaving for the exit button checks nothing.
    setLeaveExempt({CmdExit});

    MBFromDate->setLegacyText(dates::dateText(Clock::today()));
    MBToDate->setLegacyText(dates::dateText(Clock::today()));
    guarded([this] {
        CmbVendorName->addItems(groupNames(runtime().gConnection));
        // No entry is chosen and the edit text is blank at the start, so CmdReport_Click turns
        // back to this box until a group is named.
        CmbVendorName->setCurrentIndex(-1);
        CmbVendorName->setEditText(QString());
    });
    MBFromDate->setFocus();
}

void frmAccGroupReport::focusMoved(QWidget* watched, FocusMove move)
{
    // An activation is neither an entry nor a leave; without this return it would count as a leave
    // below, because in would be false.
    if (move == FocusMove::Activated)
        return;
    const bool in = move == FocusMove::Entered;
    if (in && !focusEntered(watched))
        return;
    const QString year = runtime().gAccountingYear.trimmed();
    if (watched == MBFromDate) {
        if (in) {
            // The first and last four characters of the year text give the limits: "2023-2024"
            // gives 01/04/2023 here and 31/03/2024 in the other box. The limit replaces the date
            // the box held before.
            MBFromDate->setLegacyText(QStringLiteral("01/04/") + year.left(4));
            // The selection is deferred so that it comes after the handling of the focus event,
            // which could otherwise undo it.
            later(0, MBFromDate, [this] { MBFromDate->selectAll(); });
        } else {
            focusLeft([this] { MBFromDate_LostFocus(); });
        }
    } else if (watched == MBToDate) {
        if (in) {
            MBToDate->setLegacyText(QStringLiteral("31/03/") + year.right(4));
            later(0, MBToDate, [this] { MBToDate->selectAll(); });
        } else {
            focusLeft([this] { MBToDate_LostFocus(); });
        }
    } else if (watched == CmbVendorName && in) {
        later(0, CmbVendorName, [this] {
            CmbVendorName->lineEdit()->selectAll();
            // The focus may have moved on before this deferred call runs, and a list must not open
            // over another field.
            if (CmbVendorName->hasFocus())
                CmbVendorName->showPopup();
        });
    }
}

void frmAccGroupReport::MBFromDate_LostFocus()
{
    if (!dates::parseDateText(MBFromDate->legacyText()).isValid())
        MBFromDate->setLegacyText(dates::dateText(Clock::today()));
    // The box holds a valid date by now. The flag is an out argument the call requires; this
    // handler does not read it.
    qint16 rejected = 0;
    CheckDateInYear(MBFromDate, rejected);
}

void frmAccGroupReport::MBToDate_LostFocus()
{
    if (!dates::parseDateText(MBToDate->legacyText()).isValid())
        MBToDate->setLegacyText(dates::dateText(Clock::today()));
}

void frmAccGroupReport::CmdReport_Click()
{
    const QString group = CmbVendorName->currentText();
    if (group.isEmpty()) {
        CmbVendorName->setFocus();
        return;
    }
    RunTimeState& rt = runtime();
    Database& db = rt.gConnection;
    const QDate from = boxDate(MBFromDate), to = boxDate(MBToDate);
    {
        // The destructor hides the progress display however the block is left, also when the fill
        // throws, and before the report is requested.
        struct Hide {
            const ui::Progress& p;
            ~Hide() { p.hide(); }
        } hide{m_progress};
        FillGroupReport(db, rt.gCompanyId, group, from, to, [this](int done, int total) {
            // The display appears with the first step reported, so a fill that reports none leaves
            // it hidden.
            if (done == 1)
                m_progress.show(QStringLiteral("Generating the List"));
            m_progress.move(done, total);
        });
    }
    ReportRequest r;
    r.reportName = kGroupReport;
    r.data = accountReportData(db, rt.gSocietyName, windowTitle(), from, to);
    r.parent = this;
    if (const ReportResult result = ReportOutput::run(r); !result)
        MessageService::plain(QStringLiteral("The report could not be printed. ") + result.error, windowTitle(), this);
}

} // namespace kovrel
