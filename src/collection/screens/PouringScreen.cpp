/*
 * Runs the milk pouring entry row, and on top of it the grid, totals, pricing boxes and legends of
 * the screens that price by fat and SNF. Focus changes drive the work: focusMoved hands a box's
 * arrival to enter and its departure to leave, and the handler called there may send the focus on
 * or back with focusTo. Keys and double clicks come through eventFilter instead. The boxes
 * themselves hold the state: rowOnScreen reads a pouring out of them and showRecalled writes one
 * in. Binding, refreshing, sorting and searching the grid each update flags in m_shiftView, and
 * the totals are worked out from it.
 */
#include "collection/screens/PouringScreen.h"

#include "collection/PeriodEntry.h"
#include "collection/Pricing.h"
#include "collection/QualityRules.h"
#include "collection/Words.h"
#include "collection/WorkingCopies.h"
#include "collection/screens/PouringDevices.h"
#include "collection/screens/PouringEntry.h"
#include "core/Clock.h"
#include "core/DateText.h"
#include "core/Numbers.h"
#include "core/screens/RunTimeState.h"
#include "devices/Brands.h"
#include "platform/ui/Colours.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Fonts.h"
#include "platform/ui/MessageService.h"
#include "sms/PouringSms.h"

#include <QColorDialog>
#include <QHeaderView>
#include <QKeyEvent>
#include <QTimer>
#include <algorithm>

