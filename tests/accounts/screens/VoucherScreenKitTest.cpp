/*
 * Tests what the voucher screens share: buttons that work in two presses, modes that open and
 * close the fields, picks from the day list, and leaving the date. KitScreen is a minimal screen
 * on top of VoucherScreen whose handlers count instead of writing, so a counter tells whether a
 * press went through to the action or was used up by a change of mode. Each test runs once per
 * entry of kFamilies, and expectations that differ between families read the family's flags, not
 * its name.
 */
#include "AccountsFixture.h"

#include "accounts/screens/VoucherScreenKit.h"
#include "core/screens/RunTimeState.h"
#include "platform/ui/BoundGrid.h"
#include "platform/ui/Controls.h"
#include "platform/ui/MaskedEdit.h"
#include "support/Drive.h"

#include <QTest>
#include <QVBoxLayout>
#include <memory>

using namespace kovrel;
using namespace kovrel::test;
using F = VoucherField;

namespace {

// The least a voucher family has: a date, a number, an amount, the five buttons and the day list.
class KitScreen : public VoucherScreen {
public:
    // bindFields takes the control pointers, so the controls are created before it. They are made
    // without a parent; adding them to the layout makes them children of the screen, which then
    // deletes them.
    explicit KitScreen(const VoucherFamily& family) : VoucherScreen(family, nullptr)
    {
        date = datePicker();
        number = new QLineEdit;
        amount = new QLineEdit;
        chequeDate = new MaskedEdit;
        newButton = new QPushButton(captions::kNew);
        editButton = new QPushButton(captions::kEdit);
        deleteButton = new QPushButton(captions::kDelete);
        cancel = new QPushButton(QStringLiteral("&Cancel"));
        exit = new QPushButton(QStringLiteral("E&xit"));
        grid = new BoundGrid;
        auto* l = new QVBoxLayout(this);
        for (QWidget* w : std::initializer_list<QWidget*>{date, number, amount, chequeDate, newButton, editButton,
                                                          deleteButton, cancel, exit, grid})
            l->addWidget(w);
        if (!family.hasEdit)
            editButton->hide();
        bindFields({{F::Date, date},
                    {F::Number, number},
                    {F::Amount, amount},
                    {F::ChequeDate, chequeDate},
                    {F::New, newButton},
                    {F::Edit, editButton},
                    {F::Delete, deleteButton},
                    {F::Cancel, cancel},
                    {F::Exit, exit},
                    {F::DayList, grid}});
        // The cheque date is bound but is no entry field, so fieldsOpen leaves it out and the
        // tests look at its text alone.
        setEntryFields({F::Date, F::Number, F::Amount});
        watch(F::Date);
        wireButtons();
        date->setDate(QDate(2026, 12, 19));
        setMode(Mode::Idle);
    }

    void CmdNew_Click() override
    {
        // beginNew returns true when it has used up the press itself, as on the first one, which
        // opens the voucher; a false counts as a save. CmdEdit_Click reads beginEdit the same way,
        // and a family without Edit must get true there so that changes stays 0.
        if (!beginNew())
            ++saves;
    }
    void CmdEdit_Click() override
    {
        if (!beginEdit())
            ++changes;
    }
    // A delete needs two answers in this order: false from beginDelete, then true from
    // deleteMayGo. With an empty number one of them has to hold it back, so that deletes stays 0.
    void CmdDelete_Click() override
    {
        // Nothing is ever recalled here.
        if (!beginDelete() && deleteMayGo(false))
            ++deletes;
    }
    void SrchGrid_RowChosen() override { ++picks; }
    void dateLeft() override { ++datesLeft; }
    void TxtTransID_LostFocus() override {}
    void ClearVoucherFields() override { amount->setText(QStringLiteral("0")); }

