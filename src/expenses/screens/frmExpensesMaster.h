#pragma once

#include "core/screens/TutorForm.h"
#include "platform/ui/MasterModes.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

namespace kovrel {

// The collection centre's expense heads: a code and a name each, added, renamed and deleted.
class frmExpensesMaster : public TutorForm {
    Q_OBJECT
public:
    explicit frmExpensesMaster(QWidget* parent = nullptr);

    QLineEdit* txtExpensesCode;
    QComboBox* cmbExpensesName;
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
    void txtExpensesCode_LostFocus();
    void cmbExpensesName_LostFocus();

private:
    MasterModes modes() const;
    QList<QWidget*> fields() const;
    void clearFields();
    void toIdle();
    // The first empty field, focused; false when both hold text.
    bool focusEmptyField();
    void tellCodeTaken();
    void tellNameTaken();
};

} // namespace kovrel
