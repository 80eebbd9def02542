#pragma once

#include "accounts/screens/VoucherScreenKit.h"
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
class frmVouchers : public VoucherScreen {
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
    QLabel* Label12;      // the member account's balance
    QLabel* Label20;      // ... after this voucher
    QLineEdit* TxtDRCode; // never shown: the cash account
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

    void ClearVoucherFields() override;
    void SetNewMode() { setMode(Mode::New); }
    void SetEditMode() { setMode(Mode::Edit); }
    void SetDeleteMode() { setMode(Mode::Delete); }
    void SetIdleMode() { setMode(Mode::Idle); }
    void FillDayGrid();
    void FillMemberNames();

    void CmdNew_Click() override;
    void CmdEdit_Click() override;
    void CmdDelete_Click() override;
    void CmdFrame_Click();
    void SrchGrid_RowChosen() override;
    void TxtTransID_LostFocus() override;
    void CmbVouType_LostFocus() override;
    void CmbNarration_LostFocus() override;
    void TxtCRCode_LostFocus() override;
    void CmbCRName_LostFocus() override;
    void txtAmount_LostFocus() override;

    std::optional<qint64> recalledNumber() const { return mRecalledTranId; }

private:
    void showBalance();
    bool refuse(bool changePress);
    std::optional<qint64> accountForSave();

    double mCreditBalance = 0;
    QString mCreditAccountType;
    std::optional<qint64> mRecalledTranId;
    QDate mRecalledDate;
};

} // namespace kovrel