namespace kovrel {

using namespace collection;

QLabel* collection::pouringLabel(QWidget* parent, const QString& text, bool marathi)
{
    return ui::label(parent, text, marathi, 11);
}

// Only a Marathi caption is given a font here; an English one keeps the font the button already
// has.
QPushButton* collection::pouringButton(QWidget* parent, const QString& text, bool marathi)
{
    auto* b = new QPushButton(text, parent);
    if (marathi)
        useMarathiFont(b, 11);
    // The screen presses a focused button on Enter itself. An automatic default has the dialog look through all
    // its buttons each time it takes or loses the focus, which the save button does at every pouring.
    b->setAutoDefault(false);
    return b;
}

QCheckBox* collection::pouringTick(QWidget* parent, const QString& text, int left, int top, int width, int height)
{
    auto* tick = new QCheckBox(text, parent);
    useLatinFont(tick, 8);
    ui::place(tick, left, top, width, height);
    // Has to follow the placing, which sets the size this line may widen. A caption needing 90
    // pixels on a tick placed 70 wide ends up 90 wide, one needing 50 stays at 70, and the height
    // is left as placed.
    tick->resize(std::max(tick->width(), tick->sizeHint().width()), tick->height());
    return tick;
}

// The handlers below take a result of 0 as nothing entered, for the member's number as for the
// litres, so 0 cannot serve as a member's number on these screens.
double collection::boxNumber(const QLineEdit* e)
{
    return numbers::val(e->text());
}

PouringScreen::PouringScreen(QWidget* parent) : Form(parent) {}

void PouringScreen::focusMoved(QWidget* control, FocusMove move)
{
    // A combo's line edit passes the focus to its combo, which hears of it itself.
    if (m_loading || control->parentWidget() == ComboMemberName || m_combos.contains(control->parentWidget()))
        return;
    if (move == FocusMove::Left)
        focusLeft([&] { leave(control); });
    // The boxes the focus passes on its way elsewhere do no work; the one the screen opens on does.
    else if (focusEntered(control))
        enter(control);
}

// Only widgets whose window is this screen are looked at, so keys typed in a message box or in a
// combo's open list, which are windows of their own, go straight to the base form.
bool PouringScreen::eventFilter(QObject* watched, QEvent* event)
{
    auto* w = qobject_cast<QWidget*>(watched);
    if (m_loading || !w || w->window() != this)
        return Form::eventFilter(watched, event);
    // A combo's line edit stands for its combo.
    if (w->parentWidget() == ComboMemberName)
        w = ComboMemberName;
    else if (auto* combo = qobject_cast<QComboBox*>(w->parentWidget()); combo && m_combos.contains(combo))
        w = combo;
    if (event->type() == QEvent::KeyPress && keyPress(w, static_cast<QKeyEvent*>(event)))
        return true;
    // Gets the object as it came, not the combo it may stand for, because doubleClicked compares
    // it with the legend labels.
    if (event->type() == QEvent::MouseButtonDblClick && doubleClicked(watched))
        return true;
    return Form::eventFilter(watched, event);
}

// The rate box and the save button have no branch here, so their arrival goes to enterOther
// although leave knows them both.
void PouringScreen::enter(QWidget* w)
{
    if (w == maskDate) {
        maskDate_GotFocus();
    } else if (w == txtTime) {
        // lockRow closes the number box, so it is opened again here, before the focus tries to
        // move on to it from the shift.
        txtCollectionNo->setEnabled(true);
        lblFooter->setText(ShiftPrompt);
    } else if (w == txtCollectionNo) {
        txtCollectionNo_GotFocus();
    } else if (w == txtMemberNo) {
        txtMemberNo_GotFocus();
    } else if (w == ComboMemberName) {
        ComboMemberName_GotFocus();
    } else if (w == txtAnimal) {
        txtAnimal_GotFocus();
    } else if (w == txtLiters) {
        txtLiters_GotFocus();
    } else if (w == txtFat) {
        txtFat_GotFocus();
    } else {
        enterOther(w);
    }
}

void PouringScreen::leave(QWidget* w)
{
    // A call through a pointer to a virtual method still reaches the derived screen's override, so
    // the table can name the handlers of this class. txtAnimal_LostFocus is not virtual; a screen
    // adds its own work through animalTaken.
    const std::pair<QWidget*, void (PouringScreen::*)()> handlers[] = {
        {maskDate, &PouringScreen::maskDate_LostFocus},
        {txtTime, &PouringScreen::txtTime_LostFocus},
        {txtCollectionNo, &PouringScreen::txtCollectionNo_LostFocus},
        {txtMemberNo, &PouringScreen::txtMemberNo_LostFocus},
        {ComboMemberName, &PouringScreen::ComboMemberName_LostFocus},
        {txtAnimal, &PouringScreen::txtAnimal_LostFocus},
        {txtLiters, &PouringScreen::txtLiters_LostFocus},
        {txtFat, &PouringScreen::txtFat_LostFocus},
        {txtRate, &PouringScreen::txtRate_LostFocus},
    };
    for (const auto& [box, handler] : handlers)
        if (w == box) {
            (this->*handler)();
            // Without this return a box of the row would go on to leaveOther as well.
            return;
        }
    // From the save button the next pouring begins.
    if (w == cmdGo)
        focusTo(txtCollectionNo);
    else
        leaveOther(w);
}

void PouringScreen::maskDate_LostFocus()
{
    // A closed date box is let go even without a date, because it could not take the focus back.
    if (!entryDate().isValid() && maskDate->isEnabled())
        focusTo(maskDate);
}

// Without a name this opens the name box for typing but moves no focus; only a missing number
// sends the focus back. The name is tested first, so with both missing the focus stays where it
// is.
void PouringScreen::txtAnimal_GotFocus()
{
    if (ComboMemberName->currentText().trimmed().isEmpty()) {
        ComboMemberName->setEnabled(true);
        return;
    }
    if (boxNumber(txtMemberNo) == 0) {
        // Called before the move, so that whatever a screen's override notes is already in place
        // when the move's own leave and enter work runs.
        steppingBack();
        focusTo(txtMemberNo);
        return;
    }
    lblFooter->setText(AnimalPrompt);
}

void PouringScreen::txtAnimal_LostFocus()
{
    if (ComboMemberName->currentText().trimmed().isEmpty()) {
        ComboMemberName->setEnabled(true);
        return;
    }
    lblFooter->clear();
    // An empty box that is closed passes this test and goes on to animalTaken, since the user
    // could type nothing there.
    if (txtAnimal->text().trimmed().isEmpty() && txtAnimal->isEnabled()) {
        focusTo(txtAnimal);
        return;
    }
    animalTaken();
}

// Checks nothing: without a valid date p.date is a null QDate, and the name and animal are taken
// untrimmed. The time, centre, CLR and SNF are not filled in here; pouringOnScreen adds them for
// the SNF screens.
Pouring PouringScreen::rowOnScreen() const
{
    Pouring p;
    p.companyId = runtime().gCompanyId;
    p.date = entryDate();
    p.shift = shift();
    // The cast drops any decimals, so a box reading 12.7 gives pouring number 12; the member's
    // number below is cut the same way.
    p.number = int(boxNumber(txtCollectionNo));
    p.memberNo = qint64(boxNumber(txtMemberNo));
    p.memberName = ComboMemberName->currentText();
    p.animal = txtAnimal->text();
    p.liters = boxNumber(txtLiters);
    p.fat = boxNumber(txtFat);
    p.rate = boxNumber(txtRate);
    p.amount = numbers::amount(txtAmount->text());
    return p;
}

// Built anew on each call from the run-time state, so a store taken after the open company changes
// works on the new company.
PouringStore PouringScreen::store()
{
    return PouringStore(runtime().gConnection, runtime().gCompanyId);
}

// pouringOnScreen takes the pouring's time from this label, so the label must be brought up to
// date before the pouring is read from the screen.
void PouringScreen::ShowPouringTime()
{
    const QTime t = Clock::time();
    lblActualCollectionTime->setText(pouringTimeText(t.hour(), t.minute()));
}

QDate PouringScreen::entryDate() const
{
    const QString text = maskDate->legacyText();
    const QDate d = dates::parseDateText(text);
    // The fourth and fifth characters are the month in a day-month-year text. A text beginning
    // 05/13 has 13 there and is refused, whatever the parser made of it; a null QDate is the
    // answer for both kinds of refusal.
    if (!d.isValid() || text.mid(3, 2).toInt() > 12)
        return {};
    return d;
}

// The date and shift boxes are left alone, as they are the way out of the locked state: entering
// the shift opens the number box, and in the SNF screens entering the number opens the rest.
void PouringScreen::lockRow()
{
    for (QWidget* w :
         {static_cast<QWidget*>(DataGridInwards), static_cast<QWidget*>(txtCollectionNo),
          static_cast<QWidget*>(txtMemberNo), static_cast<QWidget*>(ComboMemberName), static_cast<QWidget*>(txtAnimal),
          static_cast<QWidget*>(txtLiters), static_cast<QWidget*>(txtRate), static_cast<QWidget*>(cmdGo)})
        w->setEnabled(false);
    txtFat->setEnabled(fatOpenWhileLocked());
}

bool PouringScreen::fatOpenWhileLocked() const
{
    // While the automatic fat switch is on, the fat box closes with the rest of the row; while it
    // is off, the box stays open for typing.
    return runtime().gAutoFat != Yes;
}

QComboBox* PouringScreen::memberList(QWidget* parent)
{
    auto* c = new QComboBox(parent);
    c->setEditable(true);
    c->setInsertPolicy(QComboBox::NoInsert);
    // Must follow setEditable, because Qt gives a combo its own completer when it becomes
    // editable, and that one would finish names while they are typed.
    c->setCompleter(nullptr);
    useMarathiFont(c, 12);
    return c;
}

void PouringScreen::connectSwitches()
{
    // Each button is paired with a pointer to its run-time field, so one loop serves both switches
    // and each click writes the field of its own button.
    for (const auto& [button, global] :
         {std::pair{cmdAutoLiter, &RunTimeState::gAutoLiters}, std::pair{cmdAutoFat, &RunTimeState::gAutoFat}}) {
        on(button, &QPushButton::clicked, [b = button, g = global] {
            // The caption decides, not the stored switch: anything but SwitchOn counts as off, so
            // a click then turns the switch on. A screen therefore has to open with captions that
            // match the run-time values.
            const bool on = b->text() != SwitchOn;
            runtime().*g = on ? Yes : No;
            b->setText(on ? SwitchOn : SwitchOff);
        });
    }
}

// The date is handed over as a callable, so a reader gets what the box shows at the time of the
// reading. Both callables hold this screen, so the host must not be used once the screen is gone.
PouringHost PouringScreen::deviceHost()
{
    PouringHost host;
    host.screen = this;
    host.ComboMemberName = ComboMemberName;
    host.txtMemberNo = txtMemberNo;
    host.txtAnimal = txtAnimal;
    host.txtTime = txtTime;
    host.txtLiters = txtLiters;
    host.txtFat = txtFat;
    host.txtRate = txtRate;
    host.txtAmount = txtAmount;
    host.date = [this] { return entryDate(); };
    host.moveOn = [this] { moveToNext(); };
    return host;
}

void PouringScreen::openMemberListLater()
{
    // The focus is tested when the call runs, not when it is queued. It may have moved on in
    // between, and a list opened then would take the keyboard from the box being typed in.
    later(0, ComboMemberName, [this] {
        if (!ComboMemberName->hasFocus())
            return;
        ComboMemberName->showPopup();
        // The list takes the keyboard as it opens; the name box keeps it, so that the name is typed over the
        // open list. Its coming back is no new entry.
        focusTo(ComboMemberName, Arrival::Quiet);
    });
}

// A name typed without a number takes two leaves. The first keeps the focus on the name, looks the
// member up and fills in his number; on the second the number is no longer blank, so the focus is
// free to go on. An empty name is asked for again only while its box is open.
void PouringScreen::memberNameLeft(const members::Company& company, members::Order order)
{
    const QString name = ComboMemberName->currentText().trimmed();
    if (name.isEmpty()) {
        if (ComboMemberName->isEnabled()) {
            MessageService::inform(NoMemberNameMessage, this);
            focusTo(ComboMemberName);
        }
        return;
    }
    // Noted before the lookup writes the number, since memberNamed must know how the row stood
    // when the name was left.
    const bool numberBlank = txtMemberNo->text().trimmed().isEmpty();
    // The number found is shown first; the next Enter goes on.
    if (numberBlank && ComboMemberName->isEnabled())
        focusTo(ComboMemberName);
    const auto m = members::findMember(runtime().gConnection, members::By::TrimmedName(name), company, order);
    if (!m) {
        // For an unknown name the list is filled afresh, but it opens only when no number stands
        // in the row; with a number there, the old number stays.
        FillMemberNames();
        if (boxNumber(txtMemberNo) == 0)
            openMemberListLater();
        return;
    }
    txtMemberNo->setText(QString::number(m->number));
    memberNamed(*m, numberBlank);
}

void PouringScreen::pickGridColour()
{
    const QColor current = backColour(DataGridInwards);
    // A cancelled dialog gives back an invalid colour, and the grid then keeps the one it has.
    const QColor chosen = QColorDialog::getColor(current, this, QStringLiteral("Select Color"));
    if (chosen.isValid())
        setBackColour(DataGridInwards, chosen);
}

// The two screens priced by fat and SNF.

SnfPouringScreen::SnfPouringScreen(QWidget* parent) : PouringScreen(parent) {}

void SnfPouringScreen::layOutTop()
{
    using ui::place;
    lblCompanyName = pouringLabel(this, QStringLiteral("saMsqaocao naaMva"));
    useMarathiFont(lblCompanyName, 18);
    place(lblCompanyName, 120, 60, 9000, 500);
    lblAcYear = pouringLabel(this, QString(), false);
    place(lblAcYear, 9200, 60, 1500, 500);
    place(pouringLabel(this, QStringLiteral("idnaaMk")), 120, 650, 900, 360);
    maskDate = new MaskedEdit(this);
    useLatinFont(maskDate, 12);
    place(maskDate, 1000, 650, 1500, 360);
    place(pouringLabel(this, QStringLiteral("vaoL")), 2700, 650, 600, 360);
    txtTime = ui::box(this, 10);
    useMarathiFont(txtTime, 12);
    // The user cannot edit the shift by typing; its text is set by code, and shift() reads it from
    // here.
    txtTime->setReadOnly(true);
    place(txtTime, 3300, 650, 1500, 360);
    chkSerachMode = new QCheckBox(QStringLiteral("A^DvhansD saca-"), this);
    useMarathiFont(chkSerachMode, 11);
    place(chkSerachMode, 5000, 650, 2200, 360);
    Check2 = pouringTick(this, QStringLiteral("Check2"), 12100, 650, 1000, 300);
    Text1 = ui::box(this, 32767);
    // Starts hidden to match the unticked Check2, whose toggled signal shows and hides it later.
    Text1->hide();
    place(Text1, 12100, 1000, 3000, 300);
}

QPushButton* SnfPouringScreen::sortButton(int left, int top)
{
    auto* b = new QPushButton(this);
    b->setAutoDefault(false);
    QFont f = b->font();
    f.setBold(true);
    b->setFont(f);
    ui::place(b, left, top, 400, 300);
    return b;
}

void SnfPouringScreen::layOutShiftGrid(const QStringList& sizes)
{
    using ui::place;
    DataGridInwards = new BoundGrid(this);
    useMarathiFont(DataGridInwards->horizontalHeader(), 15.75);
    place(DataGridInwards, 120, 2700, 11900, 5600);
    Command5 = pouringButton(this, QStringLiteral("Change Grid Color"), false);
    place(Command5, 120, 8400, 2000, 360);
    place(pouringLabel(this, QStringLiteral("Grid Size"), false), 2300, 8400, 1000, 360);
    Combo1 = new QComboBox(this);
    Combo1->setEditable(true);
    // Adding to an empty list makes its first entry current, so the first of sizes is the size the
    // grid opens with. The change signal is connected only in connectShiftGrid, which is why the
    // size is set directly below.
    Combo1->addItems(sizes);
    place(Combo1, 3300, 8400, 1500, 360);
    // The cells open at the size the list shows, bold.
    sizeShiftGrid(DataGridInwards, Combo1->currentText());
    Command6 = pouringButton(this, QStringLiteral("Delete All"), false);
    place(Command6, 5000, 8400, 1500, 360);
    chkSkipSNF = new QCheckBox(QStringLiteral("Skip SNF"), this);
    place(chkSkipSNF, 6700, 8400, 1400, 360);
    Check4 = new QCheckBox(QStringLiteral("SMS"), this);
    place(Check4, 8200, 8400, 1000, 360);
}

void SnfPouringScreen::layOutTotals(QWidget* parent, int left, int top)
{
    // value is the address of the screen's own label pointer, so the loop both creates each label
    // and stores it in its member.
    struct Total {
        QLabel** value;
        const char* caption;
    };
    const Total totals[] = {{&lblTotalCowLiters, "gaaya ila."}, {&lblAvgCowFat, "gaaya f^T"},
                            {&lblAvgCowsnf, "gaaya SNF"},       {&lblTotalBuffLiters, "mhOsa ila."},
                            {&lblAvgBuffFat, "mhOsa f^T"},      {&lblAvgBuffsnf, "mhOsa SNF"},
                            {&lblTotalLtr, "ekUNa ila."},       {&lblTotalFat, "sarasarI f^T"}};
    for (const Total& t : totals) {
        QString caption = QString::fromLatin1(t.caption);
        // A caption ending in SNF is split so that those letters get a Latin label of their own,
        // 800 twips to the right. Chopping four characters takes the space off too.
        if (caption.endsWith(QLatin1String(" SNF"))) {
            caption.chop(4);
            ui::place(pouringLabel(parent, QStringLiteral("SNF"), false), left + 800, top, 800, 330);
        }
        // The length picks the width. What is left of a split caption has 5 letters and gets 800,
        // ending where the SNF label begins; "gaaya ila." has 10 and gets 1700, up to the value's
        // column.
        ui::place(pouringLabel(parent, caption), left, top, caption.size() > 6 ? 1700 : 800, 330);
        *t.value = pouringLabel(parent, QStringLiteral("0"), false);
        (*t.value)->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        ui::place(*t.value, left + 1700, top, 1300, 330);
        top += 340;
    }
}

void SnfPouringScreen::layOutLegends()
{
    lblFooter = pouringLabel(this, QString());
    ui::place(lblFooter, 120, 8850, 9000, 360);
    // Takes the two label pointers by reference, since it creates the labels and must set the
    // screen's members.
    auto legend = [this](QLabel*& key, const char* keyText, QLabel*& caption, const QString& text, int left, int top) {
        key = pouringLabel(this, QString::fromLatin1(keyText), false);
        ui::place(key, left, top, 600, 330);
        caption = pouringLabel(this, text);
        ui::place(caption, left + 600, top, 2800, 330);
    };
    legend(lblF3, "F3:", lblMemberForm, QStringLiteral("]%padkacao rijasTr"), 120, 9250);
    legend(lblF4, "F4 :", lblMilkSales, QStringLiteral("dUQa iva\u00CBI"), 3600, 9250);
    // The label named lblF7 shows F5, and doubleClicked sends F5 for its caption, so the key on
    // screen and the one sent agree.
    legend(lblF7, "F5:", lblMilk, QStringLiteral("vaOyai@tk vyavahar maaihtI"), 7100, 9250);
    legend(lblF6, "F6 :", lblUchal, QStringLiteral("]cala naavao"), 120, 9650);
    legend(lblF9, "F9 :", lblSearch, QStringLiteral("KaV iva\u00CBI"), 3600, 9650);
    legend(Label24, "F11 :", Label20, QStringLiteral("]cala jamaa"), 7100, 9650);
    legend(lblF10, "F10 :", lblDelete, QStringLiteral("roka^D- iDlaIT krNyaasaazI"), 10600, 9250);
    lblF10->hide();
    lblDelete->hide();
    lblMobileNo = pouringLabel(this, QString(), false);
    ui::place(lblMobileNo, 9300, 8850, 1800, 330);
    lblCity = pouringLabel(this, QString());
    ui::place(lblCity, 11200, 8850, 2000, 330);
}

void SnfPouringScreen::txtCollectionNo_GotFocus()
{
    // Reopens what lockRow closed. The number box is not in the list because it has the focus
    // already and so must be open.
    for (QWidget* w : {static_cast<QWidget*>(DataGridInwards), static_cast<QWidget*>(txtMemberNo),
                       static_cast<QWidget*>(ComboMemberName), static_cast<QWidget*>(txtAnimal),
                       static_cast<QWidget*>(txtLiters), static_cast<QWidget*>(txtRate), static_cast<QWidget*>(cmdGo)})
        w->setEnabled(true);
    // Fat is closed to typing only when both hold: the analyser streams on the scale's port and
    // the automatic fat switch is on.
    txtFat->setEnabled(!(devices::streamsOnScalePort(runtime().gWeighScale) && runtime().gAutoFat == Yes));
    if (shift().isEmpty()) {
        steppingBack();
        focusTo(txtTime);
        return;
    }
    // After the focus change is over, which would otherwise set its own selection.
    QTimer::singleShot(0, txtCollectionNo, [this] { selectWholeText(txtCollectionNo); });
}

// Litres, rate and amount are shown with two decimals, fat, CLR and SNF with one. pouringOnScreen
// reads these same boxes, so a fat stored as 4.23 comes back from the screen as 4.2.
void SnfPouringScreen::showRecalled(const Pouring& p)
{
    txtMemberNo->setText(QString::number(p.memberNo));
    setComboText(ComboMemberName, p.memberName);
    txtAnimal->setText(p.animal);
    txtLiters->setText(numbers::format(p.liters, 2));
    txtFat->setText(numbers::format(p.fat, 1));
    txtCLR->setText(numbers::format(p.clr, 1));
    txtSNF->setText(numbers::format(p.snf, 1));
    txtRate->setText(numbers::format(p.rate, 2));
    txtAmount->setText(numbers::format(p.amount, 2));
    lblCity->setText(p.city);
}

void SnfPouringScreen::memberNoLeft(int& skip, QWidget* afterAnimal)
{
    // Hidden before the skip flag is looked at, so a skipped leave puts these legends away too.
    for (QLabel* l : {lblF10, lblDelete, lblF7, lblMilk})
        l->hide();
    // The flag is the caller's own, taken by reference and cleared on use, so it excuses one leave
    // and the next does its work again.
    if (skip == 1) {
        skip = 0;
        return;
    }
    const qint64 no = qint64(boxNumber(txtMemberNo));
    if (no == 0) {
        txtMemberNo->clear();
        return;
    }
    const auto m = members::findMember(runtime().gConnection, members::By::Number(no),
                                       members::Company::Open(runtime().gCompanyId), members::Order::RowId);
    // An unknown number is cleared and the focus still goes on. If an earlier name is standing,
    // txtAnimal_GotFocus then finds the number 0 and sends the focus back to it.
    if (!m) {
        if (txtMemberNo->isEnabled())
            txtMemberNo->clear();
    } else {
        takeUpMember(*m);
    }
    // takeUpMember closes the animal box for a member with one kind of animal, and that is what
    // sends the focus past it to afterAnimal.
    focusTo(txtAnimal->isEnabled() ? static_cast<QWidget*>(txtAnimal) : afterAnimal);
}

void SnfPouringScreen::takeUpMember(const members::MemberRow& m, bool fillQuality)
{
    showMemberName(m.name);
    const QString animal = m.animal.trimmed();
    if (animal == BothAnimals) {
        // An animal already typed is kept for a member who brings both kinds; a box holding only
        // spaces is emptied.
        txtAnimal->setEnabled(true);
        if (txtAnimal->text().trimmed().isEmpty())
            txtAnimal->clear();
    } else {
        txtAnimal->setText(animal);
        txtAnimal->setEnabled(false);
    }
    // The number shown comes from the member row's address field, and textTheMember reads it back
    // from this label.
    lblMobileNo->setText(m.address);
    // The member's own fixed quality, so that no earlier member's values reach this pouring.
    FixFatCow = m.fixFatCow;
    FixSnfCow = m.fixSnfCow;
    FixFatBuff = m.fixFatBuff;
    FixSnfBuff = m.fixSnfBuff;
    // Comes after the animal box and the four fixed values are set, because animalTaken works from
    // them; run earlier, it would use the previous member's.
    if (fillQuality)
        animalTaken();
    lblCity->setText(m.city);
}

void SnfPouringScreen::ComboMemberName_LostFocus()
{
    if (skipFlag() != 0) {
        skipFlag() = 0;
        return;
    }
    memberNameLeft(members::Company::Any(), members::Order::Number);
}

// When the number was blank, the focus has just been kept on the name to show the number found, so
// it is not moved here. With the animal box closed it is not moved either.
void SnfPouringScreen::memberNamed(const members::MemberRow& m, bool numberWasBlank)
{
    takeUpMember(m, nameFillsQuality());
    if (!numberWasBlank && txtAnimal->isEnabled())
        focusTo(txtAnimal);
}

void SnfPouringScreen::ComboMemberName_GotFocus()
{
    if (!txtMemberNo->text().trimmed().isEmpty())
        return;
    FillMemberNames();
    openMemberListLater();
}

bool SnfPouringScreen::litresTaken()
{
    if (ComboMemberName->currentText().trimmed().isEmpty()) {
        ComboMemberName->setEnabled(true);
        focusTo(ComboMemberName);
        return false;
    }
    const QString animal = txtAnimal->text().trimmed();
    // With the skip flag set, or any animal but a cow or buffalo, the litres pass unchecked and
    // the flag is cleared. Otherwise an empty or zero box is sent back, and 12.5 becomes 12.50.
    if (skipFlag() == 0 && (animal == Cow || animal == Buffalo)) {
        if (boxNumber(txtLiters) == 0) {
            txtLiters->setText(QStringLiteral("0.00"));
            focusTo(txtLiters);
            return false;
        }
        // A box given the text it already shows is left alone: setting it again runs its search again.
        const QString shown = numbers::format(boxNumber(txtLiters), 2);
        if (txtLiters->text() != shown)
            txtLiters->setText(shown);
    } else {
        skipFlag() = 0;
    }
    return true;
}

void SnfPouringScreen::deleteShown(const PouringSettings& settings)
{
    // Set before the delete, so that the flag is already standing when the message box or
    // afterDelete moves the focus and a box's leave handler looks at it.
    skipFlag() = 1;
    if (store().deleteOne(entryDate(), shift(), int(boxNumber(txtCollectionNo)), settings) == DeleteOutcome::Paid) {
        MessageService::plain(PaidDeleteMessage, QString(), this);
        return;
    }
    afterDelete();
}

// The order matters: the shift is loaded before the grid reads it, the refresh marks the held sums
// as unread before the totals ask for them, and the litres come before the averages, which read
// the litre labels.
void SnfPouringScreen::showShift(PouringStore& store, bool showTotals)
{
    store.loadShift(entryDate(), shift());
    RefreshShiftGrid();
    if (showTotals) {
        CalShiftLitres();
        CalShiftAvg();
    }
    if (!leavingShiftBack())
        focusTo(txtCollectionNo);
}

void SnfPouringScreen::done(int r)
{
    // The ports close first, so that no device reading comes in for a screen already closed.
    closePorts();
    PouringScreen::done(r);
}

void SnfPouringScreen::showMemberName(const QString& name)
{
    setComboText(ComboMemberName, name);
}

// The centre is tested first, so when both are missing its refusal is the one said. An empty
// pouring is passed because the boxes have not been read yet.
bool SnfPouringScreen::refusedUnsaved(const SaveRefusalBoxes& boxes)
{
    RunTimeState& rt = runtime();
    if (lblCity->text().trimmed().isEmpty())
        return refuseSave(SaveOutcome::NoCentre, {}, rt.gAccountingYear, boxes);
    if (rt.gCompanyId == 0)
        return refuseSave(SaveOutcome::NoCompany, {}, rt.gAccountingYear, boxes);
    return false;
}

// The values go in by position, so their order must stay that of the fields sms::SendPouringSms
// expects.
void SnfPouringScreen::textTheMember()
{
    // Built while the boxes still show the saved pouring, and queued: the save never waits for the gateway,
    // and the answer never touches the save.
    if (Check4->isChecked())
        sms::SendPouringSms(runtime().gConnection,
                            {maskDate->legacyText(), txtTime->text(), txtAnimal->text(), txtLiters->text(),
                             txtFat->text(), txtSNF->text(), txtRate->text(), txtAmount->text(), lblMobileNo->text()});
}

void SnfPouringScreen::connectShiftGrid()
{
    const QList<std::pair<QPushButton*, const char*>> sorts = {{cmdLtrOrder, "Liters"}, {cmdFatOrder, "Fat"},
                                                               {CmdCLROrder, "CLR"},    {CmdSNFOrder, "SNF"},
                                                               {cmdRateOrder, "Rate"},  {cmdAmtOrder, "Amount"}};
    for (const auto& [b, column] : sorts) {
        const QString c = QString::fromLatin1(column);
        on(b, &QPushButton::clicked, [this, b = b, c] { sortBy(b, c); });
    }
    // textChanged also fires for text set by code, so recalling a pouring or taking up a member
    // searches the grid too while the search box is ticked.
    for (QLineEdit* e : {txtMemberNo, txtAnimal, txtLiters, txtFat, txtRate})
        on(e, &QLineEdit::textChanged, [this, e] { filterBy(e); });
    on(ComboMemberName, &QComboBox::editTextChanged, [this] { filterBy(ComboMemberName); });
    on(Combo1, &QComboBox::currentTextChanged, [this] { sizeShiftGrid(DataGridInwards, Combo1->currentText()); });
    on(DataGridInwards, &QTableView::doubleClicked, &SnfPouringScreen::DataGridInwards_DblClick);
    on(Command5, &QPushButton::clicked, &SnfPouringScreen::pickGridColour);
    // Each click flips the CLR box from its present state, whatever the tick shows; clicked does
    // not fire when code sets the tick. toggled, used for Check2 below, fires in both cases.
    on(Check3, &QCheckBox::clicked, [this] { txtCLR->setEnabled(!txtCLR->isEnabled()); });
    on(Check2, &QCheckBox::toggled, [this](bool shown) { Text1->setVisible(shown); });
}

PouringHost SnfPouringScreen::snfDeviceHost()
{
    PouringHost host = deviceHost();
    host.txtCLR = txtCLR;
    host.txtSNF = txtSNF;
    host.Text1 = Text1;
    host.Check1 = Check1;
    // Passed as a callable so that a reading uses the fixed SNF of the member taken up by then,
    // not the one standing when the host was built.
    host.fixSnfCow = [this] { return FixSnfCow; };
    host.fixSnfBuff = [this] { return FixSnfBuff; };
    host.amountText = &collection::amountText;
    return host;
}

bool SnfPouringScreen::doubleClicked(QObject* watched)
{
    const std::pair<QLabel*, int> legends[] = {{lblMilk, Qt::Key_F5},
                                               {lblMilkSales, Qt::Key_F4},
                                               {lblUchal, Qt::Key_F6},
                                               {lblSearch, Qt::Key_F9},
                                               {Label20, Qt::Key_F11}};
    // A double click on one of these captions counts as handled even while legendsOpen is false;
    // it then opens nothing. The F3 and F10 captions are not in the table and fall through to
    // false.
    for (const auto& [legend, key] : legends)
        if (watched == legend) {
            if (legendsOpen())
                runShortcut(key);
            return true;
        }
    return false;
}

Pouring SnfPouringScreen::pouringOnScreen(double cowOverRate, double buffOverRate) const
{
    Pouring p = rowOnScreen();
    p.time = lblActualCollectionTime->text();
    p.city = lblCity->text().trimmed();
    p.clr = boxNumber(txtCLR);
    p.snf = boxNumber(txtSNF);
    p.cowCommission = cowOverRate;
    p.buffCommission = buffOverRate;
    // The automatic litres switch alone decides the entry mode, read from its button's caption;
    // the fat switch has no part in it.
    p.entryMode = cmdAutoLiter->text() == SwitchOn ? EntryAuto : EntryManual;
    return p;
}

void SnfPouringScreen::showPricing(bool snfPricing)
{
    for (QLineEdit* e : {txtCLR, txtSNF}) {
        // Pricing by SNF makes both boxes writable but does not enable them again, so a box closed
        // under fat pricing stays closed until other code opens it.
        e->setReadOnly(!snfPricing);
        if (!snfPricing)
            e->setEnabled(false);
    }
    for (QLabel* l : {Label8, Label9}) {
        // A label does not paint its own background unless this is on, so the colour set next
        // would not show.
        l->setAutoFillBackground(true);
        setBackColour(l, vbColour(snfPricing ? 12648447 : 255));
        if (!snfPricing)
            l->clear();
    }
}

void SnfPouringScreen::placeSkipSnf()
{
    const SkipSnfLayout l = skipSnfLayout(chkSkipSNF->isChecked());
    for (QWidget* w : {static_cast<QWidget*>(Label8), static_cast<QWidget*>(Label9), static_cast<QWidget*>(txtCLR),
                       static_cast<QWidget*>(txtSNF), static_cast<QWidget*>(CmdCLROrder),
                       static_cast<QWidget*>(CmdSNFOrder), static_cast<QWidget*>(Check1)})
        w->setVisible(l.qualityShown);
    ui::place(lblRate, l.rateLeft, 1500, 900, 340);
    ui::place(txtRate, l.rateLeft, 1860, 900, 400);
    ui::place(lblAmount, l.amountLeft, 1500, 1400, 340);
    ui::place(txtAmount, l.amountLeft, 1860, 1400, 400);
    ui::place(cmdRateOrder, l.rateOrderLeft, 2280, 400, 300);
    ui::place(cmdAmtOrder, l.amountOrderLeft, 2280, 400, 300);
    // While the constructor still runs only the controls are placed; formatting the grid is left
    // for after loading.
    if (!m_loading)
        FormatShiftGrid();
}

void SnfPouringScreen::BindShiftGrid()
{
    bindShiftGrid(DataGridInwards, runtime().gConnection);
    m_shiftView.listsShift = true;
    m_shiftView.inStep = true;
}

void SnfPouringScreen::RefreshShiftGrid()
{
    DataGridInwards->requery();
    m_shiftView.inStep = true;
    // Makes the next totals read the sums anew instead of using those held for the earlier rows.
    // listsShift is left alone, as a requery does not turn a search back into the whole shift.
    m_shiftView.sumsRead = false;
    FormatShiftGrid();
}

void SnfPouringScreen::FormatShiftGrid()
{
    formatShiftGrid(DataGridInwards, chkSkipSNF->isChecked());
}

void SnfPouringScreen::CalShiftLitres()
{
    collection::CalShiftLitres(heldSums(runtime().gConnection, runtime().gCompanyId, m_shiftView), m_totals);
    lblTotalCowLiters->setText(m_totals.cowLiters);
    lblTotalBuffLiters->setText(m_totals.buffLiters);
    lblTotalLtr->setText(m_totals.totalLiters);
}

void SnfPouringScreen::CalShiftAvg()
{
    // Takes the litres back from the labels, so the averages rest on what CalShiftLitres last
    // showed; call that first after any change of rows.
    m_totals.cowLiters = lblTotalCowLiters->text();
    m_totals.buffLiters = lblTotalBuffLiters->text();
    m_totals.totalLiters = lblTotalLtr->text();
    collection::CalShiftAvg(heldSums(runtime().gConnection, runtime().gCompanyId, m_shiftView), m_totals);
    lblAvgCowFat->setText(m_totals.cowFat);
    lblAvgCowsnf->setText(m_totals.cowSnf);
    lblAvgBuffFat->setText(m_totals.buffFat);
    lblAvgBuffsnf->setText(m_totals.buffSnf);
    lblTotalFat->setText(m_totals.totalFat);
}

void SnfPouringScreen::sortBy(QPushButton* b, const QString& column)
{
    sortShiftGrid(DataGridInwards, runtime().gConnection, b, column);
    // A sort lists the whole shift again, which ends any search that had narrowed the grid.
    m_shiftView.listsShift = true;
    m_shiftView.inStep = true;
    FormatShiftGrid();
}

void SnfPouringScreen::filterBy(QWidget* source)
{
    // Leaves before the flag below is touched, so typing an ordinary entry does not cost the next
    // save a full read of the shift.
    if (!chkSerachMode->isChecked())
        return;
    m_shiftView.listsShift = false;
    Database& db = runtime().gConnection;
    if (source == ComboMemberName) {
        searchShiftGrid(DataGridInwards, db, SearchBox::MemberName, ComboMemberName->currentText());
    } else {
        const std::pair<QLineEdit*, SearchBox> boxes[] = {{txtMemberNo, SearchBox::MemberNo},
                                                          {txtLiters, SearchBox::Liters},
                                                          {txtFat, SearchBox::Fat},
                                                          {txtRate, SearchBox::Rate},
                                                          {txtAnimal, SearchBox::Animal}};
        // A source that is not in the table runs no search, and the grid is only formatted again.
        for (const auto& [e, kind] : boxes)
            if (source == e)
                searchShiftGrid(DataGridInwards, db, kind, e->text());
    }
    FormatShiftGrid();
}

void SnfPouringScreen::DataGridInwards_DblClick()
{
    const QString text = pickedCollectionNo(DataGridInwards);
    if (text.isEmpty())
        return;
    txtCollectionNo->setText(text);
    // Opened before focusTo, since a disabled box cannot take the focus; its arrival then opens
    // the rest of the row.
    txtCollectionNo->setEnabled(true);
    focusTo(txtCollectionNo);
}

} // namespace kovrel
