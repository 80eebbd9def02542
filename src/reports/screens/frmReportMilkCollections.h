#pragma once

#include "core/HandOver.h"
#include "platform/reportdata/ReportData.h"
#include "platform/ui/MaskedEdit.h"
#include "reports/screens/ReportScreen.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

namespace kovrel {

// One dialog for three reports of a date, chosen by the menu entry's text: the daily vouchers, the personal
// advance statement, and the collection report (by shift and animal, plain or by route, or a summary by route).
class frmReportMilkCollections : public reports::ReportScreen {
    Q_OBJECT
public:
    explicit frmReportMilkCollections(QWidget* parent = nullptr, const HandOver& handOver = {});

    static constexpr HandOverParts handOverParts() { return HandOverParts(HandOverPart::ReportType); }

    QLabel* Label1 = nullptr;
    MaskedEdit* MaskUserDate = nullptr;
    QLabel* LabelTime = nullptr;
    QGroupBox* FrameTime = nullptr;
    QRadioButton* OptionMorning = nullptr;
    QRadioButton* OptionEvening = nullptr;
    QRadioButton* OptionBoth = nullptr;
    QLabel* lblAnimal = nullptr;
    QComboBox* ComboAnimal = nullptr;
    QCheckBox* Check1 = nullptr;
    QCheckBox* Check2 = nullptr;
    QPushButton* CmdReport = nullptr;
    QPushButton* cmdExit = nullptr;
    QLabel* Label4 = nullptr;
    QComboBox* cmbDataMode = nullptr;
    QLabel* lblYesterdayDate = nullptr;
    QPushButton* Command1 = nullptr;
    QPushButton* Command2 = nullptr;
    QLabel* lblSmsStatus = nullptr;

    void CmdReport_Click();
    void cmbDataMode_LostFocus();

    // What the last report button press prepared: its report name and data (empty when nothing ran).
    QString lastReport() const { return m_lastReport; }
    const ReportData& lastData() const { return m_lastData; }

protected:
    void enter(QWidget* control) override;
    void leave(QWidget* control) override;

private:
    QString m_title;
    bool m_previousEdition = false;
    QString m_lastReport;
    ReportData m_lastData;
};

} // namespace kovrel
