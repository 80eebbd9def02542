/*
 * Runs one entry screen for two kinds of feed entry, outward and inward, with the kind choosing
 * captions, row order and whether the party takes part in loading, checking and saving. A first
 * click on a main button begins new, change or delete, and a second carries it out and returns to
 * rest; the button captions hold the mode. Leaving the number box looks the entry up, to fill the
 * fields or refuse the number. On a save, fieldsAccepted checks the boxes, entry() gathers them
 * and the entries functions store them under the kind.
 */
#include "feed/screens/OlderEntryForm.h"

#include "core/Clock.h"
#include "core/DateText.h"
#include "core/Numbers.h"
#include "core/screens/RunTimeState.h"
#include "feed/FeedItems.h"
#include "feed/screens/FeedUi.h"
#include "platform/ui/Colours.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Fonts.h"
#include "platform/ui/MaskedEdit.h"
#include "platform/ui/MessageService.h"

#include <QGridLayout>
#include <QLabel>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace kovrel {

using namespace feed;
using namespace feedui;

OlderEntryForm::OlderEntryForm(EntryKind kind, QWidget* parent) : TutorForm(parent), m_kind(kind)
{
    const bool out = outward();
    const QString title = out ? QStringLiteral("KaV jaavak ") : QStringLiteral("KaV Aavak ");
    setCaption(title);
    vkFrame1 = new QGroupBox(title);
    useMarathiFont(vkFrame1, 14);
    mskDate = new MaskedEdit;
    // The number and party boxes are made once and used by the shared code through m_no and
    // m_party. The kind's own pointers below are second names for the same boxes, and only one
    // pair is set here.
    m_no = box(false);
    m_no->setMaxLength(5);
    m_party = newCombo(true);
    if (out) {
        txtJavakNo = m_no;
        cmbMemberName = m_party;
    } else {
        txtAavakNo = m_no;
        cmbName = m_party;
    }
    cmbKhyadyaName = newCombo(true);
    txtQty = box(true);
    txtRate = box(true);
    txtTotal = box(true);
    cmdAdd = marathiButton(kNewCaption);
    cmdEdit = marathiButton(kEditCaption);
    cmdDelete = marathiButton(kDeleteCaption);
    cmdCancel = marathiButton(QStringLiteral("&r_"));
    cmdExit = marathiButton(QStringLiteral("baa&hor"));

    // This list decides both the layout and the tab order. Outward asks for the party before the
    // item and inward the other way round, so the Tab key follows the rows as they are seen.
    QList<std::pair<QString, QWidget*>> rows = {
        {QStringLiteral("idnaaMk"), mskDate},
        {out ? QStringLiteral("jaavak naM.") : QStringLiteral("Aavak naM."), m_no}};
    if (out)
        rows << std::pair<QString, QWidget*>{QStringLiteral("maombarcao naava"), m_party}
             << std::pair<QString, QWidget*>{QStringLiteral("KaVacao naava"), cmbKhyadyaName};
    else
        rows << std::pair<QString, QWidget*>{QStringLiteral("KaVacao naava"), cmbKhyadyaName}
             << std::pair<QString, QWidget*>{QStringLiteral("iva\u00CBota naava"), m_party};
    rows << std::pair<QString, QWidget*>{QStringLiteral("naga"), txtQty}
         << std::pair<QString, QWidget*>{QStringLiteral("dr"), txtRate}
         << std::pair<QString, QWidget*>{QStringLiteral("ekUNa "), txtTotal};
    auto* grid = new QGridLayout;
    int row = 0;
    QList<QWidget*> order;
    for (const auto& [label, w] : rows) {
        grid->addWidget(marathiCaption(label), row, 0);
        grid->addWidget(w, row++, 1);
        order << w;
    }
    auto* buttons = new QHBoxLayout;
    for (QPushButton* b : {cmdAdd, cmdEdit, cmdDelete, cmdCancel, cmdExit}) {
        b->setAutoDefault(false);
        buttons->addWidget(b);
        // The buttons join the same list after the fields, so Tab goes on from the total to the
        // first button.
        order << b;
    }
    auto* frame = new QVBoxLayout(vkFrame1);
    frame->addLayout(grid);
    frame->addLayout(buttons);
    auto* main = new QVBoxLayout(this);
    main->addWidget(vkFrame1);
    for (int i = 0; i + 1 < order.size(); ++i)
        setTabOrder(order[i], order[i + 1]);

    watchField(mskDate, [this] { mskDate_LostFocus(); });
    watchField(m_no, [this] { number_LostFocus(); });
    watchField(m_party, {});
    watchField(cmbKhyadyaName, {});
    watchField(txtQty, [this] { zeroIfNotNumber(txtQty); });
    watchField(txtRate, [this] { txtRate_LostFocus(); });
    watchField(txtTotal, [this] { zeroIfNotNumber(txtTotal); });
    for (QWidget* w : fields())
        setFocusColours(w, vbColour(feedcolours::kLeft), vbColour(kFocusColour));
    for (QPushButton* b : {cmdAdd, cmdEdit, cmdDelete, cmdCancel, cmdExit})
        setFocusColours(b, vbColour(feedcolours::kButtonLeft), vbColour(kFocusColour));
    setLeaveExempt({cmdCancel, cmdExit});

    on(cmdAdd, &QPushButton::clicked, &OlderEntryForm::cmdAdd_Click);
    on(cmdEdit, &QPushButton::clicked, &OlderEntryForm::cmdEdit_Click);
    on(cmdDelete, &QPushButton::clicked, &OlderEntryForm::cmdDelete_Click);
    on(cmdCancel, &QPushButton::clicked, &OlderEntryForm::cmdCancel_Click);
    on(cmdExit, &QPushButton::clicked, &OlderEntryForm::cmdExit_Click);

    // Waits until the controls exist, as clearing, resting and filling all work through their
    // pointers.
    ClearEntry();
    AllButtonON();
    FillItemCombo();
    FillPartyCombo();
    mskDate->setLegacyText(dates::dateText(Clock::today()));
}

