#pragma once

#include "core/screens/TutorForm.h"
#include "expenses/ExpenseRecords.h"
#include "platform/ui/MasterModes.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

namespace kovrel {

class MaskedEdit;

// The collection centre's expenses a line at a time: a numbered line with a date, a shift, a head's name
// and an amount, added, changed and deleted.
class frmDailyExpenses : public TutorForm {
    Q_OBJECT
public:
    explicit frmDailyExpenses(QWidget* parent = nullptr);

    MaskedEdit* mskDate;
    QLineEdit* txtDExpNo;
    QComboBox* cmbShift;
    QComboBox* cmbExpName;
    QLineEdit* txtAmount;
    QPushButton* cmdAdd;
    QPushButton* CmdEdit;
    QPushButton* CmdDelete;
    QPushButton* CmdCancel;
    QPushButton* cmdExit;

    void GenerateNewNo();
    void AddButtonOFF();
    void FillNames();

    void cmdAdd_Click();
    void CmdEdit_Click();
    void CmdDelete_Click();
    void CmdCancel_Click();
    void cmdExit_Click();
    void mskDate_LostFocus();
    void txtDExpNo_LostFocus();
    void txtAmount_LostFocus();

private:
    MasterModes modes() const;
    QList<QWidget*> fields() const;
    void resetFields();
    void toIdle();
    // The line as the fields show it; the date box is made valid first.
    expenses::ExpenseLine shownLine();
    // The first of the four checks that fails sends the focus to its field: true when all pass.
    bool checked(const expenses::ExpenseLine& line);
    void tellNumberTaken();
};

} // namespace kovrel
