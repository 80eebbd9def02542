/*
 * Keeps the list of expense heads, each a code and a name, through the add, edit and delete modes
 * of MasterModes. A head can be found from either side: leaving the code box looks up the name,
 * and leaving the name box looks up the code. In Add a hit on either is refused, while in Modify
 * and Delete it fills the other box. The second click on the mode's button does the work, after
 * which clearFields, FillNames and toIdle refresh the form and put it to rest.
 */
#include "expenses/screens/frmExpensesMaster.h"

#include "core/Numbers.h"
#include "core/screens/RunTimeState.h"
#include "expenses/ExpenseRecords.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Fonts.h"
#include "platform/ui/MessageService.h"
#include "platform/ui/TextLengths.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace kovrel {

namespace {

const QString kNew = QStringLiteral("&navaIna");
const QString kEdit = QStringLiteral("ba&dla");
const QString kDelete = QStringLiteral("&KaoDNao");
const QString kSave = QStringLiteral("&saovh");
const QString kConfirmDelete = QStringLiteral("&KaoDNao...");
const QString kAskDelete = QStringLiteral("roka^D- na@kI KaoDayacao ka \u00C6");
const QString kCodeTaken = QStringLiteral(" yaa naMbarcaI maahItI Aaho.dusara naMbar Taka");
const QString kCodeUnknown = QStringLiteral(" yaa naMbarcaI maahItI naahI.dusara naMbar Taka");
// Opens with the quote that closes the name; tellNameTaken puts the other quote and the name in
// front.
const QString kNameTaken = QStringLiteral("' yaa navacaI maahItI Aaho.dusara nava Taka");

QLabel* marathiLabel(const QString& text)
{
    auto* l = new QLabel(text);
    useMarathiFont(l);
    return l;
}

} // namespace

frmExpensesMaster::frmExpensesMaster(QWidget* parent) : TutorForm(parent)
{
    setWindowTitle(QStringLiteral("Expenses Master"));
    txtExpensesCode = new QLineEdit;
    // Five characters hold whole codes up to 99999, well inside an int.
    txtExpensesCode->setMaxLength(5);
    useLatinFont(txtExpensesCode);
    cmbExpensesName = newCombo(true);
    cmdAdd = new QPushButton(kNew);
    CmdEdit = new QPushButton(kEdit);
    CmdDelete = new QPushButton(kDelete);
    CmdCancel = new QPushButton(QStringLiteral("&r_"));
    cmdExit = new QPushButton(QStringLiteral("baa&hor"));
    for (QPushButton* b : {cmdAdd, CmdEdit, CmdDelete, CmdCancel, cmdExit}) {
        useMarathiFont(b);
        b->setAutoDefault(false);
    }

    auto* frame = new QGroupBox(QStringLiteral("saMklana Kca-acao maasTr"));
    useMarathiFont(frame);
    auto* grid = new QGridLayout(frame);
    grid->addWidget(marathiLabel(QStringLiteral("kaoD naM.")), 0, 0);
    grid->addWidget(txtExpensesCode, 0, 1);
    grid->addWidget(marathiLabel(QStringLiteral("Kca-acao naava")), 1, 0);
    grid->addWidget(cmbExpensesName, 1, 1);
    auto* buttons = new QHBoxLayout;
    for (QPushButton* b : {cmdAdd, CmdEdit, CmdDelete, CmdCancel, cmdExit})
        buttons->addWidget(b);
    grid->addLayout(buttons, 2, 0, 1, 2);
    auto* main = new QVBoxLayout(this);
    main->addWidget(frame);

    // The code comes before the name, so leaving it can fill in the name before that box is
    // reached.
    const QList<QWidget*> order = {txtExpensesCode, cmbExpensesName, cmdAdd, CmdEdit, CmdDelete, CmdCancel, cmdExit};
    for (int i = 0; i + 1 < order.size(); ++i)
        setTabOrder(order[i], order[i + 1]);

    watchField(txtExpensesCode, [this] { txtExpensesCode_LostFocus(); });
    watchField(cmbExpensesName, [this] { cmbExpensesName_LostFocus(); });
    for (QPushButton* b : {cmdAdd, CmdEdit, CmdDelete, CmdCancel, cmdExit})
        watchButton(b);
    // Cancel and exit must work with a half-typed code or name, so they are kept out of the leave
    // handling.
    setLeaveExempt({CmdCancel, cmdExit});

    on(cmdAdd, &QPushButton::clicked, &frmExpensesMaster::cmdAdd_Click);
    on(CmdEdit, &QPushButton::clicked, &frmExpensesMaster::CmdEdit_Click);
    on(CmdDelete, &QPushButton::clicked, &frmExpensesMaster::CmdDelete_Click);
    on(CmdCancel, &QPushButton::clicked, &frmExpensesMaster::CmdCancel_Click);
    on(cmdExit, &QPushButton::clicked, &frmExpensesMaster::cmdExit_Click);

    clearFields();
    toIdle();
    // The name box is empty at this point, so filling the list puts back an empty text and shows
    // no head.
    FillNames();
}

