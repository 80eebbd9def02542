#pragma once

#include "core/screens/TutorForm.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace kovrel {

class MaskedEdit;

// A member's deduction sheet: a feed line, an advance and a chaff cutter on a date, saved new or deleted,
// and the member's personal advance statement.
class frmUchalEntryForm : public TutorForm {
    Q_OBJECT
public:
    explicit frmUchalEntryForm(QWidget* parent = nullptr);

    QLabel* Label1;
    MaskedEdit* MaskTranDate;
    QLineEdit* txtTranNo;
    QLineEdit* txtMemberNo;
    QComboBox* ComboMemberName;
    QComboBox* cmbKhyadyaName;
    QLineEdit* txtQty;
    QLineEdit* txtRate;
    QLineEdit* txtUchal2;
    QLineEdit* txtUchal3;
    QLineEdit* txtUchal4;
    QLineEdit* txtAmount;
    // Heads 1, 5, 6 and 7: never shown, so always 0 from this screen.
    QLineEdit* txtUchalAmount;
    QLineEdit* txtDMaterialAmount;
    QLineEdit* txtShareKapat;
    QLineEdit* txtEater;
    QPushButton* cmdAdd;
    QPushButton* cmdDelete;
    QPushButton* cmdCancel;
    QPushButton* cmdExit;
    QPushButton* Command1;

    void cmdAdd_Click();
    void cmdDelete_Click();
    void cmdCancel_Click();
    void cmdExit_Click();
    void Command1_Click();
    void MaskTranDate_LostFocus();
    void txtTranNo_GotFocus();
    void txtTranNo_LostFocus();
    void txtMemberNo_LostFocus();
    void ComboMemberName_LostFocus();
    void cmbKhyadyaName_LostFocus();
    void txtQty_LostFocus();
    void txtRate_LostFocus();
    void txtAmount_GotFocus();

protected:
    bool Form_KeyDown(QKeyEvent* e) override;

private:
    enum class State { Idle, New, Delete };
    void setState(State s);
    void clearFields();
    void toIdle();
    QList<QLineEdit*> headBoxes() const; // heads 1 to 7, in order
    QList<QWidget*> sheetFields() const; // member, name, heads, total, item, bags, rate
    void fillMemberNames();

    State m_state = State::Idle;
};

} // namespace kovrel
