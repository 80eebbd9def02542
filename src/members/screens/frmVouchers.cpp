/*
 * Enters, recalls, changes and deletes the cash vouchers of members on top of the shared
 * VoucherScreen. Leaving a field runs its LostFocus handler, which checks the input and fills in
 * what depends on it: the number recalls a voucher, the member and the kind word lead to an
 * account and its balance, and the amount gives the balance afterwards. Changing and deleting work
 * on the number and date remembered by the recall, so a voucher has to be recalled first. The pick
 * list is another way in: choosing a row only fills in number and date, and leaving the number
 * field then does the recall.
 */
#include "members/screens/frmVouchers.h"

#include "accounts/AccountBalances.h"
#include "core/Clock.h"
#include "core/DateText.h"
#include "core/Numbers.h"
#include "core/screens/RunTimeState.h"
#include "core/screens/SharedRoutines.h"
#include "accounts/VoucherRules.h"
#include "members/MemberVouchers.h"
#include "platform/ui/Colours.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Fonts.h"
#include "platform/ui/MessageService.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QVBoxLayout>

namespace kovrel {

namespace {

using namespace captions;
using namespace membervoucher;

using F = VoucherField;
// A reference and not a copy, so it does not depend on which of the two strings is initialised
// first.
const QString& kConfirmDelete = kVoucherConfirmDelete;

VoucherFamily family()
{
    VoucherFamily f;
    f.focusDateOnNew = true;
    f.focusNumberOnEdit = true;
    // A recalled voucher already gone is deleted without a word.
    f.tellWhenDeleteFindsNothing = false;
    // A number already in use is not replaced by another one; TxtTransID_LostFocus() reports it
    // and sets the field back to 0.
    f.renumberWhenTaken = false;
    return f;
}
const VoucherFamily kMemberCashFamily = family();
// ClearVoucherFields() puts this name in the hidden CmbDRName, together with account code 1.
const QString kCashName = QStringLiteral("raoK \u00B3k^Sa\u00B4");

// Limits the length only. Whether the text is a number is checked when the field is left or when
// its value is read.
QLineEdit* box(int maxLength)
{
    auto* e = new QLineEdit;
    useLatinFont(e);
    e->setMaxLength(maxLength);
    return e;
}

QLabel* figure()
{
    auto* l = new QLabel(QStringLiteral("0"));
    useLatinFont(l);
    l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    l->setMinimumWidth(twips(1200));
    return l;
}

} // namespace

frmVouchers::frmVouchers(QWidget* parent) : VoucherScreen(kMemberCashFamily, parent)
{
    setObjectName(QStringLiteral("frmVouchers"));
    setWindowTitle(QStringLiteral("Vouchers"));
    MBDate = datePicker();
    TxtTransID = box(9);
    CmbVouType = newCombo(true);
    CmbVouType->addItems({vouchertype::kMemberReceipt, vouchertype::kMemberPayment});
    CmbNarration = newCombo(true);
    CmbNarration->addItems({kAdvance, kChaffCutter, kCattleFeed});
    TxtCRCode = box(9);
    CmbCRName = newCombo(true);
    txtAmount = box(14);
    Label12 = figure();
    Label20 = figure();
    TxtDRCode = box(9);
    CmbDRName = newCombo(true);
    TxtChequeeNo = box(20);
    MBChequeeDate = datePicker();
    // These fields are never shown, but their contents still go into each saved Entry. Hiding them
    // explicitly keeps them hidden when the form is shown, and NoFocus keeps the keyboard out.
    for (QWidget* w : std::initializer_list<QWidget*>{TxtDRCode, CmbDRName, TxtChequeeNo, MBChequeeDate}) {
        w->hide();
        w->setFocusPolicy(Qt::NoFocus);
    }
    CmdNew = new QPushButton(kNew);
    CmdEdit = new QPushButton(kEdit);
    CmdDelete = new QPushButton(kDelete);
    CmdCancel = new QPushButton(QStringLiteral("&r_"));
    CmdExit = new QPushButton(QStringLiteral("baa&hor"));
    for (QPushButton* b : {CmdNew, CmdEdit, CmdDelete, CmdCancel, CmdExit}) {
        useMarathiFont(b);
        // In a dialog, Enter could otherwise press one of these buttons while the clerk is still
        // in an entry field.
        b->setAutoDefault(false);
    }
    Frame1 = new QGroupBox(QStringLiteral("vha]car maahItI"));
    useMarathiFont(Frame1);
    SrchGrid = new BoundGrid;
    useMarathiFont(SrchGrid);
    useMarathiFont(SrchGrid->horizontalHeader());
    CmdFrame = new QPushButton(QStringLiteral("X"));
    CmdFrame->setAutoDefault(false);

    // The class gives its widget pointers no initial value, so each one must be created above this
    // point; the names, the field bindings and the layouts all use them.
    const std::pair<QWidget*, const char*> names[] = {{MBDate, "MBDate"},
                                                      {TxtTransID, "TxtTransID"},
                                                      {CmbVouType, "CmbVouType"},
                                                      {CmbNarration, "CmbNarration"},
                                                      {TxtCRCode, "TxtCRCode"},
                                                      {CmbCRName, "CmbCRName"},
                                                      {txtAmount, "txtAmount"},
                                                      {Label12, "Label12"},
                                                      {Label20, "Label20"},
                                                      {TxtDRCode, "TxtDRCode"},
                                                      {CmbDRName, "CmbDRName"},
                                                      {TxtChequeeNo, "TxtChequeeNo"},
                                                      {MBChequeeDate, "MBChequeeDate"},
                                                      {CmdNew, "CmdNew"},
                                                      {CmdEdit, "CmdEdit"},
                                                      {CmdDelete, "CmdDelete"},
                                                      {CmdCancel, "CmdCancel"},
                                                      {CmdExit, "CmdExit"},
                                                      {Frame1, "Frame1"},
                                                      {SrchGrid, "SrchGrid"},
                                                      {CmdFrame, "CmdFrame"}};
    for (const auto& [w, n] : names)
        w->setObjectName(QString::fromLatin1(n));
    bindFields({{F::Date, MBDate},
                {F::Number, TxtTransID},
                {F::Type, CmbVouType},
                {F::Narration, CmbNarration},
                {F::CrCode, TxtCRCode},
                {F::CrName, CmbCRName},
                {F::Amount, txtAmount},
                {F::CrBalance, Label12},
                {F::CrAfter, Label20},
                {F::DrCode, TxtDRCode},
                {F::DrName, CmbDRName},
                {F::ChequeNo, TxtChequeeNo},
                {F::ChequeDate, MBChequeeDate},
                {F::New, CmdNew},
                {F::Edit, CmdEdit},
                {F::Delete, CmdDelete},
                {F::Cancel, CmdCancel},
                {F::Exit, CmdExit},
                {F::DayList, SrchGrid}});
    // Only what the clerk types or picks: the two balance labels and the hidden cash and cheque
    // fields are left out.
    setEntryFields({F::Date, F::Number, F::Type, F::Narration, F::CrCode, F::CrName, F::Amount});

    auto* g = new QGridLayout;
    int row = 0;
    // Each call fills one grid row and moves row on by one, so the order of the calls is the order
    // on the screen. The optional third widget puts a balance beside its field: Label12 by the
    // member number, Label20 by the amount.
    const auto line = [&](const QString& text, QWidget* w, QWidget* extra = nullptr) {
        g->addWidget(marathiCaption(text), row, 0);
        g->addWidget(w, row, 1);
        if (extra)
            g->addWidget(extra, row, 2);
        ++row;
    };
    line(QStringLiteral("idnaaMk"), MBDate);
    line(QStringLiteral("vha]car naMbar"), TxtTransID);
    line(QStringLiteral("vyavahar"), CmbVouType);
    line(QStringLiteral("p`kar"), CmbNarration);
    line(QStringLiteral("maombar naMbar"), TxtCRCode, Label12);
    line(QStringLiteral("maombar  naava"), CmbCRName);
    line(QStringLiteral("rkkma"), txtAmount, Label20);
    auto* buttons = new QHBoxLayout;
    for (QPushButton* b : {CmdNew, CmdEdit, CmdDelete, CmdCancel, CmdExit})
        buttons->addWidget(b);
    auto* frame = new QVBoxLayout(Frame1);
    auto* frameTop = new QHBoxLayout;
    frameTop->addStretch();
    frameTop->addWidget(CmdFrame);
    frame->addLayout(frameTop);
    frame->addWidget(SrchGrid);
    auto* main = new QVBoxLayout(this);
    main->addLayout(g);
    main->addLayout(buttons);
    main->addWidget(Frame1);
    // Although hidden, they go into the layout so that the form becomes their parent and owner.
    for (QWidget* w : std::initializer_list<QWidget*>{TxtDRCode, CmbDRName, TxtChequeeNo, MBChequeeDate})
        main->addWidget(w);
    // Headings, widths and formatters go by position and must follow the column order of the
    // SELECT in FillDayGrid(). SrchGrid_RowChosen() also counts on the number being column 0 and
    // the date column 1.
    SrchGrid->setHeadings({QStringLiteral("naMbar"), QStringLiteral("idnaaMk"), QStringLiteral(" naava"),
                           QStringLiteral("naava"), QStringLiteral("rkkma")});
    const int widths[] = {755, 1200, 2500, 2500, 900};
    for (int c = 0; c < 5; ++c)
        SrchGrid->setColumnWidthTwips(c, widths[c]);
    SrchGrid->setColumnAlignment(0, Qt::AlignLeft | Qt::AlignVCenter);
    SrchGrid->setColumnFormatter(1,
                                 [](const QVariant& v) { return dates::dateText(dates::fromIsoDate(v.toString())); });
    SrchGrid->setColumnAlignment(1, Qt::AlignHCenter | Qt::AlignVCenter);
    SrchGrid->setColumnFormatter(4, [](const QVariant& v) { return numbers::format(v.toDouble(), 2); });
    Frame1->hide();

    // The member comes before the amount because txtAmount_LostFocus() uses the balance stored
    // when the member was looked up. The hidden fields are left out.
    const QList<QWidget*> order = {MBDate, TxtTransID, CmbVouType, CmbNarration, TxtCRCode, CmbCRName, txtAmount,
                                   CmdNew, CmdEdit,    CmdDelete,  CmdCancel,    CmdExit,   SrchGrid,  CmdFrame};
    chainTabOrder(order);

    watch(F::Date);
    watch(F::Number);
    watch(F::Type, true);
    watch(F::Narration, true);
    watch(F::CrCode);
    watch(F::CrName, true);
    watch(F::Amount);
    watchButton(CmdFrame);
    wireButtons({CmdFrame});
    on(CmdFrame, &QPushButton::clicked, &frmVouchers::CmdFrame_Click);

    // Load.
    MBDate->setDate(Clock::today());
    ClearVoucherFields();
    SetIdleMode();
    FillMemberNames();
}

// Leaves the entry date as it is and does not forget the recalled voucher; the change and delete
// handlers reset mRecalledTranId themselves.
void frmVouchers::ClearVoucherFields()
{
    TxtTransID->setText(QStringLiteral("0"));
    setComboText(CmbVouType, vouchertype::kMemberReceipt);
    setComboText(CmbNarration, {});
    TxtCRCode->setText(QStringLiteral("0"));
    setComboText(CmbCRName, {});
    txtAmount->setText(QStringLiteral("0"));
    Label12->setText(QStringLiteral("0"));
    Label20->setText(QStringLiteral("0"));
    // The clerk cannot reach the cash side, so this is where it gets its values: code 1 and the
    // cash name.
    TxtDRCode->setText(QStringLiteral("1"));
    setComboText(CmbDRName, kCashName);
    TxtChequeeNo->clear();
    MBChequeeDate->setDate(Clock::today());
}

// Lists vouchers of all dates, not of one day, with the newest first.
void frmVouchers::FillDayGrid()
{
    Database& db = runtime().gConnection;
    Journal::deleteScratchRows(db, 0);
    // Only this screen's own vouchers: the others change through their own screens.
    SrchGrid->setQuery(
        db,
        QStringLiteral("SELECT OPR_TransactionID, OPR_Date, OPR_DR_Name, OPR_CR_Name, OPR_Amount FROM "
                       "OtherPaymentReceipt WHERE OPR_VoucherType IN (?, ?) AND COALESCE(OPR_DocumentType, '') "
                       "= '' AND COALESCE(OPR_Purchase_ID, 0) = 0 AND COALESCE(OPR_Purchase_R_ID, 0) = 0 "
                       "AND COALESCE(OPR_Bill_No, 0) = 0 AND COALESCE(OPR_Bill_R_No, 0) = 0 "
                       "ORDER BY OPR_Date DESC, OPR_TransactionID DESC"),
        {vouchertype::kMemberReceipt, vouchertype::kMemberPayment});
}

void frmVouchers::FillMemberNames()
{
    CmbCRName->clear();
    FillComboDistinct(CmbCRName, QStringLiteral("MembersMaster"), QStringLiteral("MemberName"),
                      QStringLiteral("WHERE CompanyId = ? AND COALESCE(MemberName, '') <> ''"), {runtime().gCompanyId});
    // Sorting orders only the rows already in the model, so it follows the fill. The text is
    // emptied last, so that no member appears to be chosen.
    CmbCRName->model()->sort(0);
    setComboText(CmbCRName, {});
}

// Looks the voucher up by date and number together, then acts by mode. When changing or deleting,
// a found row fills the screen; when entering a new voucher, a found row means the number is
// taken. In both cases the end of the method decides whether a voucher counts as recalled.
void frmVouchers::TxtTransID_LostFocus()
{
    const qint64 number = numberLeft();
    Database& db = runtime().gConnection;
    const QDate date = MBDate->date();
    const auto row = Journal::find(db, date, number);
    if (isMode(CmdEdit, kSave) || isMode(CmdDelete, kConfirmDelete)) {
        if (!row) {
            // A number of 0 passes without a message, so the clerk can leave the field before
            // choosing a voucher. For other numbers without a row the pick list opens.
            if (number > 0) {
                tellNoRecord();
                FillDayGrid();
                Frame1->show();
            }
        } else {
            // Both refusals return at once instead of breaking out. Going on to the end of the
            // method would remember the refused row, and the change and delete buttons would then
            // act on it.
            switch (recallRefusal(*row)) {
            case Refusal::Sale:
                MessageService::plain(QStringLiteral("Sorry....This is Sale Transaction"),
                                      QStringLiteral("Sale Transaction"), this);
                ClearVoucherFields();
                focusIfShown(TxtTransID);
                mRecalledTranId.reset();
                return;
            case Refusal::Document: {
                tellDocumentRow(*row);
                ClearVoucherFields();
                focusIfShown(TxtTransID);
                mRecalledTranId.reset();
                return;
            }
            case Refusal::None:
                break;
            }
            MBDate->setDate(row->date);
            setComboText(CmbVouType, row->voucherType);
            setComboText(CmbNarration, row->narration);
            // A payment has the member on the debit side, a receipt on the credit side, but the
            // screen shows the member in the same two fields for both. For a payment with drCode
            // 250 and crCode 1, account becomes 250; for a receipt with the codes the other way
            // round it is 250 again.
            const bool payment = row->voucherType == vouchertype::kMemberPayment;
            const qint64 account = payment ? row->drCode : row->crCode;
            const auto member = memberOfAccount(db, account);
            // The field holds the member number, not the account code. If no member belongs to the
            // account it shows 0, which refuse() treats as not filled in.
            TxtCRCode->setText(QString::number(member.value_or(0)));
            setComboText(CmbCRName, payment ? row->drName : row->crName);
            txtAmount->setText(plainNumber(row->amount));
        }
    }
    // In new mode a row found is somebody else's voucher: its contents are not loaded, and number,
    // member and amount go back to their empty values.
    if (isMode(CmdNew, kSave) && row) {
        tellNumberTaken();
        TxtTransID->setText(QStringLiteral("0"));
        focusIfShown(TxtTransID);
        TxtCRCode->setText(QStringLiteral("0"));
        setComboText(CmbCRName, {});
        txtAmount->setText(QStringLiteral("0"));
    }
    // The number and date are taken from the row and not from the screen, since they become the
    // key for changing and deleting. In new mode, or with no row, nothing stays recalled.
    if (row && !(isMode(CmdNew, kSave))) {
        mRecalledTranId = row->number;
        mRecalledDate = row->date;
    } else {
        mRecalledTranId.reset();
    }
}

void frmVouchers::CmbVouType_LostFocus()
{
    // A failed recall can open the pick list while the focus is already moving on to this field;
    // leaving it then leads to the list instead of to the next entry field.
    if (Frame1->isVisible()) {
        focusIfShown(SrchGrid);
        return;
    }
    if (!isType(CmbVouType->currentText())) {
        setComboText(CmbVouType, {});
        focusIfShown(CmbVouType);
    }
}

void frmVouchers::CmbNarration_LostFocus()
{
    // The type is checked first: without a valid one the clerk is sent back to it, and the kind
    // word is not looked at until that is settled.
    if (isType(CmbVouType->currentText())) {
        if (!isKind(CmbNarration->currentText())) {
            setComboText(CmbNarration, {});
            focusIfShown(CmbNarration);
        }
    } else {
        setComboText(CmbVouType, {});
        focusIfShown(CmbVouType);
    }
}

// Finds the account from the member number and the kind word, so callers must have set TxtCRCode
// before calling. Without an account the stored balance and its nature are cleared too, so that
// txtAmount_LostFocus() does not go on with the previous member's figures.
void frmVouchers::showBalance()
{
    RunTimeState& rt = runtime();
    const auto account = memberAccount(rt.gConnection, rt.gCompanyId, numbers::wholeNumber(TxtCRCode->text()),
                                       CmbNarration->currentText());
    if (!account) {
        mCreditBalance = 0;
        mCreditAccountType.clear();
        Label12->setText(QStringLiteral("0"));
        return;
    }
    // A recalled voucher's balance counts only the vouchers before it on its date.
    const AccountBalance b = AccountBalanceAsOf(rt.gConnection, *account, MBDate->date(), mRecalledTranId);
    mCreditBalance = b.balance;
    mCreditAccountType = b.nature;
    Label12->setText(plainNumber(b.balance));
}

void frmVouchers::TxtCRCode_LostFocus()
{
    // Text that is not a number becomes 0, and a 0 without a member passes silently, which leaves
    // the clerk free to choose by name in the next field.
    if (!numbers::isNumeric(TxtCRCode->text()))
        TxtCRCode->setText(QStringLiteral("0"));
    const qint64 number = numbers::wholeNumber(TxtCRCode->text());
    const auto member = memberByNumber(runtime().gConnection, runtime().gCompanyId, number);
    if (member) {
        setComboText(CmbCRName, member->name);
        showBalance();
    } else if (number > 0) {
        // The message quotes the number as typed, so it has to come before the field is set back
        // to 0.
        MessageService::inform(TxtCRCode->text() + QStringLiteral(" yaa naMbarcaI maahItI naahI.dusara naMbar Taka"),
                               this);
        focusIfShown(TxtCRCode);
        TxtCRCode->setText(QStringLiteral("0"));
    }
}

// The name decides the number here: a known name overwrites TxtCRCode, and an unknown or empty one
// sets it to 0, so the two fields do not keep different members. The number is set before
// showBalance(), which reads it.
void frmVouchers::CmbCRName_LostFocus()
{
    const auto member = memberByName(runtime().gConnection, runtime().gCompanyId, CmbCRName->currentText());
    if (!member) {
        setComboText(CmbCRName, {});
        TxtCRCode->setText(QStringLiteral("0"));
        return;
    }
    TxtCRCode->setText(QString::number(member->number));
    showBalance();
}

void frmVouchers::txtAmount_LostFocus()
{
    if (!numbers::isNumeric(txtAmount->text()))
        txtAmount->setText(QStringLiteral("0"));
    // Uses the balance and nature that showBalance() stored last, together with the type as it
    // stands now. Nothing is read from the database here.
    Label20->setText(plainNumber(
        balanceAfter(mCreditBalance, mCreditAccountType, CmbVouType->currentText(), numbers::val(txtAmount->text()))));
}

// Returns true when the press must stop. The fields are tested in a fixed order and only the first
// empty one gets the focus: with number 12, a type and member number 0, the focus goes to
// TxtCRCode and the amount is not examined. The cash name is tested only when changing a voucher.
bool frmVouchers::refuse(bool changePress)
{
    using numbers::val;
    QWidget* field = nullptr;
    if (val(TxtTransID->text()) == 0)
        field = TxtTransID;
    else if (CmbVouType->currentText().isEmpty())
        field = CmbVouType;
    else if (val(TxtCRCode->text()) == 0)
        field = TxtCRCode;
    else if (CmbCRName->currentText().trimmed().isEmpty())
        field = CmbCRName;
    else if (changePress && CmbDRName->currentText().trimmed().isEmpty())
        field = CmbDRName;
    else if (val(txtAmount->text()) == 0)
        field = txtAmount;
    if (!field)
        return false;
    focusIfShown(field);
    return true;
}

// Looks the account up afresh instead of relying on the balance display, because the kind word can
// change after the balance was shown. On failure the clerk has already been told, so callers
// simply return.
std::optional<qint64> frmVouchers::accountForSave()
{
    RunTimeState& rt = runtime();
    const auto account = memberAccount(rt.gConnection, rt.gCompanyId, numbers::wholeNumber(TxtCRCode->text()),
                                       CmbNarration->currentText());
    if (!account) {
        MessageService::plain(QStringLiteral("This member has no account for this kind of voucher; nothing is saved."),
                              windowTitle(), this);
        focusIfShown(CmbNarration);
    }
    return account;
}

void frmVouchers::CmdNew_Click()
{
    // The order matters: when beginNew() returns true the press ends there, before any field is
    // tested, and the company and year are asked about only once the fields are complete.
    if (beginNew() || refuse(false) || !companyAndYearAllow())
        return;
    RunTimeState& rt = runtime();
    Database& db = rt.gConnection;
    const auto account = accountForSave();
    if (!account)
        return;
    const qint64 number = numbers::wholeNumber(TxtTransID->text());
    // Checked again although leaving the number field did so too, since the number may have been
    // taken in the meantime.
    if (numberTaken(MBDate->date(), number))
        return;
    // The values go by position, and several neighbours are strings, so a swap would still
    // compile. The member's account and name come first and the cash side after them, for receipts
    // and payments alike.
    Entry e{rt.gCompanyId,
            number,
            MBDate->date(),
            CmbVouType->currentText(),
            CmbNarration->currentText(),
            *account,
            CmbCRName->currentText(),
            numbers::wholeNumber(TxtDRCode->text()),
            CmbDRName->currentText(),
            numbers::val(txtAmount->text()),
            TxtChequeeNo->text(),
            dates::dateText(MBChequeeDate->date())};
    try {
        Journal::insertVoucher(db, rowOf(e));
    } catch (const DbError&) {
        // Returning here leaves the fields and the mode as they are, so the clerk does not have to
        // type the voucher again.
        tellNotSaved();
        return;
    }
    ClearVoucherFields();
    SetIdleMode();
}

void frmVouchers::CmdEdit_Click()
{
    if (beginEdit() || refuse(true))
        return;
    // Complete fields are not enough, because they can be typed without a recall; this test also
    // makes the dereferences of mRecalledTranId below valid.
    if (!mRecalledTranId) {
        tellNoRecord();
        return;
    }
    if (!companyAndYearAllow())
        return;
    RunTimeState& rt = runtime();
    const auto account = accountForSave();
    if (!account)
        return;
    // Number and date come from the recalled voucher and not from the screen, and the same pair is
    // the key given to changeVoucher().
    Entry e{rt.gCompanyId,
            *mRecalledTranId,
            mRecalledDate,
            CmbVouType->currentText(),
            CmbNarration->currentText(),
            *account,
            CmbCRName->currentText(),
            numbers::wholeNumber(TxtDRCode->text()),
            CmbDRName->currentText(),
            numbers::val(txtAmount->text()),
            TxtChequeeNo->text(),
            dates::dateText(MBChequeeDate->date())};
    try {
        Journal::changeVoucher(rt.gConnection, mRecalledDate, *mRecalledTranId, changeOf(e));
    } catch (const DbError&) {
        tellNotSaved();
        return;
    }
    mRecalledTranId.reset();
    ClearVoucherFields();
    SetIdleMode();
}

void frmVouchers::CmdDelete_Click()
{
    // The dereference below needs a recalled voucher, so it relies on deleteMayGo() returning
    // false when told there is none.
    if (beginDelete() || !deleteMayGo(mRecalledTranId.has_value()))
        return;
    // Only a failure keeps the voucher on the screen; every other outcome clears it, including a
    // voucher that was already gone.
    if (deleteVoucher({mRecalledDate, *mRecalledTranId}) == Deleted::Failed)
        return;
    mRecalledTranId.reset();
    ClearVoucherFields();
    SetIdleMode();
}

// Closes the pick list without choosing: the fields are emptied and the screen goes back to idle,
// so the mode has to be started again.
void frmVouchers::CmdFrame_Click()
{
    ClearVoucherFields();
    SetIdleMode();
    Frame1->hide();
}

void frmVouchers::SrchGrid_RowChosen()
{
    const QModelIndex current = SrchGrid->currentIndex();
    if (!current.isValid())
        return;
    // Number and date are both needed, because TxtTransID_LostFocus() searches by the pair when
    // the field is left. Nothing else of the row is copied.
    TxtTransID->setText(SrchGrid->value(current.row(), 0).toString());
    MBDate->setDate(dates::fromIsoDate(SrchGrid->value(current.row(), 1).toString()));
    // Hidden before the focus moves on; while the list is visible, CmbVouType_LostFocus() would
    // send the clerk back to it.
    Frame1->hide();
    focusIfShown(TxtTransID);
}

} // namespace kovrel
