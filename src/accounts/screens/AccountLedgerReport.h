#pragma once

#include "accounts/screens/LedgerScreen.h"

namespace kovrel {

// The ledger of one account over a period, the account picked by its code or its name.
class AccountLedgerReport : public LedgerScreen {
    Q_OBJECT
public:
    explicit AccountLedgerReport(QWidget* parent = nullptr);

    void FillAccountNameList();
    void CmdReport_Click() override;

protected:
    QString toDateText() const override;
    void TxtVendorCode_LostFocus() override;
    void CmbVendorName_LostFocus() override;

private:
    void unknownAccount(const QString& text, const QString& title);
};

} // namespace kovrel
