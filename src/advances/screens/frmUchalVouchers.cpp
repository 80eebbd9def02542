/*
 * Enters, deletes and changes advance vouchers on one screen. The add, delete and modify buttons
 * work in two presses: the first opens the mode and its fields, the second does the work and
 * brings the screen back to rest through toRest. In between, the focus drives everything: leaving
 * the date numbers a new voucher or loads a stored one, leaving the member fields matches number
 * and name, and cmdGo puts a type and amount into m_lines. m_lines is what gets saved, while the
 * grid shows a copy of it. m_quiet silences the focus handlers while the code itself moves the
 * focus, and mDateRejected sends the user back to a refused date.
 */
#include "advances/screens/frmUchalVouchers.h"

#include "advances/VoucherPrint.h"
#include "advances/screens/frmSelectInwards.h"
#include "core/DateText.h"
#include "core/Numbers.h"
#include "core/screens/RunTimeState.h"
#include "core/screens/ScreenRegistry.h"
#include "core/screens/SharedRoutines.h"
#include "core/screens/frmNarrations.h"
#include "platform/reporting/ReportOutput.h"
#include "platform/ui/Colours.h"
#include "platform/ui/Controls.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/Fonts.h"
#include "platform/ui/MaskedEdit.h"
#include "platform/ui/MessageService.h"

#include <QApplication>
#include <QKeyEvent>

#include <limits>

