#pragma once

#include "accounts/screens/VoucherScreenKit.h"
#include "advances/MemberVoucher.h"
#include "core/HandOver.h"
#include "platform/ui/BoundGrid.h"
#include "platform/ui/MaskedEdit.h"
#include "sms/VoucherSms.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <memory>
#include <optional>

namespace kovrel {

// The member voucher screen: one design in four configurations. Cash stands on one side, the member's
// own ledger account on the other; the day's vouchers are listed below, and one of them can be opened,
// changed or deleted.
class MemberVoucherForm : public VoucherScreen, public TakesHandOver {
    Q_OBJECT
public:
    MemberVoucherForm(const MemberVoucherSetup& setup, QWidget* parent, const HandOver& handOver);

    // The entry steps of an opener (a new cash receipt), before the screen shows.
    void takeHandOver(const HandOver& h) override;

    const MemberVoucherSetup& setup() const { return m_setup; }

    QWidget* MBDate; // a date picker or a masked box, by configuration
    QLineEdit* TxtTransID;
    QLineEdit* TxtDRCode;
    QComboBox* CmbDRName;
    QLineEdit* TxtCRCode;
    QComboBox* CmbCRName;
    QLineEdit* txtMemberNo;
    QComboBox* cmbMember;
    QLineEdit* TxtAmount;
    QComboBox* CmbNarration;
    QComboBox* CmbVouType;
    QLineEdit* TxtChequeeNo;
    MaskedEdit* MBChequeeDate;
    QLabel* Label11; // debit balance before, side Label16
    QLabel* Label16;
    QLabel* Label12; // credit balance before, side Label17
    QLabel* Label17;
    QLabel* Label21; // debit balance after, side Label19
    QLabel* Label19;
    QLabel* Label20; // credit balance after, side Label18
    QLabel* Label18;
    BoundGrid* SrchGrid;
    QLineEdit* TxtTotalAmt;
    QCheckBox* chkSMS;
    QCheckBox* chkReport;
    QCheckBox* chkDirect;
    QCheckBox* Check1; // "Refund Depost"
    QCheckBox* chkRefundAll;
    QLabel* lblSmsStatus;
    QPushButton* CmdNew;
    QPushButton* CmdDelete;
    QPushButton* CmdEdit;
    QPushButton* CmdCancel;
    QPushButton* cmdExit;

    void CmdNew_Click() override;
    void CmdDelete_Click() override;
    void chkRefundAll_Click();
    void SrchGrid_RowChosen() override;

    void txtMemberNo_LostFocus();
    void cmbMember_LostFocus();
    void TxtTransID_LostFocus() override;
    void CmbNarration_LostFocus() override;

    void EnableFieldsNew() { setMode(Mode::New); }
    void DisableFields();
    void ClearFields();
    void FillSrchGrid();
    void FillNarrationCombo();
    void FillMemberCombo();

    void setVoucherDate(const QDate& date);
    // The voucher opened from the day list, by its date and number.
    std::optional<std::pair<QDate, qint64>> opened() const { return m_opened; }

protected:
    void showEvent(QShowEvent* e) override;
    void ClearVoucherFields() override { ClearFields(); }
    void enterMode(Mode m) override;
    void dateLeft() override;

private:
    using Side = VoucherAccounts::Side;
    void load();
    void buildLayout();
    QLineEdit* codeBox(Side s) const { return s == Side::Debit ? TxtDRCode : TxtCRCode; }
    QComboBox* nameBox(Side s) const { return s == Side::Debit ? CmbDRName : CmbCRName; }
    Side memberSide() const { return m_setup.cashOnDebit ? Side::Credit : Side::Debit; }
    Side cashSide() const { return m_setup.cashOnDebit ? Side::Debit : Side::Credit; }
    MemberLink memberLink() const;
    void putMemberAccount(const membervouchers::Member& m);
    void refreshCashSide();
    QString chequeDateIso() const;
    void openVoucher(qint64 number);
    void closeOpened();
    sms::VoucherScreen smsScreen() const;
    void afterWrite();
    void printVoucher(const QDate& date, qint64 number);
    membervouchers::Entry entry() const;
    membervouchers::OpenYear openYear() const;
    bool refused(const membervouchers::Refusal& r);

    const MemberVoucherSetup& m_setup;
    const QString m_voucherKind; // "Cash Payment": the cash account on the credit side
    const QString m_openMode;    // "Directly": a new voucher is started as the screen loads
    qint64 m_cashCode = 0;
    std::optional<std::pair<QDate, qint64>> m_opened;
};

// Advance paid to a member, or out of the member's deposit while "Refund Depost" is ticked.
class frmUchalPayment : public MemberVoucherForm {
    Q_OBJECT
public:
    explicit frmUchalPayment(QWidget* parent = nullptr, const HandOver& handOver = {});
    static constexpr HandOverParts handOverParts() { return HandOverPart::VoucherKind | HandOverPart::OpenMode; }
};

// Money received from a member against the advance; its opener starts the new cash receipt.
class frmUchalReceipt : public MemberVoucherForm {
    Q_OBJECT
public:
    explicit frmUchalReceipt(QWidget* parent = nullptr, const HandOver& handOver = {});
    static constexpr HandOverParts handOverParts()
    {
        return HandOverPart::VoucherKind | HandOverPart::OpenMode | HandOverPart::NewEntry | HandOverPart::VoucherType |
               HandOverPart::DebitAccount;
    }
};

// A member's deposit paid back, to one member or to all.
class frmThevNave : public MemberVoucherForm {
    Q_OBJECT
public:
    explicit frmThevNave(QWidget* parent = nullptr, const HandOver& handOver = {});
    static constexpr HandOverParts handOverParts() { return HandOverPart::VoucherKind | HandOverPart::OpenMode; }
};

// A cattle-feed amount put on a member's feed account against cash.
class frmKhadyNaveOnly : public MemberVoucherForm {
    Q_OBJECT
public:
    explicit frmKhadyNaveOnly(QWidget* parent = nullptr, const HandOver& handOver = {});
    static constexpr HandOverParts handOverParts() { return HandOverPart::VoucherKind | HandOverPart::OpenMode; }
};

} // namespace kovrel
