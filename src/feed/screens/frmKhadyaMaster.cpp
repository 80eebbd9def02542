/*
 * Runs the entry screen for feed items: the constructor builds the boxes and buttons and wires
 * them, and the handlers read and write items through the items functions. Add, Edit and Delete
 * each work in two presses, the first opening a mode and the second carrying it out, after which
 * the form is cleared and put back at rest. Leaving the number or the name box looks the item up
 * and either shows it (edit, delete) or refuses a duplicate (add). The mode is asked for through
 * modeButtons(), and the leave handlers behave differently in each mode, so a mode must be started
 * before they run.
 */
#include "feed/screens/frmKhadyaMaster.h"

#include "feed/FeedStock.h"
#include "core/Numbers.h"
#include "core/screens/RunTimeState.h"
#include "feed/FeedItems.h"
#include "feed/screens/FeedUi.h"
#include "platform/ui/Colours.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Fonts.h"
#include "platform/ui/MessageService.h"

#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace kovrel {

using namespace feed;
using namespace feedui;

namespace {

QString plain(double v)
{
    return numbers::plainText(v);
}

} // namespace

frmKhadyaMaster::frmKhadyaMaster(QWidget* parent) : TutorForm(parent)
{
    setCaption(QStringLiteral("KaV maasTr"));
    A = new QGroupBox(QStringLiteral("KaV maasTr"));
    useMarathiFont(A, 14);
    txtKhadyaCode = box(false);
    // Five characters allow numbers up to 99999.
    txtKhadyaCode->setMaxLength(5);
    cmbKhyadyaName = newCombo(true);
    txtPurchaseRate = box(true);
    txtSalesRate = box(true);
    txtOpQty = box(true);
    txtClQty = box(true);
    cmdAdd = marathiButton(kNewCaption);
    cmdEdit = marathiButton(kEditCaption);
    cmdDelete = marathiButton(kDeleteCaption);
    cmdCancel = marathiButton(QStringLiteral("&r_"));
    cmdExit = marathiButton(QStringLiteral("baa&hor"));

    auto* grid = new QGridLayout;
    const QList<std::pair<QString, QWidget*>> rows = {
        {QStringLiteral("kaoD naM."), txtKhadyaCode},      {QStringLiteral("KaVacao naava"), cmbKhyadyaName},
        {QStringLiteral("KrodI ikMmat"), txtPurchaseRate}, {QStringLiteral("iva\u00CBI ikMmat"), txtSalesRate},
        {QStringLiteral("saurvaatIcao naga"), txtOpQty},   {QStringLiteral("AKorcao naga"), txtClQty}};
    int row = 0;
    // The post-increment sits in the second addWidget, so the caption and its box share a row
    // before the count moves on.
    for (const auto& [label, w] : rows) {
        grid->addWidget(marathiCaption(label), row, 0);
        grid->addWidget(w, row++, 1);
    }
    auto* buttons = new QHBoxLayout;
    for (QPushButton* b : {cmdAdd, cmdEdit, cmdDelete, cmdCancel, cmdExit}) {
        b->setAutoDefault(false);
        buttons->addWidget(b);
    }
    auto* frame = new QVBoxLayout(A);
    frame->addLayout(grid);
    frame->addLayout(buttons);
    auto* main = new QVBoxLayout(this);
    main->addWidget(A);

    const QList<QWidget*> order = {txtKhadyaCode, cmbKhyadyaName, txtPurchaseRate, txtSalesRate, txtOpQty, txtClQty,
                                   cmdAdd,        cmdEdit,        cmdDelete,       cmdCancel,    cmdExit};
    // Each widget is chained to the one after it, so the list above is the whole tab order: 11
    // widgets give 10 links, and the bound i + 1 stops before reading past the end.
    for (int i = 0; i + 1 < order.size(); ++i)
        setTabOrder(order[i], order[i + 1]);

    watchField(txtKhadyaCode, [this] { txtKhadyaCode_LostFocus(); });
    watchField(cmbKhyadyaName, [this] { cmbKhyadyaName_LostFocus(); });
    // A second hook on the same box, for entry only: it notes the name as it stood before the user
    // typed. The lookup by number sets the same field when it shows an item.
    onFocusMove(cmbKhyadyaName, [this] { mOldItemName = cmbKhyadyaName->currentText().trimmed(); }, {});
    // The pointer is captured by value because the handler runs long after this loop variable is
    // gone.
    for (QLineEdit* e : {txtPurchaseRate, txtSalesRate, txtOpQty, txtClQty})
        watchField(e, [e] { zeroIfNotNumber(e); });
    for (QWidget* w : fields())
        setFocusColours(w, vbColour(feedcolours::kLeft), vbColour(kFocusColour));
    for (QPushButton* b : {cmdAdd, cmdEdit, cmdDelete, cmdCancel, cmdExit})
        setFocusColours(b, vbColour(feedcolours::kButtonLeft), vbColour(kFocusColour));
    // Cancel and Exit abandon the entry, so moving to them should not set off the checks made on
    // leaving a box.
    setLeaveExempt({cmdCancel, cmdExit});

    on(cmdAdd, &QPushButton::clicked, &frmKhadyaMaster::cmdAdd_Click);
    on(cmdEdit, &QPushButton::clicked, &frmKhadyaMaster::cmdEdit_Click);
    on(cmdDelete, &QPushButton::clicked, &frmKhadyaMaster::cmdDelete_Click);
    on(cmdCancel, &QPushButton::clicked, &frmKhadyaMaster::cmdCancel_Click);
    on(cmdExit, &QPushButton::clicked, &frmKhadyaMaster::cmdExit_Click);

    // The form starts blank and at rest. Filling the list last is harmless to the blank name,
    // since FillItemCombo puts back whatever text it found.
    ClearItemFields();
    AllButtonON();
    FillItemCombo();
}

