#pragma once

#include "core/HandOver.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Form.h"
#include "platform/ui/MaskedEdit.h"
#include "sales/PartyLists.h"

#include <QLabel>
#include <QPushButton>

namespace kovrel {

// The debtors or the creditors list as of a date, chosen by the report type the menu hands over.
class frmReportRemPayment : public Form {
    Q_OBJECT
public:
    explicit frmReportRemPayment(QWidget* parent = nullptr, const HandOver& handOver = {});

    static constexpr HandOverParts handOverParts() { return HandOverPart::ReportType; }

    QLabel* lblRptName = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* Label5 = nullptr;
    MaskedEdit* MBDate = nullptr;
    QPushButton* CmdReport = nullptr;
    QPushButton* CmdExit = nullptr;
    QWidget* Frame1 = nullptr;
    QLabel* lblBack = nullptr;
    QLabel* lblProgress = nullptr;
    QLabel* lblPercent = nullptr;
    QLabel* lblmessage = nullptr;
    ui::Progress m_progress;

    void CmdReport_Click();

protected:
    void focusMoved(QWidget* w, FocusMove move) override;

private:
    void MBDate_GotFocus();
    sales::PartyList m_list;
    void MBDate_LostFocus();
};

} // namespace kovrel
