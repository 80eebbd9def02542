/*
 * Declares the vendor screen with its controls public, so that a free function can read them to
 * build the record. The form keeps no mode or record of its own: the buttons carry the mode and
 * the boxes hold the entry until it is saved.
 */
#pragma once

#include "core/screens/TutorForm.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>

namespace kovrel {

namespace feedui {
// Declared only, as modeButtons() merely names it as a return type; code that calls it needs the
// full type from FeedUi.h.
struct ModeButtons;
}

// The older feed vendor list: number, name, opening balance and phone number.
class FrmVendorMaster : public TutorForm {
    Q_OBJECT
public:
    explicit FrmVendorMaster(QWidget* parent = nullptr);

    QGroupBox* vkFrame1;
    QLineEdit* txtCode;
    QComboBox* cmbName;
    QLineEdit* txtOpBal;
    QLineEdit* txtPhoneNo;
    QPushButton* cmdAdd;
    QPushButton* cmdEdit;
    QPushButton* cmdDelete;
    QPushButton* cmdCancel;
    QPushButton* cmdExit;

    void AddButtonOFF();
    void EditButtonOFF();
    void DeleteButtonOFF();
    void AllButtonON();
    void ClearVendorFields();
    void FillVendorCombo();
    void GenerateNewNo();

    void cmdAdd_Click();
    void cmdEdit_Click();
    void cmdDelete_Click();
    void cmdCancel_Click();
    void cmdExit_Click();
    void txtCode_LostFocus();
    void cmbName_LostFocus();

private:
    bool adding() const;
    bool editing() const;
    bool deleting() const;
    QList<QWidget*> fields() const;
    feedui::ModeButtons modeButtons() const;
    bool fieldsAccepted();
};

} // namespace kovrel
