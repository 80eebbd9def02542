#pragma once

#include "platform/ui/BoundGrid.h"
#include "rates/screens/ChartForm.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <array>

namespace kovrel {

// The packed-milk sale rates of each dealer: twelve rates (cow, buffalo, toned; 1000, 500, 250,
// 200 ml) kept for the dealer's account number.
class frmMemberPackRate : public ChartForm {
    Q_OBJECT
public:
    explicit frmMemberPackRate(QWidget* parent = nullptr);

    QLabel* lblFormTitle = nullptr;
    QLineEdit* txtMemNo = nullptr;
    QLabel* lblName = nullptr;
    QLineEdit* txtC1000ml = nullptr;
    QLineEdit* txtC500ml = nullptr;
    QLineEdit* txtC250ml = nullptr;
    QLineEdit* txtC200ml = nullptr;
    QLineEdit* txtB1000ml = nullptr;
    QLineEdit* txtB500ml = nullptr;
    QLineEdit* txtB250ml = nullptr;
    QLineEdit* txtB200ml = nullptr;
    QLineEdit* txtT1000ml = nullptr;
    QLineEdit* txtT500ml = nullptr;
    QLineEdit* txtT250ml = nullptr;
    QLineEdit* txtT200ml = nullptr;
    QPushButton* cmdGo = nullptr;
    QPushButton* cmdExit = nullptr;
    BoundGrid* DataGridBuffRates = nullptr;

    void cmdGo_Click();

private:
    std::array<QLineEdit*, 12> rateBoxes() const;
    void txtMemNo_LostFocus();
    void rateBox_LostFocus(QLineEdit* box);
    void BindPackRateGrid();
    void FormatPackRateGrid();
};

} // namespace kovrel
