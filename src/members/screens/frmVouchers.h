#pragma once

#include "accounts/screens/AccountsForm.h"
#include "platform/ui/BoundGrid.h"

#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <optional>

namespace kovrel {

// The general voucher screen: money received from or paid to a member against cash, with the
// member's balance before and after; vouchers are recalled, changed and deleted by date and number.
class frmVouchers : public AccountsForm {
    Q_OBJECT
public:
    explicit frmVouchers(QWidget* parent = nullptr);

    QDateEdit* MBDate;
    QLineEdit* TxtTransID;
    QComboBox* CmbVouType;
    QComboBox* CmbNarration; // the kind word
    QLineEdit* TxtCRCode;    // member number
    QComboBox* CmbCRName;    // member name
    QLineEdit* txtAmount;
    QLabel* Label12;         // the member account's balance
    QLabel* Label20;         // ... after this voucher
    QLineEdit* TxtDRCode;    // never shown: the cash account
    QComboBox* CmbDRName;
    QLineEdit* TxtChequeeNo;
    QDateEdit* MBChequeeDate;
    QPushButton* CmdNew;
    QPushButton* CmdEdit;
    QPushButton* CmdDelete;
    QPushButton* CmdCancel;
    QPushButton* CmdExit;
    QGroupBox* Frame1; // the pick list
    BoundGrid* SrchGrid;
    QPushButton* CmdFrame;

    void ClearVoucherFields();
    void SetNewMode();
    void SetEditMode();
    void SetDeleteMode();
    void SetIdleMode();
    void GenerateVoucherNo();
    void FillDayGrid();
    void FillMemberNames();

    void CmdNew_Click();
    void CmdEdit_Click();
    void CmdDelete_Click();
    void CmdCancel_Click();
    void CmdFrame_Click();
    void SrchGrid_RowChosen();
    void MBDate_LostFocus();
    void TxtTransID_LostFocus();
    void CmbVouType_LostFocus();
    void CmbNarration_LostFocus();
    void TxtCRCode_LostFocus();
    void CmbCRName_LostFocus();
    void txtAmount_LostFocus();

    std::optional<qint64> recalledNumber() const { return mRecalledTranId; }

protected:
    bool Form_KeyDown(QKeyEvent* e) override;

private:
    QList<QWidget*> inputs() const;
    void setState(bool inputsOn, bool isNew, bool edit, bool del, bool cancel, bool exit);
    void showBalance();
    void focusIfShown(QWidget* w);
    bool refuse(bool changePress);
    bool companyAndYearAllow();
    std::optional<qint64> accountForSave();

    double mCreditBalance = 0;
    QString mCreditAccountType;
    std::optional<qint64> mRecalledTranId;
    QDate mRecalledDate;
};

} // namespace kovrel
