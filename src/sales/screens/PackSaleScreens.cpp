/*
 * Four report dialogs that collect a date and, depending on the report, a party, route or
 * customer, fetch the rows through the PackSales functions and print them. Their common base
 * supplies the date boxes, the focus behaviour and print, through which all four send their
 * output. frmRemainingPayment and frmDailyBillReport learn which report is wanted from the shared
 * gReportTitle, so it must be set before they are built, and they read it again on the report
 * click. frmCommonReportDialog instead keeps the title handed to its constructor. Input is held as
 * text and parsed or checked when the report button is clicked.
 */
#include "sales/screens/PackSaleScreens.h"

#include "core/Clock.h"
#include "core/DateText.h"
#include "core/Numbers.h"
#include "core/screens/RunTimeState.h"
#include "core/screens/SharedRoutines.h"
#include "platform/reporting/ReportOutput.h"
#include "platform/ui/Colours.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Fonts.h"
#include "platform/ui/MessageService.h"
#include "sales/PackSales.h"

#include <QApplication>
#include <QSqlRecord>
#include <QTimer>

namespace kovrel {

using namespace sales;
namespace n = numbers;

namespace {

using ui::button;
using ui::label;
using ui::place;

constexpr int kBarWidth = 4215;

} // namespace

PackSaleReportForm::PackSaleReportForm(QWidget* parent) : Form(parent) {}

// Makes a date box that starts on today and belongs to the given parent, which deletes it under
// Qt's ownership rules.
MaskedEdit* PackSaleReportForm::dateBox(QWidget* parent)
{
    auto* d = new MaskedEdit(parent);
    useLatinFont(d, 12);
    d->setLegacyText(dates::dateText(Clock::today()));
    setFocusColours(d, palette().color(QPalette::Window), vbColour(kFocusColour));
    selectWhenEntered(d);
    // The empty first handler leaves entering alone; the second runs on leaving and puts today
    // back over text that is no date, such as 31 February. The click handlers do not rely on it
    // and parse the text again.
    onFocusMove(d, {}, [d] {
        if (!dates::parseDateText(d->legacyText()).isValid())
            d->setLegacyText(dates::dateText(Clock::today()));
    });
    return d;
}

void PackSaleReportForm::colourButtons(const QList<QPushButton*>& buttons)
{
    for (QPushButton* b : buttons)
        setFocusColours(b, palette().color(QPalette::Button), vbColour(kFocusColour));
}

// Selects the whole text of a box when focus reaches it, but only for line edits listed in
// m_selecting; other controls and other kinds of move are ignored.
void PackSaleReportForm::focusMoved(QWidget* control, FocusMove move)
{
    if (move != FocusMove::Entered && move != FocusMove::Activated)
        return;
    // The selection waits for the event loop because a mouse press sets the cursor after the focus
    // event and would undo it. Passing box as the timer's context cancels the call if the box is
    // destroyed first.
    if (auto* box = qobject_cast<QLineEdit*>(control); box && m_selecting.contains(box))
        QTimer::singleShot(0, box, [box] { box->selectAll(); });
}

// Runs the named report on a copy of the data and shows the error text if it fails; the dialog
// stays open either way.
void PackSaleReportForm::print(const QString& reportName, const ReportData& data)
{
    ReportRequest r;
    r.reportName = reportName;
    r.data = data;
    // Set here for every report of these dialogs, so a society name already in the data is
    // replaced by the current one.
    r.data.setParameter(ReportData::SocietyName, runtime().gSocietyName);
    r.parent = this;
    if (const ReportResult result = ReportOutput::run(r); !result)
        MessageService::plain(QStringLiteral("The report could not be printed. ") + result.error, QString(), this);
}

// The pack-sale bill.

frmBillReport::frmBillReport(QWidget* parent) : PackSaleReportForm(parent)
{
    setObjectName(QStringLiteral("frmBillReport"));
    setWindowTitle(QStringLiteral("Bill Report"));
    setFixedSize(twips(5400), twips(2700));
    Label3 = label(this, QStringLiteral("g`aahk \u00CB."), true);
    place(Label3, 240, 300, 1300, 380);
    TxtCustomerNo = new QLineEdit(this);
    TxtCustomerNo->setMaxLength(10);
    useLatinFont(TxtCustomerNo, 12);
    place(TxtCustomerNo, 1600, 300, 1500, 400);
    Label5 = label(this, QStringLiteral("idnaaMk"), true);
    place(Label5, 240, 900, 1300, 380);
    MBDate = dateBox(this);
    place(MBDate, 1600, 900, 1600, 400);
    CmdReport = button(this, QStringLiteral("i&rpaoT-"), true);
    place(CmdReport, 1000, 1700, 1500, 450);
    CmdExit = button(this, QStringLiteral("&baahor"), true);
    place(CmdExit, 2700, 1700, 1500, 450);
    setFocusColours(TxtCustomerNo, palette().color(QPalette::Window), vbColour(kFocusColour));
    colourButtons({CmdReport, CmdExit});
    selectWhenEntered(TxtCustomerNo);
    // Text that n::isNumeric refuses becomes "0" on leaving; CmdReport_Click still applies its own
    // test with n::code.
    onFocusMove(TxtCustomerNo, {}, [this] {
        if (!n::isNumeric(TxtCustomerNo->text()))
            TxtCustomerNo->setText(QStringLiteral("0"));
    });
    setTabOrder(TxtCustomerNo, MBDate);
    setTabOrder(MBDate, CmdReport);
    setTabOrder(CmdReport, CmdExit);
    on(CmdReport, &QPushButton::clicked, &frmBillReport::CmdReport_Click);
    on(CmdExit, &QPushButton::clicked, [this] { reject(); });
    // The window is not shown yet, so Qt remembers this widget and gives it the focus when the
    // window is activated.
    TxtCustomerNo->setFocus();
}

// Checks the party and then the date; each refusal puts the focus on the field at fault and
// returns, so the database is not read until both are usable.
void frmBillReport::CmdReport_Click()
{
    const auto party = n::code(TxtCustomerNo->text());
    if (!party) {
        MessageService::plain(QStringLiteral("Type the party's number."), QString(), this);
        TxtCustomerNo->setFocus();
        return;
    }
    const QDate date = dates::parseDateText(MBDate->legacyText());
    if (!date.isValid()) {
        MessageService::plain(QStringLiteral("Type a valid date (dd/MM/yyyy)."), QString(), this);
        MBDate->setFocus();
        return;
    }
    Database& db = runtime().gConnection;
    const RemainingRow bill = packSaleBill(db, runtime().gCompanyId, *party, date);
    print(QStringLiteral("PackSaleBillNew.rpt"), packSaleBillReport(db, bill, date));
}

// The dealers' dues and crates.

frmRemainingPayment::frmRemainingPayment(QWidget* parent) : PackSaleReportForm(parent)
{
    setObjectName(QStringLiteral("frmRemainingPayment"));
    setWindowTitle(runtime().gReportTitle.trimmed());
    setFixedSize(twips(5400), twips(2900));
    Label5 = label(this, QStringLiteral("idnaaMk"), true);
    place(Label5, 240, 400, 1300, 380);
    MBDate = dateBox(this);
    place(MBDate, 1600, 400, 1600, 400);
    CmdReport = button(this, QStringLiteral("i&rpaoT-"), true);
    place(CmdReport, 1000, 1200, 1500, 450);
    CmdExit = button(this, QStringLiteral("&baahor"), true);
    place(CmdExit, 2700, 1200, 1500, 450);
    Frame1 = new QWidget(this);
    place(Frame1, 240, 1850, 5100, 800);
    m_progress = ui::progress(Frame1, kBarWidth, 750, 4800, 360);
    // These members name the parts that m_progress already holds; moving or hiding the bar goes
    // through m_progress.
    lblBack = m_progress.back;
    lblProgress = m_progress.bar;
    lblPercent = m_progress.percent;
    lblmessage = m_progress.message;
    colourButtons({CmdReport, CmdExit});
    setTabOrder(MBDate, CmdReport);
    setTabOrder(CmdReport, CmdExit);
    on(CmdReport, &QPushButton::clicked, &frmRemainingPayment::CmdReport_Click);
    on(CmdExit, &QPushButton::clicked, [this] { reject(); });
    MBDate->setFocus();
}

// Turns the shared title into a dealer list, builds its rows with a progress bar and prints them.
void frmRemainingPayment::CmdReport_Click()
{
    const QDate date = dates::parseDateText(MBDate->legacyText());
    if (!date.isValid()) {
        MessageService::plain(QStringLiteral("Type a valid date (dd/MM/yyyy)."), QString(), this);
        MBDate->setFocus();
        return;
    }
    RunTimeState& rt = runtime();
    const DealerList list = dealerListOf(rt.gReportTitle);
    // The callback holds this local by reference, so it may run only while dealerList is running.
    // If dealerList reports no progress, the bar does not appear.
    bool shown = false;
    const QList<RemainingRow> rows =
        dealerList(rt.gConnection, rt.gCompanyId, list, date, [this, &shown](int done, int total) {
            // On the first report the bar is set to 0 before it is shown, so the fill of an
            // earlier run is not seen. A first call of 1 out of 40 therefore shows an empty bar,
            // then moves it to 1 of 40.
            if (!shown) {
                m_progress.move(0, total);
                m_progress.show(QStringLiteral("Generating the List"));
                shown = true;
            }
            m_progress.move(done, total);
        });
    // Hidden before printing starts, and also when it was not shown at all.
    m_progress.hide();
    // The rows were chosen by the parsed date, but the report shows the date as it was typed.
    print(dealerReportFile(list), dealerListReport(rows, rt.gReportTitle.trimmed(), MBDate->legacyText()));
}

// The daily balance and crate reports by route.

frmDailyBillReport::frmDailyBillReport(QWidget* parent) : PackSaleReportForm(parent)
{
    RunTimeState& rt = runtime();
    setObjectName(QStringLiteral("frmDailyBillReport"));
    setWindowTitle(rt.gReportTitle);
    setFixedSize(twips(5400), twips(2700));
    place(label(this, QStringLiteral("gaava"), true), 240, 300, 1300, 380);
    cmbRoute = new QComboBox(this);
    // An editable list lets a route be typed that is not in CityMaster; the click handler only
    // asks that it is not blank.
    cmbRoute->setEditable(true);
    useMarathiFont(cmbRoute, 12);
    useMarathiFont(cmbRoute->lineEdit(), 12);
    place(cmbRoute, 1600, 300, 3000, 400);
    place(label(this, QStringLiteral("idnaaMk"), true), 240, 900, 1300, 380);
    MBDate = dateBox(this);
    place(MBDate, 1600, 900, 1600, 400);
    CmdReport = button(this, QStringLiteral("i&rpaoT-"), true);
    place(CmdReport, 1000, 1700, 1500, 450);
    CmdExit = button(this, QStringLiteral("&baahor"), true);
    place(CmdExit, 2700, 1700, 1500, 450);
    colourButtons({CmdReport, CmdExit});
    setTabOrder(cmbRoute, MBDate);
    setTabOrder(MBDate, CmdReport);
    setTabOrder(CmdReport, CmdExit);
    on(CmdReport, &QPushButton::clicked, &frmDailyBillReport::CmdReport_Click);
    on(CmdExit, &QPushButton::clicked, [this] { reject(); });
    // The list is read last, when the controls and their handlers are already in place, and with
    // only this step inside guarded.
    guarded([this, &rt] {
        setComboText(cmbRoute, QString());
        FillComboFromTable(cmbRoute, QStringLiteral("CityMaster"), QStringLiteral("CityName"),
                           QStringLiteral("WHERE CompanyId = ? ORDER BY CityName"), {rt.gCompanyId});
    });
    cmbRoute->setFocus();
}

void frmDailyBillReport::CmdReport_Click()
{
    // Trimming serves only the blank test; routeReport gets the text as it stands in the box.
    const QString route = cmbRoute->currentText();
    if (route.trimmed().isEmpty()) {
        MessageService::plain(QStringLiteral("Choose the route."), QString(), this);
        cmbRoute->setFocus();
        return;
    }
    const QDate date = dates::parseDateText(MBDate->legacyText());
    if (!date.isValid()) {
        MessageService::plain(QStringLiteral("Type a valid date (dd/MM/yyyy)."), QString(), this);
        MBDate->setFocus();
        return;
    }
    // One copy of the title picks both the report file and its rows, so the two cannot disagree.
    const QString title = runtime().gReportTitle;
    print(dailyReportFile(title), routeReport(runtime().gConnection, title, date, route));
}

// The customer sales reports.

frmCommonReportDialog::frmCommonReportDialog(QWidget* parent, const HandOver& handOver)
    : PackSaleReportForm(parent), m_title(handOver.reportType.value_or(QString()))
{
    // The title decides the kind, and the kind decides the date label, which inputs are visible
    // and whose names fill the list. A missing report type gives an empty title.
    const CustomerReportKind kind = customerReportKind(m_title);
    setObjectName(QStringLiteral("frmCommonReportDialog"));
    setWindowTitle(m_title);
    setFixedSize(twips(6600), twips(3600));
    lblFormTitle = label(this, m_title, false);
    QFont f = lblFormTitle->font();
    f.setPointSize(13);
    f.setBold(true);
    lblFormTitle->setFont(f);
    place(lblFormTitle, 240, 120, 6000, 450);
    lblDateOrPeriod = label(this, kind.dateLabel, false);
    place(lblDateOrPeriod, 240, 800, 1300, 380);
    MaskFromDate = dateBox(this);
    place(MaskFromDate, 1600, 800, 1600, 400);
    Label1 = label(this, QStringLiteral("To"), false);
    place(Label1, 3300, 800, 400, 380);
    MaskEdBox1 = dateBox(this);
    place(MaskEdBox1, 3800, 800, 1600, 400);
    lblMemberNo = label(this, QStringLiteral("Cust. ID"), false);
    place(lblMemberNo, 240, 1400, 1300, 380);
    txtCustomerNo = new QLineEdit(this);
    txtCustomerNo->setMaxLength(10);
    useLatinFont(txtCustomerNo, 12);
    place(txtCustomerNo, 1600, 1400, 1200, 400);
    lblMemberName = label(this, QStringLiteral("Customer Name"), false);
    place(lblMemberName, 240, 2000, 1300, 380);
    ComboCustomerName = new QComboBox(this);
    ComboCustomerName->setEditable(true);
    useMarathiFont(ComboCustomerName, 12);
    useMarathiFont(ComboCustomerName->lineEdit(), 12);
    place(ComboCustomerName, 1600, 2000, 3800, 400);
    Command1 = button(this, QStringLiteral("&Report"), false);
    place(Command1, 1600, 2800, 1500, 450);
    Command2 = button(this, QStringLiteral("E&xit"), false);
    place(Command2, 3300, 2800, 1500, 450);
    // The casts give the braced list one element type; a label and an edit box would not deduce to
    // a common one. Unneeded inputs are hidden, not left out, so Command1_Click can read them all.
    for (QWidget* w : {static_cast<QWidget*>(Label1), static_cast<QWidget*>(MaskEdBox1)})
        w->setVisible(kind.toDate);
    for (QWidget* w : {static_cast<QWidget*>(lblMemberNo), static_cast<QWidget*>(txtCustomerNo)})
        w->setVisible(kind.customer);
    for (QWidget* w : {static_cast<QWidget*>(lblMemberName), static_cast<QWidget*>(ComboCustomerName)})
        w->setVisible(kind.customerName);
    // The chain includes inputs that may be hidden; Qt passes over those when Tab is pressed.
    setTabOrder(MaskFromDate, MaskEdBox1);
    setTabOrder(MaskEdBox1, txtCustomerNo);
    setTabOrder(txtCustomerNo, ComboCustomerName);
    setTabOrder(ComboCustomerName, Command1);
    setTabOrder(Command1, Command2);
    colourButtons({Command1, Command2});
    onFocusMove(txtCustomerNo, {}, [this] { txtCustomerNo_LostFocus(); });
    // The list takes the focus events; its edit field does not.
    onFocusMove(ComboCustomerName, {}, [this] { ComboCustomerName_Left(); });
    on(Command1, &QPushButton::clicked, &frmCommonReportDialog::Command1_Click);
    on(Command2, &QPushButton::clicked, [this] { reject(); });
    // A kind without a customer type leaves the list empty, but a name can still be typed or found
    // from the number.
    if (!kind.customerType.isEmpty())
        guarded([&] {
            FillComboFromTable(ComboCustomerName, QStringLiteral("CustomersMaster"), QStringLiteral("CustomerName"),
                               QStringLiteral("WHERE CustomerType = ? ORDER BY CustomerName"), {kind.customerType});
        });
    MaskFromDate->setFocus();
}

// Fills the name from the typed number. Text that is no number, or a number without a customer,
// leaves the name as it was; among duplicates the first stored row wins.
void frmCommonReportDialog::txtCustomerNo_LostFocus()
{
    const auto no = n::code(txtCustomerNo->text());
    if (!no)
        return;
    if (const auto r = runtime().gConnection.values(
            QStringLiteral("SELECT CustomerName FROM CustomersMaster WHERE CustomerNo = ? ORDER BY rowid LIMIT 1"),
            {*no}))
        setComboText(ComboCustomerName, (*r)[0].toString());
}

// The reverse of txtCustomerNo_LostFocus: a known name is rewritten in its stored spelling and
// brings its number. Both sides are trimmed, so stray blanks around a name do not prevent a match.
// An unknown name changes neither field.
void frmCommonReportDialog::ComboCustomerName_Left()
{
    const QString name = ComboCustomerName->currentText().trimmed();
    if (name.isEmpty()) {
        // Where the focus went is known once it has moved.
        later(0, [this] { ComboCustomerName_LostFocus(); });
        return;
    }
    // A name that is not blank arms the reminder again, so a later blank one is sent back once
    // more.
    m_blankNameSentBack = false;
    if (const auto r = runtime().gConnection.values(QStringLiteral("SELECT CustomerName, CustomerNo FROM "
                                                                   "CustomersMaster WHERE trim(CustomerName) = ? "
                                                                   "ORDER BY rowid LIMIT 1"),
                                                    {name})) {
        setComboText(ComboCustomerName, (*r)[0].toString());
        txtCustomerNo->setText((*r)[1].toString());
    }
}

// Runs after the focus has settled and sends it back to a name that is still blank. It does
// nothing if the box is hidden, has been filled meanwhile or still holds the focus, or if another
// window of the program took it.
void frmCommonReportDialog::ComboCustomerName_LostFocus()
{
    // This is null when no widget of the program has the focus; that does not count as another
    // window, so the checks go on.
    const QWidget* now = QApplication::focusWidget();
    if (!ComboCustomerName->isVisible() || !ComboCustomerName->currentText().trimmed().isEmpty() ||
        now == ComboCustomerName || now == ComboCustomerName->lineEdit() || (now && now->window() != this))
        return;
    // A blank name takes the focus back once; Exit goes through.
    if (now == Command2 || m_blankNameSentBack)
        return;
    // Set before the focus moves, so the next blank leaving passes: leave blank, come back; leave
    // blank again, go on.
    m_blankNameSentBack = true;
    // A disabled widget cannot take the focus, so it is enabled first.
    ComboCustomerName->setEnabled(true);
    ComboCustomerName->setFocus(Qt::OtherFocusReason);
}

// Hands over the raw text of all inputs, hidden ones included: an unused second date still holds
// today and an unused number is empty. Validation lies in runCustomerReport, which returns either
// a refusal to show or the report file and its data.
void frmCommonReportDialog::Command1_Click()
{
    RunTimeState& rt = runtime();
    const CustomerReportRun run = runCustomerReport(rt.gConnection, rt.gCompanyId, m_title, MaskFromDate->legacyText(),
                                                    MaskEdBox1->legacyText(), txtCustomerNo->text(),
                                                    ComboCustomerName->currentText());
    if (!run.ran) {
        MessageService::plain(run.refusal, QString(), this);
        return;
    }
    print(run.reportFile, run.data);
}

} // namespace kovrel
