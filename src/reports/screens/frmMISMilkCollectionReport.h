#pragma once

#include "platform/reportdata/ReportData.h"
#include "platform/ui/MaskedEdit.h"
#include "reports/screens/ReportScreen.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

namespace kovrel {

// The management reports of a period; of its seven boxes only the first (the collection report MIS-1) is on
// view, the others exist hidden.
class frmMISMilkCollectionReport : public reports::ReportScreen {
    Q_OBJECT
public:
    explicit frmMISMilkCollectionReport(QWidget* parent = nullptr);

    MaskedEdit* MaskFromDate = nullptr;
    MaskedEdit* MaskToDate = nullptr;
    QRadioButton* Option1 = nullptr;
    QRadioButton* Option2 = nullptr;
    QCheckBox* chkMIS[7] = {};
    QLabel* titles[7] = {};
    QPushButton* cmdReport = nullptr;
    QPushButton* cmdExit = nullptr;

    void cmdReport_Click();
    void MaskToDate_Change();

    QString lastReport() const { return m_lastReport; }
    const ReportData& lastData() const { return m_lastData; }

private:
    QString m_lastReport;
    ReportData m_lastData;
};

} // namespace kovrel
