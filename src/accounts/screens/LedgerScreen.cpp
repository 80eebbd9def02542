/*
 * Builds the boxes common to the ledger screens and routes focus changes to the right handler. A
 * derived screen adds its labels and any further combos in its constructor, then calls
 * finishLayout. Entering a date box writes a date of the accounting year into it, and leaving a
 * box runs its check. The report itself and the checks of code and name are left to virtual
 * methods.
 */
#include "accounts/screens/LedgerScreen.h"

#include "core/Clock.h"
#include "core/DateText.h"
#include "core/screens/RunTimeState.h"
#include "core/screens/SharedRoutines.h"
#include "platform/ui/Colours.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Fonts.h"

#include <QApplication>

namespace kovrel {

using ui::place;

LedgerScreen::LedgerScreen(QWidget* parent) : Form(parent)
{
    setFixedSize(twips(7200), twips(3900));
    MBFromDate = new MaskedEdit(this);
    useLatinFont(MBFromDate, 12);
    place(MBFromDate, 1700, 360, 1600, 400);
    MBToDate = new MaskedEdit(this);
    useLatinFont(MBToDate, 12);
    place(MBToDate, 4000, 360, 1600, 400);
    TxtVendorCode = new QLineEdit(this);
    // Nine digits at most, so the largest code that can be typed is 999999999.
    TxtVendorCode->setMaxLength(9);
    useLatinFont(TxtVendorCode, 12);
    place(TxtVendorCode, 1700, 960, 1200, 400);
    CmbVendorName = new QComboBox(this);
    CmbVendorName->setEditable(true);
    CmbVendorName->setInsertPolicy(QComboBox::NoInsert);
    useMarathiFont(CmbVendorName, 12);
    place(CmbVendorName, 1700, 1500, 4500, 400);
    CmdReport = new QPushButton(QStringLiteral("i&rpaoT-"), this);
    useMarathiFont(CmdReport, 12);
    place(CmdReport, 1700, 2800, 1500, 450);
    CmdExit = new QPushButton(QStringLiteral("&baahor"), this);
    useMarathiFont(CmdExit, 12);
    place(CmdExit, 3400, 2800, 1500, 450);
    // The call is virtual and made at the click, so the derived screen's report runs.
    on(CmdReport, &QPushButton::clicked, [this] { CmdReport_Click(); });
    on(CmdExit, &QPushButton::clicked, [this] { reject(); });
    // Leaving for the exit button checks nothing.
    setLeaveExempt({CmdExit});

    const QColor window = palette().color(QPalette::Window), focus = vbColour(kFocusColour);
    for (QWidget* w :
         {static_cast<QWidget*>(MBFromDate), static_cast<QWidget*>(MBToDate), static_cast<QWidget*>(TxtVendorCode)})
        setFocusColours(w, window, focus);
    for (QPushButton* b : {CmdReport, CmdExit})
        setFocusColours(b, palette().color(QPalette::Button), focus);
    watchCombo(CmbVendorName);

    // Form_Load: today in both boxes, the code and name empty.
    MBFromDate->setLegacyText(dates::dateText(Clock::today()));
    MBToDate->setLegacyText(dates::dateText(Clock::today()));
}

// A derived screen must pass its own combos through here; focusMoved ignores any combo missing
// from m_combos.
void LedgerScreen::watchCombo(QComboBox* combo)
{
    setFocusColours(combo, palette().color(QPalette::Base), vbColour(kFocusColour));
    m_combos.append(combo);
}

// Call it once the derived screen's controls exist. The extra ones come after the name box and
// before the two buttons, and the order is chained pair by pair.
void LedgerScreen::finishLayout(const QList<QWidget*>& more)
{
    QList<QWidget*> order{MBFromDate, MBToDate, TxtVendorCode, CmbVendorName};
    order += more;
    order << CmdReport << CmdExit;
    for (qsizetype i = 1; i < order.size(); ++i)
        setTabOrder(order[i - 1], order[i]);
    MBFromDate->setFocus();
}

// Unreadable text counts as today, so callers always get a valid date.
QDate LedgerScreen::fromDate() const
{
    const QDate d = dates::parseDateText(MBFromDate->legacyText());
    return d.isValid() ? d : Clock::today();
}

QDate LedgerScreen::toDate() const
{
    const QDate d = dates::parseDateText(MBToDate->legacyText());
    return d.isValid() ? d : Clock::today();
}

// Activation of the window is ignored, so coming back from another program does not rewrite a
// date. Entry work is done at once or deferred; the checks on leaving go through focusLeft.
void LedgerScreen::focusMoved(QWidget* watched, FocusMove move)
{
    if (move == FocusMove::Activated)
        return;
    // A control the focus only passes on a redirect does no work.
    const bool in = move == FocusMove::Entered;
    if (in && !focusEntered(watched))
        return;
    if (watched == MBFromDate) {
        if (in) {
            // Written on every entry, replacing what was there: with the year "2023-2024" the box
            // shows 01/04/2023. Selecting it all lets the user type straight over it.
            MBFromDate->setLegacyText(QStringLiteral("01/04/") + runtime().gAccountingYear.trimmed().left(4));
            later(0, MBFromDate, [this] { MBFromDate->selectAll(); });
        } else {
            focusLeft([this] { MBFromDate_LostFocus(); });
        }
    } else if (watched == MBToDate) {
        if (in) {
            // The end date comes from the derived screen.
            MBToDate->setLegacyText(toDateText());
            later(0, MBToDate, [this] { MBToDate->selectAll(); });
        } else {
            focusLeft([this] { MBToDate_LostFocus(); });
        }
    } else if (watched == TxtVendorCode) {
        if (in)
            later(0, TxtVendorCode, [this] { TxtVendorCode->selectAll(); });
        else
            focusLeft([this] { TxtVendorCode_LostFocus(); });
    } else if (auto* combo = qobject_cast<QComboBox*>(watched); combo && m_combos.contains(combo)) {
        if (in) {
            later(0, combo, [combo] {
                if (combo->lineEdit())
                    combo->lineEdit()->selectAll();
                // By the time this runs the focus may have been sent elsewhere, and a list must
                // not drop down on a box already left.
                if (combo->hasFocus())
                    combo->showPopup();
            });
        } else if (combo == CmbVendorName) {
            // The name combo has its own handler because it is paired with the code; combos added
            // by derived screens share one that is told which was left.
            focusLeft([this] { CmbVendorName_LostFocus(); });
        } else {
            focusLeft([this, combo] { combo_LostFocus(combo); });
        }
    }
}

void LedgerScreen::MBFromDate_LostFocus()
{
    // An unreadable date is replaced first, so the year check gets a real date.
    if (!dates::parseDateText(MBFromDate->legacyText()).isValid())
        MBFromDate->setLegacyText(dates::dateText(Clock::today()));
    qint16 rejected = 0;
    CheckDateInYear(MBFromDate, rejected);
}

// Only readability is tested here; the accounting year is not.
void LedgerScreen::MBToDate_LostFocus()
{
    if (!dates::parseDateText(MBToDate->legacyText()).isValid())
        MBToDate->setLegacyText(dates::dateText(Clock::today()));
}

} // namespace kovrel
