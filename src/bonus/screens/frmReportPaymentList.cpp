/*
 * Builds a fixed-size dialog and turns what its controls hold into one report run. The constructor
 * creates, places and wires the controls; the report button leads to cmdReport_Click, which reads
 * the payment date and the checked option afresh, fetches the rows over the runtime's connection
 * and hands a ReportRequest to ReportOutput. Both methods ask previousEditionForms(): there the
 * dialog offers cash and bank only, and the rows come from a different data function. A successful
 * run is silent unless it wrote a workbook.
 */
#include "bonus/screens/frmReportPaymentList.h"

#include "bonus/BonusReports.h"
#include "core/DateText.h"
#include "core/screens/RunTimeState.h"
#include "platform/files/InstallFolder.h"
#include "platform/reporting/ReportOutput.h"
#include "platform/ui/Colours.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Fonts.h"
#include "platform/ui/MessageService.h"

#include <QDir>

namespace kovrel {

using namespace bonus;

namespace {

constexpr long kButtonColour = 13485236;

// The flag has to match the caption: the Marathi captions are held as Latin characters and depend
// on the Marathi font to read properly, while a Latin caption needs the Latin one.
QRadioButton* option(QWidget* parent, const QString& text, bool marathi)
{
    auto* o = new QRadioButton(text, parent);
    marathi ? useMarathiFont(o, 12) : useLatinFont(o, 11);
    return o;
}

} // namespace

frmReportPaymentList::frmReportPaymentList(QWidget* parent) : Form(parent)
{
    setObjectName(QStringLiteral("frmReportPaymentList"));
    setFixedSize(twips(6600), twips(4800));
    setCaption(QStringLiteral(" dUQa pomaoMT ilasT"));
    Label1 = ui::label(this, QStringLiteral(" dUQa pomaoMT ilasT"), true, 16);
    ui::place(Label1, 240, 120, 6000, 500);
    Label2 = ui::label(this, QStringLiteral("idnaaMk"));
    ui::place(Label2, 240, 900, 1500, 380);
    MaskFromDate = new MaskedEdit(this);
    useLatinFont(MaskFromDate, 12);
    ui::place(MaskFromDate, 1900, 900, 1600, 400);
    // All six options have the dialog as parent, so Qt makes them mutually exclusive without a
    // button group: checking one clears the others, hidden ones included.
    Option1 = option(this, QStringLiteral("raoK"), true);
    ui::place(Option1, 240, 1600, 1400, 400);
    Option2 = option(this, QStringLiteral("ba\u00D0Mk"), true);
    ui::place(Option2, 1700, 1600, 1400, 400);
    Option3 = option(this, QStringLiteral("RTGS"), false);
    ui::place(Option3, 3200, 1600, 1400, 400);
    Option6 = option(this, QStringLiteral("samarI"), true);
    ui::place(Option6, 4700, 1600, 1400, 400);
    Option4 = option(this, QStringLiteral("Cheque Print "), false);
    ui::place(Option4, 240, 2100, 1800, 400);
    Option5 = option(this, QStringLiteral("RTGS in xls"), false);
    ui::place(Option5, 2100, 2100, 1800, 400);
    // Each option as wide as its caption, so a click beside it chooses nothing.
    for (QRadioButton* o : {Option1, Option2, Option3, Option6, Option4, Option5})
        o->resize(o->sizeHint().width(), o->height());
    // Hidden options still count. The focus rule and cmdReport_Click test them, so code that
    // checks one selects its layout.
    Option4->hide();
    Option5->hide();
    Option1->setChecked(true);
    if (previousEditionForms()) {
        // The previous edition lists its older payments by cash or bank only, bank first.
        Option3->hide();
        Option6->hide();
        Option2->setChecked(true);
    }
    Label3 = ui::label(this, QStringLiteral("caok idnaaMk"));
    ui::place(Label3, 240, 2700, 1500, 380);
    mbChequedate = new MaskedEdit(this);
    useLatinFont(mbChequedate, 12);
    ui::place(mbChequedate, 1900, 2700, 1600, 400);
    cmdReport = ui::button(this, QStringLiteral("i&rpaoT-"));
    ui::place(cmdReport, 1900, 3600, 1500, 450);
    cmdExit = ui::button(this, QStringLiteral("&baahor"));
    ui::place(cmdExit, 3600, 3600, 1500, 450);
    const QColor focus = vbColour(kFocusColour);
    setFocusColours(cmdReport, vbColour(kButtonColour), focus);
    setFocusColours(cmdExit, vbColour(kButtonColour), focus);
    // The order of this list is the order of the Tab key, since each entry is linked to the next.
    // Option4 and Option5 are left out because they are hidden.
    const QList<QWidget*> order = {MaskFromDate, Option1, Option2, Option3, Option6, mbChequedate, cmdReport, cmdExit};
    for (int i = 0; i + 1 < order.size(); ++i)
        setTabOrder(order[i], order[i + 1]);
    // The cheque date must be a date only for the cheque layout; the box keeps the focus without a message.
    onFocusMove(mbChequedate, {}, [this] {
        // The other layouts let the focus go whatever the box holds. The enabled test matters
        // because a disabled box cannot take the focus back.
        if (Option4->isChecked() && !dates::parseDateText(mbChequedate->legacyText()).isValid() &&
            mbChequedate->isEnabled())
            focusTo(mbChequedate, Arrival::Quiet);
    });
    on(cmdReport, &QPushButton::clicked, &frmReportPaymentList::cmdReport_Click);
    on(cmdExit, &QPushButton::clicked, [this] { reject(); });
    MaskFromDate->setFocus();
}

void frmReportPaymentList::cmdReport_Click()
{
    // A payment date that does not parse ends the click here without a message, before any query
    // runs.
    const QDate paid = dates::parseDateText(MaskFromDate->legacyText());
    if (!paid.isValid())
        return;
    RunTimeState& rt = runtime();
    // This branch returns on its own, so the cheque date and the options beyond cash and bank are
    // never read for the previous edition.
    if (previousEditionForms()) {
        ReportRequest r;
        r.reportName = paymentListFile(Option2->isChecked() ? PaymentList::Bank : PaymentList::Cash);
        r.data = previousPaymentListData(rt.gConnection, Option2->isChecked(), paid, rt.gSocietyName);
        r.parent = this;
        const ReportResult result = ReportOutput::run(r);
        if (!result)
            MessageService::plain(QStringLiteral("The list %1 could not be made. ").arg(r.reportName) + result.error,
                                  QString(), this);
        return;
    }
    // Cash is the starting value, so Option1 needs no test of its own. Option5 shares the transfer
    // list with Option3: the rows are the same and only the destination set further down differs.
    PaymentList kind = PaymentList::Cash;
    if (Option2->isChecked())
        kind = PaymentList::Bank;
    else if (Option3->isChecked() || Option5->isChecked())
        kind = PaymentList::Rtgs;
    else if (Option6->isChecked())
        kind = PaymentList::Summary;
    else if (Option4->isChecked())
        kind = PaymentList::Cheque;
    ReportRequest r;
    r.reportName = paymentListFile(kind);
    r.data = paymentListData(rt.gConnection, kind, paid, mbChequedate->legacyText(), rt.gSocietyName);
    r.parent = this;
    if (Option5->isChecked()) {
        // The transfer list as a workbook in the installation folder.
        r.destination = ReportDestination::Spreadsheet;
        // The payment date is the only part of the name that varies, so a second run for the same
        // date aims at the same path.
        r.filePath =
            QDir(installationFolder())
                .filePath(QStringLiteral("RtgsMilkPayment %1.xlsx").arg(paid.toString(QStringLiteral("yyyy-MM-dd"))));
        // Headers and formats are parallel lists that travel with the data as parameters; a
        // missing entry reads as an empty list, which leaves the request without columns.
        const QStringList headers = r.data.parameters.value(QStringLiteral("headers")).toStringList();
        const QStringList formats = r.data.parameters.value(QStringLiteral("formats")).toStringList();
        // Position ties a header to its data field: the first header goes with field c0, the third
        // with c2. Using value(i) for the format gives an empty text when that list is shorter,
        // where an index would run past its end.
        for (int i = 0; i < headers.size(); ++i)
            r.columns << SpreadsheetColumn{headers[i], QStringLiteral("c%1").arg(i), formats.value(i)};
    }
    const ReportResult result = ReportOutput::run(r);
    if (!result)
        MessageService::plain(QStringLiteral("The list %1 could not be made. ").arg(r.reportName) + result.error,
                              QString(), this);
    else if (Option5->isChecked())
        MessageService::plain(QStringLiteral("The RTGS list was written to ") + QDir::toNativeSeparators(r.filePath),
                              QString(), this);
}

} // namespace kovrel
