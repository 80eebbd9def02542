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
    // The menu empties the report kind before it opens the screen, which does not read it.
    static constexpr HandOverParts handOverParts() { return HandOverPart::ReportType; }

    explicit frmReportStock(QWidget* parent = nullptr);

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
