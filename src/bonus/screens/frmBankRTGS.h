#pragma once

#include "platform/ui/Form.h"
#include "platform/ui/MaskedEdit.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace kovrel {

// Records and prints the bank transfer advice of a member paid by transfer, one per member and period end,
// with the net amount of the member's bill and a running cheque number.
class frmBankRTGS : public Form {
    Q_OBJECT
public:
    explicit frmBankRTGS(QWidget* parent = nullptr);

    QGroupBox* vkFrame1 = nullptr;
    MaskedEdit* msFromDate = nullptr;
    MaskedEdit* msToDate = nullptr;
    QLineEdit* txtMemberNo = nullptr;
    QComboBox* cmbMemberName = nullptr;
    QLineEdit* txtMobileNo = nullptr;
    QLineEdit* txtAccNo = nullptr;
    QLineEdit* txtPayTo = nullptr;
    QLineEdit* txtBankName = nullptr;
    QLineEdit* txtBranchName = nullptr;
    QLineEdit* txtIfscCode = nullptr;
    QLineEdit* txtCity = nullptr;
    MaskedEdit* mskDate = nullptr;
    QLineEdit* txtChequeNo = nullptr;
    QLineEdit* txtAmount = nullptr;
    QLineEdit* txtAmtInWord = nullptr;
    QLineEdit* txtFixAccNo = nullptr;
    QLineEdit* txtFixAccName = nullptr;
    QPushButton* cmdAdd = nullptr;
    QPushButton* cmdDelete = nullptr;
    QPushButton* cmdExit = nullptr;
    // Hidden controls of the screen that nothing shows.
    QPushButton* cmdEdit = nullptr;
    QPushButton* cmdCancel = nullptr;
    QPushButton* Command1 = nullptr;
    QLineEdit* txtJavakNo = nullptr;

    void ClearAdviceFields();
    void FillMemberNameList();
    void cmdAdd_Click();
    void cmdDelete_Click();

protected:
    bool Form_KeyDown(QKeyEvent* e) override;

private:
    void msFromDate_LostFocus();
    void txtMemberNo_LostFocus();
    void cmbMemberName_LostFocus();
    void txtAmount_LostFocus();
    void lookUpMember();
    void clearMemberPart();
    QWidget* fieldOf(int field) const;
};

} // namespace kovrel