    QDateEdit* date;
    QLineEdit* number;
    QLineEdit* amount;
    MaskedEdit* chequeDate;
    QPushButton* newButton;
    QPushButton* editButton;
    QPushButton* deleteButton;
    QPushButton* cancel;
    QPushButton* exit;
    BoundGrid* grid;
    int datesLeft = 0;
    int saves = 0, changes = 0, deletes = 0, picks = 0;
};

// The name becomes part of the test's name, so it must be unique and free of spaces and
// punctuation, as GoogleTest requires.
struct FamilyCase {
    const char* name;
    VoucherFamily family;
};

VoucherFamily withoutEdit()
{
    VoucherFamily f;
    f.hasEdit = false;
    f.pickOnClick = true;
    f.exitOpenWhileDeleting = true;
    return f;
}

VoucherFamily focusing()
{
    VoucherFamily f;
    f.focusDateOnNew = true;
    f.focusNumberOnEdit = true;
    return f;
}

const FamilyCase kFamilies[] = {
    {"plain", VoucherFamily{}},
    {"focusing", focusing()},
    {"withoutEdit", withoutEdit()},
};

class VoucherScreenKitTest : public AccountsTest, public ::testing::WithParamInterface<FamilyCase> {
protected:
    void SetUp() override
    {
        AccountsTest::SetUp();
        // The screen is built from a reference to this member, which is declared before screen and
        // so outlives it.
        m_family = GetParam().family;
        screen = std::make_unique<KitScreen>(m_family);
        screen->show();
        screen->activateWindow();
        // The focus checks need an active window; a failed ASSERT in SetUp keeps the test body
        // from running.
        ASSERT_TRUE(QTest::qWaitForWindowActive(screen.get()));
    }
    void TearDown() override
    {
        // The screen goes first, while the base fixture is still set up.
        screen.reset();
        AccountsTest::TearDown();
    }

    bool fieldsOpen() const
    {
        return screen->date->isEnabled() && screen->number->isEnabled() && screen->amount->isEnabled();
    }

    VoucherFamily m_family;
    std::unique_ptr<KitScreen> screen;
};

} // namespace

// New's first press opens a new voucher under the next number; Cancel leaves the screen as it opened.
TEST_P(VoucherScreenKitTest, NewThenCancel)
{
    KitScreen& s = *screen;
    EXPECT_FALSE(fieldsOpen());
    EXPECT_FALSE(s.cancel->isEnabled());
    drive::click(s.newButton);
    EXPECT_EQ(s.newButton->text(), captions::kSave);
    EXPECT_TRUE(fieldsOpen());
    EXPECT_TRUE(s.newButton->isEnabled());
    EXPECT_FALSE(s.deleteButton->isEnabled());
    // A hidden Edit is no working button: the modes leave it alone.
    EXPECT_EQ(s.editButton->isEnabled(), !m_family.hasEdit);
    EXPECT_TRUE(s.cancel->isEnabled());
    EXPECT_FALSE(s.exit->isEnabled());
    EXPECT_EQ(s.number->text(), QString::number(Journal::nextNumber(db(), s.date->date())));
    EXPECT_EQ(s.amount->text(), QStringLiteral("0"));
    if (m_family.focusDateOnNew) {
        EXPECT_EQ(drive::focused(), s.date);
    }
    EXPECT_EQ(s.saves, 0);

    s.amount->setText(QStringLiteral("12"));
    drive::click(s.cancel);
    EXPECT_EQ(s.newButton->text(), captions::kNew);
    EXPECT_FALSE(fieldsOpen());
    EXPECT_EQ(s.amount->text(), QStringLiteral("0"));
    EXPECT_FALSE(s.cancel->isEnabled());
    EXPECT_TRUE(s.exit->isEnabled());
    EXPECT_TRUE(s.deleteButton->isEnabled());
    EXPECT_EQ(drive::focused(), s.newButton);
}

// Delete's first press asks for the number; only a family that keeps Exit open while deleting does so.
TEST_P(VoucherScreenKitTest, DeleteWaitsForTheNumber)
{
    KitScreen& s = *screen;
    drive::click(s.deleteButton);
    EXPECT_EQ(s.deleteButton->text(), kVoucherConfirmDelete);
    EXPECT_TRUE(fieldsOpen());
    EXPECT_FALSE(s.newButton->isEnabled());
    EXPECT_TRUE(s.cancel->isEnabled());
    EXPECT_EQ(s.exit->isEnabled(), m_family.exitOpenWhileDeleting);
    EXPECT_EQ(drive::focused(), s.number);

    // No number: the second press sends the focus back to it and deletes nothing.
    s.number->clear();
    // The focus is moved off the number first, so that finding it there afterwards proves that the
    // press sent it back.
    s.amount->setFocus();
    drive::click(s.deleteButton);
    EXPECT_EQ(s.deletes, 0);
    EXPECT_EQ(drive::focused(), s.number);
    EXPECT_EQ(s.deleteButton->text(), kVoucherConfirmDelete);
}

