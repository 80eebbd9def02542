/*
 * Lets the user choose a layout and an order, maps the two words to a report and prints the
 * account list. The boxes accept typing, so each is checked on leaving and holds the focus until
 * it has one of its listed words. The report button relies on those words, since the report is
 * picked from the current texts.
 */
#include "accounts/screens/AccountListReport.h"

#include "accounts/AccountReports.h"
#include "core/screens/RunTimeState.h"
#include "platform/reporting/ReportOutput.h"
#include "platform/ui/Colours.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Fonts.h"
#include "platform/ui/MessageService.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>

namespace kovrel {

using namespace accountreports;
using ui::label;
using ui::place;

namespace {

// The text is set after the items because filling an empty combo selects its first entry; the type
// box would otherwise open on the by-group list. NoInsert keeps typed words out of the list, which
// the check on leaving depends on.
QComboBox* listBox(QWidget* parent, const QStringList& items, const QString& text)
{
    auto* c = new QComboBox(parent);
    c->setEditable(true);
    c->setInsertPolicy(QComboBox::NoInsert);
    useMarathiFont(c, 12);
    c->addItems(items);
    c->setEditText(text);
    return c;
}

} // namespace

AccountListReport::AccountListReport(QWidget* parent) : Form(parent)
{
    setObjectName(QStringLiteral("AccountListReport"));
    setWindowTitle(QStringLiteral("Account List Report"));
    setFixedSize(twips(5600), twips(3000));
    // The caption's access key "&r" has no control to take it here (Alt+R presses the report button): it is shown
    // without the mark, which the display font would draw as a letter.
    place(label(this, QStringLiteral("irpaoT-  p`kar")), 240, 360, 1700, 380);
    place(label(this, QStringLiteral("p`kar")), 240, 960, 1700, 380);
    // Opens on the continuous list by number.
    CmbType = listBox(this, {kListByGroup, kListContinuous}, kListContinuous);
    place(CmbType, 2000, 360, 3000, 400);
    CmbOrder = listBox(this, {kOrderByName, kOrderByNumber}, kOrderByNumber);
    place(CmbOrder, 2000, 960, 3000, 400);
    CmdReport = new QPushButton(QStringLiteral("i&rpaoT-"), this);
    useMarathiFont(CmdReport, 12);
    place(CmdReport, 2000, 1800, 1400, 450);
    CmdExit = new QPushButton(QStringLiteral("&baahor"), this);
    useMarathiFont(CmdExit, 12);
    place(CmdExit, 3600, 1800, 1400, 450);
    setTabOrder(CmbType, CmbOrder);
    setTabOrder(CmbOrder, CmdReport);
    setTabOrder(CmdReport, CmdExit);
    const QColor focus = vbColour(kFocusColour);
    // The resting colours come from the palette, so a control returns to its normal look when
    // focus goes.
    for (QComboBox* c : {CmbType, CmbOrder})
        setFocusColours(c, palette().color(QPalette::Base), focus);
    for (QPushButton* b : {CmdReport, CmdExit})
        setFocusColours(b, palette().color(QPalette::Button), focus);
    on(CmdReport, &QPushButton::clicked, &AccountListReport::CmdReport_Click);
    on(CmdExit, &QPushButton::clicked, [this] { reject(); });
    // Leaving for the exit button checks nothing.
    setLeaveExempt({CmdExit});
    CmbType->setFocus();
}

// Only the two combos are handled; window activation is ignored, so switching back to the program
// neither selects text nor runs a check.
void AccountListReport::focusMoved(QWidget* w, FocusMove move)
{
    auto* combo = qobject_cast<QComboBox*>(w);
    if (!combo || move == FocusMove::Activated)
        return;
    if (move == FocusMove::Entered) {
        if (focusEntered(combo))
            later(0, combo, [combo] { combo->lineEdit()->selectAll(); });
    } else {
        focusLeft([this, combo] { combo_LostFocus(combo); });
    }
}

// An empty text is not in the list either, so after a refusal the user must pick a word or use the
// exit button, which is exempt from this check.
void AccountListReport::combo_LostFocus(QComboBox* combo)
{
    // Only one of the box's own two words, exactly as listed.
    if (combo->findText(combo->currentText(), Qt::MatchExactly | Qt::MatchCaseSensitive) >= 0)
        return;
    combo->setEditText(QString());
    focusTo(combo);
}

// A pair of words with no report gives an empty name; nothing is printed and the focus goes to the
// order box, whichever word was at fault.
void AccountListReport::CmdReport_Click()
{
    RunTimeState& rt = runtime();
    Database& db = rt.gConnection;
    const QString report = accountListReport(CmbType->currentText(), CmbOrder->currentText());
    if (report.isEmpty()) {
        CmbOrder->setFocus();
        return;
    }
    // Runs on each accepted press and must stay ahead of accountListData, which reads from the
    // same database.
    deleteScratchAccounts(db);
    ReportRequest r;
    r.reportName = report;
    r.data = accountListData(db, report, rt.gSocietyName);
    r.parent = this;
    if (const ReportResult result = ReportOutput::run(r); !result)
        MessageService::plain(QStringLiteral("The list could not be printed. ") + result.error, windowTitle(), this);
}

} // namespace kovrel
