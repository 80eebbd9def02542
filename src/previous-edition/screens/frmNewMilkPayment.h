#pragma once

#include "platform/ui/BoundGrid.h"
#include "platform/ui/Form.h"
#include "platform/ui/MaskedEdit.h"
#include "previous-edition/Payment.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>

namespace kovrel {

// The milk payment of the older table model: one member at a time, or every member of a range of numbers
// in one run, for a period and a bill date.
class frmNewMilkPayment : public Form {
    Q_OBJECT
public:
    explicit frmNewMilkPayment(QWidget* parent = nullptr);

    // Title row.
    QLabel* Label23 = nullptr;
    QLineEdit* txtExtraRsPerLtr = nullptr;
    QCheckBox* chkInstallment = nullptr;
    QCheckBox* chkInstallment1 = nullptr;

    // The range page.
    QWidget* Frame1 = nullptr;
    QComboBox* cmbPaymentType = nullptr;
    MaskedEdit* maskFromDate1 = nullptr;
    MaskedEdit* MaskToDate1 = nullptr;
    MaskedEdit* MaskBillDate1 = nullptr;
    QLineEdit* txtFromAc = nullptr;
    QLineEdit* txtToAc = nullptr;
    QPushButton* cmdCalculate = nullptr;
    QLabel* Label43 = nullptr;
    QProgressBar* ProgressBar1 = nullptr;
    BoundGrid* DataGridPayment = nullptr;
    BoundGrid* DataGridMembers = nullptr;
    QLabel* lblLiters = nullptr;
    QLabel* lblAmount = nullptr;
    QLabel* lblAdvance = nullptr;
    QLabel* lblNetAmount = nullptr;
    QPushButton* Command2 = nullptr;

    // The one-member page.
    MaskedEdit* MaskFromDate = nullptr;
    MaskedEdit* MaskToDate = nullptr;
    MaskedEdit* MaskBillDate = nullptr;
    QLineEdit* txtBillNo = nullptr;
    QLineEdit* txtMemberNo = nullptr;
    QComboBox* ComboMemberName = nullptr;
    BoundGrid* DataGrid1 = nullptr;
    QLineEdit* txtCowlitres = nullptr;
    QLineEdit* txtBufflitres = nullptr;
    QLineEdit* txtCowAmount = nullptr;
    QLineEdit* txtBuffAmount = nullptr;
    QLineEdit* txtTotalMilkPurchaseAmount = nullptr;
    BoundGrid* DataGridUchals = nullptr;
    QLabel* lblUchalAmount = nullptr;
    QLineEdit* txtUchal = nullptr;
    QLineEdit* txtCowDepositkapat = nullptr;
    QLineEdit* txtBuffDep0sitKapat = nullptr;
    QLabel* lblKapat = nullptr;
    QLineEdit* txtTotalPayment = nullptr;
    QLineEdit* txtExtraAmount = nullptr;
    QLineEdit* txtNetPayable = nullptr;
    QPushButton* CmdNew = nullptr;
    QPushButton* cmdModify = nullptr;
    QPushButton* CmdDelete = nullptr;
    QPushButton* CmdCancel = nullptr;
    QPushButton* cmdExit = nullptr;

    void ClearControls();
    void EnableControls();
    void CalNetPayment();
    void CalRunTotals();
    void GenerateBillNo();

protected:
    bool Form_KeyDown(QKeyEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void focusMoved(QWidget* control, FocusMove move) override;

private:
    void leave(QWidget* w);
    void cmbPaymentType_LostFocus();
    void maskFromDate1_LostFocus();
    void MaskBillDate1_LostFocus();
    void txtFromAc_LostFocus();
    void txtToAc_LostFocus();
    void MaskFromDate_LostFocus();
    void MaskBillDate_LostFocus();
    void txtMemberNo_LostFocus();
    void txtUchal_LostFocus();
    void cmdCalculate_Click();
    void CmdNew_Click();
    void CmdDelete_Click();
    void CmdCancel_Click();
    void chkInstallment_Click();
    void computeMember();
    void loadPayment();
    void showPayment(const previous::Payment& p);
    void clearFigures();
    void datesChanged();
    void FillCollectionGrid();
    void FormatCollectionGrid();
    void refreshUchalGrid();
    void refreshMemberGrid();
    // The run grid's headings, widths and formats, at opening and after a run.
    void FormatPaymentGrid();
    void runRange();
    bool refuseDate(MaskedEdit* box, bool periodStart);
    void fillPeriod(MaskedEdit* from, MaskedEdit* to, MaskedEdit* bill);
    previous::PaymentRequest request() const;
    QString durationWord() const;

    previous::Payment m_payment;
    bool m_ready = false;           // the controls are all made
    bool m_previousEdition = false; // KovrelVer2's form
    bool m_deleting = false;
    bool m_filling = false;      // the program is writing the figures: no recalculation in between
    bool m_datesChanged = false; // the figures shown were cleared by a change of the dates
    QString m_paymentMode;
};

} // namespace kovrel
