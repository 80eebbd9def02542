/*
 * Runs the customer form as a small state machine: a mode button's first click starts adding,
 * modifying or deleting, and its second click carries it out. The current mode is read from the
 * button captions, while the loaded customer's number, old name and litres are kept in members
 * beside the boxes. Focus changes drive the rest: focusMoved passes them to fieldEntered and
 * fieldLeft, which look customers up, recalculate closing litres and steer to the next box. A
 * leave check may send the focus back, and the button handlers then drop the click that caused it.
 * A finished operation ends in endOperation, which returns the form to rest.
 */
#include "members/screens/frmCustomers.h"

#include "core/Numbers.h"
#include "core/screens/RunTimeState.h"
#include "core/screens/ScreenRegistry.h"
#include "core/screens/SharedRoutines.h"
#include "members/Customers.h"
#include "members/Members.h"
#include "platform/ui/Colours.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Fonts.h"
#include "platform/ui/MessageService.h"
#include "platform/ui/TextLengths.h"

#include <QApplication>
#include <QGridLayout>
#include <QKeyEvent>
#include <QTimer>
#include <QVBoxLayout>
#include <cmath>

namespace kovrel {

namespace {

using namespace captions;

// These captions are more than display text: modes() gets the same constants that are put on the
// buttons, and the mode is told from them. A button given a different string would no longer be
// recognised. The texts are written for the font set by useMarathiFont and look garbled in any
// other.
const QString kDeleteNow = QStringLiteral("&KaoDa");
const QString kModify = QStringLiteral("ba&dla");
const QString kTitleIdle = QStringLiteral(" ga`ahkacao maasTr");
const QString kTitleAdd = QStringLiteral(" ga`ahkacao maasTr navaIna roka^D-");
const QString kTitleModify = QStringLiteral(" ga`ahkacao maasTr roka^D-maQyao badla");
const QString kTitleDelete = QStringLiteral(" ga`ahkacao maasTr roka^D- KaoDNao");
const QString kNumberMissing = QStringLiteral("yaa ga`ahk naMbarcao roka^D- ]plabQa naahI");
const QString kTypeName = QStringLiteral("ga`ahakacao naaMva vyavaisqat Ta[-p kra");
const QString kNameExists = QStringLiteral("yaa naavaacao roka^D- Agaaodrca Aaho");
const QString kAskModify = QStringLiteral("roka^D- na@kI badlaayacao ka \u00c6");
const QString kAskDelete =
    QStringLiteral("ga`akacaI sava- maaihtI KaoDlaI jaa[-la\u00b8 roka^D- na@kI KaoDayacao ka \u00c6");
const QString kGuideAnimal = QStringLiteral("1 \u00b9 gaaya    2 \u00b9 mhOsa    3 \u00b9 daonhI");
const QString kGuideType = QStringLiteral("1 \u00b9 sqaainak iva\u00cbI    2 \u00b9 saMGa iva\u00cbI");
constexpr long kFieldColour = 13485236;

// A maxLength of 0 leaves Qt's own limit in place, as the litre boxes use it. The caller lays the
// box out, and the layout then gives it its parent.
QLineEdit* box(int maxLength, bool marathi)
{
    auto* e = new QLineEdit;
    if (maxLength > 0)
        e->setMaxLength(maxLength);
    if (marathi)
        useMarathiFont(e);
    else
        useLatinFont(e);
    return e;
}

// A NULL value reads as 0, so a customer without stored litres can still be calculated with.
double column(const QSqlRecord& r, const char* name)
{
    return r.value(QLatin1String(name)).toDouble();
}

} // namespace

// Builds the boxes, layout, tab order and signals, then brings the form to rest. The modes read
// and switch widgets, so setIdle can run only after all of them exist.
frmCustomers::frmCustomers(QWidget* parent) : Form(parent)
{
    setCaption(QStringLiteral("ga`ahkacaoo maasTr"));
    cmdAdd = new QPushButton(kNew);
    cmdDel = new QPushButton(kDelete);
    cmdMod = new QPushButton(kModify);
    cmdCancel = new QPushButton(QStringLiteral("&r_"));
    cmdExit = new QPushButton(QStringLiteral("&baahor"));
    for (QPushButton* b : {cmdAdd, cmdDel, cmdMod, cmdCancel, cmdExit})
        useMarathiFont(b);
    txtCustomerNo = box(4, false);
    ComboCustomerName = new QComboBox;
    ComboCustomerName->setEditable(true);
    // A typed name is not added to the list by Enter; the list holds just what
    // FillCustomerNameList read from the database.
    ComboCustomerName->setInsertPolicy(QComboBox::NoInsert);
    limitLength(ComboCustomerName, textlength::kName);
    useMarathiFont(ComboCustomerName);
    txtAnimal = box(10, true);
    // Read-only because the text is chosen by digit: Form_KeyDown turns 1, 2 or 3 into one of the
    // fixed words. The customer type works the same way with 1 and 2.
    txtAnimal->setReadOnly(true);
    txtCustomerType = box(15, true);
    txtCustomerType->setReadOnly(true);
    txtCowOpeningLits = box(0, false);
    txtBuffOpeningLits = box(0, false);
    txtCowClosingLits = box(0, false);
    txtBuffClosingLits = box(0, false);
    for (QLineEdit* e : {txtCowOpeningLits, txtBuffOpeningLits, txtCowClosingLits, txtBuffClosingLits})
        e->setAlignment(Qt::AlignRight);
    // Closing litres are calculated, never typed. These two boxes are also kept out of
    // m_entryFields, the list that is handed over when a mode starts or ends.
    txtCowClosingLits->setEnabled(false);
    txtBuffClosingLits->setEnabled(false);
    lblFormTitle = marathiCaption(QStringLiteral("ga`ahkacaoo maasTr"));
    lblCompanyTitle = marathiCaption(QString());
    lblAcYear = new QLabel(this);
    lblAcYear->hide();
    lblGuide = marathiCaption(QString());
    lblGuide->hide();

    auto* g = new QGridLayout;
    g->addWidget(marathiCaption(QStringLiteral("ga`ahk naMbar")), 0, 0);
    g->addWidget(txtCustomerNo, 0, 1);
    g->addWidget(marathiCaption(QStringLiteral("ga`ahkacao naaMva")), 1, 0);
    g->addWidget(ComboCustomerName, 1, 1, 1, 2);
    g->addWidget(marathiCaption(QStringLiteral(" dUQa \u00b3gaaya\u00c0mhOsa\u00c0daonhI\u00b4")), 2, 0);
    g->addWidget(txtAnimal, 2, 1);
    g->addWidget(marathiCaption(QStringLiteral("iva\u00cbI p`kar")), 3, 0);
    g->addWidget(txtCustomerType, 3, 1);
    g->addWidget(marathiCaption(QStringLiteral("[tr maaihtI")), 4, 0);
    g->addWidget(marathiCaption(QStringLiteral("gaaya")), 4, 1);
    g->addWidget(marathiCaption(QStringLiteral("mhOsa")), 4, 2);
    g->addWidget(marathiCaption(QStringLiteral("sau\u00c9vaatIcao ilaTsa-")), 5, 0);
    g->addWidget(txtCowOpeningLits, 5, 1);
    g->addWidget(txtBuffOpeningLits, 5, 2);
    g->addWidget(marathiCaption(QStringLiteral("saQyaacao ilaTsa-")), 6, 0);
    g->addWidget(txtCowClosingLits, 6, 1);
    g->addWidget(txtBuffClosingLits, 6, 2);
    auto* buttons = new QHBoxLayout;
    for (QPushButton* b : {cmdAdd, cmdDel, cmdMod, cmdCancel, cmdExit})
        buttons->addWidget(b);
    auto* main = new QVBoxLayout(this);
    main->addWidget(lblCompanyTitle);
    main->addWidget(lblFormTitle);
    main->addLayout(g);
    main->addWidget(lblGuide);
    main->addLayout(buttons);

    m_entryFields = {txtCustomerNo,   ComboCustomerName, txtAnimal,
                     txtCustomerType, txtCowOpeningLits, txtBuffOpeningLits};
    // Enter and Tab checks depend on this order, since leaving a box is what triggers its lookup
    // or calculation. The animal comes before the litres because it decides which litre boxes are
    // open.
    const QList<QWidget*> order = {cmdAdd,
                                   cmdDel,
                                   cmdMod,
                                   txtCustomerNo,
                                   ComboCustomerName,
                                   txtAnimal,
                                   txtCustomerType,
                                   txtCowOpeningLits,
                                   txtBuffOpeningLits,
                                   txtCowClosingLits,
                                   txtBuffClosingLits,
                                   cmdCancel,
                                   cmdExit};
    for (int i = 0; i + 1 < order.size(); ++i)
        setTabOrder(order[i], order[i + 1]);
    for (QWidget* w : order)
        setFocusColours(w, vbColour(kFieldColour), vbColour(kFocusColour));

    on(cmdAdd, &QPushButton::clicked, &frmCustomers::cmdAdd_Click);
    on(cmdMod, &QPushButton::clicked, &frmCustomers::cmdMod_Click);
    on(cmdDel, &QPushButton::clicked, &frmCustomers::cmdDel_Click);
    on(cmdCancel, &QPushButton::clicked, &frmCustomers::cmdCancel_Click);
    on(cmdExit, &QPushButton::clicked, [this] {
        // Set before reject, so that focus changes during closing do not start a lookup or a
        // message in focusMoved.
        m_closing = true;
        reject();
    });
    on(ComboCustomerName, &QComboBox::activated,
       [this](int i) { ComboCustomerName->setEditText(ComboCustomerName->itemText(i)); });

    const auto company =
        runtime().gConnection.record(QStringLiteral("SELECT CompanyName, AccountingYear FROM CompanySelected LIMIT 1"));
    // Without a selected company both labels stay empty and the form still opens.
    lblCompanyTitle->setText(company ? company->value(0).toString() : QString());
    lblAcYear->setText(company ? company->value(1).toString() : QString());
    setIdle();
    clearScreen();
    // Until now focusMoved has ignored every event, so building and clearing the form could not
    // run the field checks. It is set before the first setFocus, from which point focus events
    // count.
    m_ready = true;
    cmdAdd->setFocus();
}

// Built anew for each question from the buttons and their captions, so there is no separate mode
// variable to keep in step. The buttons come in the order add, modify, delete, cancel, exit; the
// captions list the three resting ones first and then the two for a running operation.
MasterModes frmCustomers::modes() const
{
    return MasterModes({cmdAdd, cmdMod, cmdDel, cmdCancel, cmdExit}, {kNew, kModify, kDelete, kSave, kDeleteNow});
}

bool frmCustomers::inAdd() const
{
    return modes().in(MasterModes::Mode::Add);
}
bool frmCustomers::inModify() const
{
    return modes().in(MasterModes::Mode::Modify);
}
bool frmCustomers::inDelete() const
{
    return modes().in(MasterModes::Mode::Delete);
}

// Handles the entry fields and the title only. The captions are put back by restCaptions, which
// callers ending an operation run first.
void frmCustomers::setIdle()
{
    modes().idle(m_entryFields);
    lblFormTitle->setText(kTitleIdle);
}

// Empties the boxes together with the values behind them. Clearing the text alone would let the
// litres, number or old name of the last customer reach the next save.
void frmCustomers::clearScreen()
{
    for (QLineEdit* e : {txtCustomerNo, txtAnimal, txtCustomerType, txtCowOpeningLits, txtBuffOpeningLits,
                         txtCowClosingLits, txtBuffClosingLits})
        e->clear();
    ComboCustomerName->setEditText(QString());
    m_cowOpening = m_cowClosing = m_buffOpening = m_buffClosing = 0;
    m_cowOpeningRead = m_cowClosingRead = m_buffOpeningRead = m_buffClosingRead = 0;
    mOldCustomerName.clear();
    // Zero means that no customer is loaded; the confirm steps of modify and delete then change
    // nothing.
    m_shownCustomerNo = 0;
}

// Common end of a completed or declined operation. The name list is refilled last because it may
// change after a save, and because its edit text depends on whether the box is enabled at that
// moment.
void frmCustomers::endOperation()
{
    modes().restCaptions();
    setIdle();
    clearScreen();
    FillCustomerNameList();
}

void frmCustomers::FillCustomerNameList()
{
    ComboCustomerName->clear();
    const QStringList names = customers::customerNames(runtime().gConnection);
    ComboCustomerName->addItems(names);
    // The first name is offered only when the box is enabled. A disabled box or an empty list
    // leaves the text blank, so no customer seems to be chosen.
    ComboCustomerName->setEditText(ComboCustomerName->isEnabled() && !names.isEmpty() ? names.first() : QString());
}

// Loads one row into the boxes and into the members behind them. Both lookups, by number and by
// name, come through here, which keeps the shown text and the key used for saving on the same
// customer.
void frmCustomers::FillCustomerScreen(const QSqlRecord& r)
{
    const QVariant no = r.value(QStringLiteral("CustomerNo"));
    txtCustomerNo->setText(no.isNull() ? QStringLiteral("0") : no.toString());
    // Kept apart from the box text, and passed to modifyCustomer and deleteCustomer as the
    // customer to work on.
    m_shownCustomerNo = no.toLongLong();
    ComboCustomerName->setEditText(r.value(QStringLiteral("CustomerName")).toString());
    // Remembered before the user can edit the name, so that modifyCustomer receives the old name
    // as well as the new one.
    mOldCustomerName = r.value(QStringLiteral("CustomerName")).toString().trimmed();
    txtAnimal->setText(r.value(QStringLiteral("Animal")).toString());
    txtCustomerType->setText(r.value(QStringLiteral("CustomerType")).toString());
    // Each figure is stored twice: the working value may change with the boxes, while the Read
    // value stays as loaded and is the base for every recalculation.
    m_cowOpening = m_cowOpeningRead = column(r, "CowOpeningLits");
    m_cowClosing = m_cowClosingRead = column(r, "CowClosingLits");
    m_buffOpening = m_buffOpeningRead = column(r, "BuffOpeningLits");
    m_buffClosing = m_buffClosingRead = column(r, "BuffClosingLits");
    const auto show = [&r](QLineEdit* e, const char* name) {
        const QVariant v = r.value(QLatin1String(name));
        // A NULL is shown as a plain "0", a stored number with the format's two places.
        e->setText(v.isNull() ? QStringLiteral("0") : numbers::format(v.toDouble(), 2));
    };
    show(txtCowOpeningLits, "CowOpeningLits");
    show(txtCowClosingLits, "CowClosingLits");
    show(txtBuffOpeningLits, "BuffOpeningLits");
    show(txtBuffClosingLits, "BuffClosingLits");
}

// Takes the typed opening litres without their sign and works out the closing litres from them. A
// typed -12.5 counts as 12.5. The opening goes through format and back through val, so the value
// saved is the one shown in the box.
void frmCustomers::CalCowClosingLits()
{
    m_cowOpening = numbers::val(numbers::format(std::fabs(numbers::val(txtCowOpeningLits->text())), 2));
    txtCowOpeningLits->setText(numbers::format(m_cowOpening, 2));
    // The figures as loaded go in, not the previous result. Leaving the box several times
    // therefore does not add the same change again. For a new customer both Read values are 0.
    m_cowClosing = customers::closingLits(m_cowOpening, m_cowOpeningRead, m_cowClosingRead);
    txtCowClosingLits->setText(numbers::format(m_cowClosing, 2));
}

// Same steps as for the cow litres, but with the buffalo figures, so a change to the rounding or
// sign rule belongs in both.
void frmCustomers::CalBuffClosingLits()
{
    m_buffOpening = numbers::val(numbers::format(std::fabs(numbers::val(txtBuffOpeningLits->text())), 2));
    txtBuffOpeningLits->setText(numbers::format(m_buffOpening, 2));
    m_buffClosing = customers::closingLits(m_buffOpening, m_buffOpeningRead, m_buffClosingRead);
    txtBuffClosingLits->setText(numbers::format(m_buffClosing, 2));
}

// Moves the focus without setting off the leave check of the box being left. Every jump made by
// code should use it, or fieldLeft could call itself again through focusMoved. A null or disabled
// target is ignored and the focus stays where it is.
void frmCustomers::sendFocus(QWidget* w)
{
    if (!w || !w->isEnabled())
        return;
    // The earlier value is restored rather than false, so a call made inside another one does not
    // switch the checks back on too early.
    const bool outer = m_redirecting;
    m_redirecting = true;
    w->setFocus(Qt::OtherFocusReason);
    m_redirecting = outer;
}

// Tells whether a click may still act after the leave check it caused. Pressing Save with an empty
// name first leaves the name box; fieldLeft reports it and takes the focus back, so the button no
// longer has it and the click is dropped. With an inactive window or no focused widget, nothing
// speaks against the click and it counts.
bool frmCustomers::clickStands(QPushButton* b) const
{
    return !isActiveWindow() || QApplication::focusWidget() == b || QApplication::focusWidget() == nullptr;
}

// First click: start a new customer. Second click: save it. A refused or failed save returns
// before endOperation, so the typed data and the mode remain for another try.
void frmCustomers::cmdAdd_Click()
{
    if (!clickStands(cmdAdd))
        return;
    RunTimeState& rt = runtime();
    if (modes().atRest(MasterModes::Mode::Add)) {
        // Read before the mode begins, so an exception here leaves the form at rest.
        const qint64 next = customers::nextCustomerNo(rt.gConnection);
        modes().begin(MasterModes::Mode::Add, m_entryFields);
        lblFormTitle->setText(kTitleAdd);
        txtCustomerNo->setText(QString::number(next));
        // The number is proposed by the database and not open to typing; begin has just been given
        // the whole entry list, so the box is switched off after it.
        txtCustomerNo->setEnabled(false);
        sendFocus(ComboCustomerName);
        return;
    }
    // The litres come from the members, not from the box text, because fieldLeft has already
    // cleaned and recalculated them.
    customers::CustomerEntry e{numbers::wholeNumber(txtCustomerNo->text()),
                               ComboCustomerName->currentText(),
                               txtAnimal->text(),
                               txtCustomerType->text(),
                               m_cowOpening,
                               m_cowClosing,
                               m_buffOpening,
                               m_buffClosing};
    const auto r = customers::addCustomer(rt.gConnection, rt.gCompanyId, e);
    // Both cases can be cured by typing another name, so the focus goes there.
    if (r.outcome == customers::Outcome::NameMissing || r.outcome == customers::Outcome::NameTaken) {
        MessageService::inform(r.outcome == customers::Outcome::NameTaken ? kNameExists : kTypeName, this);
        sendFocus(ComboCustomerName);
        return;
    }
    if (!r) {
        MessageService::plain(QStringLiteral("The customer was not saved; nothing was changed."), {}, this);
        return;
    }
    endOperation();
}

// First click: open the form for a lookup. Second click: ask, then store the changes under the
// loaded number.
void frmCustomers::cmdMod_Click()
{
    if (!clickStands(cmdMod))
        return;
    RunTimeState& rt = runtime();
    if (modes().atRest(MasterModes::Mode::Modify)) {
        modes().begin(MasterModes::Mode::Modify, m_entryFields);
        lblFormTitle->setText(kTitleModify);
        // Nothing is loaded yet. Only a successful lookup sets a number, and without one the
        // second click stores nothing.
        m_shownCustomerNo = 0;
        sendFocus(txtCustomerNo);
        return;
    }
    // Answering no, or having no customer loaded, skips the save and goes on to endOperation,
    // which discards what was typed.
    if (MessageService::ask(kAskModify, this) && m_shownCustomerNo > 0) {
        customers::CustomerEntry e{numbers::wholeNumber(txtCustomerNo->text()),
                                   ComboCustomerName->currentText(),
                                   txtAnimal->text(),
                                   txtCustomerType->text(),
                                   m_cowOpening,
                                   m_cowClosing,
                                   m_buffOpening,
                                   m_buffClosing};
        const auto r = customers::modifyCustomer(rt.gConnection, rt.gCompanyId, e, m_shownCustomerNo, mOldCustomerName);
        if (r.outcome == customers::Outcome::NameTaken || r.outcome == customers::Outcome::NameMissing) {
            MessageService::inform(r.outcome == customers::Outcome::NameTaken ? kNameExists : kTypeName, this);
            sendFocus(ComboCustomerName);
            return;
        }
        if (r.outcome == customers::Outcome::Failed) {
            MessageService::plain(QStringLiteral("The customer was not saved; nothing was changed."), {}, this);
            return;
        }
    }
    endOperation();
}

// First click: open the two search boxes. Second click: ask, then delete the loaded customer. As
// in modify, a no ends the operation without a change.
void frmCustomers::cmdDel_Click()
{
    if (!clickStands(cmdDel))
        return;
    RunTimeState& rt = runtime();
    if (modes().atRest(MasterModes::Mode::Delete)) {
        // No entry list is passed here, so the number and name boxes are enabled by hand: they
        // serve to find the customer, and the other fields are not for editing.
        modes().begin(MasterModes::Mode::Delete);
        lblFormTitle->setText(kTitleDelete);
        txtCustomerNo->setEnabled(true);
        ComboCustomerName->setEnabled(true);
        m_shownCustomerNo = 0;
        sendFocus(txtCustomerNo);
        return;
    }
    if (MessageService::ask(kAskDelete, this) && m_shownCustomerNo > 0) {
        const auto r = customers::deleteCustomer(rt.gConnection, rt.gCompanyId, m_shownCustomerNo);
        if (r.outcome == customers::Outcome::Failed) {
            MessageService::plain(QStringLiteral("The customer was not deleted; nothing was changed."), {}, this);
            return;
        }
    }
    endOperation();
}

// Leaves any mode without saving and without a question. Unlike endOperation it does not refill
// the name list, since nothing was changed.
void frmCustomers::cmdCancel_Click()
{
    modes().restCaptions();
    setIdle();
    clearScreen();
    // With no customers on file there is nothing to modify or delete, so only adding remains open.
    if (!customers::anyCustomer(runtime().gConnection)) {
        cmdMod->setEnabled(false);
        cmdDel->setEnabled(false);
    }
    sendFocus(cmdAdd);
}

void frmCustomers::fieldEntered(QWidget* w)
{
    // Selecting is put off until the event loop runs again, because a mouse press that brought the
    // focus would otherwise undo the selection. The box is the timer's context, so nothing runs if
    // it is destroyed first.
    if (auto* e = qobject_cast<QLineEdit*>(w))
        QTimer::singleShot(0, e, [e] { e->selectAll(); });
    if (w == txtCustomerNo)
        mLookupByName = false;
    const QString guide = w == txtAnimal ? kGuideAnimal : w == txtCustomerType ? kGuideType : QString();
    lblGuide->setText(guide);
    lblGuide->setVisible(!guide.isEmpty());
    // The list opens only when the number was left empty or was not found. After a hit by number
    // the name box is there for editing, and refilling the list would overwrite the loaded name.
    if (w == ComboCustomerName && (inModify() || inDelete()) && mLookupByName) {
        FillCustomerNameList();
        OpenList(ComboCustomerName);
    }
}

// Runs the check that belongs to the box just left. It may load a customer, lock search boxes or
// move the focus on, always through sendFocus so that the jump itself is not checked.
void frmCustomers::fieldLeft(QWidget* w)
{
    lblGuide->clear();
    lblGuide->hide();
    Database& db = runtime().gConnection;
    if (w == txtCustomerNo && (inModify() || inDelete())) {
        // An empty number is no error: it means the customer will be searched by name.
        if (txtCustomerNo->text().trimmed().isEmpty()) {
            mLookupByName = true;
        } else if (const auto row = customers::findByNumber(db, numbers::wholeNumber(txtCustomerNo->text()))) {
            FillCustomerScreen(*row);
            // Once a customer is loaded the number is locked, so the box cannot drift away from
            // the record being changed. For a delete the name is locked too, and the focus goes
            // straight to the confirming button.
            txtCustomerNo->setEnabled(false);
            mLookupByName = false;
            if (inDelete()) {
                ComboCustomerName->setEnabled(false);
                sendFocus(cmdDel);
            }
        } else {
            MessageService::inform(kNumberMissing, this);
            mLookupByName = true;
        }
    } else if (w == ComboCustomerName) {
        const QString name = ComboCustomerName->currentText().trimmed();
        if (name.isEmpty()) {
            MessageService::inform(kTypeName, this);
            sendFocus(ComboCustomerName);
            return;
        }
        const auto row = customers::findByName(db, name);
        if (!row) {
            // With no number in the box, an unknown name finds nobody, so the user stays here.
            // With a number present, an unknown name is accepted, which is how a loaded customer
            // gets a new name.
            if ((inModify() || inDelete()) && txtCustomerNo->text().trimmed().isEmpty())
                sendFocus(ComboCustomerName);
        } else if (inAdd()) {
            MessageService::inform(kNameExists, this);
            sendFocus(ComboCustomerName);
        } else if (inModify()) {
            // Reload only for a different customer or when none is loaded. If customer 7 is loaded
            // and the name still finds number 7, a reload would wipe litres already edited. If the
            // name belongs to customer 9, the form switches to 9.
            if (row->value(QStringLiteral("CustomerNo")).toLongLong() != numbers::wholeNumber(txtCustomerNo->text()) ||
                m_shownCustomerNo == 0) {
                FillCustomerScreen(*row);
                txtCustomerNo->setEnabled(false);
            }
        } else if (inDelete()) {
            FillCustomerScreen(*row);
            txtCustomerNo->setEnabled(false);
            ComboCustomerName->setEnabled(false);
            sendFocus(cmdDel);
        }
    } else if (w == txtAnimal) {
        // Opens the litre boxes that suit the animal. Another text than the three known words
        // leaves them as they are, and closing a box does not clear its figure.
        const QString a = txtAnimal->text().trimmed();
        if (a.isEmpty()) {
            sendFocus(txtAnimal);
        } else if (a == members::Buffalo) {
            txtBuffOpeningLits->setEnabled(true);
            txtCowOpeningLits->setEnabled(false);
        } else if (a == members::Cow) {
            txtCowOpeningLits->setEnabled(true);
            txtBuffOpeningLits->setEnabled(false);
        } else if (a == members::Both) {
            txtCowOpeningLits->setEnabled(true);
            txtBuffOpeningLits->setEnabled(true);
        }
    } else if (w == txtCustomerType) {
        if (txtCustomerType->text().trimmed().isEmpty())
            txtCustomerType->setText(customers::LocalSale);
    } else if (w == txtCowOpeningLits) {
        CalCowClosingLits();
    } else if (w == txtBuffOpeningLits) {
        CalBuffClosingLits();
        // This is the last entry box. In tab order the closing litres are disabled and Cancel
        // would be next, so the focus is sent to the button that saves.
        if (inAdd())
            sendFocus(cmdAdd);
        else if (inModify())
            sendFocus(cmdMod);
    }
}

// Filters keys before the boxes see them; true means the key has been dealt with. Escape closes
// the form from any mode without saving.
bool frmCustomers::Form_KeyDown(QKeyEvent* e)
{
    if (e->key() == Qt::Key_Escape) {
        clearScreen();
        m_closing = true;
        reject();
        return true;
    }
    if (e->key() == Qt::Key_F12) {
        ScreenRegistry::openModal(QStringLiteral("frmKeyboardTutor"), this);
        return true;
    }
    QWidget* w = QApplication::focusWidget();
    const QString t = e->text();
    const bool passes = e->key() == Qt::Key_Tab || e->key() == Qt::Key_Backtab || e->key() == Qt::Key_Return ||
                        e->key() == Qt::Key_Enter;
    const auto choose = [&](QLineEdit* box, const QStringList& words) {
        // The digit picks a word by position: 2 in the animal box gives index 1, the buffalo. A
        // letter gives -2 and a 4 gives 3, both outside the list.
        const int index = t.size() == 1 ? t[0].digitValue() - 1 : -1;
        if (index >= 0 && index < words.size()) {
            box->setText(words[index]);
            return true;
        }
        // Any other key is swallowed so that the box holds only listed words, but Tab and Enter
        // must get through or the user could not leave it.
        return !passes;
    };
    if (w == txtAnimal)
        return choose(txtAnimal, {members::Cow, members::Buffalo, members::Both});
    if (w == txtCustomerType)
        return choose(txtCustomerType, {customers::LocalSale, customers::UnionSale});
    if (w == txtCustomerNo || w == txtCowOpeningLits || w == txtBuffOpeningLits) {
        if (e->key() == Qt::Key_Backspace || passes)
            return false;
        // Stops printable characters other than digits, including a point or a minus sign. Keys
        // without printable text, such as the arrows, pass.
        return t.size() == 1 && t[0].isPrint() && !t[0].isDigit();
    }
    return false;
}

// Gate in front of the field checks. Leave events are ignored while sendFocus is moving the focus,
// and also when no widget has it afterwards, as when the user switches to another program.
void frmCustomers::focusMoved(QWidget* w, FocusMove move)
{
    if (!m_ready || m_closing)
        return;
    if (move == FocusMove::Entered) {
        fieldEntered(w);
    } else if (move == FocusMove::Left && !m_redirecting) {
        QWidget* now = QApplication::focusWidget();
        // Going to cancel on purpose (a click) skips the checks. Enter passing on to it along
        // the tab order, as from the last box of a mode, still runs them, but for the number.
        const bool toCancel = now == cmdCancel || now == cmdExit;
        const bool passing = focusReason() == Qt::TabFocusReason || focusReason() == Qt::BacktabFocusReason;
        if (now && now != w && (!toCancel || (passing && w != txtCustomerNo)))
            fieldLeft(w);
    }
}

} // namespace kovrel