MasterModes frmExpensesMaster::modes() const
{
    return MasterModes({cmdAdd, CmdEdit, CmdDelete, CmdCancel, cmdExit}, {kNew, kEdit, kDelete, kSave, kConfirmDelete});
}

// The order counts: focusEmptyField goes through it and stops at the first blank field.
QList<QWidget*> frmExpensesMaster::fields() const
{
    return {txtExpensesCode, cmbExpensesName};
}

void frmExpensesMaster::clearFields()
{
    txtExpensesCode->clear();
    setComboText(cmbExpensesName, QString());
}

void frmExpensesMaster::toIdle()
{
    modes().rest(fields());
}

void frmExpensesMaster::FillNames()
{
    // Keeps a name that is being typed or shown while the list is read again from the table.
    const QString text = cmbExpensesName->currentText();
    cmbExpensesName->clear();
    cmbExpensesName->addItems(expenses::headNames(runtime().gConnection));
    setComboText(cmbExpensesName, text);
}

void frmExpensesMaster::GenerateNewNo()
{
    txtExpensesCode->setText(QString::number(expenses::nextHeadCode(runtime().gConnection)));
}

void frmExpensesMaster::AddButtonOFF()
{
    modes().open(MasterModes::Mode::Add, fields());
}

// Blanks count as empty: with code 7 and a name of two blanks the focus goes to the name and the
// answer is true. A disabled blank field also gives true, without moving the focus.
bool frmExpensesMaster::focusEmptyField()
{
    for (QWidget* w : fields()) {
        if (controlText(w).trimmed().isEmpty()) {
            if (w->isEnabled())
                w->setFocus();
            return true;
        }
    }
    return false;
}

// Clears the name along with the code, and only after the message has used the code.
void frmExpensesMaster::tellCodeTaken()
{
    MessageService::inform(txtExpensesCode->text() + kCodeTaken, this);
    clearFields();
    focusBack(txtExpensesCode);
}

// Clears only the name; the code stays, so the user can go on with the same head under another
// name.
void frmExpensesMaster::tellNameTaken()
{
    MessageService::inform(QStringLiteral("'") + cmbExpensesName->currentText().trimmed() + kNameTaken, this);
    setComboText(cmbExpensesName, QString());
    focusBack(cmbExpensesName);
}

void frmExpensesMaster::cmdAdd_Click()
{
    flushLeave();
    if (modes().start(MasterModes::Mode::Add)) {
        AddButtonOFF();
        // Cleared before the code is proposed, or the proposal would be wiped. The focus then
        // skips the code, as it is already filled in.
        clearFields();
        GenerateNewNo();
        cmbExpensesName->setFocus();
        return;
    }
    // The mode is tested first, so focusEmptyField does not move the focus in another mode.
    if (!modes().in(MasterModes::Mode::Add) || focusEmptyField())
        return;
    Database& db = runtime().gConnection;
    const int code = int(numbers::val(txtExpensesCode->text()));
    // The checks run again inside the save: a field changed after its own check cannot double a head.
    if (expenses::headName(db, code)) {
        tellCodeTaken();
        return;
    }
    // The code was found free just above, so a Duplicate here is reported as a taken name. The
    // text goes in untrimmed; addHead does the trimming for its comparison.
    if (expenses::addHead(db, runtime().gCompanyId, code, cmbExpensesName->currentText()) ==
        expenses::SaveOutcome::Duplicate) {
        tellNameTaken();
        return;
    }
    clearFields();
    // Reads the heads again so that the new name is in the list for the next use.
    FillNames();
    toIdle();
}

