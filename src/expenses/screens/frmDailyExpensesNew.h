/*
 * Declares a form whose add, edit and delete handlers each both open a mode and carry it out, with
 * the shift's leave handler looking the sheet up in between.
 */
#pragma once

#include "core/screens/TutorForm.h"
#include "platform/ui/MasterModes.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <array>

namespace kovrel {

class MaskedEdit;

// The centre's expense sheet of a date and shift: ten heads, added, changed and deleted.
class frmDailyExpensesNew : public TutorForm {
    Q_OBJECT
public:
    explicit frmDailyExpensesNew(QWidget* parent = nullptr);

    // Made in the constructor and then owned by their Qt parents, so these pointers are not
    // deleted by hand.
    MaskedEdit* mskDate;
    QComboBox* cmbShift;
    // Index i is the same head as in ShiftSheet::heads, and the size must stay equal to
    // kExpenseHeads.
    std::array<QLineEdit*, 10> txtExp{};
    QPushButton* cmdAdd;
    QPushButton* cmdEdit;
    QPushButton* cmdDelete;
    QPushButton* cmdCancel;
    QPushButton* cmdExit;

    void ClearExpenseSheet();
    void AllButtonsON();

    void cmdAdd_Click();
    void cmdEdit_Click();
    void cmdDelete_Click();
    void cmdCancel_Click();
    void cmdExit_Click();
    void mskDate_LostFocus();
    void cmbShift_LostFocus();

private:
    MasterModes modes() const;
    QList<QWidget*> fields() const;
    QDate date() const;
    bool shiftMissing();
    void tellSheetTaken();
};

} // namespace kovrel