// New and change both show the save caption while they run, so the mode is told by which button
// carries it. Changing a caption elsewhere would change the mode.
bool OlderEntryForm::adding() const
{
    return isMode(cmdAdd, kSaveCaption);
}

bool OlderEntryForm::editing() const
{
    return isMode(cmdEdit, kSaveCaption);
}

bool OlderEntryForm::deleting() const
{
    return isMode(cmdDelete, kDeletingCaption);
}

QList<QWidget*> OlderEntryForm::fields() const
{
    return {mskDate, m_no, m_party, cmbKhyadyaName, txtQty, txtRate, txtTotal};
}

ModeButtons OlderEntryForm::modeButtons() const
{
    // Must keep the member order of ModeButtons; the five pointers share one type, so the compiler
    // would not notice a swap.
    return {cmdAdd, cmdEdit, cmdDelete, cmdCancel, cmdExit};
}

void OlderEntryForm::AddButtonOFF()
{
    modeButtons().begin(fields(), cmdAdd);
}

void OlderEntryForm::EditButtonOFF()
{
    modeButtons().begin(fields(), cmdEdit);
}

void OlderEntryForm::DeleteButtonOFF()
{
    modeButtons().begin(fields(), cmdDelete);
}

void OlderEntryForm::AllButtonON()
{
    modeButtons().rest(fields());
}

// Sets the figures to "0" and the date to today, but leaves number and item empty, so that
// fieldsAccepted turns down an entry that has not been filled in.
void OlderEntryForm::ClearEntry()
{
    m_no->clear();
    setComboText(cmbKhyadyaName, QString());
    setComboText(m_party, QString());
    for (QLineEdit* e : {txtQty, txtRate, txtTotal})
        e->setText(QStringLiteral("0"));
    mskDate->setLegacyText(dates::dateText(Clock::today()));
}

void OlderEntryForm::GenerateNewNo()
{
    // Each kind has its next number asked for separately. The box stays empty when there is none.
    const auto next = entries::nextNo(runtime().gConnection, m_kind);
    m_no->setText(next ? QString::number(*next) : QString());
}

