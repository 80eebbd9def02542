/*
 * Asks for a period and one of three kinds of statement, in liters, in amounts or combined, and
 * previews the gain and loss between what came in and what went out. Focus changes drive the date
 * boxes: enter offers or selects dates, leave checks them and sends focus back. cmdPrint_Click
 * tests both dates once more and starts the statement for the checked option. build fetches the
 * rows for a kind, turns them into report text, adds the totals and opens the preview.
 */
#include "reports/screens/frmVadhTootReport.h"

#include "core/DateText.h"
#include "core/Numbers.h"
#include "core/screens/RunTimeState.h"
#include "core/YearNotice.h"
#include "core/screens/SharedRoutines.h"
#include "platform/ui/MessageService.h"
#include "platform/ui/Colours.h"
#include "platform/ui/Fonts.h"

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QScopeGuard>
#include <QTimer>
#include <QVBoxLayout>

namespace kovrel {

using namespace reports;

namespace {
constexpr long kLeftColour = 13485236;
// Serves as window caption, screen heading and printed title; the heading gets a leading space,
// the report does not.
const QString kTitle = QStringLiteral("vaaZ\u00C0tUT p~k");
} // namespace

frmVadhTootReport::frmVadhTootReport(QWidget* parent) : ReportScreen(parent)
{
    setObjectName(QStringLiteral("frmVadhTootReport"));
    setCaption(kTitle);
    lblFormTitle = marathiCaption(QStringLiteral(" ") + kTitle);
    useMarathiFont(lblFormTitle, 14);
    lblDate = marathiCaption(QStringLiteral("idnaaMk"));
    MaskFromDate = new MaskedEdit;
    Label13 = new QLabel(QStringLiteral("-"));
    MaskToDate = new MaskedEdit;
    for (MaskedEdit* m : {MaskFromDate, MaskToDate})
        useLatinFont(m);
    OptionLiters = new QRadioButton(QStringLiteral("ilaTsa-"));
    OptionAmount = new QRadioButton(QStringLiteral("r@kma"));
    OptionEkatra = new QRadioButton(QStringLiteral("ek~"));
    // The group makes the three options exclusive. None is checked here, so the user chooses the
    // kind of statement.
    auto* kinds = new QButtonGroup(this);
    for (QRadioButton* o : {OptionLiters, OptionAmount, OptionEkatra}) {
        useMarathiFont(o);
        kinds->addButton(o);
    }
    cmdPrint = new QPushButton(QStringLiteral("irpaoT-"));
    cmdExit = new QPushButton(QStringLiteral("&baahor"));
    for (QPushButton* b : {cmdPrint, cmdExit})
        useMarathiFont(b);
    Frame1 = new QGroupBox;
    lblmessage = new QLabel;
    useLatinFont(lblmessage);
    (new QVBoxLayout(Frame1))->addWidget(lblmessage);

    auto* dates = new QHBoxLayout;
    dates->addWidget(lblDate);
    dates->addWidget(MaskFromDate);
    dates->addWidget(Label13);
    dates->addWidget(MaskToDate);
    auto* options = new QHBoxLayout;
    for (QRadioButton* o : {OptionLiters, OptionAmount, OptionEkatra})
        options->addWidget(o);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(cmdPrint);
    buttons->addWidget(cmdExit);
    auto* main = new QVBoxLayout(this);
    main->addWidget(lblFormTitle, 0, Qt::AlignHCenter);
    main->addLayout(dates);
    main->addLayout(options);
    main->addLayout(buttons);
    main->addWidget(Frame1);
    setFixedSize(twips(5400), twips(3600));

    // The combined option comes last in the tab order, after the buttons, although it stands
    // beside the other two on the screen.
    const QList<QWidget*> order{MaskFromDate, MaskToDate, OptionLiters, OptionAmount, cmdPrint, cmdExit, OptionEkatra};
    for (int i = 0; i + 1 < order.size(); ++i)
        setTabOrder(order[i], order[i + 1]);
    for (QWidget* w : order)
        setFocusColours(w, qobject_cast<QPushButton*>(w) ? palette().color(QPalette::Button) : vbColour(kLeftColour),
                        vbColour(kFocusColour));
    on(cmdPrint, &QPushButton::clicked, &frmVadhTootReport::cmdPrint_Click);
    on(cmdExit, &QPushButton::clicked, [this] { close(); });
    // Disabled as well as hidden, so neither mouse nor keyboard can choose it; cmdPrint_Click can
    // then rely on the checked state alone.
    if (previousEditionForms()) {
        // The previous edition has no combined statement.
        OptionEkatra->hide();
        OptionEkatra->setEnabled(false);
    }
    MaskFromDate->setFocus();
}

// Runs as a control gains focus. In the current edition a date typed earlier is replaced when its
// box is entered again, provided the run-time bound is set. In the previous edition nothing is
// overwritten.
void frmVadhTootReport::enter(QWidget* c)
{
    // Each entry offers the accounting year's bound again.
    const RunTimeState& rt = runtime();
    if (previousEditionForms()) {
        // The boxes keep what was typed; a date is selected for typing over.
        if ((c == MaskFromDate || c == MaskToDate) &&
            dates::parseDateText(static_cast<MaskedEdit*>(c)->legacyText()).isValid())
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
    // Selecting is put off until the focus change has finished, as it could otherwise be lost; the
    // focus test skips a box that has been left in the meantime.
    QTimer::singleShot(0, c, [c] {
        if (c->hasFocus())
            SelectAllText(c);
    });
}

// Checks the box being left and returns focus to it when the date will not do. The previous
// edition also empties an unreadable date, while the current one leaves the text to be corrected.
void frmVadhTootReport::leave(QWidget* c)
{
    if (c == MaskFromDate) {
        if (!dates::parseDateText(MaskFromDate->legacyText()).isValid()) {
            if (previousEditionForms())
                MaskFromDate->clearDate();
            focusBack(MaskFromDate);
            return;
        }
        if (previousEditionForms())
            return;
        // Only the From date must lie in the open accounting year.
        const RunTimeState& rt = runtime();
        const QDate from = dates::parseDateText(MaskFromDate->legacyText());
        // Both ends of the year are allowed: with a year of 1 April 2023 to 31 March 2024, 31
        // March 2024 passes and 1 April 2024 brings the message. If either bound is not set, any
        // readable date passes.
        if (rt.gYearFrom.isValid() && rt.gYearTo.isValid() && (from < rt.gYearFrom || from > rt.gYearTo)) {
            MessageService::inform(outOfYearMessage(rt.gAccountingYear), this);
            focusBack(MaskFromDate);
        }
    } else if (c == MaskToDate) {
        const QDate from = dates::parseDateText(MaskFromDate->legacyText());
        const QDate to = dates::parseDateText(MaskToDate->legacyText());
        if (!to.isValid() && previousEditionForms())
            MaskToDate->clearDate();
        // The To date may equal the From date, which gives a one-day statement, but may not come
        // before it. The comparison is skipped while the From date is unreadable, so the To box is
        // not blamed for it.
        if (!to.isValid() || (from.isValid() && to < from))
            focusBack(MaskToDate);
    }
}

bool frmVadhTootReport::Form_KeyDown(QKeyEvent* e)
{
    if (e->key() == Qt::Key_Escape) {
        close();
        return true;
    }
    return false;
}

// Tests the dates itself, because the checks in leave run on focus changes alone. The From date is
// tested first, so it gets the focus when both are unreadable.
void frmVadhTootReport::cmdPrint_Click()
{
    if (!dates::parseDateText(MaskFromDate->legacyText()).isValid()) {
        MaskFromDate->setFocus();
        return;
    }
    if (!dates::parseDateText(MaskToDate->legacyText()).isValid()) {
        MaskToDate->setFocus();
        return;
    }
    lblmessage->setText(kWaitMessage);
    if (OptionLiters->isChecked())
        BuildLitersStatement();
    else if (OptionAmount->isChecked())
        BuildAmountStatement();
    else if (OptionEkatra->isChecked())
        BuildCombinedStatement();
}

void frmVadhTootReport::build(GainLossKind kind)
{
    // Empties the wait message set by cmdPrint_Click when this method ends, also if building the
    // statement throws.
    const auto done = qScopeGuard([this] { lblmessage->clear(); });
    const QDate from = dates::parseDateText(MaskFromDate->legacyText());
    const QDate to = dates::parseDateText(MaskToDate->legacyText());
    // The tables are filled in one transaction before anything prints; a failure prints nothing.
    const QList<GainLossRow> rows = buildGainLossStatement(runtime().gConnection, runtime().gCompanyId, from, to, kind);
    ReportData data;
    data.setParameter(ReportData::SocietyName, runtime().gSocietyName);
    data.setParameter(ReportData::Title, kTitle);
    data.setParameter(ReportData::Period, dates::dateText(from) + QStringLiteral(" - ") + dates::dateText(to));
    QList<QVariantMap> out;
    // The totals add up the unrounded values and are rounded once at the end. They can therefore
    // differ from the sum of the printed lines: three lines of 1.004 print as 1.00 each, but their
    // total as 3.01.
    double in = 0, local = 0, sangh = 0, sold = 0;
    const auto f = [](double v) { return numbers::format(v, 2); };
    for (const GainLossRow& r : rows) {
        // The "our" column stays blank when the row has no such figure, which keeps a missing
        // value apart from a real 0.00; it has no total either. The difference is in minus out, so
        // 100 in and 98 out give 2.00, a gain is negative, and a loss positive.
        out.append({{QStringLiteral("date"), dates::dateText(r.date)},
                    {QStringLiteral("shift"), r.shift},
                    {QStringLiteral("animal"), r.animal},
                    {QStringLiteral("in"), f(r.in)},
                    {QStringLiteral("local"), f(r.local)},
                    {QStringLiteral("sangh"), f(r.sangh)},
                    {QStringLiteral("out"), f(r.out)},
                    {QStringLiteral("our"), r.ourLiters ? f(*r.ourLiters) : QString()},
                    {QStringLiteral("difference"), f(r.in - r.out)}});
        in += r.in;
        local += r.local;
        sangh += r.sangh;
        sold += r.out;
    }
    data.setRows(ReportData::DefaultRows, out);
    data.setTotal(QStringLiteral("in"), f(in));
    data.setTotal(QStringLiteral("local"), f(local));
    data.setTotal(QStringLiteral("sangh"), f(sangh));
    data.setTotal(QStringLiteral("out"), f(sold));
    // Taken from the two sums, which equals the sum of the lines' differences before rounding.
    data.setTotal(QStringLiteral("difference"), f(in - sold));
    // The kind chooses the report layout as well as the rows, so both must be given the same
    // value.
    previewReport(gainLossReportFile(kind), data, this);
}

} // namespace kovrel