bool frmKhadyaMaster::adding() const
{
    return modeButtons().modes().in(MasterModes::Mode::Add);
}

bool frmKhadyaMaster::editing() const
{
    return modeButtons().modes().in(MasterModes::Mode::Modify);
}

bool frmKhadyaMaster::deleting() const
{
    return modeButtons().modes().in(MasterModes::Mode::Delete);
}

// The six entry boxes without the buttons. The mode changes and the focus colours both work from
// this list, so a new box has to be added here to follow them.
QList<QWidget*> frmKhadyaMaster::fields() const
{
    return {txtKhadyaCode, cmbKhyadyaName, txtPurchaseRate, txtSalesRate, txtOpQty, txtClQty};
}

// Built afresh from the button pointers at each call. The form has no mode field of its own, so
// adding(), editing() and deleting() must ask through this.
ModeButtons frmKhadyaMaster::modeButtons() const
{
    return {cmdAdd, cmdEdit, cmdDelete, cmdCancel, cmdExit};
}

void frmKhadyaMaster::AddButtonOFF()
{
    modeButtons().begin(fields(), cmdAdd);
}

void frmKhadyaMaster::EditButtonOFF()
{
    modeButtons().begin(fields(), cmdEdit);
}

void frmKhadyaMaster::DeleteButtonOFF()
{
    modeButtons().begin(fields(), cmdDelete);
}

void frmKhadyaMaster::AllButtonON()
{
    modeButtons().rest(fields());
}

// The amounts go to "0" and not to empty text. As fieldsAccepted refuses a zero rate, a freshly
// cleared form cannot be saved by mistake.
void frmKhadyaMaster::ClearItemFields()
{
    txtKhadyaCode->clear();
    setComboText(cmbKhyadyaName, QString());
    for (QLineEdit* e : {txtOpQty, txtClQty, txtPurchaseRate, txtSalesRate})
        e->setText(QStringLiteral("0"));
}

void frmKhadyaMaster::FillItemCombo()
{
    // Clearing the combo also loses the text being edited, so it is kept and put back after the
    // refill. Callers that want a blank name must clear the fields before calling this.
    const QString text = cmbKhyadyaName->currentText();
    cmbKhyadyaName->clear();
    cmbKhyadyaName->addItems(items::names(runtime().gConnection));
    setComboText(cmbKhyadyaName, text);
}

void frmKhadyaMaster::GenerateNewNo()
{
    const auto next = items::nextNo(runtime().gConnection);
    // With no number left the box is emptied; cmdAdd_Click tests for that case before it gets
    // here.
    txtKhadyaCode->setText(next ? QString::number(*next) : QString());
}

void frmKhadyaMaster::showValues(double purchase, double sale, double opening, double closing)
{
    txtPurchaseRate->setText(plain(purchase));
    txtSalesRate->setText(plain(sale));
    txtOpQty->setText(plain(opening));
    txtClQty->setText(plain(closing));
}