void OlderEntryForm::FillItemCombo()
{
    // Clearing an editable combo box drops its text, and the first name added to an empty one
    // becomes current. Putting the text back keeps the refill from choosing an item by itself.
    const QString text = cmbKhyadyaName->currentText();
    cmbKhyadyaName->clear();
    cmbKhyadyaName->addItems(items::names(runtime().gConnection));
    setComboText(cmbKhyadyaName, text);
}

void OlderEntryForm::FillPartyCombo()
{
    // The text is kept over the refill for the same reason as in FillItemCombo.
    const QString text = m_party->currentText();
    m_party->clear();
    m_party->addItems(entries::partyNames(runtime().gConnection, m_kind));
    setComboText(m_party, text);
}

// Checks in the order number, party, item, quantity, rate, and stops at the first that fails.
bool OlderEntryForm::fieldsAccepted()
{
    // Returns false so that each check can set the focus and leave in one statement. A disabled
    // box cannot take the focus, hence the test.
    auto refuse = [](QWidget* w) {
        if (w->isEnabled())
            w->setFocus(Qt::OtherFocusReason);
        return false;
    };
    if (m_no->text().isEmpty())
        return refuse(m_no);
    // The party is asked for only when outward, the one kind for which entry() passes it on.
    if (outward() && m_party->currentText().isEmpty())
        return refuse(m_party);
    if (cmbKhyadyaName->currentText().isEmpty())
        return refuse(cmbKhyadyaName);
    // Tested as a number, so "0", "0.00" and the like are all refused.
    if (numbers::val(txtQty->text()) == 0)
        return refuse(txtQty);
    if (numbers::val(txtRate->text()) == 0)
        return refuse(txtRate);
    if (runtime().gCompanyId == 0) {
        MessageService::plain(feedtexts::noCompany(), windowTitle(), this);
        return false;
    }
    return true;
}

// Builds the record from the boxes as they stand. The total is taken from its own box and not
// worked out again, so a total typed over the computed one is what gets stored.
OlderEntry OlderEntryForm::entry() const
{
    OlderEntry e;
    e.date = dates::parseDateText(mskDate->legacyText());
    // The same fallback as when the date box is left, repeated so that the record gets a usable
    // date even if that handler did not run.
    if (!e.date.isValid())
        e.date = Clock::today();
    e.no = numbers::wholeNumber(m_no->text());
    if (outward())
        e.memberName = m_party->currentText();
    e.itemName = cmbKhyadyaName->currentText();
    e.qty = numbers::val(txtQty->text());
    e.rate = numbers::val(txtRate->text());
    e.total = numbers::val(txtTotal->text());
    return e;
}

// Settles the pending leave work before anything else, as it can still refuse the number or
// rewrite the fields that a save would read.
void OlderEntryForm::cmdAdd_Click()
{
    flushLeave();
    if (isMode(cmdAdd, kNewCaption)) {
        // Asked before the caption changes, so that running out of numbers leaves the screen at
        // rest.
        if (!entries::nextNo(runtime().gConnection, m_kind)) {
            MessageService::plain(numbersUsedUpMessage(), windowTitle(), this);
            return;
        }
        // From here on adding() is true and the next click saves.
        cmdAdd->setText(kSaveCaption);
        AddButtonOFF();
        // Clearing empties the number box, so the new number has to be generated after it.
        ClearEntry();
        GenerateNewNo();
        mskDate->setFocus(Qt::OtherFocusReason);
        return;
    }
    if (!adding() || !fieldsAccepted())
        return;
    entries::add(runtime().gConnection, m_kind, runtime().gCompanyId, entry());
    ClearEntry();
    AllButtonON();
}

// The first click opens the fields with the focus on the number, whose leave handler loads the
// entry; the second click saves what was altered.
void OlderEntryForm::cmdEdit_Click()
{
    flushLeave();
    if (isMode(cmdEdit, kEditCaption)) {
        cmdEdit->setText(kSaveCaption);
        EditButtonOFF();
        m_no->setFocus(Qt::OtherFocusReason);
        FillItemCombo();
        if (outward())
            FillPartyCombo();
        return;
    }
    if (!editing() || !fieldsAccepted())
        return;
    entries::change(runtime().gConnection, m_kind, entry());
    // The fields are emptied before the lists are refilled, because a refill puts the present text
    // back.
    ClearEntry();
    FillItemCombo();
    if (outward())
        FillPartyCombo();
    AllButtonON();
}

