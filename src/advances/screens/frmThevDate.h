#pragma once

#include "platform/ui/Form.h"

#include <QLabel>
#include <QPushButton>

namespace kovrel {

class MaskedEdit;

// The deposit working period: a first and a last day that become the open company-year's dates.
class frmThevDate : public Form {
    Q_OBJECT
public:
    explicit frmThevDate(QWidget* parent = nullptr);

    QLabel* Label2;
    QLabel* LabelDate;
    MaskedEdit* MaskFromDate;
    QLabel* Label1;
    MaskedEdit* MaskEdBox1;
    QPushButton* Command1;
    QPushButton* Command2;

    void Command1_Click();
    void Command2_Click();
};

} // namespace kovrel
