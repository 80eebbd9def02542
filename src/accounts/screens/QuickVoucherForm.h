#pragma once

#include "accounts/QuickVouchers.h"
#include "accounts/screens/VoucherScreenKit.h"
#include "accounts/VoucherRules.h"
#include "core/HandOver.h"
#include "platform/ui/BoundGrid.h"
#include "platform/ui/MaskedEdit.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <memory>
#include <optional>

namespace kovrel {

// How one of the three quick voucher screens differs from the others.
struct QuickVoucherSetup {
    enum class Side { None, Debit, Credit };
    QuickScreen screen;
    const char* formName;
    const char* caption;  // when the opener sets none
    Side cashSide;        // kept by the clearing, refreshed after a save or a deletion
    Side partySide;       // cleared when a used number is refused
    Side dateChangeFocus; // the code box that takes the focus after a date change and a deletion, once the
                          // cash side has its account
    bool creditNeedsDebitName;
    bool chequeShown;               // the cheque boxes are shown, the cheque date is a date picker
    bool zeroOnClear;               // the clearing puts "0" into both codes and the amount
    bool chequeDateFromVoucherDate; // the clearing copies the voucher date into the cheque date
    bool clearWhenRecallFindsNothing;
    bool hasReportSwitch;
    QString emptyTextRefused; // "credit" or "amount": also refused when blank, and emptied
    QString report;           // printed after a save: receipt or payment voucher, or none
    QString reportTypeWord;   // ... when the voucher carries this word
    QList<int> dayListWidths;
    QList<Qt::Alignment> dayListAlignments;

    static const QuickVoucherSetup& of(QuickScreen screen);
};

// The quick voucher template: one screen, configured by its setup, serving the kinds of one of
// the three screens. The entry steps an opener calls before it shows the screen are public.
class QuickVoucherForm : public VoucherScreen, public TakesHandOver {
    Q_OBJECT
public:
    QuickVoucherForm(const QuickVoucherSetup& setup, QWidget* parent, const HandOver& handOver);

    // The kind and mode are read at load; the entry steps run here, before the screen shows.
    void takeHandOver(const HandOver& h) override;

    QDateEdit* MBDate;
    QComboBox* CmbVouType;
    QLineEdit* TxtTransID;
    QLineEdit* TxtDRCode;
    QComboBox* CmbDRName;
    QLineEdit* TxtCRCode;
    QComboBox* CmbCRName;
    QLineEdit* txtAmount;
    QComboBox* CmbNarration;
    QLineEdit* TxtChequeeNo;
    QWidget* MBChequeeDate; // a masked box on the cash screens, a date picker on the cheque screen
    QPushButton* CmdNew;
    QPushButton* CmdDelete;
    QPushButton* CmdEdit;
    QPushButton* CmdCancel;
    QPushButton* CmdExit;
    BoundGrid* SrchGrid;
    QLineEdit* TxtTotalAmt;
    QCheckBox* chkReport; // cash-payment screen only, else null
    QLabel* Label11;      // debit balance before, side Label16
    QLabel* Label16;
    QLabel* Label12; // credit balance before, side Label17
    QLabel* Label17;
    QLabel* Label21; // debit balance after, side Label19
    QLabel* Label19;
    QLabel* Label20; // credit balance after, side Label18
    QLabel* Label18;

    void CmdNew_Click() override;
    void CmdEdit_Click() override;
    void CmdDelete_Click() override;

    void SetIdleMode() { setMode(Mode::Idle); }
    void SetNewMode() { setMode(Mode::New); }
    void SetEditMode() { setMode(Mode::Edit); }
    void SetDeleteMode() { setMode(Mode::Delete); }
    void ClearVoucherFields() override;
    void RefreshDayList();

    void TxtTransID_LostFocus() override;
    void SrchGrid_RowChosen() override;

    // The cheque date as the journal keeps it: yyyy-MM-dd, or the box's text when it holds no date.
    QString chequeDateToStore() const;
    // The voucher the last recall found, by its stored date and number.
    std::optional<std::pair<QDate, qint64>> recalled() const { return m_recalled; }

protected:
    void showEvent(QShowEvent* e) override;
    void dateLeft() override;

private:
    using Side = QuickVoucherSetup::Side;
    void load();
    void buildLayout();
    void clearSide(Side side, bool amountZero);
    QLineEdit* codeBox(Side side) const { return side == Side::Debit ? TxtDRCode : TxtCRCode; }
    QComboBox* nameBox(Side side) const { return side == Side::Debit ? CmbDRName : CmbCRName; }
    // Where the focus goes after a date change and a deletion: the party's code box, or the cash side's while
    // it has no account name.
    QLineEdit* nextCodeBox() const;
    void refreshCashSide();
    quickvoucher::Entry entry() const;
    bool refuse(bool changePress);
    void printVoucher();
    QString kindTypeWord() const;
    JournalChange changeFromFields(const QString& inWords) const;

    const QuickVoucherSetup& m_setup;
    const QString m_voucherKind; // the kind the opener chose ("Cash Payment", "Bank Deposit"...), or none
    const QString m_openMode;    // "Directly": the cash payment starts a new voucher as it loads
    qint64 m_cashCode = 0;
    QString m_inWords;
    std::optional<std::pair<QDate, qint64>> m_printed; // the voucher last saved through CmdNew
    std::optional<std::pair<QDate, qint64>> m_recalled;
};

// Cash receipts and bank withdrawals: cash on the debit side.
class frmQuickVoucher : public QuickVoucherForm {
    Q_OBJECT
public:
    explicit frmQuickVoucher(QWidget* parent = nullptr, const HandOver& handOver = {});
    static constexpr HandOverParts handOverParts()
    {
        return HandOverPart::VoucherKind | HandOverPart::OpenMode | HandOverPart::NewEntry | HandOverPart::VoucherType |
               HandOverPart::DebitAccount;
    }
};

// Cash payments and bank deposits: cash on the credit side.
class frmQuickVoucherCashP : public QuickVoucherForm {
    Q_OBJECT
public:
    explicit frmQuickVoucherCashP(QWidget* parent = nullptr, const HandOver& handOver = {});
    static constexpr HandOverParts handOverParts()
    {
        return HandOverPart::VoucherKind | HandOverPart::OpenMode | HandOverPart::NewEntry | HandOverPart::VoucherType |
               HandOverPart::CreditAccount;
    }
};

// Cheque payments, cheque receipts and journal vouchers.
class frmQuickVoucherCheque : public QuickVoucherForm {
    Q_OBJECT
public:
    explicit frmQuickVoucherCheque(QWidget* parent = nullptr, const HandOver& handOver = {});
    static constexpr HandOverParts handOverParts()
    {
        return HandOverPart::VoucherKind | HandOverPart::OpenMode | HandOverPart::NewEntry | HandOverPart::VoucherType;
    }
};

} // namespace kovrel