void frmExpensesMaster::CmdEdit_Click()
{
    flushLeave();
    if (modes().start(MasterModes::Mode::Modify)) {
        modes().open(MasterModes::Mode::Modify, fields());
        txtExpensesCode->setFocus();
        FillNames();
        return;
    }
    if (!modes().in(MasterModes::Mode::Modify) || focusEmptyField())
        return;
    const int code = int(numbers::val(txtExpensesCode->text()));
    // Only another head's name counts as a duplicate, so saving a head under its present name is
    // accepted. On a refusal the mode stays open with the code in place.
    if (expenses::renameHead(runtime().gConnection, code, cmbExpensesName->currentText()) ==
        expenses::SaveOutcome::Duplicate) {
        tellNameTaken();
        return;
    }
    clearFields();
    FillNames();
    toIdle();
}

void frmExpensesMaster::CmdDelete_Click()
{
    flushLeave();
    if (modes().start(MasterModes::Mode::Delete)) {
        modes().open(MasterModes::Mode::Delete, fields());
        txtExpensesCode->setFocus();
        FillNames();
        return;
    }
    if (!modes().in(MasterModes::Mode::Delete))
        return;
    // The code alone picks the head to delete, so a blank name does not stop it.
    if (txtExpensesCode->text().trimmed().isEmpty()) {
        txtExpensesCode->setFocus();
        return;
    }
    if (MessageService::ask(kAskDelete, this))
        expenses::deleteHead(runtime().gConnection, int(numbers::val(txtExpensesCode->text())));
    // Reached after either answer; declining the delete also clears the form and closes the mode.
    clearFields();
    FillNames();
    toIdle();
}

void frmExpensesMaster::CmdCancel_Click()
{
    // Pending leave work is dropped and not run, since a lookup message would be out of place for
    // fields about to be cleared.
    dropLeave();
    clearFields();
    toIdle();
    cmdAdd->setFocus();
}

void frmExpensesMaster::cmdExit_Click()
{
    dropLeave();
    reject();
}

void frmExpensesMaster::txtExpensesCode_LostFocus()
{
    const MasterModes::Mode mode = modes().mode();
    if (mode == MasterModes::Mode::Idle)
        return;
    // Text that is not a number becomes 0. In Modify and Delete a 0 that matches no head passes
    // without a message, so the user can go on and pick the head by its name.
    if (!numbers::isNumeric(txtExpensesCode->text()))
        txtExpensesCode->setText(QStringLiteral("0"));
    const int code = int(numbers::val(txtExpensesCode->text()));
    const auto name = expenses::headName(runtime().gConnection, code);
    if (mode == MasterModes::Mode::Add) {
        if (name)
            tellCodeTaken();
        return;
    }
    if (name) {
        setComboText(cmbExpensesName, *name);
        // Goes straight to the name, the one value a rename changes.
        cmbExpensesName->setFocus();
    } else if (code > 0) {
        MessageService::inform(txtExpensesCode->text() + kCodeUnknown, this);
        clearFields();
        focusBack(txtExpensesCode);
    }
}

void frmExpensesMaster::cmbExpensesName_LostFocus()
{
    const MasterModes::Mode mode = modes().mode();
    if (mode == MasterModes::Mode::Idle)
        return;
    const auto code = expenses::headCode(runtime().gConnection, cmbExpensesName->currentText());
    if (mode == MasterModes::Mode::Add) {
        if (code)
            tellNameTaken();
        return;
    }
    // A name no head has leaves the code alone, which is what makes a rename work: with code 3
    // loaded and an unused name typed, the code stays 3 and the save renames head 3. A known name
    // brings in its own code.
    if (code)
        txtExpensesCode->setText(QString::number(*code));
}

} // namespace kovrel
