#pragma once

#include "core/HandOver.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Form.h"
#include "platform/ui/MaskedEdit.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace kovrel {

// The books and final accounts over a date range, in the mode the menu hands over as the report type: the day,
// cash and bank books, the trial balance, the trading account, the profit and loss account and the
// balance sheet.
class ReportDayBook : public Form {
    Q_OBJECT
public:
    explicit ReportDayBook(QWidget* parent = nullptr, const HandOver& handOver = {});

    static constexpr HandOverParts handOverParts() { return HandOverPart::ReportType; }

    MaskedEdit* MBFromDate = nullptr;
    MaskedEdit* MBToDate = nullptr;
    QLabel* lblAccountName = nullptr;
    QComboBox* ComboAccountName = nullptr;
    QLabel* lblOp = nullptr;
    QLabel* lblCl = nullptr;
    QLabel* lblDudh = nullptr;
    QLabel* lblKhadya = nullptr;
    QLineEdit* TxtOpStockDudh = nullptr;
    QLineEdit* TxtClStockDudh = nullptr;
    QLineEdit* TxtOpStockKhadya = nullptr;
    QLineEdit* TxtClStockKhadya = nullptr;
    QCheckBox* ChkSimple = nullptr;
    QCheckBox* ChkGroup = nullptr;
    QPushButton* CmdReport = nullptr;
    QPushButton* CmdExit = nullptr;
    QWidget* Frame1 = nullptr;
    QLabel* lblmessage = nullptr;
    QLabel* lblBack = nullptr;
    QLabel* lblProgress = nullptr;
    QLabel* lblPercent = nullptr;

    void CmdReport_Click();
    void FillBankAccountList();

protected:
    void focusMoved(QWidget* w, FocusMove move) override;

private:
    void MBFromDate_GotFocus();
    void MBFromDate_LostFocus();
    void MBToDate_GotFocus();
    void MBToDate_LostFocus();
    void stock_LostFocus(QLineEdit* box);

    QString m_mode;
    ui::Progress m_progress;
};

} // namespace kovrel
