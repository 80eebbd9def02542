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
#include "platform/ui/Colours.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Fonts.h"
#include "platform/ui/MessageService.h"

#include <QColorDialog>
#include <QKeyEvent>
#include <QTimer>

namespace kovrel {

using namespace collection;

namespace {

std::function<QColor(const QColor&)>& colourPicker()
{
    static std::function<QColor(const QColor&)> picker;
    return picker;
}

} // namespace

QLabel* collection::pouringLabel(QWidget* parent, const QString& text, bool marathi)
{
    return ui::label(parent, text, marathi, 11);
}

QPushButton* collection::pouringButton(QWidget* parent, const QString& text, bool marathi)
{
    auto* b = new QPushButton(text, parent);
    if (marathi)
        useMarathiFont(b, 11);
    return b;
}

double collection::boxNumber(const QLineEdit* e)
{
    return numbers::val(e->text());
}

void PouringScreen::setColourPicker(std::function<QColor(const QColor&)> picker)
{
    colourPicker() = std::move(picker);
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
    if (event->type() == QEvent::MouseButtonDblClick && doubleClicked(watched))
        return true;
    return Form::eventFilter(watched, event);
}

void PouringScreen::enter(QWidget* w)
{
    if (w == maskDate) {
        maskDate_GotFocus();
    } else if (w == txtTime) {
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
    if (!entryDate().isValid() && maskDate->isEnabled())
        focusTo(maskDate);
}

void PouringScreen::txtAnimal_GotFocus()
{
    if (ComboMemberName->currentText().trimmed().isEmpty()) {
        ComboMemberName->setEnabled(true);
        return;
    }
    if (boxNumber(txtMemberNo) == 0) {
        backToMemberNo();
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
    if (txtAnimal->text().trimmed().isEmpty() && txtAnimal->isEnabled()) {
        focusTo(txtAnimal);
        return;
    }
    animalTaken();
}

PouringStore PouringScreen::store()
{
    return PouringStore(runtime().gConnection, runtime().gCompanyId);
}

void PouringScreen::ShowPouringTime()
{
    const QTime t = Clock::time();
    lblActualCollectionTime->setText(pouringTimeText(t.hour(), t.minute()));
}

QDate PouringScreen::entryDate() const
{
    const QString text = maskDate->legacyText();
    const QDate d = dates::parseDateText(text);
    if (!d.isValid() || text.mid(3, 2).toInt() > 12)
        return {};
    return d;
}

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
    return runtime().gAutoFat != Yes;
}

void PouringScreen::connectSwitches()
{
    for (const auto& [button, global] :
         {std::pair{cmdAutoLiter, &RunTimeState::gAutoLiters}, std::pair{cmdAutoFat, &RunTimeState::gAutoFat}}) {
        on(button, &QPushButton::clicked, [b = button, g = global] {
            const bool on = b->text() != SwitchOn;
            runtime().*g = on ? Yes : No;
            b->setText(on ? SwitchOn : SwitchOff);
        });
    }
}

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
    QTimer::singleShot(0, ComboMemberName, [this] {
        if (!ComboMemberName->hasFocus())
            return;
        ComboMemberName->showPopup();
        // The list takes the keyboard as it opens; the name box keeps it, so that the name is typed over the
        // open list. Its coming back is no new entry.
        focusTo(ComboMemberName, Arrival::Quiet);
    });
}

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
    const bool numberBlank = txtMemberNo->text().trimmed().isEmpty();
    // The number found is shown first; the next Enter goes on.
    if (numberBlank && ComboMemberName->isEnabled())
        focusTo(ComboMemberName);
    const auto m = members::findMember(runtime().gConnection, members::By::TrimmedName(name), company, order);
    if (!m) {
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
    const QColor chosen = colourPicker() ? colourPicker()(current)
                                         : QColorDialog::getColor(current, this, QStringLiteral("Select Color"));
    if (chosen.isValid())
        setBackColour(DataGridInwards, chosen);
}

// The two screens priced by fat and SNF.

SnfPouringScreen::SnfPouringScreen(QWidget* parent) : PouringScreen(parent) {}

void SnfPouringScreen::connectShiftGrid()
{
    const QList<std::pair<QPushButton*, const char*>> sorts = {{cmdLtrOrder, "Liters"}, {cmdFatOrder, "Fat"},
                                                               {CmdCLROrder, "CLR"},    {CmdSNFOrder, "SNF"},
                                                               {cmdRateOrder, "Rate"},  {cmdAmtOrder, "Amount"}};
    for (const auto& [b, column] : sorts) {
        const QString c = QString::fromLatin1(column);
        on(b, &QPushButton::clicked, [this, b = b, c] { sortBy(b, c); });
    }
    for (QLineEdit* e : {txtMemberNo, txtAnimal, txtLiters, txtFat, txtRate})
        on(e, &QLineEdit::textChanged, [this, e] { filterBy(e); });
    on(ComboMemberName, &QComboBox::editTextChanged, [this] { filterBy(ComboMemberName); });
    on(Combo1, &QComboBox::currentTextChanged, [this] { sizeShiftGrid(DataGridInwards, Combo1->currentText()); });
    on(DataGridInwards, &QTableView::doubleClicked, &SnfPouringScreen::DataGridInwards_DblClick);
    on(Command5, &QPushButton::clicked, &SnfPouringScreen::pickGridColour);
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
    Pouring p;
    p.companyId = runtime().gCompanyId;
    p.date = entryDate();
    p.shift = shift();
    p.number = int(boxNumber(txtCollectionNo));
    p.memberNo = qint64(boxNumber(txtMemberNo));
    p.memberName = ComboMemberName->currentText();
    p.animal = txtAnimal->text();
    p.liters = boxNumber(txtLiters);
    p.fat = boxNumber(txtFat);
    p.rate = boxNumber(txtRate);
    p.amount = numbers::amount(txtAmount->text());
    p.time = lblActualCollectionTime->text();
    p.city = lblCity->text().trimmed();
    p.clr = boxNumber(txtCLR);
    p.snf = boxNumber(txtSNF);
    p.cowCommission = cowOverRate;
    p.buffCommission = buffOverRate;
    p.entryMode = cmdAutoLiter->text() == SwitchOn ? EntryAuto : EntryManual;
    return p;
}

void SnfPouringScreen::showPricing(bool snfPricing)
{
    for (QLineEdit* e : {txtCLR, txtSNF}) {
        e->setReadOnly(!snfPricing);
        if (!snfPricing)
            e->setEnabled(false);
    }
    for (QLabel* l : {Label8, Label9}) {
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
    m_shiftView.listsShift = true;
    m_shiftView.inStep = true;
    FormatShiftGrid();
}

void SnfPouringScreen::filterBy(QWidget* source)
{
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
    txtCollectionNo->setEnabled(true);
    focusTo(txtCollectionNo);
}

} // namespace kovrel
