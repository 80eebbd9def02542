#include "sales/screens/frmReportRemPayment.h"

#include "core/Clock.h"
#include "core/DateText.h"
#include "core/screens/RunTimeState.h"
#include "core/screens/SharedRoutines.h"
#include "platform/reporting/ReportOutput.h"
#include "platform/ui/Colours.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Fonts.h"
#include "platform/ui/MessageService.h"
#include "sales/PartyLists.h"

#include <QTimer>

namespace kovrel {

using namespace sales;

namespace {

const QString kReport = QStringLiteral("VendorRemainingPayment.rpt");
constexpr int kBarWidth = 4215;

using ui::label;
using ui::place;

} // namespace

frmReportRemPayment::frmReportRemPayment(QWidget* parent, const HandOver& handOver)
    : Form(parent), m_list(partyListOf(handOver.reportType.value_or(QString())))
{
    setObjectName(QStringLiteral("frmReportRemPayment"));
    setFixedSize(twips(6000), twips(3600));
    const PartyList list = m_list;
    setCaption(partyListTitle(list));

    lblRptName = label(this, partyListTitle(list));
    useMarathiFont(lblRptName, 16);
    place(lblRptName, 240, 120, 5400, 500);
    Label5 = label(this, QStringLiteral(" idnaaMk"));
    place(Label5, 240, 900, 1000, 380);
    MBDate = new MaskedEdit(this);
    useLatinFont(MBDate, 12);
    place(MBDate, 1300, 900, 1600, 400);
    Label1 = label(this, QStringLiteral("AKor"));
    place(Label1, 3000, 900, 1000, 380);
    CmdReport = new QPushButton(QStringLiteral("i&rpaoT-"), this);
    useMarathiFont(CmdReport, 12);
    place(CmdReport, 1300, 1600, 1500, 450);
    CmdExit = new QPushButton(QStringLiteral("&baahor"), this);
    useMarathiFont(CmdExit, 12);
    place(CmdExit, 2900, 1600, 1500, 450);

    Frame1 = new QWidget(this);
    place(Frame1, 240, 2300, 5400, 1000);
    m_progress = ui::progress(Frame1, kBarWidth, 900, 4000, 300);
    lblBack = m_progress.back;
    lblProgress = m_progress.bar;
    lblPercent = m_progress.percent;
    lblmessage = m_progress.message;

    setTabOrder(MBDate, CmdReport);
    setTabOrder(CmdReport, CmdExit);
    setFocusColours(MBDate, palette().color(QPalette::Window), vbColour(kFocusColour));
    for (QPushButton* b : {CmdReport, CmdExit})
        setFocusColours(b, palette().color(QPalette::Button), vbColour(kFocusColour));
    on(CmdReport, &QPushButton::clicked, &frmReportRemPayment::CmdReport_Click);
    on(CmdExit, &QPushButton::clicked, [this] { reject(); });

    MBDate->setLegacyText(dates::dateText(Clock::today()));
    MBDate->setFocus();
}

void frmReportRemPayment::focusMoved(QWidget* w, FocusMove move)
{
    if (w != MBDate)
        return;
    if (move == FocusMove::Entered)
        MBDate_GotFocus();
    else if (move == FocusMove::Left)
        guarded([this] { MBDate_LostFocus(); });
}

void frmReportRemPayment::MBDate_GotFocus()
{
    // Every time: 1 April of the accounting year's first year.
    MBDate->setLegacyText(QStringLiteral("01/04/") + runtime().gAccountingYear.trimmed().left(4));
    QTimer::singleShot(0, MBDate, [this] { MBDate->selectAll(); });
}

void frmReportRemPayment::MBDate_LostFocus()
{
    if (!dates::parseDateText(MBDate->legacyText()).isValid())
        MBDate->setLegacyText(dates::dateText(Clock::today()));
    qint16 rejected = 0;
    CheckDateInYear(MBDate, rejected);
}

void frmReportRemPayment::CmdReport_Click()
{
    RunTimeState& rt = runtime();
    // The date is checked against the year again: a date left wrong is not printed.
    qint16 rejected = 0;
    CheckDateInYear(MBDate, rejected);
    if (rejected)
        return;
    const QDate asOf = dates::parseDateText(MBDate->legacyText());
    const PartyList list = m_list;
    const QString title = partyListTitle(list);

    m_progress.show(QStringLiteral("Generating the List"));
    m_progress.move(0, 1);
    Database& db = rt.gConnection;
    const QString debtors = rt.gSundryDebtors.isEmpty() ? QStringLiteral("Sundry Debtors") : rt.gSundryDebtors;
    const QString creditors = rt.gSundryCreditors.isEmpty() ? QStringLiteral("Sundry Creditors") : rt.gSundryCreditors;
    const QList<PartyBalance> rows = listPartyBalances(db, rt.gCompanyId, list, asOf, debtors, creditors);
    m_progress.move(1, 1);
    m_progress.hide();

    ReportRequest r;
    r.reportName = kReport;
    r.data = partyListReport(rows, rt.gSocietyName, title, MBDate->legacyText());
    r.parent = this;
    if (const ReportResult result = ReportOutput::run(r); !result)
        MessageService::plain(QStringLiteral("The list could not be printed. ") + result.error, QString(), this);
}

} // namespace kovrel
