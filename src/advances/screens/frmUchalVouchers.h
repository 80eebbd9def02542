#pragma once

#include "advances/OlderVouchers.h"
#include "platform/ui/Form.h"
#include "platform/ui/MasterModes.h"

#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace kovrel {

class FlexGrid;
class MaskedEdit;

// Advances given to members in the older journal: one voucher a date, number and member, one line per advance
// type gathered with " >", stored, changed (and printed) or deleted. Delete and Modify find the voucher through
// the pick list frmSelectInwards.
class frmUchalVouchers : public Form {
    Q_OBJECT
public:
    explicit frmUchalVouchers(QWidget* parent = nullptr);

    QLabel* lblFormTitle;
    QFrame* Frame1;
    QRadioButton* OptUchalEntry;
    QRadioButton* OptPaymentEntry;
    QPushButton* Command1;
    MaskedEdit* MaskTranDate1;
    QLineEdit* txtTranId1;
    QLineEdit* txtMemberNo1;
    QComboBox* ComboMemberName1;
    QLineEdit* txtAmount1;
    QPushButton* cmdAdd;
    QPushButton* cmdDel;
    QPushButton* cmdMod;
    MaskedEdit* MaskTranDate;
    QLineEdit* txtMemberNo;
    QComboBox* ComboMemberName;
    QComboBox* ComboUchalTypes;
    QLineEdit* txtUchalAmount;
    QPushButton* cmdGo;
    QLineEdit* txtAmount;
    QPushButton* CmdCancel;
    QPushButton* cmdExit;
    QLineEdit* txtTranNo;
    FlexGrid* DataGridUchals;

    // The name typed at the last print, offered at the next one.
    QString mPrintName;

    // The lines of the voucher on the screen.
    const advances::WorkingLines& workingLines() const { return m_lines; }

    void FillMemberCombo();
    void FillAdvanceTypes();
    void RefreshVoucherLinesGrid();
    void TotalVoucherLines();
    void LockGivenFields();
    void UnlockGivenFields();
    void ClearGivenFields();
    void FocusPendingButton();
    void SaveAdvanceGiven();
    void DeleteAdvanceGiven();
    void ModifyAdvanceGiven();
    void LoadAdvanceGiven(const advances::AdvanceVoucher& v);
    void PrintPaymentVoucher();

    void Command1_Click();
    void cmdAdd_Click();
    void cmdDel_Click();
    void cmdMod_Click();
    void cmdGo_Click();
    void CmdCancel_Click();
    void cmdExit_Click();

protected:
    bool Form_KeyDown(QKeyEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void focusMoved(QWidget* control, FocusMove move) override;

private:
    using Mode = MasterModes::Mode;

    QList<QWidget*> givenFields() const;
    void openMode(Mode m);
    // Back at rest after a mode: the focus on the button given, the fields shut and emptied, no lines.
    void toRest(QPushButton* focusOn);
    void pickVoucher();
    advances::AdvanceVoucher shownVoucher() const;
    int voucherNo() const;
    bool companyOpen();

    void enter(QWidget* w);
    void leave(QWidget* w);
    void MaskTranDate_GotFocus();
    void MaskTranDate_LostFocus();
    void txtMemberNo_LostFocus();
    void ComboMemberName_GotFocus();
    void ComboMemberName_LostFocus();
    void ComboUchalTypes_GotFocus();
    void ComboUchalTypes_LostFocus();
    void txtUchalAmount_LostFocus();
    bool keyPress(QWidget* w, QKeyEvent* e);

    MasterModes m_modes;
    advances::WorkingLines m_lines;
    // The date was refused, or no voucher of it found: the member number's leaving goes back to it.
    bool mDateRejected = false;
    // The advance-type box's text, kept at every change.
    QString mLastType;
    // While the screen itself moves the focus to rest, the fields it passes do no work.
    bool m_quiet = false;
};

} // namespace kovrel
