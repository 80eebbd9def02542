/*
 * Runs four member voucher screens (advance payment, advance receipt, deposit refund, feed debit)
 * from one form, with MemberVoucherSetup deciding the layout, the defaults and which side of the
 * voucher is cash. Leaving a member box looks the member up and fills the member's side with the
 * linked account. CmdNew_Click gathers the boxes into an Entry, has it checked, stores it through
 * Journal, then sends the SMS, resets the form and prints. m_opened holds the date and number of
 * the voucher a change or delete applies to; openVoucher must have set it before either goes
 * ahead.
 */
#include "advances/screens/MemberVoucherForm.h"

#include "accounts/LedgerAccounts.h"
#include "advances/RefundRun.h"
#include "core/AmountInWords.h"
#include "core/Clock.h"
#include "core/DateText.h"
#include "core/Numbers.h"
#include "core/screens/RunTimeState.h"
#include "core/screens/SharedRoutines.h"
#include "platform/reporting/ReportOutput.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Fonts.h"
#include "platform/ui/MessageService.h"
#include "sms/SmsSettings.h"
#include "sms/VoucherSms.h"
#include "sms/screens/SmsBoxes.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QPointer>
#include <QVBoxLayout>
#include <algorithm>

namespace kovrel {

namespace {

using namespace captions;
using namespace dates;
using membervouchers::Field;

using F = VoucherField;
const QString& kConfirmDelete = kVoucherConfirmDelete;
const QString kTransactionId = QStringLiteral("Transaction ID");

// The traits these screens give to VoucherScreen. Although hasEdit is false, CmdEdit is still
// created, bound and hidden, because TxtTransID_LostFocus asks for its caption.
VoucherFamily family()
{
    VoucherFamily f;
    f.hasEdit = false;
    f.pickOnClick = true;
    f.exitOpenWhileDeleting = true;
    return f;
}
const VoucherFamily kMemberVoucherFamily = family();
const QString kCredit = QStringLiteral("\u00CBoDIT Kato");
const QString kDebit = QStringLiteral("DobaIT Kato");
const Qt::Alignment kLeft = Qt::AlignLeft | Qt::AlignVCenter;
const Qt::Alignment kCentre = Qt::AlignHCenter | Qt::AlignVCenter;
const Qt::Alignment kRight = Qt::AlignRight | Qt::AlignVCenter;
QLineEdit* box(int maxLength)
{
    return VoucherAccounts::latinBox(maxLength);
}

QCheckBox* marathiCheck(const QString& caption)
{
    auto* c = new QCheckBox(caption);
    useMarathiFont(c);
    return c;
}

QCheckBox* latinCheck(const QString& caption)
{
    auto* c = new QCheckBox(caption);
    useLatinFont(c);
    return c;
}

// One row of four labels: the balance with its side word, then the balance after the voucher with
// its side word. The stretch keeps them together at the left.
QHBoxLayout* figures(QLabel* a, QLabel* as, QLabel* b, QLabel* bs)
{
    auto* h = new QHBoxLayout;
    for (QLabel* l : {a, as, b, bs})
        h->addWidget(l);
    h->addStretch();
    return h;
}

} // namespace

// The order of the steps matters: the controls are created and bound, named, laid out and watched,
// and load() comes last because it fills them and may already start a new voucher. A hand-over
// without a kind or mode leaves an empty string, which matches none of the words load() compares
// with.
MemberVoucherForm::MemberVoucherForm(const MemberVoucherSetup& setup, QWidget* parent, const HandOver& handOver)
    : VoucherScreen(kMemberVoucherFamily, parent), m_setup(setup),
      m_voucherKind(handOver.voucherKind.value_or(QString())), m_openMode(handOver.openMode.value_or(QString()))
{
    setObjectName(QString::fromLatin1(setup.formName));
    setWindowTitle(QString::fromLatin1(setup.caption));

    // MBDate is a QDateEdit or a MaskedEdit, depending on the setup. Code that sets the date
    // should go through setVoucherDate(), which tells the two apart.
    if (setup.datePicker) {
        auto* d = new QDateEdit;
        d->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
        d->setCalendarPopup(true);
        useLatinFont(d);
        MBDate = d;
    } else {
        auto* m = new MaskedEdit;
        useLatinFont(m);
        MBDate = m;
    }
    TxtTransID = box(9);
    TxtDRCode = box(12);
    CmbDRName = newCombo(true);
    TxtCRCode = box(12);
    CmbCRName = newCombo(true);
    txtMemberNo = box(9);
    cmbMember = newCombo(true);
    TxtAmount = box(14);
    CmbNarration = newCombo(true);
    CmbNarration->lineEdit()->setMaxLength(100);
    CmbVouType = newCombo(true);
    TxtChequeeNo = box(20);
    MBChequeeDate = new MaskedEdit;
    useLatinFont(MBChequeeDate);
    Label11 = VoucherAccounts::figureLabel();
    Label16 = VoucherAccounts::sideLabel();
    Label12 = VoucherAccounts::figureLabel();
    Label17 = VoucherAccounts::sideLabel();
    Label21 = VoucherAccounts::figureLabel();
    Label19 = VoucherAccounts::sideLabel();
    Label20 = VoucherAccounts::figureLabel();
    Label18 = VoucherAccounts::sideLabel();
    VoucherAccounts::Options options;
    options.listSet = setup.listSet;
    options.creditNeedsDebitName = setup.cashOnDebit;
    options.focusRefusedType = true;
    options.addAccountNeedsRight = true;
    // The refund finds a deposit account whose stored name carries blanks around it.
    if (setup.screen == MemberVoucherScreen::DepositRefund)
        options.debitNameFallback = [](const QString& name) {
            return membervouchers::accountByTrimmedName(runtime().gConnection, name);
        };
    // The roles let the shared voucher code reach these boxes. The debit figures are labels 11,
    // 16, 21 and 19, the credit figures 12, 17, 20 and 18; buildLayout() has to keep the same
    // pairs.
    bindFields({{F::Date, MBDate},
                {F::Number, TxtTransID},
                {F::Type, CmbVouType},
                {F::DrCode, TxtDRCode},
                {F::DrName, CmbDRName},
                {F::CrCode, TxtCRCode},
                {F::CrName, CmbCRName},
                {F::Amount, TxtAmount},
                {F::Narration, CmbNarration},
                {F::ChequeNo, TxtChequeeNo},
                {F::ChequeDate, MBChequeeDate},
                {F::DrBalance, Label11},
                {F::DrSide, Label16},
                {F::CrBalance, Label12},
                {F::CrSide, Label17},
                {F::DrAfter, Label21},
                {F::DrAfterSide, Label19},
                {F::CrAfter, Label20},
                {F::CrAfterSide, Label18}});
    // The member number and name boxes have no role in this list; they get leave handlers of their
    // own through watchField() below.
    setEntryFields({F::Number, F::Date, F::Type, F::DrCode, F::CrCode, F::Amount, F::DrName, F::CrName, F::Narration,
                    F::ChequeNo, F::ChequeDate});
    makeAccounts(options);
    SrchGrid = new BoundGrid;
    useMarathiFont(SrchGrid);
    TxtTotalAmt = box(20);
    TxtTotalAmt->setReadOnly(true);
    TxtTotalAmt->setAlignment(kRight);
    chkSMS = latinCheck(QStringLiteral("SMS"));
    chkReport = marathiCheck(QStringLiteral("i&rpaoT- ip`MT "));
    chkDirect = marathiCheck(QStringLiteral("Dayaro@T ip`MT"));
    Check1 = latinCheck(QStringLiteral("Refund Depost"));
    chkRefundAll = latinCheck(QStringLiteral("Refund To All"));
    lblSmsStatus = new QLabel;
    useLatinFont(lblSmsStatus);
    CmdNew = new QPushButton(kNew);
    CmdDelete = new QPushButton(kDelete);
    CmdEdit = new QPushButton(QStringLiteral("&Edit"));
    CmdCancel = new QPushButton(QStringLiteral("&Cancel"));
    cmdExit = new QPushButton(QStringLiteral("E&xit"));
    // In a dialog an auto-default button can take Enter as a click. With this off, Enter stays
    // free for moving from box to box.
    for (QPushButton* b : {CmdNew, CmdDelete}) {
        useMarathiFont(b);
        b->setAutoDefault(false);
    }
    // These three start hidden, but must exist: the roles Edit, Cancel and Exit are bound to them
    // below.
    for (QPushButton* b : {CmdEdit, CmdCancel, cmdExit}) {
        b->setAutoDefault(false);
        b->hide();
    }

    const std::pair<QWidget*, const char*> names[] = {{MBDate, "MBDate"},
                                                      {TxtTransID, "TxtTransID"},
                                                      {TxtDRCode, "TxtDRCode"},
                                                      {CmbDRName, "CmbDRName"},
                                                      {TxtCRCode, "TxtCRCode"},
                                                      {CmbCRName, "CmbCRName"},
                                                      {txtMemberNo, "txtMemberNo"},
                                                      {cmbMember, "cmbMember"},
                                                      {TxtAmount, "TxtAmount"},
                                                      {CmbNarration, "CmbNarration"},
                                                      {CmbVouType, "CmbVouType"},
                                                      {TxtChequeeNo, "TxtChequeeNo"},
                                                      {MBChequeeDate, "MBChequeeDate"},
                                                      {Label11, "Label11"},
                                                      {Label16, "Label16"},
                                                      {Label12, "Label12"},
                                                      {Label17, "Label17"},
                                                      {Label21, "Label21"},
                                                      {Label19, "Label19"},
                                                      {Label20, "Label20"},
                                                      {Label18, "Label18"},
                                                      {SrchGrid, "SrchGrid"},
                                                      {TxtTotalAmt, "TxtTotalAmt"},
                                                      {chkSMS, "chkSMS"},
                                                      {chkReport, "chkReport"},
                                                      {chkDirect, "chkDirect"},
                                                      {Check1, "Check1"},
                                                      {chkRefundAll, "chkRefundAll"},
                                                      {lblSmsStatus, "lblSmsStatus"},
                                                      {CmdNew, "CmdNew"},
                                                      {CmdDelete, "CmdDelete"},
                                                      {CmdEdit, "CmdEdit"},
                                                      {CmdCancel, "CmdCancel"},
                                                      {cmdExit, "cmdExit"}};
    for (const auto& [w, n] : names)
        w->setObjectName(QString::fromLatin1(n));
    // A second batch of roles, since the list, the total and the buttons are created after the
    // first one.
    bindFields({{F::DayList, SrchGrid},
                {F::Total, TxtTotalAmt},
                {F::New, CmdNew},
                {F::Edit, CmdEdit},
                {F::Delete, CmdDelete},
                {F::Cancel, CmdCancel},
                {F::Exit, cmdExit}});

    buildLayout();

    for (F f : {F::Number, F::Date, F::DrCode})
        watch(f);
    watch(F::DrName, true);
    watch(F::CrCode);
    watch(F::CrName, true);
    watchField(txtMemberNo, [this] { txtMemberNo_LostFocus(); });
    watchField(
        cmbMember, [this] { cmbMember_LostFocus(); }, true);
    watch(F::Amount);
    watch(F::Narration, m_setup.hasNarrationList);
    watchField(TxtChequeeNo, {});
    watch(F::ChequeDate);
    wireButtons();
    // The pending leave work goes first, because the refund run reads the date, the cash code and
    // the narration straight from the boxes.
    on(chkRefundAll, &QCheckBox::clicked, [this] {
        flushLeave();
        chkRefundAll_Click();
    });

    load();
}

// The callback lets the hand-over's steps press New by the same path as a click, so beginNew()
// gets its turn here too.
void MemberVoucherForm::takeHandOver(const HandOver& h)
{
    m_accounts->takeSteps(h, [this] { CmdNew_Click(); });
}

void MemberVoucherForm::buildLayout()
{
    const MemberVoucherScreen s = m_setup.screen;
    // With cash on the debit side the member is on the credit side, and the other way round. The
    // boxes, captions and figure labels below are chosen by this flag and must change sides
    // together.
    const bool receipt = m_setup.cashOnDebit;
    auto* g = new QGridLayout;
    int row = 0;
    g->addWidget(marathiCaption(QStringLiteral("idnaaMk")), row, 0);
    g->addWidget(MBDate, row, 1);
    if (m_setup.hasRefundAll)
        g->addWidget(chkRefundAll, row, 2);
    ++row;

    // The cash account at the top (payment and receipt), hidden below on the other two.
    auto* cashCode = codeBox(cashSide());
    auto* cashName = nameBox(cashSide());
    QHBoxLayout* cashFigures = receipt ? figures(Label11, Label16, Label21, Label19)
                                       : figures(Label12, Label17, Label20, Label18);
    auto* cashCaption = marathiCaption(receipt ? kDebit : kCredit);
    auto* cashNameCaption = marathiCaption(QStringLiteral("naava"));
    // When the cash row is not shown, the voucher number takes its place here; otherwise
    // TxtTransID goes into the entry row further down. Either way it is placed once.
    if (m_setup.cashShown) {
        g->addWidget(cashCaption, row, 0);
        g->addWidget(cashCode, row, 1);
        g->addLayout(cashFigures, row, 2, 1, 3);
        if (m_setup.hasDepositSwitch)
            g->addWidget(Check1, row, 5);
        ++row;
        g->addWidget(cashNameCaption, row, 0);
        g->addWidget(cashName, row++, 1, 1, 4);
    } else {
        g->addWidget(marathiCaption(QStringLiteral("naM")), row, 0);
        g->addWidget(TxtTransID, row++, 1);
    }

    g->addWidget(marathiCaption(QStringLiteral("maombar naMbar")), row, 0);
    g->addWidget(txtMemberNo, row, 1);
    g->addWidget(marathiCaption(QStringLiteral("maombar  naava")), row, 2);
    g->addWidget(cmbMember, row++, 3, 1, 2);

    // The entry row: the member's account with its balances, the amount, the New button.
    QHBoxLayout* memberFigures = receipt ? figures(Label12, Label17, Label20, Label18)
                                         : figures(Label11, Label16, Label21, Label19);
    // Column 0 of the entry row belongs to the voucher number and is skipped when that box stands
    // higher up. The account code is therefore in column 1 in both layouts, with the name in 2.
    int col = 0;
    if (m_setup.cashShown)
        g->addWidget(marathiCaption(QStringLiteral("naM")), row, col++);
    else
        ++col;
    g->addWidget(marathiCaption(receipt ? kCredit : kDebit), row, col++);
    g->addWidget(marathiCaption(QStringLiteral("naava")), row, col);
    g->addLayout(memberFigures, row, col + 1);
    g->addWidget(marathiCaption(QStringLiteral("rkkma")), row, col + 2);
    g->addWidget(chkSMS, row++, col + 4);
    // The count starts again so that the boxes fall under their captions: code in column 1, name
    // over 2 and 3, amount in 4, New in 5.
    col = 0;
    if (m_setup.cashShown)
        g->addWidget(TxtTransID, row, col++);
    else
        ++col;
    g->addWidget(codeBox(memberSide()), row, col++);
    g->addWidget(nameBox(memberSide()), row, col, 1, 2);
    g->addWidget(TxtAmount, row, col + 2);
    g->addWidget(CmdNew, row++, col + 3);
    g->addWidget(marathiCaption(QStringLiteral("tpSaIla")), row, 0);
    g->addWidget(CmbNarration, row, 1, 1, 3);
    g->addWidget(CmdDelete, row++, 4);

    auto* bottom = new QHBoxLayout;
    bottom->addWidget(chkReport);
    bottom->addWidget(chkDirect);
    bottom->addWidget(lblSmsStatus);
    bottom->addStretch();
    bottom->addWidget(marathiCaption(QStringLiteral("ekUNa rkkma")));
    bottom->addWidget(TxtTotalAmt);

    // All controls sit in one frame that fills the window.
    auto* frame = new QFrame;
    auto* inner = new QVBoxLayout(frame);
    inner->addLayout(g);
    inner->addWidget(SrchGrid, 1);
    inner->addLayout(bottom);
    // Controls not on display still need a parent: in this row they become children of the frame
    // and are deleted with it, and showing one does not open it as a window of its own.
    auto* hidden = new QHBoxLayout;
    for (QWidget* w :
         {static_cast<QWidget*>(CmbVouType), static_cast<QWidget*>(TxtChequeeNo), static_cast<QWidget*>(MBChequeeDate),
          static_cast<QWidget*>(CmdEdit), static_cast<QWidget*>(CmdCancel), static_cast<QWidget*>(cmdExit)})
        hidden->addWidget(w);
    if (!m_setup.cashShown) {
        for (QWidget* w : {static_cast<QWidget*>(cashCaption), static_cast<QWidget*>(cashCode),
                           static_cast<QWidget*>(cashNameCaption), static_cast<QWidget*>(cashName)})
            hidden->addWidget(w);
        for (QLabel* l : {receipt ? Label11 : Label12, receipt ? Label16 : Label17, receipt ? Label21 : Label20})
            hidden->addWidget(l);
        // The cash figures were built above but not placed when the cash row is off, so they get
        // their owner here.
        hidden->addLayout(cashFigures);
    }
    inner->addLayout(hidden);
    auto* main = new QVBoxLayout(this);
    main->addWidget(frame);

    // A layout cannot be hidden, so each control in the hidden row has to be hidden by itself.
    for (QWidget* w :
         {static_cast<QWidget*>(CmbVouType), static_cast<QWidget*>(TxtChequeeNo), static_cast<QWidget*>(MBChequeeDate)})
        w->hide();
    if (!m_setup.cashShown) {
        for (QWidget* w : {static_cast<QWidget*>(cashCaption), static_cast<QWidget*>(cashCode),
                           static_cast<QWidget*>(cashNameCaption), static_cast<QWidget*>(cashName)})
            w->hide();
        // The feed debit shows the credit side's after-balance word at the top right.
        for (QLabel* l : {Label12, Label17, Label20})
            l->hide();
        if (s != MemberVoucherScreen::FeedDebit)
            Label18->hide();
    }
    if (!m_setup.hasDirectPrint)
        chkDirect->hide();
    if (!m_setup.hasReportSwitch)
        chkReport->hide();
    // Check1 was placed beside the cash code only if the cash row and the deposit switch are both
    // there; in the other cases it gets its place here.
    if (!m_setup.cashShown || !m_setup.hasDepositSwitch)
        hidden->addWidget(Check1);
    if (!m_setup.hasDepositSwitch)
        Check1->hide();
    // The tick is set even when the box is hidden, because memberLink() reads it to choose between
    // the deposit and the advance account.
    Check1->setChecked(m_setup.depositSwitchTicked);
    if (!m_setup.hasRefundAll) {
        hidden->addWidget(chkRefundAll);
        chkRefundAll->hide();
    }
    lblSmsStatus->hide();

    SrchGrid->setHeadings({QStringLiteral("naM"), QStringLiteral("idnaaMk"), receipt ? kCredit : kDebit,
                           QStringLiteral("tpSaIla"), QStringLiteral("rkkma")});
    const int widths[] = {755, 1200, 3500, 4500, 1200};
    const Qt::Alignment aligns[] = {kLeft, kCentre, kLeft, kLeft, kRight};
    for (int c = 0; c < 5; ++c) {
        SrchGrid->setColumnWidthTwips(c, widths[c]);
        SrchGrid->setColumnAlignment(c, aligns[c]);
    }
    // The list carries dates as ISO text and amounts as plain numbers; these two formatters turn
    // them into the form shown.
    SrchGrid->setColumnFormatter(1, [](const QVariant& v) { return dateText(fromIsoDate(v.toString())); });
    SrchGrid->setColumnFormatter(4, [](const QVariant& v) { return plainNumber(v.toDouble()); });
    // Numbers, dates and amounts in the system font: in the display font "/" is the rakar.
    for (int c : {0, 1, 4})
        SrchGrid->setColumnMarathi(c, false);

    // The order Enter moves in; hidden and disabled controls are passed over.
    QList<QWidget*> order;
    switch (s) {
    case MemberVoucherScreen::AdvancePayment:
        order = {MBDate,      TxtCRCode, CmbCRName, txtMemberNo,  cmbMember, TxtTransID,
                 TxtDRCode,   CmbDRName, TxtAmount, CmbNarration, CmdNew,    CmdDelete,
                 TxtTotalAmt, SrchGrid,  chkReport, chkSMS,       Check1,    chkDirect};
        break;
    case MemberVoucherScreen::AdvanceReceipt:
        order = {MBDate,    TxtDRCode,    CmbDRName, txtMemberNo, cmbMember,   TxtTransID, TxtCRCode, CmbCRName,
                 TxtAmount, CmbNarration, CmdNew,    CmdDelete,   TxtTotalAmt, SrchGrid,   chkSMS};
        break;
    case MemberVoucherScreen::DepositRefund:
        // As the screen was laid out; Enter from the date goes to the member number by the date's own move.
        order = {chkSMS,    chkReport, txtMemberNo, cmbMember,   CmbNarration, CmdDelete, CmdNew,      TxtAmount,
                 CmbDRName, TxtDRCode, TxtTransID,  TxtTotalAmt, SrchGrid,     MBDate,    chkRefundAll};
        break;
    case MemberVoucherScreen::FeedDebit:
        order = {MBDate,      txtMemberNo, cmbMember, TxtAmount, CmbNarration, CmdNew,    SrchGrid,
                 TxtTotalAmt, TxtTransID,  TxtDRCode, CmbDRName, CmdDelete,    chkReport, chkSMS};
        break;
    }
    // Chains each control to the one after it. setTabOrder() wants both controls in the same
    // window, so this has to come after the frame was put into the form.
    for (int i = 0; i + 1 < order.size(); ++i)
        setTabOrder(order[i], order[i + 1]);
}

// Brings the screen to its opening state. The date, the type word and m_cashCode must be set
// before FillSrchGrid(), which picks the day's vouchers by all three.
void MemberVoucherForm::load()
{
    const sms::SmsSettings smsSettings = sms::readSmsSettings();
    const bool smsOn = m_setup.screen == MemberVoucherScreen::FeedDebit ? smsSettings.feedBoxShown()
                                                                        : smsSettings.voucherBoxShown();
    // A hidden box is left unticked, since CmdNew_Click() looks at the tick and not at whether the
    // box shows.
    chkSMS->setChecked(smsOn);
    chkSMS->setVisible(smsOn);
    ClearFields();
    DisableFields();
    FillNarrationCombo();
    FillMemberCombo();
    // A date picker is set to today at once; a masked box is set only when its text is no date.
    // The short circuit also keeps the cast away from a QDateEdit, which is not a MaskedEdit.
    const bool masked = !m_setup.datePicker;
    if (!masked || !isValidDateText(static_cast<MaskedEdit*>(MBDate)->legacyText()))
        setVoucherDate(Clock::today());
    setComboText(CmbVouType, m_setup.typeWord);
    // The cash code the screen sets brings its account name, as leaving the code box would.
    const auto setCashCode = [this] {
        TxtCRCode->setText(QStringLiteral("1"));
        TxtCRCode_LostFocus();
    };
    if (!m_setup.cashOnDebit && m_voucherKind == QLatin1String("Cash Payment"))
        setCashCode();
    m_cashCode = 1;
    FillSrchGrid();
    if (m_setup.cashOnDebit)
        return; // the opener starts the new cash receipt
    // Opened with "Directly", the screen starts a new voucher without a press of New. The cash
    // code goes in again after the New step and the type's leave step, so whatever those do to the
    // box does not remain.
    if (m_openMode == QLatin1String("Directly")) {
        CmdNew_Click();
        CmbVouType_LostFocus();
        if (m_voucherKind == QLatin1String("Cash Payment"))
            setCashCode();
        if (!m_setup.cashShown) {
            TxtCRCode_LostFocus();
            CmbCRName_LostFocus();
        }
    } else {
        EnableFieldsNew();
    }
}

// Focus is given after the base class has handled the event, so entry starts at the date whatever
// the base class chose.
void MemberVoucherForm::showEvent(QShowEvent* e)
{
    AccountsForm::showEvent(e);
    MBDate->setFocus(Qt::OtherFocusReason);
}

// qobject_cast gives null for the masked box, which then gets the date as text in the form its
// mask expects.
void MemberVoucherForm::setVoucherDate(const QDate& date)
{
    if (auto* d = qobject_cast<QDateEdit*>(MBDate))
        d->setDate(date);
    else
        static_cast<MaskedEdit*>(MBDate)->setLegacyText(dateText(date));
}

// Idle goes through DisableFields(), so the opened voucher is let go before the mode changes; the
// other modes leave it as it is.
void MemberVoucherForm::enterMode(Mode m)
{
    if (m == Mode::Idle)
        DisableFields();
    else
        setMode(m);
}

void MemberVoucherForm::DisableFields()
{
    closeOpened();
    setMode(Mode::Idle);
}

// Empties the member's side, amount, narration and cheque boxes for the next voucher. The date,
// type, number, cash account and member name stay, so several vouchers can be entered in a row
// against one cash account. The account code becomes "0", not blank.
void MemberVoucherForm::ClearFields()
{
    txtMemberNo->clear();
    codeBox(memberSide())->setText(QStringLiteral("0"));
    setComboText(nameBox(memberSide()), {});
    TxtAmount->clear();
    setComboText(CmbNarration, {});
    TxtChequeeNo->clear();
    // With cash on the debit side the cheque date starts at today, otherwise at the voucher's own
    // date.
    MBChequeeDate->setLegacyText(dateText(m_setup.cashOnDebit ? Clock::today() : voucherDate()));
    m_accounts->resetFigures();
}

// The list depends on the type, the date and the cash code, so it has to be filled again after a
// change of any of them. The five widths also stand in buildLayout(); a change to one list belongs
// in the other.
void MemberVoucherForm::FillSrchGrid()
{
    showDayList(membervouchers::dayList(m_setup, CmbVouType->currentText(), voucherDate(), m_cashCode),
                {755, 1200, 3500, 4500, 1200});
}

void MemberVoucherForm::FillNarrationCombo()
{
    if (!m_setup.hasNarrationList)
        return;
    // Clearing an editable combo wipes its text, and the first item added becomes current. The
    // typed narration is kept here and put back after the refill.
    const QString text = CmbNarration->currentText();
    CmbNarration->clear();
    CmbNarration->addItems(membervouchers::narrations(runtime().gConnection));
    setComboText(CmbNarration, text);
}

void MemberVoucherForm::FillMemberCombo()
{
    cmbMember->clear();
    cmbMember->addItems(membervouchers::memberNames(runtime().gConnection, runtime().gCompanyId));
    // Adding names to an empty combo makes the first one current; without this line that member
    // would look chosen.
    setComboText(cmbMember, {});
}

// Names the link of the member that this screen books on. On the payment and refund screens Check1
// decides, so the same member can lead to two different accounts; the other two screens have a
// fixed link.
MemberLink MemberVoucherForm::memberLink() const
{
    switch (m_setup.screen) {
    case MemberVoucherScreen::AdvancePayment:
    case MemberVoucherScreen::DepositRefund:
        return Check1->isChecked() ? MemberLink::Deposit : MemberLink::Advance;
    case MemberVoucherScreen::AdvanceReceipt:
        return MemberLink::Advance;
    case MemberVoucherScreen::FeedDebit:
        return MemberLink::Feed;
    }
    return MemberLink::Advance;
}

// Fills the member's side from the account this screen's link leads to. Without a link nothing is
// touched; with a link to a code that has no account, the code is set and the name and balance
// steps are skipped.
void MemberVoucherForm::putMemberAccount(const membervouchers::Member& m)
{
    RunTimeState& rt = runtime();
    const auto account = m.account(memberLink());
    if (!account)
        return;
    const Side side = memberSide();
    codeBox(side)->setText(QString::number(*account));
    const auto found = LedgerAccounts::byCode(rt.gConnection, *account);
    if (!found)
        return;
    setComboText(nameBox(side), found->name);
    // The balance shown is the member's real one, so the balance after the voucher starts from it.
    m_accounts->showBalance(*account, side);
}

// Text that is not a number becomes 0. A number of 0 or less that finds no member passes without a
// message, so the box can be left without choosing one, while an unknown number above 0 is
// reported, cleared and given the focus back.
void MemberVoucherForm::txtMemberNo_LostFocus()
{
    if (!numbers::isNumeric(txtMemberNo->text()))
        txtMemberNo->setText(QStringLiteral("0"));
    const qint64 number = numbers::wholeNumber(txtMemberNo->text());
    RunTimeState& rt = runtime();
    const auto m = membervouchers::memberByNumber(rt.gConnection, rt.gCompanyId, number);
    if (!m) {
        if (number > 0) {
            MessageService::inform(MessageText()
                                       .plain(txtMemberNo->text())
                                       .legacy(QStringLiteral(" yaa naMbarcaI maahItI naahI.dusara naMbar Taka")),
                                   this);
            txtMemberNo->clear();
            focusIfShown(txtMemberNo);
        }
        return;
    }
    setComboText(cmbMember, m->name);
    putMemberAccount(*m);
}

// The counterpart of txtMemberNo_LostFocus() for the name: a name found fills the number box and
// the account and moves on to the amount. A name not found empties both member boxes and brings
// the focus back.
void MemberVoucherForm::cmbMember_LostFocus()
{
    // Remembered before the lookup, because an unknown name is wiped from the box just below.
    m_accounts->rememberCreditName(cmbMember->currentText());
    RunTimeState& rt = runtime();
    const auto m = membervouchers::memberByName(rt.gConnection, rt.gCompanyId, cmbMember->currentText());
    if (!m) {
        setComboText(cmbMember, {});
        txtMemberNo->clear();
        focusIfShown(cmbMember);
        return;
    }
    txtMemberNo->setText(QString::number(m->number));
    putMemberAccount(*m);
    focusIfShown(TxtAmount);
}

// The list shows the vouchers of the date in the box, so it is read again whenever the date is
// left.
void MemberVoucherForm::dateLeft()
{
    focusIfShown(txtMemberNo);
    FillSrchGrid();
}

// Fills in a narration only where the setup has one for this moment and the box is blank. The
// setup's other default, defaultNarrationAtSave, is applied in CmdNew_Click().
void MemberVoucherForm::CmbNarration_LostFocus()
{
    if (!m_setup.defaultNarrationOnLeave.isEmpty() && CmbNarration->currentText().trimmed().isEmpty())
        setComboText(CmbNarration, m_setup.defaultNarrationOnLeave);
}

// Text that is no full date, such as a bare mask, gives an empty string, so a voucher without a
// cheque needs no special handling.
QString MemberVoucherForm::chequeDateIso() const
{
    const QString text = MBChequeeDate->legacyText();
    return isValidDateText(text) ? isoDate(parseDateText(text)) : QString();
}

// Passes the boxes on mostly as text. Turning them into numbers, and refusing what does not fit,
// is left to checkSave(), which fills the JournalRow.
membervouchers::Entry MemberVoucherForm::entry() const
{
    membervouchers::Entry e;
    e.number = TxtTransID->text();
    e.date = voucherDate();
    e.typeWord = CmbVouType->currentText();
    e.drCode = TxtDRCode->text();
    e.drName = CmbDRName->currentText();
    e.crCode = TxtCRCode->text();
    e.crName = CmbCRName->currentText();
    e.amount = TxtAmount->text();
    e.narration = CmbNarration->currentText();
    e.chequeNo = TxtChequeeNo->text();
    e.chequeDate = chequeDateIso();
    return e;
}

// Company 0 stands for no open company-year; chkRefundAll_Click() tests for it before it plans
// anything.
membervouchers::OpenYear MemberVoucherForm::openYear() const
{
    const RunTimeState& rt = runtime();
    return {rt.gCompanyId, rt.gYearFrom, rt.gYearTo, rt.gAccountingYear};
}

// Shows what stops a save and puts the focus on the box concerned; true when the save stops.
bool MemberVoucherForm::refused(const membervouchers::Refusal& r)
{
    if (!r)
        return false;
    QWidget* field = nullptr;
    // None and Company have no box on this screen, so field stays null and the focus is left where
    // it is.
    switch (r.field) {
    case Field::None:
    case Field::Company:
        break;
    case Field::Number:
        field = TxtTransID;
        break;
    case Field::TypeWord:
        field = CmbVouType;
        break;
    case Field::DrCode:
        field = TxtDRCode;
        break;
    case Field::CrCode:
        field = TxtCRCode;
        break;
    case Field::CrName:
        field = CmbCRName;
        break;
    case Field::DrName:
        field = CmbDRName;
        break;
    case Field::Amount:
        field = TxtAmount;
        break;
    case Field::Date:
        field = MBDate;
        break;
    }
    if (r.clearAmount && TxtAmount->isEnabled())
        TxtAmount->clear();
    // A refusal may carry no text: the save still stops and the focus still moves, but no box
    // comes up. Without a title of its own the message takes the window's.
    if (!r.message.segments().isEmpty()) {
        if (r.message.hasLegacy())
            MessageService::inform(r.message, this);
        else
            MessageService::plain(r.message, r.title.isEmpty() ? windowTitle() : r.title, this);
    }
    // The focus is set after the message has been answered, so it is not lost to the message box.
    if (field)
        focusIfShown(field);
    return true;
}

// Replays the leave step of the cash account's name box. The callers do this after a write has
// moved balances and ClearFields() has reset the figures.
void MemberVoucherForm::refreshCashSide()
{
    if (cashSide() == Side::Debit)
        CmbDRName_LostFocus();
    else
        CmbCRName_LostFocus();
}

// Lets the opened voucher go. openVoucher() locked the date box, so here it takes the state of the
// number box again: both open or both closed.
void MemberVoucherForm::closeOpened()
{
    m_opened.reset();
    MBDate->setEnabled(TxtTransID->isEnabled());
}

// Readies the form for the next voucher after a save or a refund run. The next number is worked
// out after the write, so that the numbers just used are counted. ClearFields() leaves the
// member's name, which is why it is emptied here unless the setup keeps it.
void MemberVoucherForm::afterWrite()
{
    FillSrchGrid();
    ClearFields();
    if (!m_setup.keepsMemberName)
        setComboText(cmbMember, {});
    FillNarrationCombo();
    GenerateVoucherNo();
    focusIfShown(MBDate);
    refreshCashSide();
}

// One button with several tasks. beginNew() takes the press that just starts an entry; any other
// press saves, as a new voucher or as a change to the opened one. Until the voucher is stored,
// each way out leaves the typed boxes as they are, so the entry can be corrected and saved again.
void MemberVoucherForm::CmdNew_Click()
{
    if (beginNew())
        return;
    if (m_setup.emptyMemberNoToZero && txtMemberNo->text().isEmpty())
        txtMemberNo->setText(QStringLiteral("0"));
    // The button's caption is the state. It is read once here, because showNewEntryCaptions() sets
    // the captions again before the end of this method.
    const bool change = isMode(CmdNew, kEdit);
    if (change && !m_opened) {
        tellNoRecord();
        return;
    }
    RunTimeState& rt = runtime();
    Database& db = rt.gConnection;
    JournalRow row;
    if (refused(membervouchers::checkSave(db, entry(), openYear(), &row)))
        return;
    // The default is filled in after checkSave(), which therefore sees the narration as typed. A
    // payment with the deposit switch ticked gets none.
    if (m_setup.screen == MemberVoucherScreen::AdvancePayment && !Check1->isChecked() && row.narration.isEmpty())
        row.narration = m_setup.defaultNarrationAtSave;
    row.inWords = AmountInWords(db, TxtAmount->text());
    // The member is found from the finished row and the setup, not read from txtMemberNo, so it
    // goes with the accounts the voucher really names.
    row.memberNo = membervouchers::memberNoOf(db, m_setup, row);
    // Two rows would share their date and number.
    if (!change && numberTaken(row.date, row.number))
        return;
    std::pair<QDate, qint64> saved{row.date, row.number};
    try {
        if (!change) {
            Journal::insertVoucher(db, row);
        } else {
            // A change is stored under the date and number the voucher was opened with, not those
            // in the boxes; the printout below uses the same pair.
            saved = *m_opened;
            JournalChange c;
            c.drCode = row.drCode;
            c.drName = row.drName;
            c.crCode = row.crCode;
            c.crName = row.crName;
            c.amount = row.amount;
            c.narration = row.narration;
            c.voucherType = row.voucherType;
            c.chequeNo = row.chequeNo;
            c.chequeDate = row.chequeDate;
            c.inWords = row.inWords;
            // The member is written along with the change, since the edited accounts may belong to
            // someone else than before.
            c.restampsMember = true;
            c.memberNo = row.memberNo;
            // False means the voucher was not there to change. The opened voucher is let go and
            // the method ends before the SMS, the reset and the printout.
            if (!Journal::changeVoucher(db, saved.first, saved.second, c)) {
                closeOpened();
                tellNoRecord();
                return;
            }
        }
    } catch (const DbError&) {
        tellNotSaved();
        return;
    }
    // The voucher stands; the SMS and the printout that follow cannot undo it.
    if (!change && chkSMS->isChecked()) {
        // The SMS takes its words from the boxes, so it must go out before afterWrite() empties
        // them.
        const sms::VoucherSmsFields fields{txtMemberNo->text(), dateText(row.date),
                                           nameBox(memberSide())->currentText(), TxtAmount->text()};
        sms::StatusLine status;
        if (m_setup.screen == MemberVoucherScreen::AdvanceReceipt)
            status = [this](const QString& text) { lblSmsStatus->setText(text); };
        sms::SendVoucherSms(db, smsScreen(), fields, status, sms::boxesOf(this));
    }
    // Decides about printing at the end: a voucher saved under another type than the screen's own
    // word is stored but not printed.
    const QString typeWord = CmbVouType->currentText();
    if (change) {
        closeOpened();
        // closeOpened() makes the date box follow the number box; after a change it is opened in
        // any case, ready for the next entry.
        MBDate->setEnabled(true);
    }
    afterWrite();
    if (change)
        showNewEntryCaptions(false);
    if (typeWord == m_setup.typeWord)
        printVoucher(saved.first, saved.second);
}

// A screen without the report switch goes to the preview, one with it only when ticked; the direct
// print adds the printer. With both wanted the preview comes first, and if it fails the printer is
// not tried. With neither ticked nothing is printed.
void MemberVoucherForm::printVoucher(const QDate& date, qint64 number)
{
    QList<ReportDestination> destinations;
    if (!m_setup.hasReportSwitch || chkReport->isChecked())
        destinations.append(ReportDestination::Preview);
    if (m_setup.hasDirectPrint && chkDirect->isChecked())
        destinations.append(ReportDestination::Printer);
    for (const ReportDestination d : destinations)
        if (!printVoucherTo(d, m_setup.report, {date, number}))
            return;
}

// A pick puts the number from column 0 into its box and opens that voucher as if the number had
// been asked for. The captions change even when no row is current.
void MemberVoucherForm::SrchGrid_RowChosen()
{
    showPickCaptions();
    const QModelIndex current = SrchGrid->currentIndex();
    if (!current.isValid())
        return;
    TxtTransID->setText(SrchGrid->value(current.row(), 0).toString());
    // The pick opens the voucher itself, whatever the mode.
    setEntryFieldsEnabled(true);
    CmdNew->setEnabled(true);
    // This must follow the enabling above: the date is one of the entry fields, and openVoucher()
    // locks it again.
    openVoucher(numbers::wholeNumber(TxtTransID->text()));
}

void MemberVoucherForm::openVoucher(qint64 number)
{
    Database& db = runtime().gConnection;
    // The date of a voucher already open goes before the one in the box, as a voucher is found by
    // date and number together.
    const QDate date = m_opened ? m_opened->first : voucherDate();
    const auto row = Journal::find(db, date, number);
    if (!row) {
        // An unknown number above 0 is reported and the list read again; 0 stands for no number
        // and passes in silence.
        if (number > 0) {
            closeOpened();
            tellNoRecord();
            if (m_setup.cashOnDebit)
                ClearFields();
            FillSrchGrid();
        }
        return;
    }
    // A row that belongs to a document is not opened: m_opened stays empty, so neither a change
    // nor a delete from this screen can reach it.
    if (membervouchers::belongsToDocument(*row)) {
        closeOpened();
        MessageService::plain(membervouchers::documentRowMessage(), kTransactionId, this);
        TxtTransID->setText(QStringLiteral("0"));
        return;
    }
    if (row->date.isValid())
        setVoucherDate(row->date);
    showRow(*row);
    TxtChequeeNo->setText(row->chequeNo);
    // A voucher stored without a cheque date shows its own date there.
    const QDate cheque = fromIsoDate(row->chequeDate);
    MBChequeeDate->setLegacyText(cheque.isValid() ? dateText(cheque) : dateText(row->date));
    // Set last and from the stored row, so the key is that of the voucher now on the screen.
    m_opened = std::make_pair(row->date, row->number);
    // A change or a delete touches this voucher only: its date cannot be changed under it.
    MBDate->setEnabled(false);
}

// What leaving the number means depends on the captions. In a delete or an edit the number asks
// for a stored voucher; in a new entry it must be one that is still free.
void MemberVoucherForm::TxtTransID_LostFocus()
{
    const qint64 number = numberLeft();
    if (isMode(CmdDelete, kConfirmDelete) || isMode(CmdEdit, kSave)) {
        // The voucher already open is not read again, as that would overwrite what has been typed
        // since.
        if (!m_opened || m_opened->second != number)
            openVoucher(number);
        return;
    }
    Database& db = runtime().gConnection;
    // A taken number empties the member's account, amount and narration and goes back to 0.
    // CmdNew_Click() asks again through numberTaken() before it stores.
    if (isMode(CmdNew, kSave) && Journal::exists(db, voucherDate(), number)) {
        tellNumberTaken();
        codeBox(memberSide())->clear();
        setComboText(nameBox(memberSide()), {});
        if (m_setup.cashOnDebit)
            txtMemberNo->clear();
        TxtAmount->clear();
        setComboText(CmbNarration, {});
        TxtTransID->setText(QStringLiteral("0"));
    }
}

// Deleting takes two presses: with the first, beginDelete() turns the screen to deleting and
// returns true; a later press deletes the opened voucher, if deleteMayGo() agrees.
void MemberVoucherForm::CmdDelete_Click()
{
    if (beginDelete()) {
        FillNarrationCombo();
        return;
    }
    if (!deleteMayGo(m_opened.has_value()))
        return;
    // Copied by value, because closeOpened() resets m_opened. It is closed before the delete is
    // tried, so no voucher stays open whatever the outcome.
    const Voucher v = *m_opened;
    closeOpened();
    if (deleteVoucher(v) != Deleted::Yes)
        return;
    // After the delete the screen goes back to entering a new voucher. The number is worked out
    // again after the delete, since the deleted voucher's number no longer counts.
    MBDate->setEnabled(true);
    setEntryFieldsEnabled(true);
    FillSrchGrid();
    ClearFields();
    FillNarrationCombo();
    GenerateVoucherNo();
    focusIfShown(codeBox(memberSide()));
    refreshCashSide();
    showNewEntryCaptions(false);
    CmdNew->setEnabled(true);
}

// Uses a tick box like a button. The checks come first, then the plan, a question listing what
// will be paid, and the run; the box is unticked again on each way out after the tick. The closing
// message may come after this method has returned, when the last SMS has been answered.
void MemberVoucherForm::chkRefundAll_Click()
{
    if (!chkRefundAll->isChecked())
        return;
    // setChecked() does not send clicked, so unticking here does not call this method again.
    const auto untick = [this] { chkRefundAll->setChecked(false); };
    RunTimeState& rt = runtime();
    Database& db = rt.gConnection;
    // The run takes its date, cash account, type and narration from the entry boxes, so these must
    // be those of a new voucher and not of an opened one.
    if (!isMode(CmdNew, kSave) || m_opened) {
        MessageService::plain(QStringLiteral("Refund To All runs only while a new voucher is entered."), windowTitle(),
                              this);
        untick();
        return;
    }
    const membervouchers::OpenYear year = openYear();
    if (year.companyId == 0) {
        MessageService::plain(QStringLiteral("No company-year is open; no voucher is written."), windowTitle(), this);
        untick();
        return;
    }
    const QDate date = voucherDate();
    // Both ends of the year belong to it, and an end that is not set sets no limit.
    if ((year.from.isValid() && date < year.from) || (year.to.isValid() && date > year.to)) {
        MessageService::inform(outOfYearMessage(year.accountingYear), this);
        untick();
        return;
    }
    // The cash account the vouchers are paid from, as the credit side stands.
    const auto rules = codeConditions(CmbVouType->currentText());
    // A type word without conditions and a code that the credit condition does not admit end
    // alike: cash is empty and the same message follows.
    const auto cash = rules ? accountByCode(db, numbers::wholeNumber(codeBox(cashSide())->text()), rules->credit)
                            : std::nullopt;
    if (!cash) {
        MessageService::plain(QStringLiteral("Records not available of this Account Code"),
                              QStringLiteral("Account Code"), this);
        untick();
        return;
    }
    // Worked out once: the question below and the run use this same plan, so what is written is
    // what was agreed to.
    const refunds::Plan plan = refunds::plan(db, year.companyId);
    MessageText passed;
    if (!plan.passedOver.isEmpty()) {
        passed.plain(QStringLiteral(" Passed over, no deposit account:"));
        for (const auto& [no, name] : plan.passedOver)
            passed.plain(QStringLiteral(" ") + QString::number(no) + QStringLiteral(" ")).legacy(name);
        passed.plain(QStringLiteral("."));
    }
    // The list is added piece by piece, because each piece is either plain or legacy text and is
    // shown accordingly. It is captured by value, as the closing message can need it after this
    // method has ended.
    const auto withPassed = [passed](MessageText m) {
        for (const auto& s : passed.segments())
            s.legacy ? m.legacy(s.text) : m.plain(s.text);
        return m;
    };
    if (plan.refunds.isEmpty()) {
        MessageService::plain(withPassed(MessageText().plain(QStringLiteral("No member has a deposit to refund."))),
                              windowTitle(), this);
        untick();
        return;
    }
    MessageText question;
    question.plain(QStringLiteral("Refund the deposits of %1 members, total %2:")
                       .arg(plan.refunds.size())
                       .arg(numbers::format(plan.total, 2)));
    // At most 30 members are named, to keep the question readable: with 34 refunds it names 30 and
    // adds "and 4 more". The count and the total in its first sentence cover all 34.
    const int named = std::min<int>(int(plan.refunds.size()), 30);
    for (int i = 0; i < named; ++i) {
        const refunds::Candidate& c = plan.refunds.at(i);
        question.plain(QStringLiteral(" ") + QString::number(c.memberNo) + QStringLiteral(" "))
            .legacy(c.memberName)
            .plain(QStringLiteral(" ") + numbers::format(c.amount, 2) + QStringLiteral(";"));
    }
    if (named < plan.refunds.size())
        question.plain(QStringLiteral(" and %1 more.").arg(plan.refunds.size() - named));
    question.plain(QStringLiteral(" Go on?"));
    if (!MessageService::plainAsk(question, windowTitle(), this)) {
        untick();
        return;
    }
    refunds::Setup s;
    s.year = year;
    s.date = date;
    s.typeWord = CmbVouType->currentText().trimmed();
    s.narration = CmbNarration->currentText();
    s.cashCode = cash->code;
    s.cashName = cash->name;
    const bool smsOn = chkSMS->isChecked();
    // One sender for the whole run, its settings read once.
    std::optional<sms::SmsSender> sender;
    if (smsOn)
        sender.emplace(db);
    // The SMS go out from the queue while the run goes on; their counts follow the answers, so the
    // closing box waits for the run's last answer (not the run), and goes with the screen.
    struct Tally {
        int written = 0;
        int sent = 0;
        int failed = 0;
        // The SMS the run tried to hand over. The closing message is due once sent and failed
        // together reach this number.
        int handedOn = 0;
        bool runDone = false;
        bool closed = false;
        QString error;
    };
    // Shared ownership, because the answers to the SMS may come after this method has returned and
    // still need the counts.
    const auto tally = std::make_shared<Tally>();
    const auto batch = std::make_shared<sms::SmsBatch>();
    // The batch keeps closeWhenAnswered in afterDrop. A shared pointer to the batch inside it
    // would be a circle that keeps both alive, hence the weak one.
    const std::weak_ptr<sms::SmsBatch> ofRun = batch;
    // Turns null when the form is deleted, so a late answer can tell that the screen is gone.
    const QPointer<MemberVoucherForm> screen(this);
    // After a drop the closing box is shown whichever screen is open, as the question was.
    const auto closeWhenAnswered = [tally, ofRun, screen, withPassed] {
        // Nothing is shown while the run goes on, a second time, after the batch is gone, or once
        // the screen has closed without a drop.
        const auto b = ofRun.lock();
        if (!b || tally->closed || !tally->runDone || (!screen && !b->dropped))
            return;
        // After a drop it waits until no SMS of the batch is left in the queue, otherwise until
        // all are answered: 10 handed on with 7 sent and 2 failed makes 9, so it waits for one
        // more.
        if (b->dropped ? sms::smsQueue().waiting(*b) > 0 : tally->sent + tally->failed < tally->handedOn)
            return;
        // Set before the box opens, as another answer may come in while it is up and would show it
        // twice.
        tally->closed = true;
        QString counts = QStringLiteral("Process completed! Vouchers written: %1. SMS sent: %2, failed: %3.")
                             .arg(tally->written)
                             .arg(tally->sent)
                             .arg(tally->failed);
        if (b->dropped)
            counts += QStringLiteral(" SMS dropped: %1.").arg(b->droppedCount);
        MessageService::plain(withPassed(MessageText().plain(counts + tally->error)),
                              screen ? screen->windowTitle() : QString(), sms::openScreen(screen));
    };
    // The question may come up over another screen: it names the run.
    batch->goOnWithoutSms = [screen] {
        return MessageService::plainAskNo(QString::fromLatin1(sms::kGoOnWithoutSms), QStringLiteral("Refund To All"),
                                          sms::openScreen(screen));
    };
    batch->afterDrop = closeWhenAnswered;
    // True while the run may still hand over SMS; it is taken back after the try block, whether
    // the run ended or stopped.
    batch->handingOn = smsOn;
    refunds::Outcome outcome;
    try {
        outcome = refunds::run(db, plan, s, [&](const JournalRow& row, const refunds::Candidate& c) {
            // Each voucher is shown printed when the report box asks for it, as a save does.
            if (chkReport->isChecked())
                printVoucher(row.date, row.number);
            if (!smsOn)
                return;
            // This outer function may capture by reference, since run() calls it before returning.
            // The answer function inside captures by value, because an answer can come later.
            const sms::SmsOutcome o = refunds::sendRefundSms(
                db, *sender, year.companyId, row, c.memberNo,
                [tally, closeWhenAnswered](sms::SmsOutcome answer) {
                    (answer == sms::SmsOutcome::Accepted ? tally->sent : tally->failed) += 1;
                    closeWhenAnswered();
                },
                batch);
            tally->handedOn += 1;
            // An SMS that was not queued is counted as failed at once, so a member without a
            // usable mobile number adds 1 to both counts and does not hold up the closing message.
            // The comparison adds 1 or 0.
            tally->failed += o != sms::SmsOutcome::Queued;
        });
    } catch (const DbError&) {
        tally->error =
            QStringLiteral(" A voucher could not be written; the run stopped there, the vouchers before it stand.");
    }
    tally->written = outcome.written;
    batch->handingOn = false;
    afterWrite();
    untick();
    // The answers may all have come before this point, or no SMS was asked for, so the check is
    // made once more here. Without SMS it compares 0 with 0 and the closing message appears at
    // once.
    tally->runDone = true;
    closeWhenAnswered();
}

// Tells the SMS code which screen the voucher comes from. A new value of MemberVoucherScreen needs
// a case here, or it falls through to the advance payment.
sms::VoucherScreen MemberVoucherForm::smsScreen() const
{
    switch (m_setup.screen) {
    case MemberVoucherScreen::AdvancePayment:
        return sms::VoucherScreen::UchalPayment;
    case MemberVoucherScreen::AdvanceReceipt:
        return sms::VoucherScreen::UchalReceipt;
    case MemberVoucherScreen::DepositRefund:
        return sms::VoucherScreen::ThevNave;
    case MemberVoucherScreen::FeedDebit:
        return sms::VoucherScreen::KhadyNaveOnly;
    }
    return sms::VoucherScreen::UchalPayment;
}

// This class and the three after it add nothing but their setup. They are separate types so that
// each can be registered under its own form name.
frmUchalPayment::frmUchalPayment(QWidget* parent, const HandOver& handOver)
    : MemberVoucherForm(MemberVoucherSetup::of(MemberVoucherScreen::AdvancePayment), parent, handOver)
{}

frmUchalReceipt::frmUchalReceipt(QWidget* parent, const HandOver& handOver)
    : MemberVoucherForm(MemberVoucherSetup::of(MemberVoucherScreen::AdvanceReceipt), parent, handOver)
{}

frmThevNave::frmThevNave(QWidget* parent, const HandOver& handOver)
    : MemberVoucherForm(MemberVoucherSetup::of(MemberVoucherScreen::DepositRefund), parent, handOver)
{}

frmKhadyNaveOnly::frmKhadyNaveOnly(QWidget* parent, const HandOver& handOver)
    : MemberVoucherForm(MemberVoucherSetup::of(MemberVoucherScreen::FeedDebit), parent, handOver)
{}

} // namespace kovrel
