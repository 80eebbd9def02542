/*
 * Takes a date and previews the feed stock report as on that date. The date box is set on entry
 * and checked on leaving, and the report button then works in two steps: it fills the stock
 * figures while driving a progress bar made of three labels, then gathers the report data and
 * hands it to ReportOutput. The exit button closes the screen without the date check.
 */
#include "feed/screens/frmReportStock.h"

#include "core/Clock.h"
#include "core/DateText.h"
#include "core/screens/RunTimeState.h"
#include "core/screens/SharedRoutines.h"
#include "feed/FeedStockReport.h"
#include "platform/reporting/ReportOutput.h"
#include "platform/ui/Colours.h"
#include "platform/ui/Fonts.h"
#include "platform/ui/MaskedEdit.h"
#include "platform/ui/MessageService.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QTimer>
#include <QVBoxLayout>

namespace kovrel {

frmReportStock::frmReportStock(QWidget* parent, const HandOver&) : TutorForm(parent)
{
    setCaption(QStringLiteral("  KaV  irpaoT-"));
    lblFormTitle = marathiCaption(QStringLiteral("  KaV  irpaoT-"));
    useMarathiFont(lblFormTitle, 16);
    lblFormTitle->setAlignment(Qt::AlignCenter);
    Label5 = marathiCaption(QStringLiteral("idnaaMk"));
    MBDate = new MaskedEdit;
    CmdReport = marathiButton(QStringLiteral("i&rpaoT-"));
    CmdExit = marathiButton(QStringLiteral("&baahor"));
    for (QPushButton* b : {CmdReport, CmdExit})
        b->setAutoDefault(false);
    Frame1 = new QFrame;
    lblmessage = new QLabel;
    useLatinFont(lblmessage);
    lblmessage->setAlignment(Qt::AlignCenter);
    // The three labels are children of the frame but not in its layout, and they share one
    // rectangle. Later siblings are drawn above earlier ones, so the creation order puts the bar
    // over the background and the percentage over both.
    lblBack = new QLabel(Frame1);
    lblProgress = new QLabel(Frame1);
    lblPercent = new QLabel(Frame1);
    setBackColour(lblBack, QColor(Qt::gray));
    setBackColour(lblProgress, QColor(Qt::darkBlue));
    lblPercent->setAlignment(Qt::AlignCenter);
    auto* progress = new QVBoxLayout(Frame1);
    progress->addWidget(lblmessage);
    // The labels are placed by hand, so the layout does not reserve room for them. They end at 500
    // + 300 = 800 twips, which this height of 900 takes in.
    Frame1->setMinimumHeight(twips(900));
    for (QLabel* l : {lblBack, lblProgress, lblPercent}) {
        l->setGeometry(twips(200), twips(500), twips(4215), twips(300));
        l->hide();
    }

    auto* row = new QHBoxLayout;
    row->addWidget(Label5);
    row->addWidget(MBDate);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(CmdReport);
    buttons->addWidget(CmdExit);
    auto* main = new QVBoxLayout(this);
    main->addWidget(lblFormTitle);
    main->addLayout(row);
    main->addLayout(buttons);
    main->addWidget(Frame1);
    setTabOrder(MBDate, CmdReport);
    setTabOrder(CmdReport, CmdExit);

    // Leaving and entering the box are hooked separately; the empty second handler below means
    // that hook acts on entry only.
    watchField(MBDate, [this] { MBDate_LostFocus(); });
    onFocusMove(MBDate, [this] { MBDate_GotFocus(); }, {});
    setFocusColours(MBDate, QApplication::palette().color(QPalette::Base), vbColour(kFocusColour));
    for (QPushButton* b : {CmdReport, CmdExit})
        setFocusColours(b, QApplication::palette().color(QPalette::Button), vbColour(kFocusColour));
    setLeaveExempt({CmdExit});
    on(CmdReport, &QPushButton::clicked, &frmReportStock::CmdReport_Click);
    on(CmdExit, &QPushButton::clicked, &frmReportStock::CmdExit_Click);

    MBDate->setLegacyText(dates::dateText(Clock::today()));
    MBDate->setFocus();
}

void frmReportStock::MBDate_GotFocus()
{
    // The chosen period's start is preferred, then the start of the year. If neither is valid the
    // box keeps its text.
    const QDate from = runtime().gFromDate.isValid() ? runtime().gFromDate : runtime().gYearFrom;
    if (from.isValid())
        MBDate->setLegacyText(dates::dateText(from));
    // The selection waits until the event loop runs again, because the rest of the focus handling,
    // such as a mouse click placing the cursor, would undo it. Naming MBDate as the context
    // cancels the call if the box is destroyed first.
    QTimer::singleShot(0, MBDate, [this] { MBDate->selectAll(); });
}

void frmReportStock::MBDate_LostFocus()
{
    // An unreadable date becomes today's before the year check, so CheckDateInYear is given a real
    // date to judge.
    if (!dates::parseDateText(MBDate->legacyText()).isValid())
        MBDate->setLegacyText(dates::dateText(Clock::today()));
    qint16 rejected = 0;
    CheckDateInYear(MBDate, rejected);
}

void frmReportStock::CmdReport_Click()
{
    // Comes before the date is read, since the leave handler may rewrite the box.
    flushLeave();
    RunTimeState& rt = runtime();
    QDate asOn = dates::parseDateText(MBDate->legacyText());
    // The date is tested again here, so the report has a valid one whatever the box holds; today's
    // date is used without changing the text.
    if (!asOn.isValid())
        asOn = Clock::today();
    lblmessage->setText(QStringLiteral("Generating the List"));
    bool shown = false;
    feed::stockreport::fill(rt.gConnection, rt.gCompanyId, asOn, [&](int done, int of) {
        // The bar appears at the first progress call, so a run that makes none never shows it. The
        // flag lives outside the lambda and is captured by reference, which works because fill
        // uses the callback while this method is still running.
        if (!shown) {
            for (QLabel* l : {lblBack, lblProgress, lblPercent})
                l->show();
            shown = true;
        }
        // The width is kept to at least one pixel, even when the first steps work out to zero.
        lblProgress->setFixedWidth(std::max(1, twips(feed::stockreport::progressWidth(done, of))));
        lblPercent->setText(feed::stockreport::progressText(done, of));
    });
    for (QLabel* l : {lblBack, lblProgress, lblPercent})
        l->hide();
    lblmessage->clear();
    ReportRequest r;
    r.reportName = feed::stockreport::kReport;
    // Asked for once fill has returned, and with the same asOn, so the figures and the report
    // agree on the date.
    r.data = feed::stockreport::reportData(rt.gConnection, rt.gCompanyName, asOn);
    r.destination = ReportDestination::Preview;
    r.parent = this;
    const ReportResult result = ReportOutput::run(r);
    // A failed preview is reported here, and the screen stays open for another try.
    if (!result)
        MessageService::plain(result.error, windowTitle(), this);
}

void frmReportStock::CmdExit_Click()
{
    // Drops any pending check of the date, so closing does not raise a message about it.
    dropLeave();
    reject();
}

} // namespace kovrel
