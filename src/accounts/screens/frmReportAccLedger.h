#pragma once

#include "accounts/screens/LedgerScreen.h"

namespace kovrel {

// The ledger of one of a member's own accounts: the member by number or name, the account by its head
// (deposit, advance, milk purchase, milk sale or cattle feed).
class frmReportAccLedger : public LedgerScreen {
    Q_OBJECT
public:
    explicit frmReportAccLedger(QWidget* parent = nullptr);

    QComboBox* CmbNarration = nullptr;

    void FillMemberNameList();
    void CmdReport_Click() override;

protected:
    QString toDateText() const override;
    void TxtVendorCode_LostFocus() override;
    void CmbVendorName_LostFocus() override;
    void combo_LostFocus(QComboBox* combo) override;

private:
    qint64 headCodeShown() const;
};

} // namespace kovrel