bool frmKhadyaMaster::fieldsAccepted()
{
    auto refuse = [](QWidget* w) {
        // A disabled box cannot take the focus, so it is left where it is; the save is refused
        // either way.
        if (w->isEnabled())
            w->setFocus(Qt::OtherFocusReason);
        return false;
    };
    if (txtKhadyaCode->text().isEmpty())
        return refuse(txtKhadyaCode);
    if (cmbKhyadyaName->currentText().isEmpty())
        return refuse(cmbKhyadyaName);
    // Both rates must be non-zero, while the opening and closing quantities are not checked, so an
    // item with no stock can be saved.
    if (numbers::val(txtPurchaseRate->text()) == 0)
        return refuse(txtPurchaseRate);
    if (numbers::val(txtSalesRate->text()) == 0)
        return refuse(txtSalesRate);
    // The one check here that shows a message, because no box on this screen could put it right.
    if (runtime().gCompanyId == 0) {
        MessageService::plain(feedtexts::noCompany(), windowTitle(), this);
        return false;
    }
    return true;
}

void frmKhadyaMaster::cmdAdd_Click()
{
    flushLeave();
    Database& db = runtime().gConnection;
    // First press. The free number is looked for before the mode starts, so when there is none the
    // form stays at rest with nothing to undo.
    if (modeButtons().modes().atRest(MasterModes::Mode::Add)) {
        if (!items::nextNo(db)) {
            MessageService::plain(numbersUsedUpMessage(), windowTitle(), this);
            return;
        }
        modeButtons().modes().start(MasterModes::Mode::Add);
        AddButtonOFF();
        ClearItemFields();
        // Has to follow ClearItemFields, which empties the number box.
        GenerateNewNo();
        cmbKhyadyaName->setFocus(Qt::OtherFocusReason);
        return;
    }
    // Second press: it goes on only in add mode, and a refused field leaves the mode and the typed
    // values as they are for another try.
    if (!adding() || !fieldsAccepted())
        return;
    FeedItem i;
    i.no = numbers::wholeNumber(txtKhadyaCode->text());
    i.name = cmbKhyadyaName->currentText();
    i.purchaseRate = numbers::val(txtPurchaseRate->text());
    i.salesRate = numbers::val(txtSalesRate->text());
    i.opQty = numbers::val(txtOpQty->text());
    i.clQty = numbers::val(txtClQty->text());
    items::add(db, runtime().gCompanyId, i);
    ClearItemFields();
    AllButtonON();
}

void frmKhadyaMaster::cmdEdit_Click()
{
    flushLeave();
    // start() both tries to open the mode and tells whether it did. The first press therefore ends
    // inside this block, and a later press falls through to the save below.
    if (modeButtons().modes().start(MasterModes::Mode::Modify)) {
        EditButtonOFF();
        txtKhadyaCode->setFocus(Qt::OtherFocusReason);
        FillItemCombo();
        // Comes after EditButtonOFF, which handles all the fields, this one included. The closing
        // stock is worked out from the bills when an item is looked up by number, so it is not for
        // typing.
        txtClQty->setEnabled(false);
        return;
    }
    if (!editing() || !fieldsAccepted())
        return;
    FeedItem i;
    i.no = numbers::wholeNumber(txtKhadyaCode->text());
    i.name = cmbKhyadyaName->currentText();
    i.purchaseRate = numbers::val(txtPurchaseRate->text());
    i.salesRate = numbers::val(txtSalesRate->text());
    i.opQty = numbers::val(txtOpQty->text());
    i.clQty = numbers::val(txtClQty->text());
    // No company is passed, so the number in i.no is what names the item to change, and the name
    // may be a new one.
    items::modify(runtime().gConnection, i);
    // The order matters: the refill keeps the text in the name box, so clearing first leaves it
    // blank while the list picks up a changed name.
    ClearItemFields();
    FillItemCombo();
    AllButtonON();
}

