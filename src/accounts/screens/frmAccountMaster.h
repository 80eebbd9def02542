#pragma once

#include "accounts/screens/AccountsForm.h"
#include "platform/ui/MasterModes.h"
#include "accounts/LedgerAccounts.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <optional>

namespace kovrel {

// The account screen: creates, finds, changes and deletes ledger accounts. Voucher screens open
// it to add an account they do not find (addAccountOnTheFly).
class frmAccountMaster : public AccountsForm {
    Q_OBJECT
public:
    explicit frmAccountMaster(QWidget* parent = nullptr);

    QLineEdit* TxtGroupCode;
    QComboBox* CmbGroupName;
    QLineEdit* TxtAccNo;
    QComboBox* CmbAccName;
    QLineEdit* TxtOpBal;
    QComboBox* CmbOpBal;
    QLineEdit* TxtClBal;
    QComboBox* CmbClBal;
    QGroupBox* Frame2; // party details
    QLineEdit* TxtAddress;
    QComboBox* CmbCity;
    QLineEdit* TxtMobile;
    QLineEdit* TxtFoodRegNo;
    QLineEdit* TxtVatNo;
    QLineEdit* TxtCstNo;
    QComboBox* cmbCustType;
    QPushButton* CmdNew;
    QPushButton* CmdEdit;
    QPushButton* CmdDelete;
    QPushButton* CmdCancel;
    QPushButton* CmdExit;
    QGroupBox* Frame1; // never shown: the group's values for the save
    QComboBox* CmbBaseGroup;
    QComboBox* CmbStatement;
    QComboBox* CmbLocation;
    QLabel* Label10; // the group's guidance

    // Public procedures for the voucher screens.
    void GenerateNewNo();
    void AddButtonOFF();

    void EditButtonOFF();
    void DeleteButtonOFF();
    void AllButtonON();
    void ClearAccountFields();
    void FillGroupNameList();
    void FillAccountNameList();
    void FillCityList();

    void CmdNew_Click();
    void CmdEdit_Click();
    void CmdDelete_Click();
    void CmdCancel_Click();
    void CmdExit_Click();

    void TxtGroupCode_LostFocus();
    void CmbGroupName_LostFocus();
    void TxtAccNo_LostFocus();
    void CmbAccName_LostFocus();
    void TxtOpBal_LostFocus();
    void CmbOpBal_LostFocus();
    void TxtClBal_LostFocus();
    void CmbClBal_LostFocus();
    void TxtMobile_LostFocus();
    void CmbCity_LostFocus();

protected:
    bool Form_KeyDown(QKeyEvent* e) override;

private:
    bool adding() const;
    bool modifying() const;
    bool deleting() const;
    bool searching() const { return deleting() || modifying(); }
    QList<QWidget*> fields() const;
    MasterModes modes() const;
    QWidget* firstEmptyRequired() const;
    AccountRecord record() const;
    void fill(const AccountRecord& a);
    void applyPartyRule();
    void showGuidance(const QVariant& text);
    // The number box still names the account the last lookup found; otherwise it looks the number up
    // again, so that the screen shows what a save or a deletion would touch, and says no.
    bool shownAccountIsFound();
    void forgetFound();

    std::optional<qint64> m_foundCode;
    QString m_foundName;
    double m_foundClosing = 0;
    bool m_closingLocked = false;
};

// A voucher screen's way to add an account it does not find: asks "This Account Name does not
// exist, Do you want to add new Account Name" (unless ask is false) and, on Yes, opens the account
// screen in add mode with the next number and the typed name. Returns the code of the account then
// found under the typed name, or nothing (No, closed without saving under that name, no right to the
// masters, an empty name).
std::optional<qint64> addAccountOnTheFly(const QString& typedName, QWidget* parent = nullptr, bool ask = true);

} // namespace kovrel
