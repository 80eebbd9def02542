/*
 * Offers two date boxes, a group list and two buttons; CmdReport_Click turns their contents into a
 * report, while focusMoved passes the leaving of a date box to its private handler.
 */
#pragma once

#include "platform/ui/Controls.h"
#include "platform/ui/Form.h"
#include "platform/ui/MaskedEdit.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>

namespace kovrel {

// The balances of one account group's accounts over a period.
class frmAccGroupReport : public Form {
    Q_OBJECT
public:
    explicit frmAccGroupReport(QWidget* parent = nullptr);

    MaskedEdit* MBFromDate = nullptr;
    MaskedEdit* MBToDate = nullptr;
    QComboBox* CmbVendorName = nullptr;
    QPushButton* CmdReport = nullptr;
    QPushButton* CmdExit = nullptr;
    QWidget* Frame1 = nullptr;
    // These four point at the parts of m_progress and are set once ui::progress has built them.
    QLabel* lblmessage = nullptr;
    QLabel* lblBack = nullptr;
    QLabel* lblProgress = nullptr;
    QLabel* lblPercent = nullptr;

    void CmdReport_Click();

protected:
    void focusMoved(QWidget* watched, FocusMove move) override;

private:
    void MBFromDate_LostFocus();
    void MBToDate_LostFocus();
    ui::Progress m_progress;
};

} // namespace kovrel
