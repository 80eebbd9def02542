#pragma once

#include "collection/PeriodEntry.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/Form.h"
#include "platform/ui/MaskedEdit.h"

#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace kovrel {

// One member's pourings of one shift and animal typed for every date of a period, priced and saved at once.
class frmMemberwiseDataEntry : public Form {
    Q_OBJECT
public:
    explicit frmMemberwiseDataEntry(QWidget* parent = nullptr)
        : frmMemberwiseDataEntry(collection::PeriodGrid::Memberwise, parent)
    {}

    MaskedEdit* maskDate = nullptr;
    MaskedEdit* MaskEdBox1 = nullptr;
    QLineEdit* txtTime = nullptr;
    QLineEdit* txtMemberNo = nullptr;
    QComboBox* ComboMemberName = nullptr;
    QLineEdit* txtAnimal = nullptr;
    QPushButton* Command1 = nullptr; // "OK"
    FlexGrid* MSFlexGrid1 = nullptr;
    QPushButton* Command2 = nullptr; // save
    QLabel* lblCowFixFat = nullptr;
    QLabel* lblBuffFixFat = nullptr;
    QLabel* lblCowFixSNF = nullptr;
    QLabel* lblBuffFixSNF = nullptr;
    QLabel* lblCowFixCLR = nullptr;
    QLabel* lblBuffFixCLR = nullptr;
    QLabel* lblCity = nullptr;
    QLabel* lblMobileNo = nullptr;
    QLabel* lblRate = nullptr;
    QLabel* lblFooter = nullptr;

    void LoadMemberNames();
    void SetGridCaptions();
    void BuildPeriodRows();
    void SavePeriodPourings();

protected:
    frmMemberwiseDataEntry(collection::PeriodGrid grid, QWidget* parent);
    bool Form_KeyDown(QKeyEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void focusMoved(QWidget* control, FocusMove move) override;

private:
    void enter(QWidget* w);
    void leave(QWidget* w);
    bool keyPress(QWidget* w, QKeyEvent* e);
    bool gridKey(QKeyEvent* e);
    void txtMemberNo_LostFocus();
    void ComboMemberName_GotFocus();
    void ComboMemberName_LostFocus();
    void txtAnimal_GotFocus();
    void txtAnimal_LostFocus();
    void loadMember(const class QSqlRecord& m, bool byName);
    void MSFlexGrid1_EnterCell(int row, int column);
    void MSFlexGrid1_LeaveCell(int row, int column);
    QStringList gridRow(int row) const;
    double fixSnf(bool cow) const;

    collection::PeriodGrid m_grid;
    bool m_loading = true;
    bool mFirstKey = true; // the next key typed in the grid replaces the cell's text
    bool mSkipLeave = false;
    bool mFocusBounce = false;
    QDate m_builtFirst; // the period the rows were built for
    QDate m_builtLast;
};

// The same entry without the degree column: absolute fat and SNF, CLR 0.
class frmCardEntry : public frmMemberwiseDataEntry {
    Q_OBJECT
public:
    explicit frmCardEntry(QWidget* parent = nullptr);
    QFrame* vkFrame1 = nullptr;
};

} // namespace kovrel
