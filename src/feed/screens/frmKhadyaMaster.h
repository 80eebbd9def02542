#pragma once

#include "core/screens/TutorForm.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>

namespace kovrel {

namespace feedui {
struct ModeButtons;
}

// The feed item master: items with their purchase and sale rates and their opening and closing stock.
class frmKhadyaMaster : public TutorForm {
    Q_OBJECT
public:
    explicit frmKhadyaMaster(QWidget* parent = nullptr);

    QGroupBox* A;
    QLineEdit* txtKhadyaCode;
    QComboBox* cmbKhyadyaName;
    QLineEdit* txtPurchaseRate;
    QLineEdit* txtSalesRate;
    QLineEdit* txtOpQty;
    QLineEdit* txtClQty;
    QPushButton* cmdAdd;
    QPushButton* cmdEdit;
    QPushButton* cmdDelete;
    QPushButton* cmdCancel;
    QPushButton* cmdExit;

    QString mOldItemName;
    QString mNewItemName;

    void AddButtonOFF();
    void EditButtonOFF();
    void DeleteButtonOFF();
    void AllButtonON();
    void ClearItemFields();
    void FillItemCombo();
    void GenerateNewNo();

    void cmdAdd_Click();
    void cmdEdit_Click();
    void cmdDelete_Click();
    void cmdCancel_Click();
    void cmdExit_Click();
    void txtKhadyaCode_LostFocus();
    void cmbKhyadyaName_LostFocus();

private:
    bool adding() const;
    bool editing() const;
    bool deleting() const;
    feedui::ModeButtons modeButtons() const;
    QList<QWidget*> fields() const;
    // The save's silent checks: the first failing field takes the focus.
    bool fieldsAccepted();
    void showValues(double purchase, double sale, double opening, double closing);
};

} // namespace kovrel