void frmKhadyaMaster::cmdDelete_Click()
{
    flushLeave();
    if (modeButtons().modes().start(MasterModes::Mode::Delete)) {
        DeleteButtonOFF();
        txtKhadyaCode->setFocus(Qt::OtherFocusReason);
        FillItemCombo();
        return;
    }
    // Beyond this point it is the second press. fieldsAccepted is not used, since a delete needs
    // only the number.
    if (!deleting())
        return;
    if (txtKhadyaCode->text().isEmpty()) {
        if (txtKhadyaCode->isEnabled())
            txtKhadyaCode->setFocus(Qt::OtherFocusReason);
        return;
    }
    Database& db = runtime().gConnection;
    const qint64 no = numbers::wholeNumber(txtKhadyaCode->text());
    // The item the number names is the one deleted, so its stored name is the one checked.
    const auto item = items::byNo(db, no);
    if (item && items::inUse(db, item->name)) {
        MessageService::inform(feedtexts::itemInUse(), this);
        return;
    }
    // remove runs only after a yes, and its own InUse answer is still heeded. A no skips the
    // remove and carries on below, so it also clears the form and ends the mode.
    if (MessageService::ask(feedtexts::reallyDelete(), this) && items::remove(db, no) == items::Removal::InUse) {
        MessageService::inform(feedtexts::itemInUse(), this);
        return;
    }
    ClearItemFields();
    FillItemCombo();
    AllButtonON();
}

void frmKhadyaMaster::cmdCancel_Click()
{
    // Pending leave work is dropped, not run as in the other handlers, so that cancelling does not
    // bring up a lookup message about an entry being thrown away.
    dropLeave();
    ClearItemFields();
    AllButtonON();
    cmdAdd->setFocus(Qt::OtherFocusReason);
}

void frmKhadyaMaster::cmdExit_Click()
{
    dropLeave();
    reject();
}

void frmKhadyaMaster::txtKhadyaCode_LostFocus()
{
    zeroIfNotNumber(txtKhadyaCode);
    Database& db = runtime().gConnection;
    const QString typed = txtKhadyaCode->text();
    const qint64 n = numbers::wholeNumber(typed);
    if (editing() || deleting()) {
        const auto item = items::byNo(db, n);
        if (!item) {
            // Zero, as after an empty or non-numeric entry, passes without a message, so the user
            // can move on and choose the item by name. A positive number that matches nothing is
            // reported and the form cleared.
            if (n > 0) {
                MessageService::inform(MessageText().plain(typed).legacy(feedtexts::noSuchNumber()), this);
                focusBack(txtKhadyaCode);
                ClearItemFields();
            }
            return;
        }
        // The stock shown is worked out afresh from the bills.
        UpdateFeedClosingStock(db, item->name);
        // Read again because the first copy was fetched before the stock was updated and still
        // holds the old closing quantity.
        const auto fresh = items::byNo(db, n);
        setComboText(cmbKhyadyaName, fresh->name);
        mOldItemName = fresh->name.trimmed();
        showValues(fresh->purchaseRate, fresh->salesRate, fresh->opQty, fresh->clQty);
    } else if (adding() && items::byNo(db, n)) {
        // The clashing number and the rest of the entry are wiped, and the focus goes back so that
        // another number can be given.
        MessageService::inform(MessageText().plain(typed).legacy(feedtexts::numberExists()), this);
        focusBack(txtKhadyaCode);
        txtKhadyaCode->clear();
        setComboText(cmbKhyadyaName, QString());
        showValues(0, 0, 0, 0);
    }
}

void frmKhadyaMaster::cmbKhyadyaName_LostFocus()
{
    const QString name = cmbKhyadyaName->currentText().trimmed();
    mNewItemName = name;
    const auto item = items::byName(runtime().gConnection, name);
    // A known name moves the form to that item, number included. An unknown name is left alone,
    // which is how an item is renamed: with number 3 shown and a new name typed, the number stays
    // 3 and the save stores the new name under it.
    if (editing() || deleting()) {
        if (item) {
            txtKhadyaCode->setText(QString::number(item->no));
            showValues(item->purchaseRate, item->salesRate, item->opQty, item->clQty);
        }
    } else if (adding() && item) {
        // When adding, only the name and the amounts are wiped; the number stays, as it is not
        // what clashed.
        MessageService::inform(MessageText().plain(QStringLiteral("'")).legacy(name + feedtexts::nameExistsTail()),
                               this);
        focusBack(cmbKhyadyaName);
        setComboText(cmbKhyadyaName, QString());
        showValues(0, 0, 0, 0);
    }
}

} // namespace kovrel
