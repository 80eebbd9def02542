/*
 * Lets the user choose a period and a buyer and prints the milk-sale comparison for them.
 * Construction builds the controls and fills the buyer list in one of two ways, depending on the
 * edition flag. Focus changes then drive the checks: focusMoved sends each entry and exit to the
 * handler of its box, and whether the From date was accepted is remembered for the To date's
 * handler. Printing reads the boxes again, prepares the comparison and builds the report only if
 * there is something to show.
 */
#include "accounts/screens/frmReportCashBook.h"

#include "accounts/MilkSaleComparison.h"
#include "core/DateText.h"
#include "core/screens/RunTimeState.h"
#include "core/screens/SharedRoutines.h"
#include "platform/reporting/ReportOutput.h"
#include "platform/ui/Colours.h"
#include "platform/ui/Fonts.h"
#include "platform/ui/MessageService.h"
#include "sales/MilkSaleStore.h"

#include <QLineEdit>

namespace kovrel {

using namespace accountreports;
using ui::label;
using ui::place;

namespace {

// Full width of the progress bar, handed to ui::progress when the display is built.
constexpr int kBarWidth = 4215;
// The colour a box or button takes when left.
constexpr int kLeftColour = 13485236;

} // namespace

// The hand-over argument is not read here; the title label starts empty and gets its text in
// takeHandOver.
frmReportCashBook::frmReportCashBook(QWidget* parent, const HandOver&) : Form(parent)
{
    setObjectName(QStringLiteral("frmReportCashBook"));
    setWindowTitle(QStringLiteral("Comparison Statement"));
    setFixedSize(twips(7200), twips(4600));
    lblFormTitle = label(this, QString(), true, 16);
    place(lblFormTitle, 240, 120, 6600, 500);
    place(label(this, QStringLiteral(" idnaaMk")), 240, 900, 1300, 380);
    MaskFromDate = new MaskedEdit(this);
    useLatinFont(MaskFromDate, 12);
    place(MaskFromDate, 1700, 900, 1600, 400);
    place(label(this, QStringLiteral("to"), false), 3450, 900, 450, 380);
    MaskToDate = new MaskedEdit(this);
    useLatinFont(MaskToDate, 12);
    place(MaskToDate, 4000, 900, 1600, 400);
    place(label(this, QStringLiteral("AkaOnTcao naaMva")), 240, 1500, 1400, 380);
    ComboAccountName = new QComboBox(this);
    ComboAccountName->setEditable(true);
    ComboAccountName->setInsertPolicy(QComboBox::NoInsert);
    useMarathiFont(ComboAccountName, 12);
    place(ComboAccountName, 1700, 1500, 4500, 400);
    cmdPrint = new QPushButton(QStringLiteral("irpaoT-"), this);
    useMarathiFont(cmdPrint, 12);
    place(cmdPrint, 1700, 2300, 1500, 450);
    cmdExit = new QPushButton(QStringLiteral("&baahor"), this);
    useMarathiFont(cmdExit, 12);
    place(cmdExit, 3400, 2300, 1500, 450);
    Frame1 = new QWidget(this);
    place(Frame1, 240, 3100, 6600, 1100);
    m_progress = ui::progress(Frame1, kBarWidth, 900, 4000, 300);
    // These four pointers refer to the labels of the progress display itself, so a change made
    // through them shows in the display.
    lblBack = m_progress.back;
    lblProgress = m_progress.bar;
    lblPercent = m_progress.percent;
    lblmessage = m_progress.message;
    m_progress.hide();

    // The tab order is a chain in which each call starts from the control that ended the one
    // before. A new control has to be linked in at its place.
    setTabOrder(MaskFromDate, MaskToDate);
    setTabOrder(MaskToDate, ComboAccountName);
    setTabOrder(ComboAccountName, cmdPrint);
    setTabOrder(cmdPrint, cmdExit);
    const QColor left = vbColour(kLeftColour), focus = vbColour(kFocusColour);
    for (QWidget* w :
         {static_cast<QWidget*>(MaskFromDate), static_cast<QWidget*>(MaskToDate),
          static_cast<QWidget*>(ComboAccountName), static_cast<QWidget*>(cmdPrint), static_cast<QWidget*>(cmdExit)})
        setFocusColours(w, left, focus);
    // On the way out through the exit button no box is checked.
    setLeaveExempt({cmdExit});
    on(cmdPrint, &QPushButton::clicked, &frmReportCashBook::cmdPrint_Click);
    on(cmdExit, &QPushButton::clicked, [this] { reject(); });

    // The flag must be set before the list is filled, because the filling branches on it and the
    // date handlers read it later.
    m_previousEdition = previousEditionForms();
    // The buyers, with the progress display while the list fills; the first is chosen.
    guarded([this] {
        RunTimeState& rt = runtime();
        if (m_previousEdition) {
            // The previous edition's buyers are the customers, listed without progress and none chosen.
            m_buyers = customerNames(rt.gConnection);
            m_accepted = customerNames(rt.gConnection, rt.gCompanyId);
            ComboAccountName->addItems(m_buyers);
            // Filling an empty combo box makes Qt select the first item, so the text is cleared to
            // leave no buyer chosen.
            ComboAccountName->setEditText(QString());
            return;
        }
        m_buyers = buyerNames(rt.gConnection, rt.gCompanyId);
        // In this edition the listed and the accepted names are the same.
        m_accepted = m_buyers;
        for (qsizetype i = 0; i < m_buyers.size(); ++i) {
            // The display is opened on the first buyer only, so an empty list never shows it.
            if (i == 0)
                m_progress.show(QStringLiteral("Generating the Report"));
            ComboAccountName->addItem(m_buyers[i]);
            // Progress counts the buyers already added: with 4 buyers the calls are 1 of 4 up to 4
            // of 4.
            m_progress.move(int(i + 1), int(m_buyers.size()));
        }
        m_progress.hide();
        ComboAccountName->setEditText(m_buyers.isEmpty() ? QString() : m_buyers.first());
    });
    MaskFromDate->setFocus();
}

// A hand-over without a title leaves the label empty.
void frmReportCashBook::takeHandOver(const HandOver& h)
{
    lblFormTitle->setText(h.title.value_or(QString()));
}

// Turns focus changes into the entry and exit steps of the three input boxes. An Activated move is
// ignored, so it neither reselects text nor runs a check, and an entry that focusEntered turns
// down goes no further. Exits run through focusLeft instead of calling the handlers directly.
void frmReportCashBook::focusMoved(QWidget* w, FocusMove move)
{
    if (move == FocusMove::Activated)
        return;
    const bool in = move == FocusMove::Entered;
    if (in && !focusEntered(w))
        return;
    if (w == MaskFromDate) {
        if (in)
            later(0, MaskFromDate, [this] { MaskFromDate->selectAll(); });
        else
            focusLeft([this] { MaskFromDate_LostFocus(); });
    } else if (w == MaskToDate) {
        if (in)
            MaskToDate_GotFocus();
        else
            focusLeft([this] { MaskToDate_LostFocus(); });
    } else if (w == ComboAccountName) {
        if (in)
            later(0, ComboAccountName, [this] {
                // The focus may have moved on before this delayed step runs, and the list must not
                // open over another control.
                if (ComboAccountName->hasFocus())
                    ComboAccountName->showPopup();
            });
        else
            focusLeft([this] { ComboAccountName_LostFocus(); });
    }
}

// Decides whether the From date counts as accepted and stores the answer for MaskToDate_LostFocus.
// With the previous edition's forms, text that is not a date is cleared and the focus returns;
// otherwise CheckDateInYear judges the date.
void frmReportCashBook::MaskFromDate_LostFocus()
{
    if (m_previousEdition) {
        // Only a date is asked for, in any year.
        m_fromAccepted = dates::parseDateText(MaskFromDate->legacyText()).isValid();
        if (!m_fromAccepted) {
            MaskFromDate->clearDate();
            focusTo(MaskFromDate);
        }
        return;
    }
    qint16 rejected = 0;
    // The routine reports through its second argument, and a value still at 0 afterwards means the
    // date was accepted.
    CheckDateInYear(MaskFromDate, rejected);
    m_fromAccepted = rejected == 0;
}

// Whatever the box held is replaced on each entry, so a date typed earlier does not survive coming
// back to it.
void frmReportCashBook::MaskToDate_GotFocus()
{
    // Every entry: the older vouchers' latest date, else the From date.
    RunTimeState& rt = runtime();
    const QDate latest = latestOlderVoucherDate(rt.gConnection, rt.gCompanyId);
    MaskToDate->setLegacyText(latest.isValid() ? dates::dateText(latest) : MaskFromDate->legacyText());
    // The text is selected after it has been set, so typing replaces the proposed date.
    later(0, MaskToDate, [this] { MaskToDate->selectAll(); });
}

// Enables printing once the From date has been accepted. Only the previous edition checks the To
// date at this point; otherwise the check waits until the account box is left or the print button
// is clicked.
void frmReportCashBook::MaskToDate_LostFocus()
{
    if (m_previousEdition) {
        if (!dates::parseDateText(MaskToDate->legacyText()).isValid()) {
            clearToDate();
            return;
        }
        if (m_fromAccepted && dates::parseDateText(MaskFromDate->legacyText()).isValid())
            cmdPrint->setEnabled(true);
        return;
    }
    if (m_fromAccepted)
        cmdPrint->setEnabled(true);
}

// Shared by the three places that refuse a To date: the box is emptied first and then given the
// focus.
void frmReportCashBook::clearToDate()
{
    MaskToDate->clearDate();
    focusTo(MaskToDate);
}

// The To date is checked before the name, so a bad date sends the user back there and the name is
// not judged yet.
void frmReportCashBook::ComboAccountName_LostFocus()
{
    if (!dates::parseDateText(MaskToDate->legacyText()).isValid()) {
        clearToDate();
        return;
    }
    const QString name = ComboAccountName->currentText();
    // With no buyers listed any text passes, as no name could satisfy the check and the focus
    // would keep returning.
    if (!m_buyers.isEmpty() && (name.trimmed().isEmpty() || !isBuyer(m_accepted, name)))
        focusTo(ComboAccountName);
}

// Reads the boxes afresh and does not rely on the earlier focus checks for the To date, which is
// parsed again here.
void frmReportCashBook::cmdPrint_Click()
{
    const QDate to = dates::parseDateText(MaskToDate->legacyText());
    if (!to.isValid()) {
        clearToDate();
        return;
    }
    const QDate from = dates::parseDateText(MaskFromDate->legacyText());
    RunTimeState& rt = runtime();
    Database& db = rt.gConnection;
    const QString buyer = ComboAccountName->currentText();
    // The comparison is prepared before the report data is built, and a result of 0 ends the click
    // with a message instead of an empty report.
    if (sales::prepareBuyerComparison(db, rt.gCompanyId, buyer, from, to) == 0) {
        MessageService::plain(QStringLiteral("No Records in the Given Crieteria"),
                              QStringLiteral("Comparison Statement"), this);
        return;
    }
    ReportRequest r;
    r.reportName = kComparisonReport;
    r.data = comparisonData(db, rt.gSocietyName, buyer, from, to);
    r.parent = this;
    if (const ReportResult result = ReportOutput::run(r); !result)
        MessageService::plain(QStringLiteral("The statement could not be printed. ") + result.error,
                              QStringLiteral("Comparison Statement"), this);
}

} // namespace kovrel
