#pragma once

#include "billing/Bill.h"
#include "billing/BillRun.h"
#include "platform/ui/BoundGrid.h"
#include "platform/ui/Form.h"
#include "platform/ui/MaskedEdit.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <array>
#include <optional>

namespace kovrel {

// The milk bill screen: one member's bill for a period prepared, saved with its postings and deleted,
// or the bills of a range of members run at once. Formats 2 and 3 are this screen with their own layout
// and their bills in their format.
class frmDudhBill : public Form {
    Q_OBJECT
public:
    explicit frmDudhBill(QWidget* parent = nullptr);

    // Captions of the mode buttons; the caption is the mode.
    static inline const QString kNewCaption = QStringLiteral("&navaIna");
    static inline const QString kSaveCaption = QStringLiteral("&saovh");
    static inline const QString kDeleteCaption = QStringLiteral("KaoDNao..");
    static inline const QString kConfirmDeleteCaption = QStringLiteral("KaoDa");
    static inline const QString kOne = QStringLiteral("ek");
    static inline const QString kMany = QStringLiteral("Anaok");

    // Period and member.
    MaskedEdit* MaskFromDate = nullptr;
    MaskedEdit* MaskToDate = nullptr;
    MaskedEdit* MaskBillDate = nullptr;
    QLabel* lblPreviousBalance = nullptr;
    QLineEdit* txtBillNo = nullptr;
    QLineEdit* txtMemberNo = nullptr;
    QComboBox* ComboMemberName = nullptr;
    // Milk, extras and credits.
    QLineEdit* txtCowLiters = nullptr;
    QLineEdit* txtBuffLiters = nullptr;
    QLineEdit* txtCowAmount = nullptr;
    QLineEdit* txtBuffAmount = nullptr;
    QLineEdit* txtCowDeposit = nullptr;
    QLineEdit* txtBuffDeposit = nullptr;
    QLineEdit* txtCowTransport = nullptr;
    QLineEdit* txtBuffTransport = nullptr;
    QLineEdit* txtCowCommission = nullptr;
    QLineEdit* txtBuffCommission = nullptr;
    QLineEdit* txtGrossAmount = nullptr;
    QLineEdit* txtEkunTransport = nullptr;
    QLineEdit* txtEkunCommission = nullptr;
    QLineEdit* txtGrossKharediAmount = nullptr;
    QLineEdit* txtMagilFarakJama = nullptr;
    QLineEdit* txtEkunJama = nullptr;
    QLabel* lblCowVasDudh = nullptr;
    QLabel* lblBuffVasDudh = nullptr;
    QLabel* lblBuffFatDudh55 = nullptr;
    QLabel* lblCowKamiFatDudh = nullptr;
    QLabel* lblBuffKamiFatDudh = nullptr;
    // Deductions: the deposit row and heads 1 to 7 (index 0 is head 1).
    QLineEdit* txtPreDepoBal = nullptr;
    QLineEdit* txtDepositPlus = nullptr;
    QLabel* lblCurrDepoBal = nullptr;
    std::array<QLineEdit*, billing::kHeads> txtPreUchal{};
    std::array<QLabel*, billing::kHeads> lblUchalPlus{};
    std::array<QLineEdit*, billing::kHeads> txtUchalMinus{};
    std::array<QLabel*, billing::kHeads> lblCurrUchal{};
    QLabel* lblUchal2RokhJama = nullptr;
    QLabel* lblUchal3RokhJama = nullptr;
    QLabel* lblUchal4RokhJama = nullptr;
    QLabel* lblReducingBill = nullptr;
    QLineEdit* txtMagilFarakNave = nullptr;
    // Captions of the rows of heads 2, 3 and 4.
    QLabel* Label29 = nullptr;
    QLabel* Label25 = nullptr;
    QLabel* Label22 = nullptr;
    // Totals.
    QLineEdit* txtGrossBill = nullptr;
    QLineEdit* txtEkunNave = nullptr;
    QLineEdit* txtDiscount = nullptr;
    QLineEdit* txtNetBill = nullptr;
    QLineEdit* txtCurrentBalance = nullptr;
    QPushButton* cmdNew = nullptr;
    QPushButton* cmdDelete = nullptr;
    QPushButton* cmdCancel = nullptr;
    QPushButton* cmdExit = nullptr;
    // The method frame.
    QGroupBox* frameOneOrMultiple = nullptr;
    QComboBox* cmbDudhBillSingleOrMulti = nullptr;
    QCheckBox* chkAutoDeduction = nullptr;
    QCheckBox* chkRoundUp = nullptr;
    QPushButton* Command1 = nullptr;
    QLabel* lblPeriod1 = nullptr;
    MaskedEdit* MaskDate1 = nullptr;
    QLabel* lblPeriod2 = nullptr;
    MaskedEdit* MaskDate2 = nullptr;
    QLabel* lblMNo1 = nullptr;
    QLineEdit* txtMNoFrom = nullptr;
    QLabel* lblMno2 = nullptr;
    QLineEdit* txtMNoTo = nullptr;
    QLabel* lblSuchana = nullptr;
    QPushButton* Command3 = nullptr;
    QPushButton* Command4 = nullptr;
    QPushButton* Command2 = nullptr;
    QLabel* lblMsgforMult = nullptr;
    // The list of members without milk who owe.
    QGroupBox* vkFrame1 = nullptr;
    BoundGrid* DataGrid1 = nullptr;
    QPushButton* vkCommand1 = nullptr;
    // Other information, F5.
    QGroupBox* frameOtherInfo = nullptr;
    QLabel* lblZoneName = nullptr;
    QLabel* lblCity = nullptr;
    QLabel* lblAddress = nullptr;
    QLabel* lblMemberType = nullptr;
    QLabel* lblRateGrp = nullptr;
    QLabel* lblAnimal = nullptr;
    QLabel* lblStopPaymentIndication = nullptr;