// Edit's first press opens the change, on a family that has Edit at all.
TEST_P(VoucherScreenKitTest, EditOnlyWhereTheFamilyHasIt)
{
    KitScreen& s = *screen;
    if (!m_family.hasEdit) {
        // The constructor hid Edit for this family; it is shown here so that a click can reach it.
        // The press must still leave the screen idle, with the caption unchanged and Cancel
        // disabled.
        s.editButton->show();
        drive::click(s.editButton);
        EXPECT_EQ(s.editButton->text(), captions::kEdit);
        EXPECT_EQ(s.changes, 0);
        EXPECT_FALSE(s.cancel->isEnabled());
        return;
    }
    drive::click(s.editButton);
    EXPECT_EQ(s.editButton->text(), captions::kSave);
    EXPECT_FALSE(s.newButton->isEnabled());
    EXPECT_FALSE(s.deleteButton->isEnabled());
    EXPECT_TRUE(s.cancel->isEnabled());
    if (m_family.focusNumberOnEdit) {
        EXPECT_EQ(drive::focused(), s.number);
    }
}

// The day list picks by either Enter on every family, and by one click only where the family says so.
TEST_P(VoucherScreenKitTest, DayListPicks)
{
    KitScreen& s = *screen;
    // A query without a table gives exactly one row to pick, whatever the journal holds.
    s.grid->setQuery(db(), QStringLiteral("SELECT 7, 'x'"));
    const QRect cell = s.grid->visualRect(s.grid->model()->index(0, 0));
    // visualRect answers in viewport coordinates, so the click goes to the viewport. The counter
    // then runs on through the test: 1, 2, 3 where a click picks, and 0, 1, 2 where it does not.
    QTest::mouseClick(s.grid->viewport(), Qt::LeftButton, {}, cell.center());
    EXPECT_EQ(s.picks, m_family.pickOnClick ? 1 : 0);
    s.grid->setFocus();
    drive::key(Qt::Key_Return);
    EXPECT_EQ(s.picks, m_family.pickOnClick ? 2 : 1);
    drive::key(Qt::Key_Enter, Qt::KeypadModifier); // the number pad's Enter
    EXPECT_EQ(s.picks, m_family.pickOnClick ? 3 : 2);
}

INSTANTIATE_TEST_SUITE_P(Families, VoucherScreenKitTest, ::testing::ValuesIn(kFamilies),
                         [](const ::testing::TestParamInfo<FamilyCase>& i) { return std::string(i.param.name); });

// Leaving the date of a new voucher gives the number of that date and carries the date to the cheque.
TEST_P(VoucherScreenKitTest, LeavingTheDateRenumbersAndCarriesItToTheCheque)
{
    KitScreen& s = *screen;
    drive::click(s.newButton);
    addJournal(1, QStringLiteral("raoK"), 11, QStringLiteral("x"), 5); // voucher 1 of 01/12/2026
    const QDate day(2026, 12, 1);
    s.date->setDate(day);
    // The box now holds a number already taken on the new date, so a screen that failed to
    // renumber would still show "1" and be caught below.
    s.number->setText(QStringLiteral("1"));
    s.date->setFocus();
    // Typing into the amount takes the focus from the date, and that loss is what calls dateLeft;
    // the date must therefore hold the focus first.
    drive::typeInto(s.amount, QStringLiteral("5"));
    EXPECT_EQ(s.datesLeft, 1);
    EXPECT_EQ(s.number->text(), QString::number(Journal::nextNumber(db(), day)));
    EXPECT_NE(s.number->text(), QStringLiteral("1"));
    EXPECT_EQ(s.chequeDate->legacyText(), QStringLiteral("01/12/2026"));
}
