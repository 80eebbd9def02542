/*
 * Runs the vendor entry screen, which is at rest or in one of three modes: new, change or delete.
 * The first click on a main button begins its mode and opens the fields; the second stores or
 * removes the vendor and returns to rest. The mode is kept in the buttons, not in a member of the
 * form. While a mode is on, leaving the number or the name looks the vendor up on the shared
 * connection, to load it for change and delete or to turn down a duplicate for new.
 */
#include "feed/screens/FrmVendorMaster.h"

#include "core/Numbers.h"
#include "core/screens/RunTimeState.h"
#include "feed/FeedItems.h"
#include "feed/screens/FeedUi.h"
#include "feed/Vendors.h"
#include "platform/ui/Colours.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Fonts.h"
#include "platform/ui/MessageService.h"

#include <QGridLayout>
#include <QLabel>
#include <QHBoxLayout>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

namespace kovrel {

using namespace feed;
using namespace feedui;

FrmVendorMaster::FrmVendorMaster(QWidget* parent) : TutorForm(parent)
{
    setWindowTitle(QStringLiteral("Vendor Master"));
    vkFrame1 = new QGroupBox(QStringLiteral("iva\u00CBota maasTr"));
    useMarathiFont(vkFrame1, 14);
    txtCode = new QLineEdit;
    // QLineEdit also cuts text set by code to this length, so 99999 is the highest number the box
    // can show.
    txtCode->setMaxLength(5);
    cmbName = newCombo(true);
    txtOpBal = new QLineEdit;
    txtPhoneNo = new QLineEdit;
    txtPhoneNo->setMaxLength(10);
    for (QLineEdit* e : {txtCode, txtOpBal, txtPhoneNo})
        useLatinFont(e);
    txtOpBal->setAlignment(Qt::AlignRight);
    txtPhoneNo->setAlignment(Qt::AlignRight);
    cmdAdd = marathiButton(kNewCaption);
    cmdEdit = marathiButton(kEditCaption);
    cmdDelete = marathiButton(kDeleteCaption);
    cmdCancel = marathiButton(QStringLiteral("&r_"));
    cmdExit = marathiButton(QStringLiteral("baa&hor"));

    auto* grid = new QGridLayout;
    const QList<std::pair<QString, QWidget*>> rows = {{QStringLiteral("kaoD naM."), txtCode},
                                                      {QStringLiteral(" iva\u00CBota naava"), cmbName},
                                                      {QStringLiteral("saurvaatIcaI iSallak"), txtOpBal},
                                                      {QStringLiteral("faona naMbar"), txtPhoneNo}};
    int row = 0;
    for (const auto& [label, w] : rows) {
        grid->addWidget(marathiCaption(label), row, 0);
        grid->addWidget(w, row++, 1);
    }
    auto* buttons = new QHBoxLayout;
    for (QPushButton* b : {cmdAdd, cmdEdit, cmdDelete, cmdCancel, cmdExit}) {
        b->setAutoDefault(false);
        buttons->addWidget(b);
    }
    auto* frame = new QVBoxLayout(vkFrame1);
    frame->addLayout(grid);
    frame->addLayout(buttons);
    auto* main = new QVBoxLayout(this);
    main->addWidget(vkFrame1);
    // The tab order is chained pairwise from this list, so a new control must be added here at its
    // place as well as to the layout.
    const QList<QWidget*> order = {txtCode, cmbName,   txtOpBal,  txtPhoneNo, cmdAdd,
                                   cmdEdit, cmdDelete, cmdCancel, cmdExit};
    for (int i = 0; i + 1 < order.size(); ++i)
        setTabOrder(order[i], order[i + 1]);

    watchField(txtCode, [this] { txtCode_LostFocus(); });
    watchField(cmbName, [this] { cmbName_LostFocus(); });
    watchField(txtOpBal, [this] { zeroIfNotNumber(txtOpBal); });
    // The phone keeps the digits as typed; anything else reads "0".
    watchField(txtPhoneNo, [this] {
        // Kept as text, so leading zeros survive: " 098 " becomes "098", while "98-22" and an
        // empty box become "0".
        const QString t = txtPhoneNo->text().trimmed();
        static const QRegularExpression digits(QStringLiteral("^[0-9]+$"));
        txtPhoneNo->setText(digits.match(t).hasMatch() ? t : QStringLiteral("0"));
    });
    for (QWidget* w : fields())
        setFocusColours(w, vbColour(feedcolours::kLeft), vbColour(kFocusColour));
    for (QPushButton* b : {cmdAdd, cmdEdit, cmdDelete, cmdCancel, cmdExit})
        setFocusColours(b, vbColour(feedcolours::kButtonLeft), vbColour(kFocusColour));
    // Cancel and Exit throw the entry away, so they are named as exempt from the leave handling
    // set up above.
    setLeaveExempt({cmdCancel, cmdExit});

    on(cmdAdd, &QPushButton::clicked, &FrmVendorMaster::cmdAdd_Click);
    on(cmdEdit, &QPushButton::clicked, &FrmVendorMaster::cmdEdit_Click);
    on(cmdDelete, &QPushButton::clicked, &FrmVendorMaster::cmdDelete_Click);
    on(cmdCancel, &QPushButton::clicked, &FrmVendorMaster::cmdCancel_Click);
    on(cmdExit, &QPushButton::clicked, &FrmVendorMaster::cmdExit_Click);

    // Comes last because clearing and resting work on the controls through their pointers, which
    // must all be set by now.
    ClearVendorFields();
    AllButtonON();
    FillVendorCombo();
}

// Worked out from the buttons at each call. adding(), editing() and deleting() are all false at
// rest, which is why the leave handlers then change nothing beyond a number box that holds no
// number.
bool FrmVendorMaster::adding() const
{
    return modeButtons().modes().in(MasterModes::Mode::Add);
}

bool FrmVendorMaster::editing() const
{
    return modeButtons().modes().in(MasterModes::Mode::Modify);
}

bool FrmVendorMaster::deleting() const
{
    return modeButtons().modes().in(MasterModes::Mode::Delete);
}

QList<QWidget*> FrmVendorMaster::fields() const
{
    return {txtCode, cmbName, txtOpBal, txtPhoneNo};
}

ModeButtons FrmVendorMaster::modeButtons() const
{
    // The order must follow the members of ModeButtons. All five are pointers of one type, so a
    // swapped pair would still compile and would mix up the modes.
    return {cmdAdd, cmdEdit, cmdDelete, cmdCancel, cmdExit};
}

void FrmVendorMaster::AddButtonOFF()
{
    modeButtons().begin(fields(), cmdAdd);
}

void FrmVendorMaster::EditButtonOFF()
{
    modeButtons().begin(fields(), cmdEdit);
}

void FrmVendorMaster::DeleteButtonOFF()
{
    modeButtons().begin(fields(), cmdDelete);
}

void FrmVendorMaster::AllButtonON()
{
    modeButtons().rest(fields());
}

// Leaves number and name empty, the two boxes that fieldsAccepted insists on, and gives the
// balance a number to start from.
void FrmVendorMaster::ClearVendorFields()
{
    txtCode->clear();
    setComboText(cmbName, QString());
    txtPhoneNo->clear();
    txtOpBal->setText(QStringLiteral("0"));
}

void FrmVendorMaster::FillVendorCombo()
{
    // Refilling an editable combo box drops its text and selects the first name added. The text is
    // put back so that a refill does not put another vendor's name into the entry.
    const QString text = cmbName->currentText();
    cmbName->clear();
    cmbName->addItems(vendors::names(runtime().gConnection));
    setComboText(cmbName, text);
}

// Leaves the box empty when no number is left; cmdAdd_Click tests for that case before it begins
// the mode.
void FrmVendorMaster::GenerateNewNo()
{
    const auto next = vendors::nextNo(runtime().gConnection);
    txtCode->setText(next ? QString::number(*next) : QString());
}

// Stops at the first empty box and moves the focus there without a message. The company check
// comes last and does speak, since no field on the screen can put it right.
bool FrmVendorMaster::fieldsAccepted()
{
    for (QWidget* w : {static_cast<QWidget*>(txtCode), static_cast<QWidget*>(cmbName)})
        if (controlText(w).isEmpty()) {
            if (w->isEnabled())
                w->setFocus(Qt::OtherFocusReason);
            return false;
        }
    if (runtime().gCompanyId == 0) {
        MessageService::plain(feedtexts::noCompany(), windowTitle(), this);
        return false;
    }
    return true;
}

// Gathers the record from the boxes for both add and change. An empty phone is stored as "0", the
// same value the leave handler gives, so it holds even where that handler has not run.
static Vendor vendorOf(const FrmVendorMaster& f)
{
    Vendor v;
    v.no = numbers::wholeNumber(f.txtCode->text());
    v.name = f.cmbName->currentText();
    v.openingBalance = numbers::val(f.txtOpBal->text());
    const QString phone = f.txtPhoneNo->text().trimmed();
    v.phone = phone.isEmpty() ? QStringLiteral("0") : phone;
    return v;
}

// The first click begins the mode and the second saves. The pending leave work is settled first,
// because it can clear or correct the very fields that are checked and stored below.
void FrmVendorMaster::cmdAdd_Click()
{
    flushLeave();
    if (modeButtons().modes().atRest(MasterModes::Mode::Add)) {
        // Tested before the mode starts, so that the screen stays at rest when the numbers have
        // run out.
        if (!vendors::nextNo(runtime().gConnection)) {
            MessageService::plain(numbersUsedUpMessage(), windowTitle(), this);
            return;
        }
        modeButtons().modes().start(MasterModes::Mode::Add);
        AddButtonOFF();
        // Clearing must come before the new number, as it empties the number box too.
        ClearVendorFields();
        GenerateNewNo();
        cmbName->setFocus(Qt::OtherFocusReason);
        return;
    }
    if (!adding() || !fieldsAccepted())
        return;
    vendors::add(runtime().gConnection, runtime().gCompanyId, vendorOf(*this));
    ClearVendorFields();
    AllButtonON();
}

// Here start() both tests and begins: it is true on the first click, which only opens the fields,
// and false on the second, which goes on to save.
void FrmVendorMaster::cmdEdit_Click()
{
    flushLeave();
    if (modeButtons().modes().start(MasterModes::Mode::Modify)) {
        EditButtonOFF();
        txtCode->setFocus(Qt::OtherFocusReason);
        FillVendorCombo();
        return;
    }
    if (!editing() || !fieldsAccepted())
        return;
    vendors::change(runtime().gConnection, vendorOf(*this));
    ClearVendorFields();
    // The saved change may have renamed the vendor, so the list is read again. The fields are
    // cleared first, which leaves the refill an empty text to put back.
    FillVendorCombo();
    AllButtonON();
}

void FrmVendorMaster::cmdDelete_Click()
{
    flushLeave();
    if (modeButtons().modes().start(MasterModes::Mode::Delete)) {
        DeleteButtonOFF();
        txtCode->setFocus(Qt::OtherFocusReason);
        FillVendorCombo();
        return;
    }
    if (!deleting())
        return;
    // Only the number is needed to delete, so the name is not checked as it is for a save.
    if (txtCode->text().isEmpty()) {
        if (txtCode->isEnabled())
            txtCode->setFocus(Qt::OtherFocusReason);
        return;
    }
    if (runtime().gCompanyId == 0) {
        MessageService::plain(feedtexts::noCompany(), windowTitle(), this);
        return;
    }
    // A refusal leaves the record alone, but either answer clears the fields and ends the delete
    // mode.
    if (MessageService::ask(feedtexts::reallyDelete(), this))
        vendors::remove(runtime().gConnection, numbers::wholeNumber(txtCode->text()));
    ClearVendorFields();
    FillVendorCombo();
    AllButtonON();
}

// The pending leave work is dropped rather than run, so that a half-typed number raises no message
// while the entry is being given up.
void FrmVendorMaster::cmdCancel_Click()
{
    dropLeave();
    ClearVendorFields();
    AllButtonON();
    cmdAdd->setFocus(Qt::OtherFocusReason);
}

void FrmVendorMaster::cmdExit_Click()
{
    dropLeave();
    reject();
}

// Turns a box without a number into "0", then looks the vendor up. Change and delete need a match
// and new needs none, so the same result is good in one mode and refused in the other.
void FrmVendorMaster::txtCode_LostFocus()
{
    zeroIfNotNumber(txtCode);
    const QString typed = txtCode->text();
    const qint64 n = numbers::wholeNumber(typed);
    const auto v = vendors::byNo(runtime().gConnection, n);
    if (editing() || deleting()) {
        if (v) {
            setComboText(cmbName, v->name);
            txtOpBal->setText(numbers::plainText(v->openingBalance));
            txtPhoneNo->setText(v->phone);
            cmbName->setFocus(Qt::OtherFocusReason);
        } else if (n > 0) {
            MessageService::inform(MessageText().plain(typed).legacy(feedtexts::noSuchNumber()), this);
            focusBack(txtCode);
            // The message was built from the typed text kept above, so the number box can be
            // emptied here with the rest.
            ClearVendorFields();
        }
    } else if (adding() && v) {
        MessageService::inform(MessageText().plain(typed).legacy(feedtexts::numberExists()), this);
        focusBack(txtCode);
        txtCode->clear();
        setComboText(cmbName, QString());
        txtOpBal->setText(QStringLiteral("0"));
        txtPhoneNo->setText(QStringLiteral("0"));
    }
}

// In change or delete a known name loads its vendor, number included. An unknown name leaves the
// number as it is, and that is how a vendor is renamed: load 12, type a new name, save.
void FrmVendorMaster::cmbName_LostFocus()
{
    const QString name = cmbName->currentText().trimmed();
    const auto v = vendors::byName(runtime().gConnection, name);
    if (editing() || deleting()) {
        if (v) {
            txtCode->setText(QString::number(v->no));
            txtOpBal->setText(numbers::plainText(v->openingBalance));
            txtPhoneNo->setText(v->phone);
        }
    } else if (adding() && v) {
        MessageService::inform(MessageText().plain(QStringLiteral("'")).legacy(name + feedtexts::nameExistsTail()),
                               this);
        focusBack(cmbName);
        setComboText(cmbName, QString());
        txtOpBal->setText(QStringLiteral("0"));
        txtPhoneNo->setText(QStringLiteral("0"));
    }
}

} // namespace kovrel