    // The member name of the last member loaded, and the run flag ("No", "Yes" or empty).
    QString hName1;
    QString MultiRunFlag;

    void ClearBill();
    void SetIdleMode();
    void SetNewBillMode();
    void SetDeleteBillMode();
    void CalPaymentPeriod();
    void LoadBillMember(const QString& key);
    void PrepareMemberBill();

    void cmdNew_Click();
    void cmdDelete_Click();
    void cmdCancel_Click();
    void cmdExit_Click();
    void Command1_Click();
    void Command3_Click();
    void Command4_Click();
    void vkCommand1_Click();
    void cmbDudhBillSingleOrMulti_LostFocus();

    billing::PaymentFormat format() const { return m_format; }

protected:
    frmDudhBill(billing::PaymentFormat format, QWidget* parent);
    bool Form_KeyDown(QKeyEvent* e) override;
    void focusMoved(QWidget* control, FocusMove move) override;

private:
    void buildLayout();
    void enter(QWidget* w);
    void leave(QWidget* w);
    bool isNewMode() const;
    bool isDeleteMode() const;
    QList<QLineEdit*> amountFields() const;
    billing::BillOptions options() const;
    // The screen's fields and the bill value, each way.
    void readBill();
    void showBill();
    void showMember(const billing::BillMember& m);
    bool periodDateLeft(MaskedEdit* from, MaskedEdit* to, bool sendBack = true);
    bool towardsTheMethod() const;
    bool checkRunFields();
    bool runPeriodInYear();
    void formTotals(bool fromEkunNave);
    void refreshBalanceList();
    void runRefused(qint64 memberNo, const QString& name, billing::Refusal why);
    void runStopped(const billing::RunReport& report);
    bool refuseNegative(QLineEdit* box, double kept);

    const billing::PaymentFormat m_format;
    billing::Bill m_bill;
    std::optional<billing::BillMember> m_member;
    bool m_prepared = false;
    std::optional<billing::BillKey> m_deleteKey;
    bool m_ready = false;
};

} // namespace kovrel
