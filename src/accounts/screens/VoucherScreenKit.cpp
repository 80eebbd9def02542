/*
 * Holds what voucher entry screens have in common: a table of bound fields, the states of the
 * buttons and the work done on leaving each box. A screen binds its fields first, because making
 * the accounts helper, watching boxes and wiring buttons all read that table. The button captions
 * double as state: beginNew, beginEdit and beginDelete return false once their button carries
 * another caption, so the click means something else, such as a save. Account boxes are passed on
 * to VoucherAccounts, while numbering and deletion go to Journal.
 */
#include "accounts/screens/VoucherScreenKit.h"

#include "accounts/VoucherRules.h"
#include "core/Clock.h"
#include "core/DateText.h"
#include "core/Numbers.h"
#include "core/screens/RunTimeState.h"
#include "core/screens/SharedRoutines.h"
#include "platform/db/Database.h"
#include "platform/ui/BoundGrid.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Fonts.h"
#include "platform/ui/MaskedEdit.h"
#include "platform/ui/MessageService.h"

#include <QKeyEvent>

namespace kovrel {

using namespace captions;
using F = VoucherField;

// Replaces the Delete caption while a deletion waits to be confirmed, so that beginDelete no
// longer matches kDelete and returns false.
const QString kVoucherConfirmDelete = QStringLiteral("&KaoDNao...");

namespace {
const QString kNoRecord = QStringLiteral("Records not available of this ID");
const QString kTransactionId = QStringLiteral("Transaction ID");
} // namespace

VoucherScreen::VoucherScreen(const VoucherFamily& family, QWidget* parent) : AccountsForm(parent), m_family(family) {}

VoucherScreen::~VoucherScreen() = default;

QDateEdit* VoucherScreen::datePicker()
{
    auto* d = new QDateEdit;
    // A fixed format, so the picker does not follow the date style of the computer's locale.
    d->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    d->setCalendarPopup(true);
    useLatinFont(d);
    return d;
}

// The enum value is the index into m_fields. Binding a field twice keeps the later widget.
void VoucherScreen::bindFields(std::initializer_list<std::pair<VoucherField, QWidget*>> fields)
{
    for (const auto& [f, w] : fields)
        m_fields[std::size_t(f)] = w;
}

// The pointers are read once, here, so a later bindFields does not reach the helper. A field that
// is not a QLabel arrives as null, and VoucherAccounts uses its eight balance labels without a
// null test, so all of them must be bound beforehand.
void VoucherScreen::makeAccounts(VoucherAccounts::Options options)
{
    const auto label = [this](F f) { return qobject_cast<QLabel*>(field(f)); };
    m_accounts = std::make_unique<VoucherAccounts>(
        VoucherAccounts::Boxes{line(F::DrCode), combo(F::DrName), line(F::CrCode), combo(F::CrName), combo(F::Type),
                               line(F::ChequeNo), field(F::ChequeDate), label(F::DrBalance), label(F::DrSide),
                               label(F::CrBalance), label(F::CrSide), label(F::DrAfter), label(F::DrAfterSide),
                               label(F::CrAfter), label(F::CrAfterSide)},
        std::move(options), this, [this](QWidget* w) { focusIfShown(w); });
}

void VoucherScreen::watch(VoucherField f, bool openList)
{
    std::function<void()> handler;
    switch (f) {
    case F::Date:
        handler = [this] { MBDate_LostFocus(); };
        break;
    case F::Number:
        handler = [this] { TxtTransID_LostFocus(); };
        break;
    case F::Type:
        handler = [this] { CmbVouType_LostFocus(); };
        break;
    case F::DrCode:
        handler = [this] { TxtDRCode_LostFocus(); };
        break;
    case F::DrName:
        handler = [this] { CmbDRName_LostFocus(); };
        break;
    case F::CrCode:
        handler = [this] { TxtCRCode_LostFocus(); };
        break;
    case F::CrName:
        handler = [this] { CmbCRName_LostFocus(); };
        break;
    case F::Amount:
        handler = [this] { txtAmount_LostFocus(); };
        break;
    case F::Narration:
        handler = [this] { CmbNarration_LostFocus(); };
        break;
    case F::ChequeDate:
        handler = [this] { MBChequeeDate_LostFocus(); };
        break;
    // A field with no leave work is still passed to watchField, with an empty handler.
    default:
        break;
    }
    watchField(field(f), std::move(handler), openList);
}

void VoucherScreen::wireButtons(QList<QWidget*> moreExempt)
{
    for (F f : {F::New, F::Delete, F::Edit, F::Cancel, F::Exit})
        watchButton(button(f));
    // Someone who gives up the entry should not be held back by a check on the box being left. A
    // screen can add further widgets to the list.
    QList<QWidget*> exempt{field(F::Cancel), field(F::Exit)};
    exempt.append(moreExempt);
    setLeaveExempt(exempt);

    // Leave work still pending is finished before the click is handled, so that the click reads
    // boxes already repaired and filled in. Delete and Edit do the same, while Cancel throws that
    // work away.
    on(button(F::New), &QPushButton::clicked, [this] {
        flushLeave();
        CmdNew_Click();
    });
    on(button(F::Delete), &QPushButton::clicked, [this] {
        flushLeave();
        CmdDelete_Click();
    });
    if (m_family.hasEdit)
        on(button(F::Edit), &QPushButton::clicked, [this] {
            flushLeave();
            CmdEdit_Click();
        });
    on(button(F::Cancel), &QPushButton::clicked, &VoucherScreen::CmdCancel_Click);
    on(button(F::Exit), &QPushButton::clicked, &VoucherScreen::CmdExit_Click);
    auto* grid = qobject_cast<QAbstractItemView*>(field(F::DayList));
    // The family decides between a single and a double click. Enter in the list chooses a row in
    // either case, through Form_KeyDown.
    if (m_family.pickOnClick)
        on(grid, &QAbstractItemView::clicked, &VoucherScreen::SrchGrid_RowChosen);
    else
        on(grid, &QAbstractItemView::doubleClicked, [this] { SrchGrid_RowChosen(); });
}

void VoucherScreen::chainTabOrder(const QList<QWidget*>& order)
{
    // Written as i + 1 < size, so an empty or one-item list runs no step.
    for (int i = 0; i + 1 < order.size(); ++i)
        setTabOrder(order[i], order[i + 1]);
}

void VoucherScreen::setEntryFieldsEnabled(bool on)
{
    for (F f : m_entry)
        field(f)->setEnabled(on);
}

void VoucherScreen::setMode(Mode m)
{
    setEntryFieldsEnabled(m != Mode::Idle);
    // The helper is null until makeAccounts has run, and a mode may be set before that.
    if (m_accounts)
        m_accounts->resetFigures();
    struct Open {
        bool isNew, edit, del, cancel, exit;
    };
    // Outside Idle, the button that began the mode stays open, as it now carries the second step,
    // and Cancel is open beside it. In New, for example, the New and Cancel buttons are open and
    // the other three closed.
    Open o{};
    switch (m) {
    case Mode::Idle:
        o = {true, true, true, false, true};
        break;
    case Mode::New:
        o = {true, false, false, true, false};
        break;
    case Mode::Edit:
        o = {false, true, false, true, false};
        break;
    case Mode::Delete:
        // Exit is read as it stands, before its new state is set below. Coming from Idle it is
        // open and can stay so if the family allows it; coming from New or Edit it is already
        // closed.
        o = {false, false, true, true, m_family.exitOpenWhileDeleting && field(F::Exit)->isEnabled()};
        break;
    }
    button(F::New)->setEnabled(o.isNew);
    if (m_family.hasEdit)
        button(F::Edit)->setEnabled(o.edit);
    button(F::Delete)->setEnabled(o.del);
    button(F::Cancel)->setEnabled(o.cancel);
    button(F::Exit)->setEnabled(o.exit);
    // Since the captions are the state, putting them back is what lets the next click begin
    // afresh. The Edit caption is set whether or not the family has an edit button in use.
    if (m == Mode::Idle) {
        button(F::New)->setText(kNew);
        button(F::Edit)->setText(kEdit);
        button(F::Delete)->setText(kDelete);
    }
}

// Returns true if this click started a new entry, and false if the button shows something other
// than kNew and the click has to be handled as another step.
bool VoucherScreen::beginNew()
{
    if (!isMode(button(F::New), kNew))
        return false;
    button(F::New)->setText(kSave);
    enterMode(Mode::New);
    ClearVoucherFields();
    // The number is written after the clearing, so that the clearing cannot undo it.
    GenerateVoucherNo();
    if (m_family.focusDateOnNew)
        focusIfShown(field(F::Date));
    return true;
}

bool VoucherScreen::beginEdit()
{
    if (!isMode(button(F::Edit), kEdit))
        return false;
    button(F::Edit)->setText(kSave);
    enterMode(Mode::Edit);
    if (m_family.focusNumberOnEdit)
        focusIfShown(field(F::Number));
    return true;
}

bool VoucherScreen::beginDelete()
{
    if (!isMode(button(F::Delete), kDelete))
        return false;
    button(F::Delete)->setText(kVoucherConfirmDelete);
    enterMode(Mode::Delete);
    // focusIfShown passes over a disabled box, so the mode, which opens the entry boxes, has to be
    // set first.
    focusIfShown(field(F::Number));
    return true;
}

// Shifts the captions by one role: New reads as Edit, and Edit as Save. None of the three begin
// methods then matches its own caption. Delete alone is enabled here; the other two keep their
// state.
void VoucherScreen::showPickCaptions()
{
    button(F::New)->setText(kEdit);
    button(F::Edit)->setText(kSave);
    button(F::Delete)->setText(kVoucherConfirmDelete);
    button(F::Delete)->setEnabled(true);
}

void VoucherScreen::showNewEntryCaptions(bool withEdit)
{
    // MBDate_LostFocus looks for this caption to decide whether a change of date also gives a new
    // number.
    button(F::New)->setText(kSave);
    if (withEdit)
        button(F::Edit)->setText(kEdit);
    button(F::Delete)->setText(kDelete);
    button(F::Delete)->setEnabled(false);
}

void VoucherScreen::CmdCancel_Click()
{
    // Dropped first, since leave work run later would act on the boxes that are about to be
    // cleared.
    dropLeave();
    ClearVoucherFields();
    enterMode(Mode::Idle);
    focusIfShown(field(F::New));
}

// An empty number just moves the focus to its box, while a number whose voucher was not recalled
// is reported. True means that neither case applies.
bool VoucherScreen::deleteMayGo(bool recalled)
{
    if (line(F::Number)->text().isEmpty()) {
        focusIfShown(field(F::Number));
        return false;
    }
    if (!recalled) {
        tellNoRecord();
        return false;
    }
    return true;
}

// Gone means that Journal found nothing to delete, which is told only if the family asks for it.
// Failed means that the database threw, which is always told. Exceptions other than DbError pass
// through to the caller.
VoucherScreen::Deleted VoucherScreen::deleteVoucher(const Voucher& v)
{
    try {
        if (!Journal::deleteVoucher(runtime().gConnection, v.first, v.second)) {
            if (m_family.tellWhenDeleteFindsNothing)
                tellNoRecord();
            return Deleted::Gone;
        }
    } catch (const DbError&) {
        MessageService::plain(QStringLiteral("The voucher could not be deleted; nothing was changed."), windowTitle(),
                              this);
        return Deleted::Failed;
    }
    return Deleted::Yes;
}

bool VoucherScreen::companyAndYearAllow()
{
    const RunTimeState& rt = runtime();
    if (rt.gCompanyId == 0) {
        MessageService::plain(QStringLiteral("No company-year is open; the voucher is not saved."), windowTitle(),
                              this);
        return false;
    }
    const QDate d = voucherDate();
    // Both ends count as inside: for a year from 01/04/2023 to 31/03/2024 those two days pass and
    // 01/04/2024 is refused. If either end is unknown, no date is refused. An invalid QDate sorts
    // below every valid one, so it is refused as well.
    if (rt.gYearFrom.isValid() && rt.gYearTo.isValid() && (d < rt.gYearFrom || d > rt.gYearTo)) {
        MessageService::inform(outOfYearMessage(rt.gAccountingYear), this);
        focusIfShown(field(F::Date));
        return false;
    }
    return true;
}

// Puts the stored names and type in directly, without the leave handlers. Running typeLeft here
// would empty the two names just set.
void VoucherScreen::showRow(const JournalRow& row)
{
    line(F::DrCode)->setText(QString::number(row.drCode));
    setComboText(combo(F::DrName), row.drName);
    line(F::CrCode)->setText(QString::number(row.crCode));
    setComboText(combo(F::CrName), row.crName);
    line(F::Amount)->setText(plainNumber(row.amount));
    setComboText(combo(F::Narration), row.narration);
    setComboText(combo(F::Type), row.voucherType);
}

void VoucherScreen::MBDate_LostFocus()
{
    // The date field may be a masked box or a picker. Each cast gives null for the other kind, so
    // at most one of these two repairs applies.
    if (auto* m = qobject_cast<MaskedEdit*>(field(F::Date)); m && !dates::isValidDateText(m->legacyText()))
        m->setLegacyText(dates::dateText(Clock::today()));
    if (auto* d = qobject_cast<QDateEdit*>(field(F::Date)); d && !d->date().isValid())
        d->setDate(Clock::today());
    // The number depends on the date, so it is worked out again after the repair, but only while
    // New shows the save caption. A recalled voucher keeps its number.
    if (isMode(button(F::New), kSave))
        GenerateVoucherNo();
    if (voucherDate().isValid())
        setChequeDate(voucherDate());
    dateLeft();
}

void VoucherScreen::setChequeDate(const QDate& date)
{
    if (auto* picker = qobject_cast<QDateEdit*>(field(F::ChequeDate)))
        picker->setDate(date);
    else if (auto* m = qobject_cast<MaskedEdit*>(field(F::ChequeDate)))
        m->setLegacyText(dates::dateText(date));
}

// Text that is not a number becomes 0 in the box as well, so the value returned and the one on
// screen agree.
qint64 VoucherScreen::numberLeft()
{
    if (!numbers::isNumeric(line(F::Number)->text()))
        line(F::Number)->setText(QStringLiteral("0"));
    return numbers::wholeNumber(line(F::Number)->text());
}

// When this returns true the user has been told, and either a fresh number is in the box or the
// focus is back on it.
bool VoucherScreen::numberTaken(const QDate& date, qint64 number)
{
    if (!Journal::exists(runtime().gConnection, date, number))
        return false;
    tellNumberTaken();
    if (m_family.renumberWhenTaken)
        GenerateVoucherNo();
    else
        focusIfShown(field(F::Number));
    return true;
}

void VoucherScreen::showDayList(const quickvoucher::DayList& list, const QList<int>& widths)
{
    Database& db = runtime().gConnection;
    // The scratch rows of the list screens go first.
    Journal::deleteScratchRows(db, 0);
    // The cast is unchecked, so the DayList field must be bound to a BoundGrid. Columns beyond the
    // given widths keep the width they have.
    auto* grid = static_cast<BoundGrid*>(field(F::DayList));
    grid->setQuery(db, list.sql, list.params);
    for (int c = 0; c < widths.size(); ++c)
        grid->setColumnWidthTwips(c, widths.at(c));
    // CalTotalAmt
    line(F::Total)->setText(quickvoucher::dayTotal(db, list));
}

// False has two causes: no data was found for the voucher, which passes without a message, or the
// output failed, which is shown to the user.
bool VoucherScreen::printVoucherTo(ReportDestination destination, const QString& report, const Voucher& v)
{
    RunTimeState& rt = runtime();
    Journal::deleteScratchRows(rt.gConnection, 0);
    const auto data = quickvoucher::voucherReportData(rt.gConnection, v.first, v.second, rt.gSocietyName);
    if (!data)
        return false;
    ReportRequest request;
    request.reportName = report;
    request.data = *data;
    request.destination = destination;
    request.parent = this;
    const ReportResult result = ReportOutput::run(request);
    if (!result)
        MessageService::plain(result.error, windowTitle(), this);
    return bool(result);
}

// The next number is asked for the date now in the box, so the date must be in place before this
// is called.
void VoucherScreen::GenerateVoucherNo()
{
    line(F::Number)->setText(QString::number(Journal::nextNumber(runtime().gConnection, voucherDate())));
}

// A masked box can hold text that is no date, and the result is then invalid; MBDate_LostFocus
// tests for this before copying it to the cheque date. A field that is not a QDateEdit must be a
// MaskedEdit, as the second cast is unchecked.
QDate VoucherScreen::voucherDate() const
{
    if (auto* d = qobject_cast<QDateEdit*>(field(F::Date)))
        return d->date();
    return dates::parseDateText(static_cast<MaskedEdit*>(field(F::Date))->legacyText());
}

void VoucherScreen::focusIfShown(QWidget* w)
{
    // Modes can change while the form is not yet on screen, and a family may hide some boxes; in
    // those cases the focus stays where it is.
    if (!isVisible() || !w->isEnabled() || !w->isVisibleTo(this))
        return;
    focusBack(w);
}

bool VoucherScreen::Form_KeyDown(QKeyEvent* e)
{
    // Caught before the base class sees the key, so that Enter in the day list chooses the row.
    if (isPlainEnter(e) && focusWidget() == field(F::DayList)) {
        SrchGrid_RowChosen();
        return true;
    }
    return AccountsForm::Form_KeyDown(e);
}

void VoucherScreen::tellNoRecord()
{
    MessageService::plain(kNoRecord, kTransactionId, this);
}

void VoucherScreen::tellNumberTaken()
{
    MessageService::plain(QStringLiteral("Transaction ID already exist"), kTransactionId, this);
}

void VoucherScreen::tellNotSaved()
{
    MessageService::plain(QStringLiteral("The voucher could not be saved; nothing was written."), windowTitle(), this);
}

void VoucherScreen::tellDocumentRow(const JournalRow& row)
{
    // The document type names the row more closely; the voucher type stands in when there is none.
    const QString word = row.documentType.isEmpty() ? row.voucherType : row.documentType;
    MessageService::inform(word + QStringLiteral("  \u2013  badla krta yaonaar naahI.dusara naMbar Taka"), this);
}

// This handler and the five after it use m_accounts without a test, so makeAccounts must have run
// before any of these boxes can be left.
void VoucherScreen::CmbVouType_LostFocus()
{
    m_accounts->typeLeft();
}

void VoucherScreen::TxtDRCode_LostFocus()
{
    m_accounts->codeLeft(VoucherAccounts::Side::Debit);
}

void VoucherScreen::CmbDRName_LostFocus()
{
    m_accounts->nameLeft(VoucherAccounts::Side::Debit);
}

void VoucherScreen::TxtCRCode_LostFocus()
{
    m_accounts->codeLeft(VoucherAccounts::Side::Credit);
}

void VoucherScreen::CmbCRName_LostFocus()
{
    m_accounts->nameLeft(VoucherAccounts::Side::Credit);
}

void VoucherScreen::txtAmount_LostFocus()
{
    m_accounts->amountLeft(line(F::Amount));
}

void VoucherScreen::MBChequeeDate_LostFocus()
{
    // A picker gives null here and is left alone; only a masked box can hold an unreadable date.
    if (auto* m = qobject_cast<MaskedEdit*>(field(F::ChequeDate)); m && !dates::isValidDateText(m->legacyText()))
        m->setLegacyText(dates::dateText(Clock::today()));
}

} // namespace kovrel
