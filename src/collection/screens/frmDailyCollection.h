#pragma once

#include "core/screens/TutorForm.h"
#include "collection/DailyCollection.h"
#include "platform/ui/BoundGrid.h"
#include "platform/ui/MasterModes.h"
#include "platform/ui/MaskedEdit.h"

#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace kovrel {

// The previous edition's member-wise daily entry: one pouring at a time added, changed or removed, priced from
// the dated fat-only chart; after a save the date moves on a day for the same member's next pouring.
class frmDailyCollection : public TutorForm {
    Q_OBJECT
public:
    explicit frmDailyCollection(QWidget* parent = nullptr);

    QLabel* lblTitle = nullptr;
    QLineEdit* txtMemberNo = nullptr;
    QComboBox* cmbMemberName = nullptr;
    MaskedEdit* MasKCollectionDate = nullptr;
    QComboBox* cmbCollectionTime = nullptr;
    QLineEdit* txtCollectionNo = nullptr;
    QLineEdit* txtAnimal = nullptr;
    QLineEdit* txtLiters = nullptr;
    QLineEdit* txtFat = nullptr;
    QLineEdit* txtRate = nullptr;
    QLineEdit* txtAmount = nullptr;
    QPushButton* cmdAdd = nullptr;
    QPushButton* cmdModify = nullptr;
    QPushButton* cmdDelete = nullptr;
    QPushButton* cmdCancel = nullptr;
    QPushButton* cmdExit = nullptr;
    QFrame* Frame1 = nullptr;
    BoundGrid* DataGrid1 = nullptr;

    void SetIdleMode();
    void SetAddMode();
    void EnableAllFields();
    void SetModifyMode();
    void SetDeleteMode();
    void ClearFigures();
    void ClearAllFields();
    void ClearMask();
    void FillPouringsGrid();
    void SetGridColumns();

    void cmdAdd_Click();
    void cmdModify_Click();
    void cmdDelete_Click();
    void cmdCancel_Click();
    void cmdExit_Click();
    void DataGrid1_Click(const QModelIndex& index);

protected:
    bool Form_KeyDown(QKeyEvent* e) override;

private:
    void Form_Load();
    void txtMemberNo_LostFocus();
    void cmbCollectionTime_LostFocus();
    void txtCollectionNo_LostFocus();
    void txtAnimal_LostFocus();
    void txtLiters_LostFocus();
    void txtFat_LostFocus();
    void txtRate_LostFocus();
    void txtAmount_LostFocus();

    MasterModes modes() const;
    QList<QWidget*> allFields() const;
    QList<QWidget*> keyFields() const;
    collection::daily::Entry entry() const;
    QDate date() const;
    QWidget* boxOf(collection::daily::Field f) const;
    // The boxes a save, change or removal uses, checked before it; false (the focus on the first wrong one) when
    // one holds no value it can take, or no company-year is open.
    bool readyFor(collection::daily::Use use);
    void LoadPouring();
    void SavePouring();
    void ChangePouring();
    void RemovePouring();
    void backToIdle(QWidget* focus);
    // The save button of add or modify mode, when one shows it.
    QPushButton* saveButton() const;
};

} // namespace kovrel
