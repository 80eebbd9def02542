/*
 * Declares a dialog in which the state of an unfinished entry lives in the widgets themselves:
 * their texts, and which of them are enabled. There is no separate record of the current cell, so
 * the handlers rely on being run in the order of the boxes.
 */
#pragma once

#include "platform/ui/BoundGrid.h"
#include "platform/ui/MaskedEdit.h"
#include "rates/screens/ChartForm.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace kovrel {

// The union's sale chart, entered cell by cell with steps; its two lists; the re-pricing of the
// union sales from a date.
class frmSanghDarPatrak : public ChartForm {
    Q_OBJECT
public:
    explicit frmSanghDarPatrak(QWidget* parent = nullptr);

    // inline lets the header define these texts once for the whole program, however many sources
    // include it.
    inline static const QString kEnterFat = QStringLiteral("Please enter fat");
    inline static const QString kEnterSnf = QStringLiteral("Please enter SNF");
    inline static const QString kNoMilkType = QStringLiteral("Please Check the Milk Type");
    inline static const QString kDone = QStringLiteral("Procedure is over.");

    QGroupBox* vkFrame1 = nullptr;
    QLabel* Label6 = nullptr;
    QComboBox* cmbAnimal = nullptr;
    QLabel* Label1 = nullptr;
    QLineEdit* txtFat = nullptr;
    QLabel* Label2 = nullptr;
    QLineEdit* txtSnf = nullptr;
    QLabel* lblCow = nullptr;
    QLineEdit* txtCowRate = nullptr;
    QLabel* lblBuff = nullptr;
    QLineEdit* txtBuffRate = nullptr;
    QPushButton* cmdGo = nullptr;
    QPushButton* Command4 = nullptr;
    QPushButton* Command3 = nullptr;
    QLabel* Label7 = nullptr;
    QLineEdit* txtFatPlus = nullptr;
    QLineEdit* txtSnfPlus = nullptr;
    QLineEdit* txtCowRatePlus = nullptr;
    QLineEdit* txtBuffRatePlus = nullptr;
    QPushButton* Command2 = nullptr;
    QPushButton* Command1 = nullptr;
    QPushButton* cmdOk = nullptr;
    QLabel* Label5 = nullptr;
    MaskedEdit* maskDate = nullptr;
    BoundGrid* DataGrid1 = nullptr;

    // The button handlers are public and can be called directly; cmdGo_Click then reads whatever
    // the boxes hold, without the range checks of the lost-focus handlers.
    void cmdGo_Click();
    void cmdOk_Click();
    void Command1_Click();
    void Command4_Click();

private:
    void cmbAnimal_LostFocus();
    void txtFat_LostFocus();
    void txtSnf_LostFocus();
    void ShowChart(bool fromCombo);
    void PrepareNextEntry();
    void printList(bool cow);
    // Read from the combo box at each call, so the answer can change between two handlers.
    bool cow() const;
};

} // namespace kovrel
