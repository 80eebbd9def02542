#pragma once

#include "bonus/screens/ProgressPanel.h"
#include "platform/ui/Form.h"
#include "platform/ui/MaskedEdit.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace kovrel {

// Prints the deposit and bonus slips, the monthly slips and the register of a period and member range from the
// milk bills; behind hidden buttons it prepares the bonus over the payment records, with or without the
// deposit refund, and lists them.
class frmNewBonusTool : public Form {
    Q_OBJECT
public:
    explicit frmNewBonusTool(QWidget* parent = nullptr);

    QLabel* lblFormTitle = nullptr;
    MaskedEdit* maskFromDate = nullptr;
    MaskedEdit* maskToDate = nullptr;
    QLineEdit* txtCowBonusRate = nullptr;
    QLineEdit* txtBuffBonusRate = nullptr;
    QLineEdit* txtFromAcNo = nullptr;
    QLineEdit* txtToAcNo = nullptr;
    QComboBox* cmbMilkType = nullptr;
    QLineEdit* txtCowThevRate = nullptr;
    QLineEdit* txtBuffThevRate = nullptr;
    QLineEdit* Text1 = nullptr;
    QCheckBox* chkAdvanceBalance = nullptr;
    QPushButton* cmdGo = nullptr;
    QPushButton* Command1 = nullptr;
    QPushButton* Command2 = nullptr;
    QPushButton* Command3 = nullptr;
    QPushButton* Command5 = nullptr;
    QPushButton* Command6 = nullptr;
    QPushButton* Command4 = nullptr;
    QPushButton* Command7 = nullptr;
    QWidget* Frame1 = nullptr;
    ProgressPanel progress;

    void cmdGo_Click();
    void Command5_Click();
    // The slips (Command2), the monthly slips (Command4) and the register (Command7).
    void printBills(const QString& reportName, bool monthly);

private:
    bool complete() const;
};

// Works out a bonus by fat bands per animal over a period and member range from the pourings, and lists it.
class frmNewBonusCollectionBased : public Form {
    Q_OBJECT
public:
    explicit frmNewBonusCollectionBased(QWidget* parent = nullptr);

    MaskedEdit* maskFromDate = nullptr;
    MaskedEdit* maskToDate = nullptr;
    QLineEdit* txtCowFatCond1 = nullptr;
    QLineEdit* txtCowBonusRate = nullptr;
    QLineEdit* txtCowFatCond2 = nullptr;
    QLineEdit* txtCowBonusRate2 = nullptr;
    QLineEdit* txtBuffFatCond1 = nullptr;
    QLineEdit* txtBuffBonusRate = nullptr;
    QLineEdit* txtBuffFatCond2 = nullptr;
    QLineEdit* txtBuffBonusRate2 = nullptr;
    QLineEdit* txtFromAcNo = nullptr;
    QLineEdit* txtToAcNo = nullptr;
    QComboBox* cmbMilkType = nullptr;
    QPushButton* cmdGo = nullptr;
    QPushButton* Command1 = nullptr;
    QPushButton* Command3 = nullptr;
    // Hidden controls that nothing shows.
    QPushButton* Command2 = nullptr;
    QLineEdit* Text1 = nullptr;
    QCheckBox* chkAdvanceBalance = nullptr;
    QWidget* Frame1 = nullptr;
    ProgressPanel progress;

    void cmdGo_Click();
    void Command1_Click();
    void Command2_Click();
};

} // namespace kovrel
