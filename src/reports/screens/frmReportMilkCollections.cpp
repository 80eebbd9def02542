/*
 * Prepares one of three reports for a single date and opens its preview. The title settled in the
 * constructor is kept in m_title and decides both which controls are shown and which branch
 * CmdReport_Click takes. enter and leave keep the date box filled with a readable date, and leave
 * also completes the animal box and the date label beside the SMS mode. The SMS controls form a
 * separate column that reads the same date box but takes no part in the reports.
 */
#include "reports/screens/frmReportMilkCollections.h"

#include "collection/Words.h"
#include "core/Clock.h"
#include "core/DateText.h"
#include "core/screens/RunTimeState.h"
#include "platform/reporting/ReportOutput.h"
#include "platform/ui/Colours.h"
#include "platform/ui/Fonts.h"
#include "platform/ui/MessageService.h"
#include "reports/CollectionReport.h"
#include "reports/Words.h"
#include "sms/BulkCollectionSms.h"
#include "sms/SmsSender.h"
#include "sms/screens/SmsBoxes.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace kovrel {

using namespace reports;

frmReportMilkCollections::frmReportMilkCollections(QWidget* parent, const HandOver& handOver) : ReportScreen(parent)
{
    setObjectName(QStringLiteral("frmReportMilkCollections"));
    RunTimeState& rt = runtime();
    m_previousEdition = previousEditionForms();
    // The previous edition's dialog is the collection report's alone, under its own title.
    m_title = m_previousEdition ? QStringLiteral(" dUQa saMklana irpaoT-") : handOver.reportType.value_or(QString());
    // An empty title gets the fallback text for the caption alone: m_title stays empty, so Label1
    // shows nothing and CmdReport_Click ends in its last branch, the collection report.
    setCaption(m_title.isEmpty() ? QStringLiteral(" dUQa saMklana irpaoT-") : m_title);
    Label1 = marathiCaption(m_title);
    useMarathiFont(Label1, 16);
    MaskUserDate = new MaskedEdit;
    LabelTime = marathiCaption(QStringLiteral("vaoL"));
    FrameTime = new QGroupBox;
    OptionMorning = new QRadioButton(QStringLiteral("&sakaL"));
    OptionEvening = new QRadioButton(QStringLiteral("saMQyaa&kaL"));
    OptionBoth = new QRadioButton(QStringLiteral("&daonhI"));
    auto* shifts = new QHBoxLayout(FrameTime);
    // No shift is ticked at this point; CmdReport_Click settles on OptionBoth if that is still so
    // when the report is asked for.
    auto* group = new QButtonGroup(this);
    for (QRadioButton* o : {OptionMorning, OptionEvening, OptionBoth}) {
        useMarathiFont(o);
        shifts->addWidget(o);
        group->addButton(o);
    }
    lblAnimal = marathiCaption(QStringLiteral("dUQa"));
    ComboAnimal = new QComboBox;
    ComboAnimal->setEditable(true);
    ComboAnimal->setInsertPolicy(QComboBox::NoInsert);
    ComboAnimal->setCompleter(nullptr);
    ComboAnimal->addItems({collection::Cow, collection::Buffalo, collection::BothAnimals});
    // Undoes the selection that adding the items makes, so the box opens blank; leave() puts
    // BothAnimals in if the user passes through without a choice.
    ComboAnimal->setCurrentIndex(-1);
    ComboAnimal->setEditText(QString());
    useMarathiFont(ComboAnimal);
    Check1 = new QCheckBox(QStringLiteral("$Tnausaar"));
    Check2 = new QCheckBox(QStringLiteral("samarI"));
    useMarathiFont(Check1);
    useMarathiFont(Check2);
    CmdReport = marathiButton(QStringLiteral("irpaoT-"));
    cmdExit = marathiButton(QStringLiteral("&baahor"));
    Label4 = new QLabel(QStringLiteral("Select Shift"));
    cmbDataMode = new QComboBox;
    lblYesterdayDate = new QLabel;
    Command1 = new QPushButton(QStringLiteral("Send SMS"));
    Command2 = new QPushButton(QStringLiteral("SMS Balance"));
    lblSmsStatus = new QLabel;

    auto* left = new QGridLayout;
    left->addWidget(Label1, 0, 0, 1, 2, Qt::AlignHCenter);
    left->addWidget(marathiCaption(QStringLiteral("tarIK")), 1, 0);
    left->addWidget(MaskUserDate, 1, 1);
    left->addWidget(LabelTime, 2, 0);
    left->addWidget(FrameTime, 2, 1);
    left->addWidget(lblAnimal, 3, 0);
    left->addWidget(ComboAnimal, 3, 1);
    left->addWidget(Check1, 4, 0);
    left->addWidget(Check2, 4, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(CmdReport);
    buttons->addWidget(cmdExit);
    left->addLayout(buttons, 5, 0, 1, 2);
    auto* sms = new QVBoxLayout;
    for (QWidget* w :
         {static_cast<QWidget*>(Label4), static_cast<QWidget*>(cmbDataMode), static_cast<QWidget*>(lblYesterdayDate),
          static_cast<QWidget*>(Command1), static_cast<QWidget*>(Command2)})
        sms->addWidget(w);
    sms->addStretch();
    auto* body = new QHBoxLayout;
    body->addLayout(left);
    body->addLayout(sms);
    auto* main = new QVBoxLayout(this);
    main->addLayout(body);
    main->addWidget(lblSmsStatus);

    const QList<QWidget*> order = {MaskUserDate, OptionMorning, OptionEvening, OptionBoth, ComboAnimal,
                                   Check1,       Check2,        CmdReport,     cmdExit,    cmbDataMode};
    for (int i = 0; i + 1 < order.size(); ++i)
        setTabOrder(order[i], order[i + 1]);
    for (QWidget* w : {static_cast<QWidget*>(MaskUserDate), static_cast<QWidget*>(ComboAnimal),
                       static_cast<QWidget*>(CmdReport), static_cast<QWidget*>(cmdExit)})
        setFocusColours(w, vbColour(m_previousEdition ? 13485236 : 16761024), vbColour(kFocusColour));
    on(CmdReport, &QPushButton::clicked, &frmReportMilkCollections::CmdReport_Click);
    on(cmdExit, &QPushButton::clicked, &QDialog::reject);
    on(Command1, &QPushButton::clicked, [this] {
        RunTimeState& state = runtime();
        // The run's first date shows beside the mode, whether or not the mode box was left before.
        if (const QString evening = sms::eveningDateFor(MaskUserDate->legacyText(), cmbDataMode->currentText());
            !evening.isEmpty())
            lblYesterdayDate->setText(evening);
        // Date and mode are read at the click and passed as text. The run's status texts come back
        // through the callback into lblSmsStatus.
        sms::SendBulkCollectionSms(
            state.gConnection, state.gCompanyId, {MaskUserDate->legacyText(), cmbDataMode->currentText()},
            [this](const QString& s) { lblSmsStatus->setText(s); }, sms::boxesOf(this));
    });
    on(Command2, &QPushButton::clicked, [this] { sms::ShowSmsBalance(this); });

    // Form_Load
    const bool daily = m_title == DailyReportTitle;
    // The daily branch of CmdReport_Click reads nothing but the date, so the shift, animal and
    // route controls are taken away for it.
    for (QWidget* w :
         {static_cast<QWidget*>(LabelTime), static_cast<QWidget*>(FrameTime), static_cast<QWidget*>(lblAnimal),
          static_cast<QWidget*>(ComboAnimal), static_cast<QWidget*>(Check1)})
        w->setVisible(!daily);
    // The switch has to read exactly ON, in capitals, and the previous edition goes without SMS
    // whatever the switch says.
    const bool smsOn = rt.gSmsSwitch == QLatin1String("ON") && !m_previousEdition;
    if (m_previousEdition) {
        // Has to follow the loop above, whose setVisible(true) would bring Check1 back. As both
        // boxes stay unticked, this edition's requests go out with routeWise and summary false.
        for (QCheckBox* c : {Check1, Check2}) {
            c->hide();
            c->setEnabled(false);
        }
    }
    for (QWidget* w :
         {static_cast<QWidget*>(Label4), static_cast<QWidget*>(cmbDataMode), static_cast<QWidget*>(lblYesterdayDate),
          static_cast<QWidget*>(Command1), static_cast<QWidget*>(Command2)})
        w->setVisible(smsOn);
    if (smsOn) {
        cmbDataMode->clear();
        cmbDataMode->addItems({QStringLiteral("M"), QStringLiteral("M-E"), QStringLiteral("E"), QStringLiteral("E-M")});
        // Index 3 is "E-M", the mode whose first date is the day before, which agrees with the
        // label text set below.
        cmbDataMode->setCurrentIndex(3);
    }
    // Until the mode box is left the first date of the SMS data is the report date's day before, as "E-M" has it.
    if (!m_previousEdition)
        MaskUserDate->setLegacyText(dates::dateText(Clock::today()));
    lblYesterdayDate->setText(dates::dateText(Clock::today().addDays(-1)));
    // The form is wider when the SMS column is shown.
    resize(twips(smsOn ? 8520 : 5220), twips(4600));
    MaskUserDate->setFocus();
}

// A readable date is selected so that typing replaces it. Otherwise today's date is put in, except
// in the previous edition, where the box keeps its text.
void frmReportMilkCollections::enter(QWidget* c)
{
    if (c != MaskUserDate)
        return;
    if (dates::parseDateText(MaskUserDate->legacyText()).isValid())
        MaskUserDate->selectAll();
    else if (!m_previousEdition)
        MaskUserDate->setLegacyText(dates::dateText(Clock::today()));
}

// A bad date is reported and the box goes to focusBack. The current edition has put today's date
// in by then, while the previous one leaves the wrong text for the user to correct. A blank animal
// box is read as both animals.
void frmReportMilkCollections::leave(QWidget* c)
{
    if (c == MaskUserDate) {
        if (!dates::parseDateText(MaskUserDate->legacyText()).isValid()) {
            MessageService::inform(InvalidDateMessage, this);
            if (!m_previousEdition)
                MaskUserDate->setLegacyText(dates::dateText(Clock::today()));
            focusBack(MaskUserDate);
        }
    } else if (c == ComboAnimal) {
        if (ComboAnimal->currentText().isEmpty())
            ComboAnimal->setEditText(collection::BothAnimals);
    } else if (c == cmbDataMode) {
        cmbDataMode_LostFocus();
    }
}

// Shows the first date the SMS data covers. With the 5th in the date box, "E-M" gives the 4th, and
// "M", "M-E" and "E" repeat the box's own text unchanged.
void frmReportMilkCollections::cmbDataMode_LostFocus()
{
    const QDate d = dates::parseDateText(MaskUserDate->legacyText());
    lblYesterdayDate->setText(cmbDataMode->currentText().trimmed() == QLatin1String("E-M")
                                  ? dates::dateText(d.addDays(-1))
                                  : MaskUserDate->legacyText());
}

// Checks the date and the company, prepares the data for the report that m_title names, keeps a
// copy for lastReport and lastData, and opens the preview. The copies are cleared first, so after
// any early return they are empty and do not show the previous run.
void frmReportMilkCollections::CmdReport_Click()
{
    m_lastReport.clear();
    m_lastData = {};
    RunTimeState& rt = runtime();
    const QDate date = dates::parseDateText(MaskUserDate->legacyText());
    if (!date.isValid()) {
        // No message is given here, as leave() has its own for a bad date. A disabled box cannot
        // take the focus, hence the test.
        if (MaskUserDate->isEnabled())
            MaskUserDate->setFocus(Qt::OtherFocusReason);
        return;
    }
    // A company id of 0 counts as no company, and no report is prepared without one.
    if (rt.gCompanyId == 0) {
        MessageService::plain(NoCompanyMessage, {}, this);
        return;
    }
    Database& db = rt.gConnection;
    QString report;
    ReportData data;
    if (m_title == DailyReportTitle) {
        report = DailyReportFile;
        data = dailyReportData(db, m_title, date, rt.gSocietyName);
    } else if (m_title == AdvanceStatementTitle) {
        report = AdvanceStatementFile;
        data = advanceStatementData(db, m_title, date, rt.gSocietyName);
    } else {
        // Ticks the button instead of just assuming both shifts, so the screen shows what the
        // report was made with.
        if (!OptionMorning->isChecked() && !OptionEvening->isChecked() && !OptionBoth->isChecked())
            OptionBoth->setChecked(true);
        CollectionReportRequest q;
        q.date = date;
        // Morning is tested first, then evening; anything else means both shifts.
        q.shift = OptionMorning->isChecked()   ? ShiftChoice::Morning
                  : OptionEvening->isChecked() ? ShiftChoice::Evening
                                               : ShiftChoice::Both;
        q.animal = ComboAnimal->currentText();
        q.routeWise = Check1->isChecked();
        q.summary = Check2->isChecked();
        q.previousEdition = m_previousEdition;
        // Has to run before collectionReportData, which is given no shift, animal or layout: those
        // choices take effect through this call, and it also returns the name of the report to
        // open.
        report = fillCollectionReport(db, rt.gCompanyId, q);
        // An empty name means there is nothing to show, so the method ends without a preview and
        // with lastReport still empty.
        if (report.isEmpty())
            return;
        data = collectionReportData(db, m_title, date, rt.gSocietyName);
    }
    // Stored before the preview opens, so both can be read whatever happens in the preview.
    m_lastReport = report;
    m_lastData = data;
    previewReport(report, data, this);
}

} // namespace kovrel
