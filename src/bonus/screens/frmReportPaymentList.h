#pragma once

#include "platform/ui/Form.h"
#include "platform/ui/MaskedEdit.h"

#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

namespace kovrel {

// Prints the milk payment list of a payment date in the layout of the chosen payment mode.
class frmReportPaymentList : public Form {
    Q_OBJECT
public:
    explicit frmReportPaymentList(QWidget* parent = nullptr);

    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    MaskedEdit* MaskFromDate = nullptr;
    QRadioButton* Option1 = nullptr;
    QRadioButton* Option2 = nullptr;
    QRadioButton* Option3 = nullptr;
    QRadioButton* Option6 = nullptr;
    QRadioButton* Option4 = nullptr; // hidden: the transfer list with a cheque date
    QRadioButton* Option5 = nullptr; // hidden: the transfer list as a spreadsheet
    QLabel* Label3 = nullptr;
    MaskedEdit* mbChequedate = nullptr;
    QPushButton* cmdReport = nullptr;
    QPushButton* cmdExit = nullptr;

    void cmdReport_Click();
};

} // namespace kovrel
