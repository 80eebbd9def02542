#pragma once

#include "core/screens/TutorForm.h"
#include "core/HandOver.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>

namespace kovrel {

class MaskedEdit;

// The feed stock as on a date: every item's opening, bought, sold and stock left.
class frmReportStock : public TutorForm {
    Q_OBJECT
public:
    // The menu hands an empty report kind, which the screen does not read.
    static constexpr HandOverParts handOverParts() { return HandOverPart::ReportType; }

    explicit frmReportStock(QWidget* parent = nullptr, const HandOver& = {});

    QLabel* lblFormTitle;
    QLabel* Label5;
    MaskedEdit* MBDate;
    QPushButton* CmdReport;
    QPushButton* CmdExit;
    QFrame* Frame1;
    QLabel* lblmessage;
    QLabel* lblBack;
    QLabel* lblProgress;
    QLabel* lblPercent;

    void MBDate_GotFocus();
    void MBDate_LostFocus();
    void CmdReport_Click();
    void CmdExit_Click();
};

} // namespace kovrel