void OlderEntryForm::cmdDelete_Click()
{
    flushLeave();
    if (isMode(cmdDelete, kDeleteCaption)) {
        cmdDelete->setText(kDeletingCaption);
        DeleteButtonOFF();
        m_no->setFocus(Qt::OtherFocusReason);
        FillItemCombo();
        if (outward())
            FillPartyCombo();
        return;
    }
    if (!deleting())
        return;
    if (m_no->text().isEmpty()) {
        if (m_no->isEnabled())
            m_no->setFocus(Qt::OtherFocusReason);
        return;
    }
    if (runtime().gCompanyId == 0) {
        MessageService::plain(feedtexts::noCompany(), windowTitle(), this);
        return;
    }
    // The entry is removed by its number together with the item name shown. Either answer to the
    // question ends the mode with a cleared form.
    if (MessageService::ask(feedtexts::reallyDelete(), this))
        entries::remove(runtime().gConnection, m_kind, numbers::wholeNumber(m_no->text()),
                        cmbKhyadyaName->currentText());
    ClearEntry();
    FillItemCombo();
    if (outward())
        FillPartyCombo();
    AllButtonON();
}

// Drops the pending leave work instead of running it, so that an unknown or duplicate number
// raises no message during a cancel.
void OlderEntryForm::cmdCancel_Click()
{
    dropLeave();
    ClearEntry();
    AllButtonON();
    cmdAdd->setFocus(Qt::OtherFocusReason);
}

void OlderEntryForm::cmdExit_Click()
{
    dropLeave();
    reject();
}

// A date that cannot be read is replaced by today's without a message.
void OlderEntryForm::mskDate_LostFocus()
{
    if (!dates::parseDateText(mskDate->legacyText()).isValid())
        mskDate->setLegacyText(dates::dateText(Clock::today()));
}

// Looks the number up once and reads the result by mode: change and delete want an entry, new
// wants none. At rest nothing is loaded or refused.
void OlderEntryForm::number_LostFocus()
{
    zeroIfNotNumber(m_no);
    const QString typed = m_no->text();
    const qint64 n = numbers::wholeNumber(typed);
    const auto e = entries::byNo(runtime().gConnection, m_kind, n);
    if (editing() || deleting()) {
        if (e) {
            setComboText(cmbKhyadyaName, e->itemName);
            if (outward())
                setComboText(m_party, e->memberName);
            txtQty->setText(numbers::plainText(e->qty));
            txtRate->setText(numbers::plainText(e->rate));
            txtTotal->setText(numbers::plainText(e->total));
            // A stored entry without a valid date is shown with today's, and saving the change
            // then stores that date.
            mskDate->setLegacyText(dates::dateText(e->date.isValid() ? e->date : Clock::today()));
        } else if (n > 0) {
            MessageService::inform(MessageText().plain(typed).legacy(feedtexts::noSuchNumber()), this);
            focusBack(m_no);
            ClearEntry();
        }
    } else if (adding() && e) {
        MessageService::inform(MessageText().plain(typed).legacy(feedtexts::numberExists()), this);
        focusBack(m_no);
        m_no->clear();
        setComboText(cmbKhyadyaName, QString());
        for (QLineEdit* b : {txtQty, txtRate, txtTotal})
            b->setText(QStringLiteral("0"));
        mskDate->setLegacyText(dates::dateText(Clock::today()));
    }
}

// Works out the total as quantity times rate to two decimals: 12 at 25.5 gives 306. The total box
// comes next in the tab order, so a rounded figure can be typed over it, and it stands until the
// rate is left again.
void OlderEntryForm::txtRate_LostFocus()
{
    zeroIfNotNumber(txtRate);
    txtTotal->setText(numbers::format(numbers::val(txtQty->text()) * numbers::val(txtRate->text()), 2));
}

} // namespace kovrel
