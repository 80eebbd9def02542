/*
 * Runs the expense line form in modes: the first click on add, edit or delete opens a mode, and a
 * click on the same button while it is open carries it out. In between, leaving the number box
 * looks the line up, refusing a hit in Add and filling the fields from it in Modify and Delete. A
 * save reads the fields through shownLine, tests them through checked and passes them to the
 * expenses functions, after which resetFields and toIdle bring the form to rest. The form holds no
 * mode field, so every handler asks modes() afresh.
 */
#include "expenses/screens/frmDailyExpenses.h"

#include "core/Clock.h"
#include "core/DateText.h"
#include "core/Numbers.h"
#include "core/screens/RunTimeState.h"
#include "expenses/ShiftExpenses.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Fonts.h"
#include "platform/ui/MaskedEdit.h"
#include "platform/ui/MessageService.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include <limits>

namespace kovrel {

namespace {

// The ampersand in a caption marks the shortcut letter of a Qt button. The same captions go to
// MasterModes in modes(), so button and mode share one spelling.
const QString kNew = QStringLiteral("&navaIna");
const QString kEdit = QStringLiteral("ba&dla");
const QString kDelete = QStringLiteral("&KaoDNao");
const QString kSave = QStringLiteral("&saovh");
const QString kConfirmDelete = QStringLiteral("&KaoDNao...");
const QString kAskDelete = QStringLiteral("roka^D- na@kI KaoDayacao ka \u00C6");
// This text and the next begin with a blank because the number from the box is put in front of
// them.
const QString kNumberTaken = QStringLiteral(" yaa naMbarcaI maahItI Aaho.dusara naMbar Taka");
const QString kNumberUnknown = QStringLiteral(" yaa naMbarcaI maahItI naahI.dusara naMbar Taka");

// The label texts are written for the font set here, so they need this helper and not a plain
// QLabel.
QLabel* marathiLabel(const QString& text)
{
    auto* l = new QLabel(text);
    useMarathiFont(l);
    return l;
}

// Gives 1 to 2147483647, or 0 for no usable number. The box takes ten characters, so 3000000000
// can be typed but does not fit an int and becomes 0 instead of wrapping to some other line's
// number.
int lineNumber(const QString& text)
{
    const qint64 n = numbers::wholeNumber(text);
    return n > 0 && n <= std::numeric_limits<int>::max() ? int(n) : 0;
}

} // namespace

frmDailyExpenses::frmDailyExpenses(QWidget* parent) : TutorForm(parent)
{
    setWindowTitle(QStringLiteral("Daily Expenses Master"));
    mskDate = new MaskedEdit;
    useLatinFont(mskDate);
    txtDExpNo = new QLineEdit;
    txtDExpNo->setMaxLength(10);
    useLatinFont(txtDExpNo);
    cmbShift = newCombo(true);
    cmbShift->addItems({expenses::kMorning, expenses::kEvening});
    // Qt's default sort goes by character code, so evening comes first: both texts start with
    // "sa", and the M that follows sorts before the k.
    cmbShift->model()->sort(0);
    cmbExpName = newCombo(true);
    txtAmount = new QLineEdit;
    txtAmount->setAlignment(Qt::AlignRight);
    useLatinFont(txtAmount);
    cmdAdd = new QPushButton(kNew);
    CmdEdit = new QPushButton(kEdit);
    CmdDelete = new QPushButton(kDelete);
    CmdCancel = new QPushButton(QStringLiteral("&r_"));
    cmdExit = new QPushButton(QStringLiteral("baa&hor"));
    for (QPushButton* b : {cmdAdd, CmdEdit, CmdDelete, CmdCancel, cmdExit}) {
        useMarathiFont(b);
        // In a dialog an auto-default button can be pressed by Enter from a field, which here
        // would open or carry out a mode.
        b->setAutoDefault(false);
    }

    auto* frame = new QGroupBox(QStringLiteral("saMklana Kca- naaoMd"));
    useMarathiFont(frame);
    auto* grid = new QGridLayout(frame);
    grid->addWidget(marathiLabel(QStringLiteral("idnaaMk")), 0, 0);
    grid->addWidget(mskDate, 0, 1);
    grid->addWidget(marathiLabel(QStringLiteral("kaoD naM.")), 1, 0);
    grid->addWidget(txtDExpNo, 1, 1);
    grid->addWidget(marathiLabel(QStringLiteral("vaoL")), 2, 0);
    grid->addWidget(cmbShift, 2, 1);
    grid->addWidget(marathiLabel(QStringLiteral("Kca-acao naava")), 3, 0);
    grid->addWidget(cmbExpName, 3, 1);
    grid->addWidget(marathiLabel(QStringLiteral("rkkma")), 4, 0);
    grid->addWidget(txtAmount, 4, 1);
    auto* buttons = new QHBoxLayout;
    for (QPushButton* b : {cmdAdd, CmdEdit, CmdDelete, CmdCancel, cmdExit})
        buttons->addWidget(b);
    grid->addLayout(buttons, 5, 0, 1, 2);
    auto* main = new QVBoxLayout(this);
    // Taking the frame into the layout makes the form its parent, and the frame is already parent
    // to the boxes and buttons, so Qt deletes them all with the form.
    main->addWidget(frame);

    const QList<QWidget*> order = {mskDate, txtDExpNo, cmbShift,  cmbExpName, txtAmount,
                                   cmdAdd,  CmdEdit,   CmdDelete, CmdCancel,  cmdExit};
    // setTabOrder wants both widgets in one window, so this comes after the layouts are joined.
    // Ten widgets make nine pairs.
    for (int i = 0; i + 1 < order.size(); ++i)
        setTabOrder(order[i], order[i + 1]);

    watchField(mskDate, [this] { mskDate_LostFocus(); });
    watchField(txtDExpNo, [this] { txtDExpNo_LostFocus(); });
    // The shift and the name have no leave handler of their own; they are tested at the save,
    // through checked.
    watchField(cmbShift, {});
    watchField(cmbExpName, {});
    watchField(txtAmount, [this] { txtAmount_LostFocus(); });
    for (QPushButton* b : {cmdAdd, CmdEdit, CmdDelete, CmdCancel, cmdExit})
        watchButton(b);
    // These two leave the form or the mode without using the fields. Their click handlers match
    // this by calling dropLeave where the others call flushLeave.
    setLeaveExempt({CmdCancel, cmdExit});

    on(cmdAdd, &QPushButton::clicked, &frmDailyExpenses::cmdAdd_Click);
    on(CmdEdit, &QPushButton::clicked, &frmDailyExpenses::CmdEdit_Click);
    on(CmdDelete, &QPushButton::clicked, &frmDailyExpenses::CmdDelete_Click);
    on(CmdCancel, &QPushButton::clicked, &frmDailyExpenses::CmdCancel_Click);
    on(cmdExit, &QPushButton::clicked, &frmDailyExpenses::cmdExit_Click);

    resetFields();
    toIdle();
    FillNames();
}

// Built anew from the buttons and captions on each call, so it must not be called before the
// constructor has made the buttons.
MasterModes frmDailyExpenses::modes() const
{
    return MasterModes({cmdAdd, CmdEdit, CmdDelete, CmdCancel, cmdExit}, {kNew, kEdit, kDelete, kSave, kConfirmDelete});
}

QList<QWidget*> frmDailyExpenses::fields() const
{
    return {mskDate, txtDExpNo, cmbShift, cmbExpName, txtAmount};
}

// Sets the date to today and the amount to 0, a value checkLine refuses, so a save right after a
// reset cannot pass.
void frmDailyExpenses::resetFields()
{
    txtDExpNo->clear();
    setComboText(cmbShift, QString());
    setComboText(cmbExpName, QString());
    mskDate->setLegacyText(dates::dateText(Clock::today()));
    txtAmount->setText(QStringLiteral("0"));
}

void frmDailyExpenses::toIdle()
{
    modes().rest(fields());
}

void frmDailyExpenses::FillNames()
{
    // clear() would lose what the box shows, so the text is kept and put back once the list is
    // refilled.
    const QString text = cmbExpName->currentText();
    cmbExpName->clear();
    cmbExpName->addItems(expenses::headNames(runtime().gConnection));
    setComboText(cmbExpName, text);
}

// Proposes a number without claiming it; another save may take it first, and addLine then answers
// Duplicate.
void frmDailyExpenses::GenerateNewNo()
{
    txtDExpNo->setText(QString::number(expenses::nextLineNo(runtime().gConnection)));
}

void frmDailyExpenses::AddButtonOFF()
{
    modes().open(MasterModes::Mode::Add, fields());
}

// Leaves the tests to checked: a number that cannot be used becomes 0 and an amount that is not
// numeric becomes 0.0, and checkLine stops at both.
expenses::ExpenseLine frmDailyExpenses::shownLine()
{
    mskDate_LostFocus();
    return {dates::parseDateText(mskDate->legacyText()), lineNumber(txtDExpNo->text()), cmbShift->currentText(),
            cmbExpName->currentText(), numbers::isNumeric(txtAmount->text()) ? numbers::val(txtAmount->text()) : 0.0};
}

bool frmDailyExpenses::checked(const expenses::ExpenseLine& line)
{
    QWidget* field = nullptr;
    // Only the first failure is reported. With number 12, a shift, no name and amount 0 the focus
    // goes to the name, and the amount is not reached until a later try.
    switch (expenses::checkLine(line)) {
    case expenses::LineField::None:
        return true;
    case expenses::LineField::Number:
        field = txtDExpNo;
        break;
    case expenses::LineField::Shift:
        field = cmbShift;
        break;
    case expenses::LineField::Name:
        field = cmbExpName;
        break;
    case expenses::LineField::Amount:
        field = txtAmount;
        break;
    }
    // The save is refused even when the field is disabled; the focus is just left where it is.
    if (field && field->isEnabled())
        focusBack(field);
    return false;
}

void frmDailyExpenses::tellNumberTaken()
{
    // The message needs the number, so it comes before resetFields empties the box. The reset
    // proposes no new number; the user types one.
    MessageService::inform(txtDExpNo->text() + kNumberTaken, this);
    resetFields();
    focusBack(txtDExpNo);
}

void frmDailyExpenses::cmdAdd_Click()
{
    // Runs before the mode is looked at. If the leave handler then reports a taken number, its
    // reset has emptied the shift, so the save below stops in checked.
    flushLeave();
    if (modes().start(MasterModes::Mode::Add)) {
        AddButtonOFF();
        // The reset must come before GenerateNewNo, since it clears the number box.
        resetFields();
        GenerateNewNo();
        mskDate->setFocus();
        return;
    }
    // Reached when start() did not open the mode; the save goes on only if Add is the open one.
    if (!modes().in(MasterModes::Mode::Add))
        return;
    const expenses::ExpenseLine line = shownLine();
    if (!checked(line))
        return;
    // The number is looked at again inside the save: one taken since the field was left is not doubled.
    if (expenses::addLine(runtime().gConnection, runtime().gCompanyId, line) == expenses::SaveOutcome::Duplicate) {
        tellNumberTaken();
        return;
    }
    resetFields();
    toIdle();
}

void frmDailyExpenses::CmdEdit_Click()
{
    flushLeave();
    // The fields need no reset here, as each way back to idle has already done it.
    if (modes().start(MasterModes::Mode::Modify)) {
        modes().open(MasterModes::Mode::Modify, fields());
        txtDExpNo->setFocus();
        FillNames();
        return;
    }
    if (!modes().in(MasterModes::Mode::Modify))
        return;
    const expenses::ExpenseLine line = shownLine();
    if (!checked(line))
        return;
    expenses::changeLine(runtime().gConnection, line);
    resetFields();
    FillNames();
    toIdle();
}

void frmDailyExpenses::CmdDelete_Click()
{
    flushLeave();
    if (modes().start(MasterModes::Mode::Delete)) {
        modes().open(MasterModes::Mode::Delete, fields());
        txtDExpNo->setFocus();
        FillNames();
        return;
    }
    // A delete needs the number alone, so the four checks of a save are not made.
    if (!modes().in(MasterModes::Mode::Delete))
        return;
    if (txtDExpNo->text().trimmed().isEmpty()) {
        txtDExpNo->setFocus();
        return;
    }
    if (MessageService::ask(kAskDelete, this))
        expenses::deleteLine(runtime().gConnection, lineNumber(txtDExpNo->text()));
    // Both answers to the question end here: after a refusal the form is also emptied and put to
    // rest.
    resetFields();
    FillNames();
    toIdle();
}

void frmDailyExpenses::CmdCancel_Click()
{
    dropLeave();
    resetFields();
    toIdle();
    cmdAdd->setFocus();
}

void frmDailyExpenses::cmdExit_Click()
{
    dropLeave();
    reject();
}

// Also called from shownLine, so a save does not depend on the date box having been left.
void frmDailyExpenses::mskDate_LostFocus()
{
    if (!dates::isValidDateText(mskDate->legacyText()))
        mskDate->setLegacyText(dates::dateText(Clock::today()));
}

void frmDailyExpenses::txtDExpNo_LostFocus()
{
    const MasterModes::Mode mode = modes().mode();
    if (mode == MasterModes::Mode::Idle)
        return;
    if (!numbers::isNumeric(txtDExpNo->text()))
        txtDExpNo->setText(QStringLiteral("0"));
    // The full value is kept beside the int one. For 3000000000 the int is 0 and no lookup is
    // made, but typed is above 0, so the user is still told the number is unknown. A 0 brings no
    // message.
    const qint64 typed = numbers::wholeNumber(txtDExpNo->text());
    const int number = lineNumber(txtDExpNo->text());
    const auto line = number > 0 ? expenses::line(runtime().gConnection, number) : std::nullopt;
    if (mode == MasterModes::Mode::Add) {
        if (line)
            tellNumberTaken();
        return;
    }
    if (line) {
        setComboText(cmbShift, line->shift);
        setComboText(cmbExpName, line->name);
        txtAmount->setText(numbers::plainText(line->amount));
        // A line stored without a valid date shows today's.
        mskDate->setLegacyText(dates::dateText(line->date.isValid() ? line->date : Clock::today()));
    } else if (typed > 0) {
        MessageService::inform(txtDExpNo->text() + kNumberUnknown, this);
        resetFields();
        focusBack(txtDExpNo);
    }
}

void frmDailyExpenses::txtAmount_LostFocus()
{
    // This 0 is no accepted amount: checkLine stops at it when the line is saved.
    if (!numbers::isNumeric(txtAmount->text()))
        txtAmount->setText(QStringLiteral("0"));
}

} // namespace kovrel
