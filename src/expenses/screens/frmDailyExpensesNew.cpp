/*
 * Runs the ten-head sheet form, where date and shift together pick the sheet. The first click on
 * add, edit or delete opens a mode and a click on the same button while it is open carries it out.
 * Leaving the shift box is the point of lookup: Modify and Delete load the sheet's heads into
 * txtExp, while Add refuses a date and shift that have one. A save gathers the boxes into a
 * ShiftSheet, and ClearExpenseSheet followed by AllButtonsON then returns the form to rest.
 */
#include "expenses/screens/frmDailyExpensesNew.h"

#include "core/Clock.h"
#include "core/DateText.h"
#include "core/Numbers.h"
#include "core/screens/RunTimeState.h"
#include "expenses/ExpenseRecords.h"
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

namespace kovrel {

namespace {

const QString kNew = QStringLiteral("&navaIna");
const QString kEdit = QStringLiteral("ba&dla");
const QString kDelete = QStringLiteral("&KaoDNao");
const QString kSave = QStringLiteral("&saovh");
const QString kConfirmDelete = QStringLiteral("&KaoDNao...");
const QString kAskDelete = QStringLiteral("roka^D- na@kI KaoDayacao ka \u00C6");
// Neither sheet message starts with a number, as a sheet is known by its date and shift; both are
// shown as they stand.
const QString kSheetTaken = QStringLiteral(" yaa idnaaMk caI maahItI Aaho.dusarI idnaaMk Taka");
const QString kNoSheet = QStringLiteral("yaa idnaaMk caI maahItI naahI.dusarI idnaaMk Taka");

// One caption for each head, in the order of txtExp and ShiftSheet::heads: index 0 here labels the
// box saved as heads[0]. Moving a caption alone would put amounts under the wrong label.
const char* const kHeads[] = {"kamagaar pgaar", "laa[-T baIla", "koimakla",  "iDJaola", "baf-",
                              "faona baIla",    "gaaLa BaaDo",  "sToSanarI", "[tr 1",   "[tr 2"};

QLabel* marathiLabel(const QString& text)
{
    auto* l = new QLabel(text);
    useMarathiFont(l);
    return l;
}

} // namespace

frmDailyExpensesNew::frmDailyExpensesNew(QWidget* parent) : TutorForm(parent)
{
    setWindowTitle(QStringLiteral("DailyExpensesNew"));
    mskDate = new MaskedEdit;
    useLatinFont(mskDate);
    cmbShift = newCombo(true);
    // Left unsorted, so morning comes before evening. These two texts are also the only ones
    // cmbShift_LostFocus accepts.
    cmbShift->addItems({expenses::kMorning, expenses::kEvening});
    // The reference matters: a copy would take the new pointer and leave the array slot null.
    for (auto& box : txtExp) {
        box = new QLineEdit;
        useLatinFont(box);
    }
    cmdAdd = new QPushButton(kNew);
    cmdEdit = new QPushButton(kEdit);
    cmdDelete = new QPushButton(kDelete);
    cmdCancel = new QPushButton(QStringLiteral("&r_"));
    cmdExit = new QPushButton(QStringLiteral("baa&hor"));
    for (QPushButton* b : {cmdAdd, cmdEdit, cmdDelete, cmdCancel, cmdExit}) {
        useMarathiFont(b);
        b->setAutoDefault(false);
    }

    auto* frame = new QGroupBox(QStringLiteral("DolaI saMklana Kca- naaoMd"));
    useMarathiFont(frame);
    auto* grid = new QGridLayout(frame);
    grid->addWidget(marathiLabel(QStringLiteral("idnaaMk")), 0, 0);
    grid->addWidget(mskDate, 0, 1);
    grid->addWidget(marathiLabel(QStringLiteral("vaoL")), 0, 2);
    grid->addWidget(cmbShift, 0, 3);
    for (int i = 0; i < expenses::kExpenseHeads; ++i) {
        // Two heads to a row, each a label with its box to the right. Head 0 goes to row 1,
        // columns 0 and 1; head 5 to row 3, columns 2 and 3; head 9 to row 5, columns 2 and 3. The
        // buttons in row 7 stay clear of them.
        const int row = 1 + i / 2, col = (i % 2) * 2;
        grid->addWidget(marathiLabel(QString::fromLatin1(kHeads[i])), row, col);
        grid->addWidget(txtExp[size_t(i)], row, col + 1);
    }
    auto* buttons = new QHBoxLayout;
    for (QPushButton* b : {cmdAdd, cmdEdit, cmdDelete, cmdCancel, cmdExit})
        buttons->addWidget(b);
    grid->addLayout(buttons, 7, 0, 1, 4);
    auto* main = new QVBoxLayout(this);
    main->addWidget(frame);

    QList<QWidget*> order = {mskDate, cmbShift};
    // The boxes follow in index order, so Tab goes left to right and then down, as the grid shows
    // them.
    for (QLineEdit* box : txtExp)
        order << box;
    order << cmdAdd << cmdEdit << cmdDelete << cmdCancel << cmdExit;
    for (int i = 0; i + 1 < order.size(); ++i)
        setTabOrder(order[i], order[i + 1]);

    watchField(mskDate, [this] { mskDate_LostFocus(); });
    watchField(cmbShift, [this] { cmbShift_LostFocus(); });
    // The lambda captures the pointer by value, since the loop variable is gone by the time a box
    // is left.
    for (QLineEdit* box : txtExp)
        watchField(box, [box] {
            if (!numbers::isNumeric(box->text()))
                box->setText(QStringLiteral("0"));
        });
    for (QPushButton* b : {cmdAdd, cmdEdit, cmdDelete, cmdCancel, cmdExit})
        watchButton(b);
    setLeaveExempt({cmdCancel, cmdExit});

    on(cmdAdd, &QPushButton::clicked, &frmDailyExpensesNew::cmdAdd_Click);
    on(cmdEdit, &QPushButton::clicked, &frmDailyExpensesNew::cmdEdit_Click);
    on(cmdDelete, &QPushButton::clicked, &frmDailyExpensesNew::cmdDelete_Click);
    on(cmdCancel, &QPushButton::clicked, &frmDailyExpensesNew::cmdCancel_Click);
    on(cmdExit, &QPushButton::clicked, &frmDailyExpensesNew::cmdExit_Click);

    // The fields get their resting values before the form is put into its resting state, in the
    // same order as after a save.
    ClearExpenseSheet();
    AllButtonsON();
}

MasterModes frmDailyExpensesNew::modes() const
{
    return MasterModes({cmdAdd, cmdEdit, cmdDelete, cmdCancel, cmdExit}, {kNew, kEdit, kDelete, kSave, kConfirmDelete});
}

QList<QWidget*> frmDailyExpensesNew::fields() const
{
    QList<QWidget*> f = {mskDate, cmbShift};
    for (QLineEdit* box : txtExp)
        f << box;
    return f;
}

// Reads the box as it stands; replacing an invalid text with today's date is left to
// mskDate_LostFocus.
QDate frmDailyExpensesNew::date() const
{
    return dates::parseDateText(mskDate->legacyText());
}

// Puts 0 in every head and not a blank, so a new sheet starts with ten values.
void frmDailyExpensesNew::ClearExpenseSheet()
{
    setComboText(cmbShift, QString());
    mskDate->setLegacyText(dates::dateText(Clock::today()));
    for (QLineEdit* box : txtExp)
        box->setText(QStringLiteral("0"));
}

void frmDailyExpensesNew::AllButtonsON()
{
    modes().rest(fields());
}

// Tests only for an empty box; a text that is neither shift is thrown out earlier, when the box is
// left. It moves the focus too, so the callers test the mode first and rely on || to skip it in
// the wrong mode.
bool frmDailyExpensesNew::shiftMissing()
{
    if (!cmbShift->currentText().isEmpty())
        return false;
    cmbShift->setFocus();
    return true;
}

// Clears the date and shift but keeps the heads, so amounts already typed can be saved under
// another date.
void frmDailyExpensesNew::tellSheetTaken()
{
    MessageService::inform(kSheetTaken, this);
    setComboText(cmbShift, QString());
    mskDate->setLegacyText(dates::dateText(Clock::today()));
    focusBack(mskDate);
}

void frmDailyExpensesNew::cmdAdd_Click()
{
    flushLeave();
    if (modes().start(MasterModes::Mode::Add)) {
        modes().open(MasterModes::Mode::Add, fields());
        ClearExpenseSheet();
        mskDate->setFocus();
        return;
    }
    if (!modes().in(MasterModes::Mode::Add) || shiftMissing())
        return;
    // The heads start without values and a blank box leaves its head so: boxes holding 250 and
    // nothing give heads[0] = 250 and an empty heads[1].
    expenses::ShiftSheet s{date(), cmbShift->currentText(), {}};
    for (int i = 0; i < expenses::kExpenseHeads; ++i)
        if (!txtExp[size_t(i)]->text().trimmed().isEmpty())
            s.heads[size_t(i)] = numbers::val(txtExp[size_t(i)]->text());
    // The save looks again: the date may have changed since the shift was checked.
    if (expenses::addSheet(runtime().gConnection, runtime().gCompanyId, s) == expenses::SaveOutcome::Duplicate) {
        tellSheetTaken();
        return;
    }
    ClearExpenseSheet();
    AllButtonsON();
}

void frmDailyExpensesNew::cmdEdit_Click()
{
    flushLeave();
    if (modes().start(MasterModes::Mode::Modify)) {
        modes().open(MasterModes::Mode::Modify, fields());
        mskDate->setFocus();
        return;
    }
    if (!modes().in(MasterModes::Mode::Modify) || shiftMissing())
        return;
    // Date and shift serve as the key of the sheet to change and are not themselves changed; only
    // the ten heads are rewritten.
    expenses::ShiftSheet s{date(), cmbShift->currentText(), {}};
    for (int i = 0; i < expenses::kExpenseHeads; ++i)
        if (!txtExp[size_t(i)]->text().trimmed().isEmpty())
            s.heads[size_t(i)] = numbers::val(txtExp[size_t(i)]->text());
    expenses::changeSheet(runtime().gConnection, s);
    ClearExpenseSheet();
    AllButtonsON();
}

void frmDailyExpensesNew::cmdDelete_Click()
{
    flushLeave();
    if (modes().start(MasterModes::Mode::Delete)) {
        modes().open(MasterModes::Mode::Delete, fields());
        mskDate->setFocus();
        return;
    }
    // The shift is needed even for a delete, because the date alone may stand for two sheets.
    if (!modes().in(MasterModes::Mode::Delete) || shiftMissing())
        return;
    if (MessageService::ask(kAskDelete, this))
        expenses::deleteSheet(runtime().gConnection, date(), cmbShift->currentText());
    // Runs whether or not the delete was confirmed, so a refusal also ends the mode.
    ClearExpenseSheet();
    AllButtonsON();
}

// Writes nothing to the database: what was typed is dropped and the form goes back to rest.
void frmDailyExpensesNew::cmdCancel_Click()
{
    dropLeave();
    ClearExpenseSheet();
    AllButtonsON();
    cmdAdd->setFocus();
}

void frmDailyExpensesNew::cmdExit_Click()
{
    dropLeave();
    reject();
}

void frmDailyExpensesNew::mskDate_LostFocus()
{
    if (!dates::isValidDateText(mskDate->legacyText()))
        mskDate->setLegacyText(dates::dateText(Clock::today()));
}

void frmDailyExpensesNew::cmbShift_LostFocus()
{
    const QString shift = cmbShift->currentText();
    // Tested before the mode, so a text that is neither shift never reaches a lookup. A disabled
    // box keeps its text and does not pull the focus back.
    if (shift != expenses::kMorning && shift != expenses::kEvening) {
        if (cmbShift->isEnabled()) {
            setComboText(cmbShift, QString());
            focusBack(cmbShift);
        }
        return;
    }
    Database& db = runtime().gConnection;
    const MasterModes::Mode mode = modes().mode();
    if (mode == MasterModes::Mode::Modify || mode == MasterModes::Mode::Delete) {
        const auto sheet = expenses::sheet(db, date(), shift);
        if (!sheet) {
            MessageService::inform(kNoSheet, this);
            // Empties the shift as well as the date, so a fresh pair must be entered and looked up
            // again.
            ClearExpenseSheet();
            focusBack(mskDate);
            return;
        }
        for (int i = 0; i < expenses::kExpenseHeads; ++i) {
            // Fifteen digits keep large amounts readable: 1234567.5 shows as typed, where the
            // default six would give 1.23457e+06.
            const auto& h = sheet->heads[size_t(i)];
            // An empty head shows empty in the left column and 0 in the right one.
            txtExp[size_t(i)]->setText(h ? QString::number(*h, 'g', 15)
                                         : (i % 2 == 0 ? QString() : QStringLiteral("0")));
        }
    } else if (mode == MasterModes::Mode::Add && expenses::sheet(db, date(), shift)) {
        // An early warning while the heads are still to be typed; addSheet decides at the save.
        tellSheetTaken();
    }
}

} // namespace kovrel
