/*
 * Enters, shows and deletes a member's deduction sheets. The form is in one of three states, Idle,
 * New or Delete, and setState alone decides from it which controls are usable. The add button
 * first opens a blank sheet and then saves it; the delete button first opens the pick list and
 * then deletes the sheet shown. In between, the handlers run on leaving a field look up members
 * and feed items and work out amounts, so saving and deleting first flush a leave still waiting,
 * while cancel and exit drop it.
 */
#include "advances/screens/frmUchalEntryForm.h"

#include "advances/DeductionSheets.h"
#include "advances/screens/frmUchalSelection.h"
#include "core/Clock.h"
#include "core/DateText.h"
#include "core/Numbers.h"
#include "core/screens/RunTimeState.h"
#include "platform/reporting/ReportOutput.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Fonts.h"
#include "platform/ui/MaskedEdit.h"
#include "platform/ui/MessageService.h"

#include <QApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QVBoxLayout>

#include <array>
#include <limits>

namespace kovrel {

namespace {

// The add button alternates between the first two captions and the delete button between the next
// two. The click handlers go by m_state, not by the caption.
const QString kNew = QStringLiteral("&navaIna");
const QString kSave = QStringLiteral("&saovh");
const QString kDeleteStart = QStringLiteral("&KaoDNao...");
const QString kDeleteNow = QStringLiteral("&KaoDa");
const QString kStatementReport = QStringLiteral("PersonalUchal.rpt");
const QString kStatementTitle = QStringLiteral("vaOyai@tk ]cala irpaoT-");

QLabel* marathiLabel(const QString& text)
{
    auto* l = new QLabel(text);
    useMarathiFont(l);
    return l;
}

QLineEdit* numberBox()
{
    auto* b = new QLineEdit;
    useLatinFont(b);
    b->setAlignment(Qt::AlignRight);
    return b;
}

// True for the field itself and for anything inside it, as a combo box is made of several widgets.
// A null widget, when nothing has the focus, gives false.
bool isWithin(const QWidget* w, const QWidget* field)
{
    for (; w; w = w->parentWidget())
        if (w == field)
            return true;
    return false;
}

// A box's number, as the boxes that take "-" and "." anywhere read it.
double boxValue(const QLineEdit* box)
{
    // Leaves the box as it is and counts text that is not a number as 0; zeroIfNotNumeric is the
    // one that rewrites the box.
    return numbers::isNumeric(box->text()) ? numbers::val(box->text()) : 0.0;
}

void zeroIfNotNumeric(QLineEdit* box)
{
    if (!numbers::isNumeric(box->text()))
        box->setText(QStringLiteral("0"));
}

} // namespace

frmUchalEntryForm::frmUchalEntryForm(QWidget* parent) : TutorForm(parent)
{
    setCaption(QStringLiteral("]cala naaoMd"));
    Label1 = marathiLabel(QStringLiteral("  ]cala naaoMd"));
    useMarathiFont(Label1, 16);
    MaskTranDate = new MaskedEdit;
    useLatinFont(MaskTranDate);
    txtTranNo = numberBox();
    txtMemberNo = numberBox();
    ComboMemberName = newCombo(true);
    cmbKhyadyaName = newCombo(true);
    txtQty = numberBox();
    txtRate = numberBox();
    txtUchal2 = numberBox();
    txtUchal3 = numberBox();
    txtUchal4 = numberBox();
    txtAmount = numberBox();
    txtUchalAmount = numberBox();
    txtDMaterialAmount = numberBox();
    txtShareKapat = numberBox();
    txtEater = numberBox();
    // These four are heads of the sheet without a place in the layout, so they need a parent here
    // to be owned by the form. They are still loaded, summed and saved; on a new sheet they hold
    // the 0 from clearFields.
    for (QLineEdit* hidden : {txtUchalAmount, txtDMaterialAmount, txtShareKapat, txtEater}) {
        hidden->setParent(this);
        hidden->hide();
    }
    cmdAdd = new QPushButton(kNew);
    cmdDelete = new QPushButton(kDeleteStart);
    cmdCancel = new QPushButton(QStringLiteral("&r_"));
    cmdExit = new QPushButton(QStringLiteral("&baahor"));
    Command1 = new QPushButton(kStatementTitle);
    for (QPushButton* b : {cmdAdd, cmdDelete, cmdCancel, cmdExit, Command1}) {
        useMarathiFont(b);
        b->setAutoDefault(false);
    }

    auto* frame = new QGroupBox;
    auto* grid = new QGridLayout(frame);
    grid->addWidget(marathiLabel(QStringLiteral("idnaaMk")), 0, 0);
    grid->addWidget(MaskTranDate, 0, 1);
    grid->addWidget(txtTranNo, 0, 2);
    grid->addWidget(marathiLabel(QStringLiteral("maombar")), 1, 0);
    grid->addWidget(txtMemberNo, 1, 1);
    grid->addWidget(ComboMemberName, 1, 2, 1, 2);
    grid->addWidget(marathiLabel(QStringLiteral("KaV p`kar")), 2, 0);
    grid->addWidget(marathiLabel(QStringLiteral("naga")), 2, 1);
    grid->addWidget(marathiLabel(QStringLiteral("dr")), 2, 2);
    grid->addWidget(marathiLabel(QStringLiteral("r@kma ")), 2, 3);
    grid->addWidget(cmbKhyadyaName, 3, 0);
    grid->addWidget(txtQty, 3, 1);
    grid->addWidget(txtRate, 3, 2);
    grid->addWidget(txtUchal2, 3, 3);
    grid->addWidget(marathiLabel(QStringLiteral("A^Dvhansa")), 4, 2);
    grid->addWidget(txtUchal3, 4, 3);
    grid->addWidget(marathiLabel(QStringLiteral("caapkTr")), 5, 2);
    grid->addWidget(txtUchal4, 5, 3);
    grid->addWidget(marathiLabel(QStringLiteral("e.r@kma")), 6, 2);
    grid->addWidget(txtAmount, 6, 3);
    auto* buttons = new QHBoxLayout;
    for (QPushButton* b : {cmdAdd, cmdDelete, cmdCancel, cmdExit, Command1})
        buttons->addWidget(b);
    grid->addLayout(buttons, 7, 0, 1, 4);
    auto* footer = new QHBoxLayout;
    footer->addWidget(new QLabel(QStringLiteral(" F2 :")));
    footer->addWidget(marathiLabel(QStringLiteral("k^la@yaulaoTr")));
    footer->addWidget(new QLabel(QStringLiteral(" F12 :")));
    footer->addWidget(marathiLabel(QStringLiteral("kIbaaoD- TyaUTr")));
    footer->addStretch();
    auto* main = new QVBoxLayout(this);
    main->addWidget(Label1, 0, Qt::AlignHCenter);
    main->addWidget(frame);
    main->addLayout(footer);

    const QList<QWidget*> order = {cmdAdd,    MaskTranDate, txtTranNo, txtMemberNo, ComboMemberName, cmbKhyadyaName,
                                   txtQty,    txtRate,      txtUchal2, txtUchal3,   txtUchal4,       txtAmount,
                                   cmdDelete, cmdCancel,    cmdExit,   Command1};
    // Comes after the layouts are in place, because Qt accepts a tab order only between widgets of
    // the same window.
    for (int i = 0; i + 1 < order.size(); ++i)
        setTabOrder(order[i], order[i + 1]);

    watchField(MaskTranDate, [this] { MaskTranDate_LostFocus(); });
    watchField(txtTranNo, [this] { txtTranNo_LostFocus(); });
    // Put off with later(0, ...), so the sheet is loaded after the focus event and not inside it.
    onFocusMove(txtTranNo, [this] { later(0, txtTranNo, [this] { txtTranNo_GotFocus(); }); }, {});
    watchField(txtMemberNo, [this] { txtMemberNo_LostFocus(); });
    watchField(ComboMemberName, [this] { ComboMemberName_LostFocus(); });
    watchField(cmbKhyadyaName, [this] { cmbKhyadyaName_LostFocus(); });
    watchField(txtQty, [this] { txtQty_LostFocus(); });
    watchField(txtRate, [this] { txtRate_LostFocus(); });
    // Nothing is worked out on leaving these boxes; boxValue reads them when the total or the save
    // needs them.
    for (QLineEdit* box : {txtUchal2, txtUchal3, txtUchal4})
        watchField(box, {});
    watchField(txtAmount, {});
    onFocusMove(txtAmount, [this] { later(0, txtAmount, [this] { txtAmount_GotFocus(); }); }, {});
    for (QPushButton* b : {cmdAdd, cmdDelete, cmdCancel, cmdExit, Command1})
        watchButton(b);
    // Leaving a field for one of these buttons must not set off its handler: an unfinished name
    // would be looked up although the entry is being given up.
    setLeaveExempt({cmdCancel, cmdExit});

    on(cmdAdd, &QPushButton::clicked, &frmUchalEntryForm::cmdAdd_Click);
    on(cmdDelete, &QPushButton::clicked, &frmUchalEntryForm::cmdDelete_Click);
    on(cmdCancel, &QPushButton::clicked, &frmUchalEntryForm::cmdCancel_Click);
    on(cmdExit, &QPushButton::clicked, &frmUchalEntryForm::cmdExit_Click);
    on(Command1, &QPushButton::clicked, &frmUchalEntryForm::Command1_Click);

    clearFields();
    toIdle();
    // Read once, when the form is built. The member names, by contrast, are read again each time
    // the member number is left.
    cmbKhyadyaName->addItems(advances::feedItemNames(runtime().gConnection, runtime().gCompanyId));
    MaskTranDate->setLegacyText(dates::dateText(Clock::today()));
    cmdAdd->setFocus(Qt::OtherFocusReason);
}

// The order is a contract: box i belongs to heads[i] of the sheet when saving, loading and adding
// up, so txtUchal2 is heads[1]. Moving an entry would put amounts under another head, and the list
// must hold at least kSheetHeads boxes.
QList<QLineEdit*> frmUchalEntryForm::headBoxes() const
{
    return {txtUchalAmount, txtUchal2, txtUchal3, txtUchal4, txtDMaterialAmount, txtShareKapat, txtEater};
}

// The fields open only for a new sheet. The date and the sheet number are left out because
// setState handles them separately, the number being closed exactly when these are open.
QList<QWidget*> frmUchalEntryForm::sheetFields() const
{
    QList<QWidget*> f = {txtMemberNo, ComboMemberName, cmbKhyadyaName, txtQty, txtRate, txtAmount};
    for (QLineEdit* h : headBoxes())
        f << h;
    return f;
}

// Idle leaves the number, New, Delete and Exit usable; New leaves the date, the sheet fields, Save
// and Cancel; Delete leaves the number, Delete and Cancel. The statement button is not touched and
// so works in all three.
void frmUchalEntryForm::setState(State s)
{
    m_state = s;
    MaskTranDate->setEnabled(s == State::New);
    txtTranNo->setEnabled(s != State::New);
    for (QWidget* w : sheetFields())
        w->setEnabled(s == State::New);
    cmdAdd->setText(s == State::New ? kSave : kNew);
    cmdAdd->setEnabled(s != State::Delete);
    cmdDelete->setText(s == State::Delete ? kDeleteNow : kDeleteStart);
    cmdDelete->setEnabled(s != State::New);
    cmdCancel->setEnabled(s != State::Idle);
    cmdExit->setEnabled(s == State::Idle);
}

// The date is deliberately absent from the list of cleared fields here, so it carries over from
// one sheet to the next. The amounts go to 0 and not to blank.
void frmUchalEntryForm::clearFields()
{
    txtTranNo->clear();
    txtMemberNo->clear();
    setComboText(ComboMemberName, QString());
    setComboText(cmbKhyadyaName, QString());
    for (QLineEdit* box : headBoxes())
        box->setText(QStringLiteral("0"));
    for (QLineEdit* box : {txtAmount, txtQty, txtRate})
        box->setText(QStringLiteral("0"));
}

void frmUchalEntryForm::toIdle()
{
    setState(State::Idle);
}

void frmUchalEntryForm::fillMemberNames()
{
    // Clearing an editable combo box also wipes its text, so the name is kept aside and put back
    // after the new list is in.
    const QString text = ComboMemberName->currentText();
    ComboMemberName->clear();
    ComboMemberName->addItems(advances::memberNames(runtime().gConnection, runtime().gCompanyId));
    setComboText(ComboMemberName, text);
}

void frmUchalEntryForm::cmdAdd_Click()
{
    // Runs a waiting leave handler first, so that the sheet is saved with its name and amounts up
    // to date. The state is read only afterwards, since leaving the name box can itself return the
    // form to Idle.
    flushLeave();
    if (m_state == State::Idle) {
        setState(State::New);
        clearFields();
        MaskTranDate->setFocus();
        return;
    }
    if (m_state != State::New)
        return;
    RunTimeState& rt = runtime();
    // The sheet takes the date, member, heads and feed line. Neither the number in txtTranNo nor
    // the total in txtAmount is handed over.
    advances::DeductionSheet s;
    s.date = dates::parseDateText(MaskTranDate->legacyText());
    s.memberNo = numbers::wholeNumber(txtMemberNo->text());
    s.memberName = ComboMemberName->currentText();
    const QList<QLineEdit*> heads = headBoxes();
    for (int i = 0; i < advances::kSheetHeads; ++i)
        s.heads[size_t(i)] = boxValue(heads[i]);
    s.feedItem = cmbKhyadyaName->currentText();
    // An empty box leaves the value unset, which is different from 0; loading shows an unset value
    // as an empty box again.
    if (!txtQty->text().trimmed().isEmpty())
        s.bags = boxValue(txtQty);
    if (!txtRate->text().trimmed().isEmpty())
        s.rate = boxValue(txtRate);
    const advances::SheetSave saved = advances::saveSheet(rt.gConnection, rt.gCompanyId, s);
    // On these two refusals the form stays in New with all that was typed, and the focus goes to
    // the field concerned. Any other outcome clears the form.
    if (saved.outcome == advances::SheetOutcome::DateNotValid) {
        focusBack(MaskTranDate);
        return;
    }
    if (saved.outcome == advances::SheetOutcome::MemberNotFound) {
        focusBack(txtMemberNo);
        return;
    }
    clearFields();
    toIdle();
    cmdAdd->setFocus();
}

void frmUchalEntryForm::cmdDelete_Click()
{
    flushLeave();
    if (m_state == State::Idle) {
        // The state changes before the list opens, because the number box must be enabled to
        // receive the sheet picked. Closing the list without a pick leaves the form in Delete with
        // an empty number.
        setState(State::Delete);
        clearFields();
        std::optional<int> picked;
        {
            // The inner block ends the list's life before the focus is moved back on this form;
            // the choice is copied out first.
            frmUchalSelection list(this);
            list.showModal();
            picked = list.mSelectedSheet;
        }
        if (picked)
            txtTranNo->setText(QString::number(*picked));
        // The focus comes back to the number box, which loads the sheet picked; the screen may not be
        // active again yet, so the load does not wait for the focus to arrive.
        if (txtTranNo->isEnabled()) {
            txtTranNo->setFocus(Qt::OtherFocusReason);
            txtTranNo_GotFocus();
        }
        return;
    }
    if (m_state != State::Delete)
        return;
    RunTimeState& rt = runtime();
    // deleteSheet takes an int, so the range is checked before the cast: 3000000000 would
    // otherwise become another number. Out of range nothing is deleted, but the form still returns
    // to Idle.
    const qint64 number = numbers::wholeNumber(txtTranNo->text());
    if (number > 0 && number <= std::numeric_limits<int>::max())
        advances::deleteSheet(rt.gConnection, rt.gCompanyId, int(number));
    clearFields();
    toIdle();
    cmdAdd->setFocus();
}

void frmUchalEntryForm::cmdCancel_Click()
{
    // Must come first, or a waiting leave handler could run on fields already cleared.
    dropLeave();
    clearFields();
    toIdle();
    cmdAdd->setFocus();
}

void frmUchalEntryForm::cmdExit_Click()
{
    dropLeave();
    reject();
}

void frmUchalEntryForm::Command1_Click()
{
    const QDate date = dates::parseDateText(MaskTranDate->legacyText());
    // Without a valid date and a numeric member number the button does nothing and gives no
    // message. Both come from the boxes as they stand, so a sheet just loaded can be printed for
    // its member.
    if (!date.isValid() || !numbers::isNumeric(txtMemberNo->text()))
        return;
    RunTimeState& rt = runtime();
    ReportRequest r;
    r.reportName = kStatementReport;
    r.data = advances::sheetStatement(rt.gConnection, rt.gCompanyId, numbers::wholeNumber(txtMemberNo->text()), date,
                                      kStatementTitle, rt.gSocietyName);
    r.parent = this;
    const ReportResult result = ReportOutput::run(r);
    if (!result)
        MessageService::plain(result.error, {}, this);
}

void frmUchalEntryForm::MaskTranDate_LostFocus()
{
    if (m_state != State::New)
        return;
    // Shows the next number as soon as the date is left. The box is disabled in New, so the number
    // cannot be typed over.
    txtTranNo->setText(QString::number(advances::nextSheetNo(runtime().gConnection, runtime().gCompanyId)));
}

// Loads the sheet whose number stands in the box. An empty, out-of-range or unknown number returns
// early and leaves the other fields as they were.
void frmUchalEntryForm::txtTranNo_GotFocus()
{
    if (txtTranNo->text().trimmed().isEmpty())
        return;
    const qint64 number = numbers::wholeNumber(txtTranNo->text());
    if (number <= 0 || number > std::numeric_limits<int>::max())
        return;
    const auto s = advances::loadSheet(runtime().gConnection, runtime().gCompanyId, int(number));
    if (!s)
        return;
    MaskTranDate->setLegacyText(dates::dateText(s->date));
    txtMemberNo->setText(QString::number(s->memberNo));
    setComboText(ComboMemberName, s->memberName);
    const QList<QLineEdit*> heads = headBoxes();
    for (int i = 0; i < advances::kSheetHeads; ++i)
        heads[i]->setText(numbers::plainText(s->heads[size_t(i)]));
    // The total comes from the stored sheet here and is not added up again from the heads.
    txtAmount->setText(numbers::plainText(s->total));
    setComboText(cmbKhyadyaName, s->feedItem);
    txtQty->setText(s->bags ? numbers::plainText(*s->bags) : QString());
    txtRate->setText(s->rate ? numbers::plainText(*s->rate) : QString());
}

// A focus already on its way to the add button is let through, so a new sheet can still be started
// from here. In Delete the number is kept and the focus moves freely.
void frmUchalEntryForm::txtTranNo_LostFocus()
{
    // At rest a typed number is not used: the delete button opens the list.
    if (m_state == State::Idle && cmdDelete->isEnabled() && QApplication::focusWidget() != cmdAdd)
        focusTo(cmdDelete);
}

void frmUchalEntryForm::txtMemberNo_LostFocus()
{
    // Makes sure there is a number to look up. One that belongs to no member is set to 0, and the
    // name box keeps its text.
    zeroIfNotNumeric(txtMemberNo);
    RunTimeState& rt = runtime();
    if (const auto name =
            advances::memberName(rt.gConnection, rt.gCompanyId, numbers::wholeNumber(txtMemberNo->text())))
        setComboText(ComboMemberName, *name);
    else
        txtMemberNo->setText(QStringLiteral("0"));
    fillMemberNames();
    // The entry is led through the name box, because leaving that box is what settles the member.
    // If the focus is already there it is left alone.
    if (ComboMemberName->isEnabled() && !isWithin(QApplication::focusWidget(), ComboMemberName))
        focusTo(ComboMemberName);
}

void frmUchalEntryForm::ComboMemberName_LostFocus()
{
    zeroIfNotNumeric(txtMemberNo);
    RunTimeState& rt = runtime();
    const auto m = advances::memberByName(rt.gConnection, rt.gCompanyId, ComboMemberName->currentText());
    if (!m) {
        // A name that is no member of the company ends the entry, as Cancel does.
        clearFields();
        toIdle();
        cmdAdd->setFocus();
        return;
    }
    // The name decides: the number and the spelling are both taken from the member found,
    // replacing what was typed.
    txtMemberNo->setText(QString::number(m->memberNo));
    setComboText(ComboMemberName, m->name);
    for (QLineEdit* box : {txtUchal2, txtUchal3, txtAmount})
        box->setText(QStringLiteral("0"));
}

void frmUchalEntryForm::cmbKhyadyaName_LostFocus()
{
    RunTimeState& rt = runtime();
    const auto item = advances::feedItem(rt.gConnection, rt.gCompanyId, cmbKhyadyaName->currentText());
    // A feed name that is not found empties the box. Bags, rate and feed amount belong to the item
    // and start again from 0, so the item has to be chosen before them.
    setComboText(cmbKhyadyaName, item.value_or(QString()));
    for (QLineEdit* box : {txtQty, txtRate, txtUchal2})
        box->setText(QStringLiteral("0"));
}

void frmUchalEntryForm::txtQty_LostFocus()
{
    zeroIfNotNumeric(txtQty);
}

// The feed amount is worked out only here, from the bags and the rate, and replaces what txtUchal2
// held. After a change to the bags the rate box must be passed again, which is where the tab order
// leads next.
void frmUchalEntryForm::txtRate_LostFocus()
{
    zeroIfNotNumeric(txtRate);
    txtUchal2->setText(numbers::format(advances::feedAmount(boxValue(txtQty), boxValue(txtRate)), 2));
}

// The total is added up when the box is entered, from all the heads including the hidden ones. A
// head changed afterwards counts only once the box is entered again.
void frmUchalEntryForm::txtAmount_GotFocus()
{
    std::array<double, advances::kSheetHeads> heads{};
    const QList<QLineEdit*> boxes = headBoxes();
    for (int i = 0; i < advances::kSheetHeads; ++i)
        heads[size_t(i)] = boxValue(boxes[i]);
    txtAmount->setText(numbers::plainText(advances::sheetTotal(heads)));
    txtAmount->selectAll();
}

bool frmUchalEntryForm::Form_KeyDown(QKeyEvent* e)
{
    // Leaving the total goes to the save.
    if ((e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter || e->key() == Qt::Key_Tab) &&
        QApplication::focusWidget() == txtAmount && cmdAdd->isEnabled()) {
        // Only moves the focus; the save still needs the button pressed. The next usable control
        // in the tab order would be Cancel, as Delete is disabled in New. Shift+Tab arrives as
        // Key_Backtab and goes back as usual.
        cmdAdd->setFocus(Qt::TabFocusReason);
        return true;
    }
    const QString text = e->text();
    // Keys without printable text, such as Backspace and the arrows, pass on to the base form. A
    // refused character is used up by returning true, so typing 12a leaves 12 in the member
    // number. Bags and rate are not filtered here; their leave handlers turn a non-number into 0.
    if (!text.isEmpty() && text.at(0).isPrint()) {
        QWidget* at = QApplication::focusWidget();
        const QChar c = text.at(0);
        if ((at == txtTranNo || at == txtMemberNo) && !c.isDigit())
            return true;
        if ((at == txtUchal2 || at == txtUchal3 || at == txtUchal4) && !c.isDigit() && c != u'-' && c != u'.')
            return true;
        if (isWithin(at, ComboMemberName) && c == u'\'')
            return true;
    }
    return TutorForm::Form_KeyDown(e);
}

} // namespace kovrel
