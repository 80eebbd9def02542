#pragma once

#include "platform/ui/MaskedEdit.h"
#include "reports/screens/ReportScreen.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace kovrel {

// One member's pourings, or one buyer's milk sales, over a period, printed a line a day and animal with the
// balance of the account.
class frmReportMilkPS : public reports::ReportScreen {
    Q_OBJECT
public:
    explicit frmReportMilkPS(QWidget* parent = nullptr);

    QLabel* Label1 = nullptr;
    QLabel* lblDate = nullptr;
    MaskedEdit* MaskFromDate = nullptr;
    MaskedEdit* MaskToDate = nullptr;
    QGroupBox* FrameType = nullptr;
    QRadioButton* OptionCollections = nullptr;
    QRadioButton* OptionSales = nullptr;
    QLabel* lblAccountName = nullptr;
    QLineEdit* txtFromNo = nullptr;
    QLabel* lblSalesAcNo = nullptr;
    QPushButton* CmdReport = nullptr;
    QComboBox* ComboAccountName = nullptr;
    QPushButton* cmdExit = nullptr;

    void FillNameList();
    void CmdReport_Click();

protected:
    void enter(QWidget* control) override;
    void leave(QWidget* control) override;
    bool keyIn(QWidget* control, QKeyEvent* e) override;
    bool Form_KeyDown(QKeyEvent* e) override;

private:
    void txtFromNo_LostFocus();
    void ComboAccountName_LostFocus();
    bool m_closingByExit = false;
    bool m_previousEdition = false;
};

} // namespace kovrel
