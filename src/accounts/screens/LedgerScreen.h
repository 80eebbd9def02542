#pragma once

#include "accounts/Ledgers.h"
#include "platform/ui/Form.h"
#include "platform/ui/MaskedEdit.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace kovrel {

// What the two ledger screens share: the period boxes, a code box with its name list, the report and exit
// buttons. The From box takes 1 April of the year on every entry; the To box the date the screen gives.
class LedgerScreen : public Form {
    Q_OBJECT
public:
    explicit LedgerScreen(QWidget* parent = nullptr);

    MaskedEdit* MBFromDate = nullptr;
    MaskedEdit* MBToDate = nullptr;
    QLineEdit* TxtVendorCode = nullptr;
    QComboBox* CmbVendorName = nullptr;
    QPushButton* CmdReport = nullptr;
    QPushButton* CmdExit = nullptr;

protected:
    void focusMoved(QWidget* watched, FocusMove move) override;
    // The boxes the screen adds, in their order after the name box.
    void finishLayout(const QList<QWidget*>& more);
    // A combo that opens its list on entry and selects its text.
    void watchCombo(QComboBox* combo);

    virtual QString toDateText() const = 0;
    virtual void TxtVendorCode_LostFocus() = 0;
    virtual void CmbVendorName_LostFocus() = 0;
    virtual void combo_LostFocus(QComboBox*) {}
    virtual void CmdReport_Click() = 0;

    QDate fromDate() const;
    QDate toDate() const;

private:
    void MBFromDate_LostFocus();
    void MBToDate_LostFocus();
    QList<QComboBox*> m_combos;
};

} // namespace kovrel
