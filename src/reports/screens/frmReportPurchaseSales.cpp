/*
 * Asks for a from and a to date and previews one of five period summaries. The report type passed
 * to the constructor is kept and mapped to a summary when the print button is clicked;
 * takeHandOver supplies the heading, which is printed as the title too. As focus moves, enter
 * fills or selects the date boxes and leave checks them, with separate rules for the previous
 * edition. cmdPrint_Click checks the dates again, builds the rows and passes them to print, which
 * adds parameters and totals before the preview.
 */
#include "reports/screens/frmReportPurchaseSales.h"

#include "accounts/MilkSaleComparison.h"
#include "core/DateText.h"
#include "core/YearNotice.h"
#include "core/screens/RunTimeState.h"
#include "core/screens/SharedRoutines.h"
#include "platform/ui/Colours.h"
#include "platform/ui/Fonts.h"
#include "platform/ui/MessageService.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QScopeGuard>
#include <QTimer>
#include <QVBoxLayout>

namespace kovrel {

using namespace reports;

namespace {
// Background of the date boxes while they are without focus; the buttons keep the palette's own
// colour.
constexpr long kLeftColour = 13485236;
} // namespace

// Only the report type is taken from the hand-over here. The heading starts empty and is filled by
// takeHandOver. With no type the string stays empty, and cmdPrint_Click decides through summaryOf
// whether that names a report.
frmReportPurchaseSales::frmReportPurchaseSales(QWidget* parent, const HandOver& handOver)
    : ReportScreen(parent), m_type(handOver.reportType.value_or(QString()))
{
    setObjectName(QStringLiteral("frmReportPurchaseSales"));
    lblFormTitle = marathiCaption(QString());
    useMarathiFont(lblFormTitle, 14);
    lblDate = marathiCaption(QStringLiteral("idnaaMk"));
    MaskFromDate = new MaskedEdit;
    Label13 = new QLabel(QStringLiteral("-"));
    MaskToDate = new MaskedEdit;
    for (MaskedEdit* m : {MaskFromDate, MaskToDate})
        useLatinFont(m);
    cmdPrint = new QPushButton(QStringLiteral("i&rpaoT-"));
    cmdExit = new QPushButton(QStringLiteral("&baahor"));
    for (QPushButton* b : {cmdPrint, cmdExit})
        useMarathiFont(b);
    Frame1 = new QGroupBox;
    lblmessage = new QLabel;
    lblmessage->setAlignment(Qt::AlignHCenter);
    useLatinFont(lblmessage);
    lblProgress = new QProgressBar;
    lblProgress->setFormat(QStringLiteral("%p %"));
    lblProgress->hide();
    auto* frame = new QVBoxLayout(Frame1);
    frame->addWidget(lblmessage);
    frame->addWidget(lblProgress);

    auto* dates = new QHBoxLayout;
    dates->addWidget(lblDate);
    dates->addWidget(MaskFromDate);
    dates->addWidget(Label13);
    dates->addWidget(MaskToDate);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(cmdPrint);
    buttons->addWidget(cmdExit);
    auto* main = new QVBoxLayout(this);
    main->addWidget(lblFormTitle, 0, Qt::AlignHCenter);
    main->addLayout(dates);
    main->addLayout(buttons);
    main->addWidget(Frame1);
    setFixedSize(twips(5400), twips(3300));

    const QList<QWidget*> order{MaskFromDate, MaskToDate, cmdPrint, cmdExit};
    for (int i = 0; i + 1 < order.size(); ++i)
        setTabOrder(order[i], order[i + 1]);
    for (QWidget* w : order)
        setFocusColours(w, qobject_cast<QPushButton*>(w) ? palette().color(QPalette::Button) : vbColour(kLeftColour),
                        vbColour(kFocusColour));
    on(cmdPrint, &QPushButton::clicked, &frmReportPurchaseSales::cmdPrint_Click);
    on(cmdExit, &QPushButton::clicked, [this] { close(); });
    MaskFromDate->setFocus();
}

// A hand-over without a title empties the heading, and print then has an empty title as well,
// since it reads this label.
void frmReportPurchaseSales::takeHandOver(const HandOver& h)
{
    lblFormTitle->setText(h.title.value_or(QString()));
}

// Runs as a control gains focus. In the current edition, coming back to a box writes the run-time
// date over whatever was typed there; a bound that is not set leaves the box as it is.
void frmReportPurchaseSales::enter(QWidget* c)
{
    const RunTimeState& rt = runtime();
    if (previousEditionForms()) {
        // No year bounds: the From box keeps what was typed, the To box offers the older vouchers' latest date.
        if (c == MaskToDate) {
            // With no older voucher to go by, the To box takes the From text, which offers a
            // one-day period.
            const QDate latest = accountreports::latestOlderVoucherDate(runtime().gConnection, rt.gCompanyId);
            MaskToDate->setLegacyText(latest.isValid() ? dates::dateText(latest) : MaskFromDate->legacyText());
        } else if (c != MaskFromDate || !dates::parseDateText(MaskFromDate->legacyText()).isValid()) {
            // Reached for the buttons, and for a From box without a readable date, where there is
            // nothing worth selecting.
            return;
        }
        // The selection waits for the next pass of the event loop, so that the focus change in
        // progress cannot undo it. Focus may have moved on by then, hence the second look at
        // hasFocus.
        QTimer::singleShot(0, c, [c] {
            if (c->hasFocus())
                SelectAllText(c);
        });
        return;
    }
    if (c == MaskFromDate && rt.gFromDate.isValid())
        MaskFromDate->setLegacyText(dates::dateText(rt.gFromDate));
    else if (c == MaskToDate && !rt.gToDate.isEmpty())
        MaskToDate->setLegacyText(rt.gToDate);
    else
        return;
    QTimer::singleShot(0, c, [c] {
        if (c->hasFocus())
            SelectAllText(c);
    });
}

// Runs as a control loses focus; by then focusWidget already names the control that receives it,
// which is how leaving for the exit button is recognised.
void frmReportPurchaseSales::leave(QWidget* c)
{
    // Leaving for the exit button checks nothing; the To date is not checked on leaving.
    if (QApplication::focusWidget() == cmdExit)
        return;
    // The choice of box and the date test share one condition, so leaving a button gives a null
    // box and nothing happens.
    if (previousEditionForms()) {
        // Either box only has to hold a date, in any year.
        if (auto* box = c == MaskFromDate ? MaskFromDate
                        : c == MaskToDate ? MaskToDate
                                          : nullptr;
            box && !dates::parseDateText(box->legacyText()).isValid()) {
            box->clearDate();
            focusBack(box);
        }
        return;
    }
    if (c != MaskFromDate)
        return;
    const RunTimeState& rt = runtime();
    const QDate from = dates::parseDateText(MaskFromDate->legacyText());
    // An unreadable date is cleared, while a real date outside the year stays in the box to be
    // corrected. Both bounds count as inside: for a year from 1 April 2023 to 31 March 2024, 31
    // March 2023 is refused and 1 April 2023 passes. The year is not checked unless both bounds
    // are set.
    if (!from.isValid()) {
        MaskFromDate->clearDate();
        focusBack(MaskFromDate);
    } else if (rt.gYearFrom.isValid() && rt.gYearTo.isValid() && (from < rt.gYearFrom || from > rt.gYearTo)) {
        MessageService::inform(outOfYearMessage(rt.gAccountingYear), this);
        focusBack(MaskFromDate);
    }
}

bool frmReportPurchaseSales::Form_KeyDown(QKeyEvent* e)
{
    if (e->key() == Qt::Key_Escape) {
        close();
        return true;
    }
    return false;
}

// The To box must hold a date before a summary of the milk or of the vouchers is built.
bool frmReportPurchaseSales::toDateHeld()
{
    if (dates::parseDateText(MaskToDate->legacyText()).isValid())
        return true;
    // The box is emptied and takes focus so that the date can be typed at once; the false result
    // makes cmdPrint_Click stop before any query.
    MaskToDate->clearDate();
    if (MaskToDate->isEnabled())
        MaskToDate->setFocus();
    return false;
}

void frmReportPurchaseSales::showProgress(int done, int total)
{
    lblProgress->setMaximum(total);
    lblProgress->setValue(done);
    lblProgress->show();
}

// A report type that summaryOf does not know ends the click silently. The dates are read again
// here because the To box may hold anything in the current edition.
void frmReportPurchaseSales::cmdPrint_Click()
{
    const auto summary = summaryOf(m_type);
    if (!summary)
        return;
    const bool feed = *summary == Summary::FeedPurchase || *summary == Summary::FeedSale;
    // The previous edition has no feed reports.
    if (feed && previousEditionForms())
        return;
    if (!feed && !toDateHeld())
        return;
    // For the milk and daily summaries the To date has already passed toDateHeld, so just the From
    // date can still fail here. For the feed reports either can; when both do, the From box gets
    // the focus.
    const QDate from = dates::parseDateText(MaskFromDate->legacyText());
    const QDate to = dates::parseDateText(MaskToDate->legacyText());
    if (!from.isValid() || !to.isValid()) {
        // The feed reports select by both dates.
        focusBack(!from.isValid() ? MaskFromDate : MaskToDate);
        return;
    }
    Database& db = runtime().gConnection;
    const int company = runtime().gCompanyId;
    // Hides the bar and empties the message however the method ends, also when building the rows
    // throws.
    const auto done = qScopeGuard([this] {
        lblProgress->hide();
        lblmessage->clear();
    });
    QList<QVariantMap> rows;
    switch (*summary) {
    case Summary::PurchaseSales: {
        lblmessage->setText(QStringLiteral("Generating the Report"));
        // Processing events lets the bar repaint during the long build. User input is held back
        // meanwhile, so a second click on print cannot start another build inside this one.
        const auto step = [this](int d, int total) {
            showProgress(d, total);
            QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        };
        rows = buildPurchaseSalesSummary(db, company, from, to, step, step);
        break;
    }
    case Summary::MilkPurchase:
        rows = buildMilkPurchaseReport(db, company, from, to);
        break;
    case Summary::MilkSale:
        rows = buildMilkSaleReport(db, company, from, to);
        break;
    case Summary::FeedPurchase:
    case Summary::FeedSale:
        // The last argument picks the side: true for purchases, false for sales.
        rows = buildFeedReport(db, company, from, to, *summary == Summary::FeedPurchase);
        break;
    }
    print(*summary, from, to, rows);
}

void frmReportPurchaseSales::print(Summary s, const QDate& from, const QDate& to, const QList<QVariantMap>& rows)
{
    ReportData data;
    data.setParameter(ReportData::SocietyName, runtime().gSocietyName);
    data.setParameter(ReportData::Title, lblFormTitle->text().trimmed());
    data.setParameter(ReportData::Period, dates::dateText(from) + QStringLiteral(" - ") + dates::dateText(to));
    data.setRows(ReportData::DefaultRows, rows);
    // Adds up one column of the rows. A missing or empty value counts as 0, so "10.50", "" and
    // "4.25" give "14.75". The values must be plain numbers with a decimal point, since text with
    // thousands separators converts to 0.
    const auto total = [&rows](const char* key) {
        double t = 0;
        for (const QVariantMap& r : rows)
            t += r.value(QString::fromLatin1(key)).toString().toDouble();
        return QString::number(t, 'f', 2);
    };
    // The keys must match the columns of the rows built for the summary: the daily one has two
    // money columns, the others a single amount, and liters are totalled for milk but not for
    // feed.
    if (s == Summary::PurchaseSales) {
        data.setTotal(QStringLiteral("sales"), total("sales"));
        data.setTotal(QStringLiteral("purchases"), total("purchases"));
    } else {
        data.setTotal(QStringLiteral("amount"), total("amount"));
        if (s == Summary::MilkPurchase || s == Summary::MilkSale)
            data.setTotal(QStringLiteral("liters"), total("liters"));
    }
    previewReport(summaryReportFile(s), data, this);
}

} // namespace kovrel
