#pragma once

#include "platform/ui/FlexGrid.h"
#include "platform/ui/MaskedEdit.h"
#include "reports/PurchaseAnalysis.h"
#include "reports/screens/ReportScreen.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>

namespace kovrel {

// What the collected milk cost, centre by centre: the totals of each centre and, on a key or double click, one
// centre's dates and shifts; Esc goes back to the totals.
class frmMilkPurchaseView : public reports::ReportScreen {
    Q_OBJECT
public:
    explicit frmMilkPurchaseView(QWidget* parent = nullptr);

    QLabel* lblTitle = nullptr;
    MaskedEdit* MBFromDate = nullptr;
    MaskedEdit* MBToDate = nullptr;
    QComboBox* CmbAnimal = nullptr;
    QCheckBox* ChkSimple = nullptr;
    QCheckBox* ChkGroup = nullptr;
    QCheckBox* ChkAll = nullptr;
    QLabel* Label9 = nullptr;
    QPushButton* Command1 = nullptr;
    FlexGrid* LstTotalCollection = nullptr;
    FlexGrid* LstAudit = nullptr;

    void BuildPurchaseAnalysis();
    void FillCentreTotals();
    void FillCentreDetail(const QString& center);
    void HighlightLastAuditRow();
    void ChkGroup_Click();
    void ChkSimple_Click();
    void openDetail();
    void LstAudit_Escape();

    // How many times the analysis has been built since the screen opened (tests read it).
    int builds() const { return m_builds; }

protected:
    bool Form_KeyDown(QKeyEvent* e) override;
    void enter(QWidget* control) override;
    void leave(QWidget* control) override;
    bool keyIn(QWidget* control, QKeyEvent* e) override;
    bool doubleClicked(QWidget* control) override;

private:
    void addLine(FlexGrid* list, int row, const reports::PurchaseLine& l, bool total);
    int m_builds = 0;
};

} // namespace kovrel
