/*
 * Takes a period, a grouping choice and a set of report boxes, and previews the management report
 * chosen by them. The constructor builds seven boxes but shows and ticks only the first.
 * cmdReport_Click checks the dates and the company, has the report prepared, then stores its name
 * and data in m_lastReport and m_lastData before the preview opens.
 */
#include "reports/screens/frmMISMilkCollectionReport.h"

#include "core/DateText.h"
#include "core/screens/RunTimeState.h"
#include "platform/reporting/ReportOutput.h"
#include "platform/ui/Colours.h"
#include "platform/ui/Fonts.h"
#include "platform/ui/MessageService.h"
#include "reports/MisStatements.h"
#include "reports/ReviewReports.h"
#include "reports/Words.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace kovrel {

using namespace reports;

namespace {

// Entry i here belongs with kTitles[i], chkMIS[i] and choice.mis[i], so the order is shared by all
// four.
const char* const kBoxes[7] = {
    "MIS - 1 Kg/Ltr",  "MIS - 2 Kg/Ltr",  "MIS - 3 Payment Summary ", "MIS - 4 Grand Payment Summary",
    "MIS - 5 Quality", "MIS - 6 Quality", "MIS - 7 Quality"};
// The two escaped bytes are one character in UTF-8, which is why the constructor reads these with
// fromUtf8 and the plain ASCII box texts with fromLatin1. The space after the escape matters:
// without it the e of "eki" would be read as a further hex digit.
const char* const kTitles[7] = {"dUQa saMklana Ahvaala \xC2\xB9 tarKonausaar",
                                "dUQa saMklana Ahvaala \xC2\xB9 $Tnausaar",
                                "dUQa baIla samarI \xC2\xB9 ivaBaagaanausaar",
                                "dUQa baIla samarI  \xC2\xB9 eki~t",
                                "p`tInausaar dUQa saMklana Ahvaala \xC2\xB9 ivaBaagaanausaar",
                                "p`tInausaar dUQa saMklana Ahvaala \xC2\xB9 eki~t",
                                "p`tInausaar dUQa saMklana Ahvaala \xC2\xB9 saPlaayarnausaar"};

} // namespace

frmMISMilkCollectionReport::frmMISMilkCollectionReport(QWidget* parent) : ReportScreen(parent)
{
    setObjectName(QStringLiteral("frmMISMilkCollectionReport"));
    setWindowTitle(QStringLiteral("MIS Reports"));
    auto* frame = new QGroupBox(QStringLiteral("MIS Reports"));
    MaskFromDate = new MaskedEdit;
    MaskToDate = new MaskedEdit;
    Option1 = new QRadioButton(QStringLiteral("sakaL saMQyaakaL"));
    Option2 = new QRadioButton(QStringLiteral("gaaya mhOsa"));
    useMarathiFont(Option1);
    useMarathiFont(Option2);
    // A button group is exclusive by default, so ticking one option clears the other.
    auto* options = new QButtonGroup(this);
    options->addButton(Option1);
    options->addButton(Option2);
    Option1->setChecked(true);
    auto* frame1 = new QWidget;
    auto* boxes = new QGridLayout(frame1);
    for (int i = 0; i < 7; ++i) {
        chkMIS[i] = new QCheckBox(QString::fromLatin1(kBoxes[i]));
        // Object names count from 1 while the array counts from 0: chkMIS[0] is named chkMIS1.
        chkMIS[i]->setObjectName(QStringLiteral("chkMIS%1").arg(i + 1));
        titles[i] = marathiCaption(QString::fromUtf8(kTitles[i]));
        boxes->addWidget(chkMIS[i], i, 0);
        boxes->addWidget(titles[i], i, 1);
        // The hidden boxes still exist because cmdReport_Click reads all seven. They stay unticked
        // unless code sets them.
        if (i > 0) {
            chkMIS[i]->hide();
            titles[i]->hide();
        }
    }
    chkMIS[0]->setChecked(true);
    cmdReport = marathiButton(QStringLiteral("&irpaoT-"));
    cmdExit = marathiButton(QStringLiteral("&baahor"));

    auto* period = new QHBoxLayout;
    period->addWidget(marathiCaption(QStringLiteral("idnaaMk")));
    period->addWidget(MaskFromDate);
    period->addWidget(new QLabel(QStringLiteral("to")));
    period->addWidget(MaskToDate);
    period->addStretch();
    auto* opts = new QHBoxLayout;
    opts->addWidget(Option1);
    opts->addWidget(Option2);
    opts->addStretch();
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdReport);
    buttons->addWidget(cmdExit);
    auto* inner = new QVBoxLayout(frame);
    inner->addLayout(period);
    inner->addLayout(opts);
    inner->addWidget(frame1);
    inner->addLayout(buttons);
    auto* main = new QVBoxLayout(this);
    main->addWidget(frame);

    setTabOrder(MaskFromDate, MaskToDate);
    setTabOrder(MaskToDate, Option1);
    setTabOrder(Option1, chkMIS[0]);
    setTabOrder(chkMIS[0], cmdReport);
    setTabOrder(cmdReport, cmdExit);
    on(cmdReport, &QPushButton::clicked, &frmMISMilkCollectionReport::cmdReport_Click);
    on(cmdExit, &QPushButton::clicked, &QDialog::reject);
    // textEdited is sent for the user's edits only, so a date set by code does not run the check.
    on(MaskToDate, &QLineEdit::textEdited, &frmMISMilkCollectionReport::MaskToDate_Change);
    MaskFromDate->setFocus();
}

// Runs at each edit and holds the focus in the box while its date is unreadable. Enabling comes
// first because a disabled widget cannot take the focus.
void frmMISMilkCollectionReport::MaskToDate_Change()
{
    if (!dates::parseDateText(MaskToDate->legacyText()).isValid()) {
        MaskToDate->setEnabled(true);
        MaskToDate->setFocus(Qt::OtherFocusReason);
    }
}

void frmMISMilkCollectionReport::cmdReport_Click()
{
    // Cleared first, so after a run that stops early lastReport() is empty and does not name the
    // previous report.
    m_lastReport.clear();
    m_lastData = {};
    RunTimeState& rt = runtime();
    MisChoice choice;
    choice.from = dates::parseDateText(MaskFromDate->legacyText());
    choice.to = dates::parseDateText(MaskToDate->legacyText());
    if (!choice.from.isValid() || !choice.to.isValid()) {
        MessageService::inform(InvalidDateMessage, this);
        // If the first date is good the second must be the bad one. With both bad the focus goes
        // to the first.
        focusBack(choice.from.isValid() ? MaskToDate : MaskFromDate);
        return;
    }
    if (rt.gCompanyId == 0) {
        MessageService::plain(NoCompanyMessage, {}, this);
        return;
    }
    choice.byAnimal = Option2->isChecked();
    // Ends as the highest ticked index and picks the title: with boxes 0 and 2 ticked it is 2. It
    // stays -1 when none is ticked, so indexing titles with it relies on the empty report name
    // having ended the method before.
    int last = -1;
    for (int i = 0; i < 7; ++i) {
        choice.mis[i] = chkMIS[i]->isChecked();
        if (choice.mis[i])
            last = i;
    }
    const QString report = prepareMisReport(rt.gConnection, rt.gCompanyId, choice);
    if (report.isEmpty())
        return;
    m_lastReport = report;
    m_lastData = misReportData(rt.gConnection, last, titles[last]->text(), choice.from, choice.to, rt.gSocietyName);
    previewReport(report, m_lastData, this);
}

} // namespace kovrel