namespace kovrel {

using namespace advances;
namespace n = numbers;

namespace {

const QString kTitle = QStringLiteral("  ]cala naaoMd");
const QString kNewTitle = QStringLiteral("  ]cala naaoMd navaIna roka^D-");
const QString kDeleteTitle = QStringLiteral("  ]cala naaoMd roka^D- KaoDNao");
const QString kModifyTitle = QStringLiteral("  ]cala naaoMd roka^D-maQyao badla");
const QString kNumberNotValid = QStringLiteral("vha}car naM. caukIcaa Aaho. punha enT/I kra.");
const QString kNumberZero = QStringLiteral("vha}car naM.0 Asalyaanao hI naaoMd punha kravaI.");
const QString kNotAvailable = QStringLiteral("roka^D- ]plabQa naahI");
const QString kNoSuchMember = QStringLiteral("yaa maombar naMbarcao roka^D- ]plabQa naahI");
const QString kTypeTheName = QStringLiteral("maombarcao naaMva vyavaisqat Ta[-p kra");
const QString kDeleteQuestion = QStringLiteral("roka^D- na@kI KaoDayacao ka \u00C6");
const QString kModifyQuestion = QStringLiteral("roka^D- na@kI badlaayacao ka \u00C6");
constexpr long kBackColour = 10325617;
constexpr long kFieldColour = 13485236;
constexpr long kChooserColour = 12632256;
constexpr long kGoColour = 13221807;
// The highest amount txtUchalAmount_LostFocus accepts for a line. The comparison is "greater
// than", so 999999999 itself passes and 1000000000 does not.
constexpr double kLargestLine = 999999999;

QComboBox* list(QWidget* parent)
{
    // NoInsert keeps typed text from being added to the list, and without a completer the text
    // stays exactly as typed. The handlers therefore have to check currentText() themselves, as it
    // need not be one of the items.
    auto* c = new QComboBox(parent);
    c->setEditable(true);
    c->setInsertPolicy(QComboBox::NoInsert);
    c->setCompleter(nullptr);
    useMarathiFont(c, 12);
    useMarathiFont(c->lineEdit(), 12);
    return c;
}

QString amountText(double v)
{
    return n::format(v, 2);
}

} // namespace

// m_modes starts out empty because its buttons do not exist yet; the real one is assigned further
// down, once they have been made.
frmUchalVouchers::frmUchalVouchers(QWidget* parent) : Form(parent), m_modes({}, {})
{
    setObjectName(QStringLiteral("frmUchalVouchers"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint);
    setCaption(kTitle);
    setFixedSize(twips(9600), twips(7800));
    setBackColour(this, vbColour(kBackColour));

    lblFormTitle = ui::label(this, kTitle, true, 16);
    lblFormTitle->setStyleSheet(QStringLiteral("color: white; background-color: %1;").arg(vbColour(7301201).name()));
    ui::place(lblFormTitle, 0, 0, 9600, 500);

    // The advance-given part, covered by the chooser until ">>".
    ui::place(ui::label(this, QStringLiteral("idnaaMk")), 240, 1500, 1400);
    MaskTranDate = new MaskedEdit(this);
    useLatinFont(MaskTranDate, 12);
    ui::place(MaskTranDate, 1700, 1500, 1600);
    txtTranNo = ui::box(this, 5);
    // Hidden but in use: the date handler or the pick list writes the voucher number here, and
    // voucherNo() reads it back.
    txtTranNo->hide();
    ui::place(ui::label(this, QStringLiteral("maombar")), 240, 1950, 1400);
    txtMemberNo = ui::box(this, 5);
    ui::place(txtMemberNo, 1700, 1950, 900);
    ComboMemberName = list(this);
    ui::place(ComboMemberName, 2700, 1950, 4200);
    ui::place(ui::label(this, QStringLiteral("]cala p`kar")), 240, 2400, 1400);
    ComboUchalTypes = list(this);
    ui::place(ComboUchalTypes, 1700, 2400, 2700);
    txtUchalAmount = ui::box(this, 15);
    txtUchalAmount->setAlignment(Qt::AlignRight);
    ui::place(txtUchalAmount, 4500, 2400, 1600);
    cmdGo = ui::button(this, QStringLiteral(" >"), false);
    ui::place(cmdGo, 6200, 2400, 600);
    DataGridUchals = new FlexGrid(this);
    // The lines are shown, never typed into.
    DataGridUchals->setFocusPolicy(Qt::NoFocus);
    useMarathiFont(DataGridUchals, 12);
    ui::place(DataGridUchals, 1700, 2850, 3300, 2600);
    ui::place(ui::label(this, QStringLiteral("ekUNa r@kma")), 5100, 5100, 1400);
    txtAmount = ui::box(this, 15);
    txtAmount->setAlignment(Qt::AlignRight);
    txtAmount->setReadOnly(true);
    for (QLineEdit* e : {txtTranNo, txtMemberNo, txtUchalAmount, txtAmount})
        useLatinFont(e, 12);
    ui::place(txtAmount, 6500, 5100, 1600);

    cmdAdd = ui::button(this, captions::kNew);
    cmdDel = ui::button(this, captions::kDelete);
    cmdMod = ui::button(this, QStringLiteral("ba&dla"));
    CmdCancel = ui::button(this, QStringLiteral("&r_"));
    cmdExit = ui::button(this, QStringLiteral("&baahor"));
    int left = 600;
    for (QPushButton* b : {cmdAdd, cmdDel, cmdMod, CmdCancel, cmdExit}) {
        b->setAutoDefault(false);
        ui::place(b, left, 6000, 1500, 450);
        left += 1700;
    }
    ui::place(ui::label(this, QStringLiteral(" F2 :"), false), 240, 6700, 500);
    ui::place(ui::label(this, QStringLiteral("k^la@yaulaoTr")), 750, 6700, 1500);
    ui::place(ui::label(this, QStringLiteral(" F12 :"), false), 2400, 6700, 600);
    ui::place(ui::label(this, QStringLiteral("kIbaaoD- TyaUTr")), 3000, 6700, 1600);
    ui::place(ui::label(this, QStringLiteral("F4 :-->"), false), 4800, 6700, 800);
    ui::place(ui::label(this, QStringLiteral("]cala naaoMd pUNa- JaalaI")), 5600, 6700, 2800);

    Frame1 = new QFrame(this);
    Frame1->setAutoFillBackground(true);
    setBackColour(Frame1, vbColour(kBackColour));
    // The frame reaches from 600 down to 5800 twips, so it hides the entry fields but leaves the
    // row of buttons at 6000 in view.
    ui::place(Frame1, 120, 600, 9360, 5200);
    OptUchalEntry = new QRadioButton(QStringLiteral("]cala naaoMd"), Frame1);
    useMarathiFont(OptUchalEntry, 12);
    ui::place(OptUchalEntry, 240, 240, 2000);
    OptPaymentEntry = new QRadioButton(QStringLiteral("jamaa naaoMd"), Frame1);
    useMarathiFont(OptPaymentEntry, 12);
    ui::place(OptPaymentEntry, 2400, 240, 2000);
    OptPaymentEntry->hide();
    Command1 = ui::button(Frame1, QStringLiteral(">>"), false);
    Command1->setAutoDefault(false);
    ui::place(Command1, 4600, 200, 800, 400);
    ui::place(ui::label(Frame1, QStringLiteral("idnaaMk")), 240, 900, 1400);
    MaskTranDate1 = new MaskedEdit(Frame1);
    ui::place(MaskTranDate1, 1700, 900, 1600);
    ui::place(ui::label(Frame1, QStringLiteral("vha]car naMbar")), 3500, 900, 1600);
    txtTranId1 = ui::box(Frame1, 5);
    ui::place(txtTranId1, 5200, 900, 900);
    ui::place(ui::label(Frame1, QStringLiteral("maombar")), 240, 1350, 1400);
    txtMemberNo1 = ui::box(Frame1, 5);
    ui::place(txtMemberNo1, 1700, 1350, 900);
    ComboMemberName1 = list(Frame1);
    ui::place(ComboMemberName1, 2700, 1350, 4200);
    ui::place(ui::label(Frame1, QStringLiteral("r@kma")), 240, 1800, 1400);
    txtAmount1 = ui::box(Frame1, 15);
    ui::place(txtAmount1, 1700, 1800, 1600);
    for (QWidget* w :
         {static_cast<QWidget*>(MaskTranDate1), static_cast<QWidget*>(txtTranId1), static_cast<QWidget*>(txtMemberNo1),
          static_cast<QWidget*>(ComboMemberName1), static_cast<QWidget*>(txtAmount1)})
        w->setEnabled(false);
    // Lifts the chooser above the entry fields, which are its siblings and share the same area.
    Frame1->raise();

    const QList<QWidget*> order = {
        OptUchalEntry,   OptPaymentEntry, Command1, MaskTranDate1, txtTranId1,   txtMemberNo1, ComboMemberName1,
        txtAmount1,      cmdAdd,          cmdDel,   cmdMod,        MaskTranDate, txtMemberNo,  ComboMemberName,
        ComboUchalTypes, txtUchalAmount,  cmdGo,    txtAmount,     CmdCancel,    cmdExit,      txtTranNo};
    for (int i = 1; i < order.size(); ++i)
        setTabOrder(order[i - 1], order[i]);
    for (QWidget* w : {static_cast<QWidget*>(MaskTranDate), static_cast<QWidget*>(txtMemberNo),
                       static_cast<QWidget*>(ComboMemberName), static_cast<QWidget*>(ComboUchalTypes),
                       static_cast<QWidget*>(txtUchalAmount), static_cast<QWidget*>(txtAmount),
                       static_cast<QWidget*>(cmdAdd), static_cast<QWidget*>(cmdDel), static_cast<QWidget*>(cmdMod),
                       static_cast<QWidget*>(CmdCancel), static_cast<QWidget*>(cmdExit)})
        setFocusColours(w, vbColour(kFieldColour), vbColour(kFocusColour));
    for (QWidget* w : {static_cast<QWidget*>(OptUchalEntry), static_cast<QWidget*>(OptPaymentEntry)})
        setFocusColours(w, vbColour(kBackColour), vbColour(kFocusColour));
    setFocusColours(Command1, vbColour(kChooserColour), vbColour(kFocusColour));
    setFocusColours(cmdGo, vbColour(kGoColour), vbColour(kFocusColour));

    // This has to wait until the five buttons exist. The order here is add, modify, delete, while
    // the row on the screen runs add, delete, modify, so do not copy one order into the other.
    m_modes = MasterModes(
        {cmdAdd, cmdMod, cmdDel, CmdCancel, cmdExit},
        {captions::kNew, QStringLiteral("ba&dla"), captions::kDelete, captions::kSave, QStringLiteral("&KaoDa")});

    on(Command1, &QPushButton::clicked, &frmUchalVouchers::Command1_Click);
    on(cmdAdd, &QPushButton::clicked, &frmUchalVouchers::cmdAdd_Click);
    on(cmdDel, &QPushButton::clicked, &frmUchalVouchers::cmdDel_Click);
    on(cmdMod, &QPushButton::clicked, &frmUchalVouchers::cmdMod_Click);
    on(cmdGo, &QPushButton::clicked, &frmUchalVouchers::cmdGo_Click);
    on(CmdCancel, &QPushButton::clicked, &frmUchalVouchers::CmdCancel_Click);
    on(cmdExit, &QPushButton::clicked, &frmUchalVouchers::cmdExit_Click);
    // Follows every change of the text, those made by code included, so clearing the box empties
    // mLastType as well. ComboUchalTypes_GotFocus relies on the kept text to offer the last type
    // again.
    on(ComboUchalTypes, &QComboBox::editTextChanged, [this](const QString& t) { mLastType = t; });

    // Opening.
    LockGivenFields();
    FillAdvanceTypes();
    FillMemberCombo();
    RefreshVoucherLinesGrid();
    // The mode buttons stay off until Command1_Click lifts the chooser; cmdExit is left on so that
    // the screen can still be closed.
    for (QPushButton* b : {cmdAdd, cmdDel, cmdMod, CmdCancel})
        b->setEnabled(false);
    RunTimeState& rt = runtime();
    MaskTranDate->setLegacyText(dates::dateText(rt.gAppDate));
    OptUchalEntry->setChecked(true);
    OptUchalEntry->setFocus(Qt::OtherFocusReason);
}

QList<QWidget*> frmUchalVouchers::givenFields() const
{
    // Locking and unlocking both walk this list, so a field added here follows the modes with no
    // further change. The mode buttons are left out because m_modes looks after them.
    return {MaskTranDate,    txtTranNo,      txtMemberNo, ComboMemberName, DataGridUchals,
            ComboUchalTypes, txtUchalAmount, cmdGo,       txtAmount};
}

// --- The shared procedures of the advance part -------------------------------------------------------------

void frmUchalVouchers::FillMemberCombo()
{
    // Clearing the combos loses their text, so the name belonging to the number in txtMemberNo is
    // found first and put back after the refill. With an empty number box, or a number that
    // matches no member, the name ends up empty.
    Database& db = runtime().gConnection;
    const QString number = txtMemberNo->text().trimmed();
    QString shown;
    QStringList names;
    for (const VoucherMember& m : voucherMembers(db, runtime().gCompanyId)) {
        names << m.name;
        if (!number.isEmpty() && QString::number(m.memberNo) == number)
            shown = m.name;
    }
    for (QComboBox* c : {ComboMemberName, ComboMemberName1}) {
        c->clear();
        c->addItems(names);
    }
    setComboText(ComboMemberName, shown);
    setComboText(ComboMemberName1, QString());
}

void frmUchalVouchers::FillAdvanceTypes()
{
    ComboUchalTypes->clear();
    ComboUchalTypes->addItems(advances::FillAdvanceTypes(runtime().gConnection));
    setComboText(ComboUchalTypes, QString());
}

void frmUchalVouchers::RefreshVoucherLinesGrid()
{
    const QList<VoucherLine>& lines = m_lines.lines();
    // Row 0 holds the headings, so line r goes into row r + 1: three lines make four rows, and no
    // lines leave the heading row alone.
    DataGridUchals->setShape(int(lines.size()) + 1, 2, 1, 0);
    DataGridUchals->setTextMatrix(0, 0, QStringLiteral("]cala p`kar"));
    DataGridUchals->setTextMatrix(0, 1, QStringLiteral("r@kma"));
    for (int r = 0; r < lines.size(); ++r) {
        DataGridUchals->setTextMatrix(r + 1, 0, lines[r].advanceType);
        DataGridUchals->item(r + 1, 0)->setTextAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        DataGridUchals->setTextMatrix(r + 1, 1, amountText(lines[r].amount));
    }
    for (int c = 0; c < 2; ++c)
        DataGridUchals->setColumnWidth(c, twips(1500));
    // The amounts are figures: a Latin font.
    for (int r = 1; r <= lines.size(); ++r)
        DataGridUchals->item(r, 1)->setFont(txtAmount->font());
}

void frmUchalVouchers::TotalVoucherLines()
{
    txtAmount->setText(amountText(advances::TotalVoucherLines(m_lines)));
}

void frmUchalVouchers::LockGivenFields()
{
    for (QWidget* w : givenFields())
        w->setEnabled(false);
}

void frmUchalVouchers::UnlockGivenFields()
{
    for (QWidget* w : givenFields())
        w->setEnabled(true);
}

void frmUchalVouchers::ClearGivenFields()
{
    // The date is left alone, so the next voucher starts from the day last used. m_lines is not
    // touched either; toRest empties it separately.
    for (QLineEdit* e : {txtTranNo, txtMemberNo, txtUchalAmount, txtAmount})
        e->clear();
    setComboText(ComboMemberName, QString());
    setComboText(ComboUchalTypes, QString());
}

void frmUchalVouchers::FocusPendingButton()
{
    // Puts the focus on the button that was pressed to open the mode, so that the next press
    // finishes the work. At rest no mode matches and the focus stays where it is.
    for (Mode m : {Mode::Add, Mode::Delete, Mode::Modify})
        if (m_modes.in(m) && m_modes.button(m)->isEnabled()) {
            m_modes.button(m)->setFocus(Qt::OtherFocusReason);
            return;
        }
}

// --- Modes -------------------------------------------------------------------------------------------------

bool frmUchalVouchers::companyOpen()
{
    // The callers test this before they write. Without an open company they skip the write but
    // still go on to bring the screen back to rest.
    if (runtime().gCompanyId > 0)
        return true;
    MessageService::plain(QStringLiteral("No company-year is open; nothing is saved."), windowTitle(), this);
    return false;
}

void frmUchalVouchers::openMode(Mode m)
{
    m_modes.busy(m);
    // Deleting only needs the voucher to be found, so just the date and number are opened; adding
    // and modifying open all the given fields.
    if (m == Mode::Delete) {
        MaskTranDate->setEnabled(true);
        txtTranNo->setEnabled(true);
    } else {
        UnlockGivenFields();
    }
    lblFormTitle->setText(m == Mode::Add ? kNewTitle : m == Mode::Delete ? kDeleteTitle : kModifyTitle);
    // The fields have to be enabled before this, as Qt gives no focus to a disabled widget.
    // Arriving in the date runs MaskTranDate_GotFocus, which offers the pick list when deleting or
    // modifying.
    focusTo(MaskTranDate);
}

void frmUchalVouchers::toRest(QPushButton* focusOn)
{
    // While this is set, focusMoved ignores the move to the button. Otherwise leaving the date or
    // a member field would run its check, with messages and a jump back, in the middle of the
    // reset.
    m_quiet = true;
    m_modes.rest();
    // The focus moves before the fields are locked, because Qt itself pushes the focus on to
    // another widget when the focused one is disabled.
    focusOn->setFocus(Qt::OtherFocusReason);
    LockGivenFields();
    ClearGivenFields();
    m_lines.clear();
    RefreshVoucherLinesGrid();
    lblFormTitle->setText(kTitle);
    // A refusal left over from this voucher would otherwise send the user back to the date when
    // leaving the member number of the next one.
    mDateRejected = false;
    m_quiet = false;
}

int frmUchalVouchers::voucherNo() const
{
    const QString text = txtTranNo->text().trimmed();
    if (!n::isNumeric(text))
        return 0;
    const double v = n::val(text);
    // Answers 0 for no usable number, which is what the callers test for. A value of 0.5 gives 0,
    // 12.7 is cut to 12, and 3000000000 gives 0 because it is above the largest int. The range is
    // tested before the cast, since converting a double that does not fit is undefined in C++.
    return v >= 1 && v <= std::numeric_limits<int>::max() ? int(v) : 0;
}

AdvanceVoucher frmUchalVouchers::shownVoucher() const
{
    AdvanceVoucher v;
    v.date = dates::parseDateText(MaskTranDate->legacyText());
    v.voucherNo = voucherNo();
    v.memberNo = qint64(n::val(txtMemberNo->text()));
    v.memberName = ComboMemberName->currentText();
    // The total is added up from the lines and not read from txtAmount, so the saved amount agrees
    // with the saved lines whatever the box shows.
    v.amount = advances::TotalVoucherLines(m_lines);
    v.lines = m_lines;
    return v;
}

void frmUchalVouchers::SaveAdvanceGiven()
{
    // start() is true on the press that opens the mode, and the method ends there. The next press
    // comes past this point and saves.
    if (m_modes.start(Mode::Add)) {
        openMode(Mode::Add);
        return;
    }
    // Without a number nothing is saved. The mode is opened again and the focus goes to the date,
    // because leaving the date is what assigns the number.
    if (voucherNo() <= 0) {
        txtTranNo->setText(QStringLiteral("0"));
        MessageService::inform(kNumberNotValid, this);
        openMode(Mode::Add);
        return;
    }
    if (companyOpen())
        advances::SaveAdvanceGiven(runtime().gConnection, runtime().gCompanyId, shownVoucher());
    toRest(cmdAdd);
}

void frmUchalVouchers::DeleteAdvanceGiven()
{
    if (m_modes.start(Mode::Delete)) {
        openMode(Mode::Delete);
        return;
    }
    // The question comes first, so the message about a missing company appears only after a yes.
    // Either answer ends the mode. The voucher is identified by its date and number alone.
    if (MessageService::ask(kDeleteQuestion, this) && companyOpen())
        advances::DeleteAdvanceGiven(runtime().gConnection, runtime().gCompanyId,
                                     dates::parseDateText(MaskTranDate->legacyText()), voucherNo());
    toRest(cmdDel);
}

void frmUchalVouchers::ModifyAdvanceGiven()
{
    if (m_modes.start(Mode::Modify)) {
        openMode(Mode::Modify);
        return;
    }
    if (MessageService::ask(kModifyQuestion, this) && companyOpen())
        advances::ModifyAdvanceGiven(runtime().gConnection, runtime().gCompanyId, shownVoucher());
    // The mode ends and the fields are locked before printing, but they are not cleared yet:
    // PrintPaymentVoucher still reads the date and number from them. Calling toRest here instead
    // would leave it without a number.
    m_quiet = true;
    m_modes.idle();
    cmdMod->setFocus(Qt::OtherFocusReason);
    LockGivenFields();
    m_quiet = false;
    PrintPaymentVoucher();
    // The print question and the name prompt are windows of their own, so this one is made active
    // again before toRest sets the focus and clears the fields.
    activateWindow();
    toRest(cmdMod);
}

void frmUchalVouchers::LoadAdvanceGiven(const AdvanceVoucher& v)
{
    MaskTranDate->setLegacyText(dates::dateText(v.date));
    txtTranNo->setText(QString::number(v.voucherNo));
    // Shows the total stored with the voucher. The first line entered through cmdGo replaces it
    // with a sum of the lines.
    txtAmount->setText(amountText(v.amount));
    setComboText(ComboMemberName, v.memberName.trimmed());
    // A member number of 0 is shown as an empty box, so the name handler treats it as missing and
    // not as a member.
    txtMemberNo->setText(v.memberNo > 0 ? QString::number(v.memberNo) : QString());
    m_lines = v.lines;
    RefreshVoucherLinesGrid();
}

void frmUchalVouchers::PrintPaymentVoucher()
{
    // Only prints on a yes. The name last used is offered again, and the date and number on the
    // screen tell which stored voucher to fetch, so they must still be filled in.
    if (!MessageService::ask(kPrintQuestion, this))
        return;
    frmNarrations names(this);
    names.lblMessage->setText(kPrintNamePrompt);
    names.txtNarration->setMaxLength(80);
    names.txtNarration->setText(mPrintName);
    names.showModal();
    // The box is limited to 80 characters, and the answer is cut again so that the kept name holds
    // to the same limit whatever the prompt returns.
    mPrintName = names.MNarration.left(80);
    RunTimeState& rt = runtime();
    // The voucher as stored is printed, whatever the screen shows.
    const auto data = advances::PrintPaymentVoucher(rt.gConnection, rt.gCompanyId,
                                                    dates::parseDateText(MaskTranDate->legacyText()), voucherNo(),
                                                    mPrintName, rt.gSocietyName);
    // With no data to print the method ends without a message; only a failed report is announced.
    if (!data)
        return;
    ReportRequest request;
    request.reportName = kPaymentVoucherReport;
    request.data = *data;
    request.parent = this;
    const ReportResult r = ReportOutput::run(request);
    if (!r)
        MessageService::plain(r.error, windowTitle(), this);
}

// --- Buttons -----------------------------------------------------------------------------------------------

void frmUchalVouchers::Command1_Click()
{
    for (QPushButton* b : {cmdAdd, cmdMod, cmdDel})
        b->setEnabled(true);
    // Hiding the frame uncovers the entry fields, but they stay locked until a mode button opens
    // them.
    if (OptUchalEntry->isChecked())
        Frame1->hide();
    if (cmdAdd->isEnabled())
        cmdAdd->setFocus(Qt::OtherFocusReason);
}

void frmUchalVouchers::cmdAdd_Click()
{
    if (OptUchalEntry->isChecked())
        SaveAdvanceGiven();
}

void frmUchalVouchers::cmdDel_Click()
{
    if (OptUchalEntry->isChecked())
        DeleteAdvanceGiven();
}

void frmUchalVouchers::cmdMod_Click()
{
    if (OptUchalEntry->isChecked())
        ModifyAdvanceGiven();
}

void frmUchalVouchers::cmdGo_Click()
{
    // A line needs a voucher number and a member before it is taken. Without a number the screen
    // closes after the message; without a member the focus goes to the member number and nothing
    // is added.
    if (voucherNo() <= 0) {
        txtTranNo->setText(QStringLiteral("0"));
        MessageService::inform(kNumberZero, this);
        reject();
        return;
    }
    if (n::val(txtMemberNo->text()) == 0) {
        focusTo(txtMemberNo);
        return;
    }
    // The line goes into m_lines first, as the grid and the total are both drawn from it. The type
    // is trimmed here because ComboUchalTypes_LostFocus looks amounts up by the trimmed text.
    m_lines.put(ComboUchalTypes->currentText().trimmed(), n::val(txtUchalAmount->text()));
    RefreshVoucherLinesGrid();
    TotalVoucherLines();
    DataGridUchals->setEnabled(true);
    focusTo(ComboUchalTypes);
}

void frmUchalVouchers::CmdCancel_Click()
{
    // Drops what was entered without asking and without touching the database. The focus goes to
    // cmdAdd whichever mode was open.
    toRest(cmdAdd);
}

void frmUchalVouchers::cmdExit_Click()
{
    reject();
}

// --- The voucher pick list ---------------------------------------------------------------------------------

void frmUchalVouchers::pickVoucher()
{
    // The list may return nothing at all; the default SelectedVoucher stands in for that, so the
    // tests below cover every outcome.
    const SelectedVoucher picked =
        ScreenRegistry::ask<SelectedVoucher>(QStringLiteral("frmSelectInwards"), {}, this).value_or(SelectedVoucher{});
    activateWindow();
    if (picked.noneStored) {
        MessageService::plain(QStringLiteral("Records Not Available"), QStringLiteral("Advance Records"), this);
        CmdCancel_Click();
        return;
    }
    // Nothing picked since the program started. A list closed without a pick after an earlier one answers that
    // earlier voucher, which is loaded again.
    if (picked.tranNo == 0 || !picked.tranDate.isValid()) {
        CmdCancel_Click();
        return;
    }
    // Both fields must be filled before the date check runs, because the check looks the voucher
    // up by what they hold.
    MaskTranDate->setLegacyText(dates::dateText(picked.tranDate));
    txtTranNo->setText(QString::number(picked.tranNo));
    // The Tab after a pick: the focus moves on, and leaving the date finds and loads the voucher. The check is run
    // here rather than left to the focus change, which does not come while the window is not yet active again.
    m_quiet = true;
    // With m_quiet set, focusMoved ignores this step, so the voucher is loaded once, by the direct
    // call below, and not a second time by the focus change.
    moveToNext();
    m_quiet = false;
    MaskTranDate_LostFocus();
}

// --- Fields ------------------------------------------------------------------------------------------------

void frmUchalVouchers::MaskTranDate_GotFocus()
{
    // Lines cannot be entered until a member is being chosen; ComboMemberName_GotFocus turns these
    // controls on again.
    for (QWidget* w : {static_cast<QWidget*>(DataGridUchals), static_cast<QWidget*>(ComboUchalTypes),
                       static_cast<QWidget*>(txtUchalAmount), static_cast<QWidget*>(cmdGo)})
        w->setEnabled(false);
    if (dates::parseDateText(MaskTranDate->legacyText()).isValid())
        SelectAllText(MaskTranDate);
    // The list opens only while there is no number, so coming back to the date after a pick does
    // not bring it up again. It is put off until this focus change is over, because a modal window
    // opened within it would start further focus changes.
    if ((m_modes.in(Mode::Delete) || m_modes.in(Mode::Modify)) && txtTranNo->text().trimmed().isEmpty())
        later(0, &frmUchalVouchers::pickVoucher);
}

void frmUchalVouchers::MaskTranDate_LostFocus()
{
    const QString text = MaskTranDate->legacyText();
    // The two characters from position 3 are taken as the month, so a 13 there is refused at once.
    // The focus goes back to the date with the text left in place for correction.
    if (MaskTranDate->isBlank() || text.mid(3, 2).toInt() > 12) {
        mDateRejected = true;
        focusTo(MaskTranDate);
        return;
    }
    const QDate date = dates::parseDateText(text);
    // Catches text that gets past the month test but is still no date, such as a 45th day. The box
    // is cleared and switched off; with mDateRejected set, txtMemberNo_LostFocus turns it on again
    // and returns there.
    if (!date.isValid()) {
        mDateRejected = true;
        MaskTranDate->clearDate();
        MaskTranDate->setEnabled(false);
        return;
    }
    RunTimeState& rt = runtime();
    if (m_modes.in(Mode::Add)) {
        // The next number depends on the date, so it is fetched only now. Both fields are then
        // locked, or a later change of the date would leave the voucher with a number worked out
        // for another day.
        txtTranNo->setText(QString::number(nextVoucherNo(rt.gConnection, rt.gCompanyId, date)));
        txtTranNo->setEnabled(false);
        MaskTranDate->setEnabled(false);
        return;
    }
    if (!m_modes.in(Mode::Delete) && !m_modes.in(Mode::Modify))
        return;
    // Without a number no search is made, and that case ends in the same message as a voucher that
    // was not found.
    const auto v = voucherNo() > 0 ? advances::LoadAdvanceGiven(rt.gConnection, rt.gCompanyId, date, voucherNo())
                                   : std::nullopt;
    if (!v) {
        mDateRejected = true;
        MessageService::inform(kNotAvailable, this);
        // Back at rest once this change of focus is over.
        QPushButton* pressed = m_modes.in(Mode::Delete) ? cmdDel : cmdMod;
        // The button was chosen above while the mode could still be read; toRest ends the mode, so
        // asking inside the delayed call would be less certain.
        later(0, [this, pressed] { toRest(pressed); });
        return;
    }
    mDateRejected = false;
    LoadAdvanceGiven(*v);
    // The date and number decide which voucher is deleted or changed, so the date may not be
    // altered once its voucher is on the screen.
    MaskTranDate->setEnabled(false);
    focusTo(ComboUchalTypes);
}

void frmUchalVouchers::txtMemberNo_LostFocus()
{
    // Carries out the return to the date that its own handler put off. The flag is dropped first,
    // so the user is sent back once per refusal.
    if (mDateRejected) {
        mDateRejected = false;
        MaskTranDate->setEnabled(true);
        focusTo(MaskTranDate);
        return;
    }
    const QString text = txtMemberNo->text().trimmed();
    // An empty or unreadable number passes without a message, because the member can still be
    // chosen by name in the next field.
    if (!n::isNumeric(text))
        return;
    RunTimeState& rt = runtime();
    // A known number fills in the name. An unknown one gives the message and leaves the name as it
    // was.
    if (const auto name = memberNameOf(rt.gConnection, rt.gCompanyId, qint64(n::val(text))))
        setComboText(ComboMemberName, *name);
    else
        MessageService::inform(kNoSuchMember, this);
}

void frmUchalVouchers::ComboMemberName_GotFocus()
{
    DataGridUchals->setEnabled(!m_lines.isEmpty());
    for (QWidget* w :
         {static_cast<QWidget*>(ComboUchalTypes), static_cast<QWidget*>(txtUchalAmount), static_cast<QWidget*>(cmdGo)})
        w->setEnabled(true);
    // Refilling just before the list opens brings in the current members and selects the name for
    // the number typed in txtMemberNo.
    FillMemberCombo();
    OpenList(ComboMemberName);
}

void frmUchalVouchers::ComboMemberName_LostFocus()
{
    const QString name = ComboMemberName->currentText().trimmed();
    if (name.isEmpty()) {
        // The reminder and the jump back come only while Cancel can be pressed; otherwise an empty
        // name is let go.
        if (CmdCancel->isEnabled()) {
            MessageService::inform(kTypeTheName, this);
            focusTo(ComboMemberName);
        }
        return;
    }
    RunTimeState& rt = runtime();
    if (const auto no = memberNoOf(rt.gConnection, rt.gCompanyId, name)) {
        // The name wins over the number: if 12 was typed and the name of member 15 is then chosen,
        // the box changes to 15.
        txtMemberNo->setText(QString::number(*no));
        // The member is fixed for this voucher.
        txtMemberNo->setEnabled(false);
        ComboMemberName->setEnabled(false);
        return;
    }
    // A name that matches no member is kept as typed when a number is there; with neither, the
    // focus stays on the name.
    if (txtMemberNo->text().trimmed().isEmpty())
        focusTo(ComboMemberName);
}

void frmUchalVouchers::ComboUchalTypes_GotFocus()
{
    // An advance type is not taken before there is a member, so the focus goes back to the name if
    // that can still be edited.
    if (ComboMemberName->currentText().trimmed().isEmpty()) {
        if (ComboMemberName->isEnabled())
            focusTo(ComboMemberName);
        return;
    }
    // A copy: emptying the box first changes the kept text.
    const QString last = mLastType;
    setComboText(ComboUchalTypes, last);
    OpenList(ComboUchalTypes);
}

void frmUchalVouchers::ComboUchalTypes_LostFocus()
{
    if (ComboUchalTypes->currentText().trimmed().isEmpty()) {
        focusTo(ComboUchalTypes);
        return;
    }
    Database& db = runtime().gConnection;
    // With this setting on, whatever was typed is replaced by kAdvanceMark before the check.
    if (creditSalesAreAdvances(db))
        setComboText(ComboUchalTypes, kAdvanceMark);
    const QString type = ComboUchalTypes->currentText().trimmed();
    // Only a type known to the database is kept; another text is cleared and the focus held here,
    // so cmdGo is not reached with it by way of this field.
    if (!isAdvanceType(db, type)) {
        setComboText(ComboUchalTypes, QString());
        focusTo(ComboUchalTypes);
        return;
    }
    mLastType = ComboUchalTypes->currentText();
    // A type already on the voucher brings its amount into the box, ready to be corrected.
    if (const auto amount = m_lines.amountOf(type))
        txtUchalAmount->setText(amountText(*amount));
}

void frmUchalVouchers::txtUchalAmount_LostFocus()
{
    const double amount = n::val(txtUchalAmount->text());
    // The limit applies only once a type is chosen. The amount is reformatted in either case, so
    // one that is too large stays visible for correction.
    if (!ComboUchalTypes->currentText().trimmed().isEmpty() && amount > kLargestLine)
        focusTo(txtUchalAmount);
    txtUchalAmount->setText(amountText(amount));
}

// Runs what has to happen on arriving in a field; focusMoved calls it. Controls not named here
// need nothing on entry.
void frmUchalVouchers::enter(QWidget* w)
{
    if (w == MaskTranDate)
        MaskTranDate_GotFocus();
    else if (w == txtMemberNo || w == txtUchalAmount)
        SelectAllText(w);
    else if (w == ComboMemberName)
        ComboMemberName_GotFocus();
    else if (w == ComboUchalTypes)
        ComboUchalTypes_GotFocus();
}

void frmUchalVouchers::leave(QWidget* w)
{
    if (w == MaskTranDate)
        MaskTranDate_LostFocus();
    else if (w == txtMemberNo)
        txtMemberNo_LostFocus();
    else if (w == ComboMemberName)
        ComboMemberName_LostFocus();
    else if (w == ComboUchalTypes)
        ComboUchalTypes_LostFocus();
    else if (w == txtUchalAmount)
        txtUchalAmount_LostFocus();
    else if (w == cmdGo)
        // The focus goes round type, amount and " >" until F4.
        focusTo(ComboUchalTypes);
}

bool frmUchalVouchers::keyPress(QWidget* w, QKeyEvent* e)
{
    // True means the key is swallowed. The two combos refuse the apostrophe and nothing else.
    if (w == ComboMemberName || w == ComboUchalTypes)
        return e->text() == QLatin1String("'");
    if (w == txtMemberNo)
        return !ui::numericKey(e, false);
    // The minus sign is let through besides the numeric keys, so an amount of -250 can be typed,
    // while the member number takes no such exception.
    if (w == txtUchalAmount)
        return e->text() != QLatin1String("-") && !ui::numericKey(e, true);
    return false;
}

bool frmUchalVouchers::eventFilter(QObject* watched, QEvent* event)
{
    auto* w = qobject_cast<QWidget*>(watched);
    // The screen's keys work while a list of its boxes is open too: the list closes and the key follows.
    if (event->type() == QEvent::KeyPress &&
        (watched == ComboUchalTypes->view() || watched == ComboMemberName->view())) {
        // An open list is a popup with its own window, so its keys never reach Form_KeyDown by the
        // usual way. This must come before the window() test below, which would pass them on
        // unseen.
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_F2 || key == Qt::Key_F4 || key == Qt::Key_F12) {
            auto* combo = watched == ComboUchalTypes->view() ? ComboUchalTypes : ComboMemberName;
            // The text is saved and put back because closing the list may leave another one in the
            // box.
            const QString typed = combo->currentText();
            combo->hidePopup();
            setComboText(combo, typed);
            // The key runs only after the popup has closed. Its code is copied, because the
            // original event no longer exists by then, and a new event is built from it.
            later(0, [this, key] {
                QKeyEvent again(QEvent::KeyPress, key, Qt::NoModifier);
                Form_KeyDown(&again);
            });
            return true;
        }
    }
    if (!w || w->window() != this)
        return Form::eventFilter(watched, event);
    // A combo's line edit stands for the combo.
    if (w->parentWidget() == ComboMemberName || w->parentWidget() == ComboUchalTypes)
        w = w->parentWidget();
    // Refused keys are stopped before the base class sees them, so they never appear in the field.
    if (event->type() == QEvent::KeyPress && keyPress(w, static_cast<QKeyEvent*>(event)))
        return true;
    return Form::eventFilter(watched, event);
}

void frmUchalVouchers::focusMoved(QWidget* control, FocusMove move)
{
    // A combo's line edit is not a field of its own; while the screen moves the focus to rest, no field works.
    if (control->parentWidget() == ComboMemberName || control->parentWidget() == ComboUchalTypes || m_quiet)
        return;
    if (move == FocusMove::Entered) {
        if (focusEntered(control))
            enter(control);
        return;
    }
    if (move != FocusMove::Left)
        return;
    // Going from a combo to its own line edit does not count as leaving it, or its check would run
    // as soon as the user started to type.
    QWidget* now = QApplication::focusWidget();
    if (now && (now == control || now->parentWidget() == control))
        return;
    // Cancel and Exit are clicked without a check; a Tab that lands on them checks as any other.
    if (focusReason() == Qt::MouseFocusReason && (now == CmdCancel || now == cmdExit))
        return;
    focusLeft([&] { leave(control); });
}

bool frmUchalVouchers::Form_KeyDown(QKeyEvent* e)
{
    switch (e->key()) {
    case Qt::Key_F2:
        StartCalculator();
        return true;
    case Qt::Key_F4:
        // F4 ends the entry of lines: with at least one line the focus goes to the button that
        // finishes the mode, otherwise back to the type. It does not save; the button still has to
        // be pressed.
        if (!m_lines.isEmpty())
            FocusPendingButton();
        else
            focusTo(ComboUchalTypes);
        return true;
    case Qt::Key_F12:
        ScreenRegistry::openModal(QStringLiteral("frmKeyboardTutor"), this);
        return true;
    case Qt::Key_Escape:
        // Closes the screen without asking, and what was entered is not saved.
        ClearGivenFields();
        reject();
        return true;
    default:
        return Form::Form_KeyDown(e);
    }
}

} // namespace kovrel
