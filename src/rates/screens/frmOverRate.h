/*
 * Declares the dialog's widgets as public pointers that start null, so none may be used before it
 * has been assigned. The button handlers are public and can be called without a click, while the
 * handlers for lost focus and the readers date(), group() and animal() are private.
 * toBox_LostFocus takes its two boxes and its label as arguments, so that one method can serve
 * both the fat and the SNF range.
 */
#pragma once

#include "platform/ui/MaskedEdit.h"
#include "rates/screens/ChartForm.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace kovrel {

// The over-rate charts by fat and SNF of a centre and date: generated from a starting rate and
// steps, deleted, printed and applied to the recorded pourings.
class frmOverRate : public ChartForm {
    Q_OBJECT
public:
    explicit frmOverRate(QWidget* parent = nullptr);

    QLabel* lblFormTitle = nullptr;
    MaskedEdit* maskDate = nullptr;
    QComboBox* Combo1 = nullptr;
    QComboBox* ComboRateGrp = nullptr;
    QLineEdit* txtBaseRate = nullptr;
    QLineEdit* txtFat1 = nullptr;
    QLineEdit* txtFat2 = nullptr;
    QLabel* lblFatPlusMinus = nullptr;
    QLineEdit* txtFatPlusMinus = nullptr;
    QLineEdit* txtSNF1 = nullptr;
    QLineEdit* txtSNF2 = nullptr;
    QLabel* lblSNFPlusMinus = nullptr;
    QLineEdit* txtSNFPlusMinus = nullptr;
    QLineEdit* txtRunningBaseRate = nullptr;
    QLineEdit* txtRunningBaseRateFat = nullptr;
    QPushButton* cmdGo = nullptr;
    QPushButton* cmdOk = nullptr;
    QPushButton* CmdDel = nullptr;
    QPushButton* CmdReport = nullptr;
    QPushButton* Command1 = nullptr;
    QPushButton* CmdExit = nullptr;

    // Belongs to the instance, so two open dialogs do not share a table name.
    QString mChartTable;

    void cmdGo_Click();
    void cmdOk_Click();
    void CmdDel_Click();
    void CmdReport_Click();
    void Command1_Click();

private:
    void Combo1_LostFocus();
    void toBox_LostFocus(QLineEdit* from, QLineEdit* to, QLabel* direction);
    void maskDate_LostFocus();
    QDate date() const;
    QString group() const;
    QString animal() const;
};

} // namespace kovrel
