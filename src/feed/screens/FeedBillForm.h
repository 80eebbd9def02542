#pragma once

#include "core/screens/TutorForm.h"
#include "feed/FeedBills.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace kovrel {

namespace feedui {
struct ModeButtons;
}

class BoundGrid;
class MaskedEdit;

// The feed bill screen: one design for the sale bills to members and the purchase bills from suppliers,
// the kind deciding the points where they differ.
class FeedBillForm : public TutorForm {
    Q_OBJECT
public:
    FeedBillForm(feed::BillKind kind, QWidget* parent);

    QGroupBox* vkFrame1;
    MaskedEdit* mskDate;
    QLineEdit* txtJavakNo;
    QLineEdit* txtMemberNo;
    QComboBox* cmbMemberName;
    QLabel* lblAccClBal;
    QLabel* lblClNature;
    QLabel* lblFinalBal;
    QLineEdit* txtSrNo;
    QLineEdit* txtKhadyaCode;
    QComboBox* cmbKhyadyaName;
    QLineEdit* txtQty;
    QLineEdit* txtRate;
    QLineEdit* txtTotal;
    QPushButton* cmdAddInfo;
    QPushButton* cmdDelInfo;
    QLineEdit* TxtTotalAmt;
    QPushButton* cmdAdd;
    QPushButton* CmdEdit;
    QPushButton* CmdDelete;
    QPushButton* CmdCancel;
    QPushButton* cmdExit;
    BoundGrid* SalesGrid;
    QCheckBox* chkReport = nullptr; // sale only
    QCheckBox* chkList;
    QCheckBox* Check1;
    QCheckBox* chkSMS = nullptr; // sale only
    BoundGrid* SrchGrid;
    QLabel* lblDailyTotal = nullptr;   // sale only
    QPushButton* vkCommand1 = nullptr; // sale only
    QLabel* lblSmsStatus = nullptr;    // sale only
    QLabel* Label8 = nullptr;          // sale only
    QGroupBox* Frame1 = nullptr;       // purchase only: the bill list
    QPushButton* CmdFrame = nullptr;   // purchase only

    // The screen's state beside its controls: the member's feed account (sale), and the journal number of
    // the bill shown, the limit of its balance.
    qint64 mPartyAccountCode = 0;
    QString mPartyAccountName;
    QString mBillJournalNo;

    feed::BillKind kind() const { return m_kind; }
    bool isSale() const { return m_kind == feed::BillKind::Sale; }

    void Form_Load();
    void AddButtonOFF();
    void EditButtonOFF();
    void DeleteButtonOFF();
    void AllButtonON();
    void FillItemCombo();
    void FillPartyCombo();
    void ClearBill();
    void BindSearchGrid(const QString& sql);
    void ShowDailyBills();
    void FillGrid();
    void calculation();
    void GenerateNewNo();

    void cmdAdd_Click();
    void CmdEdit_Click();
    void CmdDelete_Click();
    void CmdCancel_Click();
    void cmdExit_Click();
    void cmdAddInfo_Click();
    void cmdDelInfo_Click();
    void vkCommand1_Click();
    void chkList_Click();
    void CmdFrame_Click();

    void mskDate_LostFocus();
    void txtJavakNo_LostFocus();
    void txtMemberNo_LostFocus();
    void cmbMemberName_LostFocus();
    void txtSrNo_GotFocus();
    void txtSrNo_LostFocus();
    void txtKhadyaCode_LostFocus();
    void cmbKhyadyaName_LostFocus();
    void txtQty_LostFocus();
    void txtRate_LostFocus();
    void txtTotal_LostFocus();

protected:
    bool Form_KeyDown(QKeyEvent* e) override;
    void focusMoved(QWidget* control, FocusMove move) override;

private:
    bool adding() const;
    bool editing() const;
    bool deleting() const;
    QList<QWidget*> entryFields() const;
    feedui::ModeButtons modeButtons() const;
    QDate billDate() const;
    qint64 billNo() const;
    void lockParty(bool locked);
    void showParty(const feed::Party& p);
    void showBalance(qint64 accountCode);
    void clearLineFields(bool empty);
    void loadBill(const feed::BillHeader& h);
    // The save's checks with their focus and messages; the bill to store when they pass.
    std::optional<feed::BillSave> checkedSave();
    void printReceipt(bool toPrinter);
    void afterChange();

    feed::BillKind m_kind;
};

class frmKhadyaSale : public FeedBillForm {
    Q_OBJECT
public:
    explicit frmKhadyaSale(QWidget* parent = nullptr) : FeedBillForm(feed::BillKind::Sale, parent) {}
};

class frmKhadyaPurchase : public FeedBillForm {
    Q_OBJECT
public:
    explicit frmKhadyaPurchase(QWidget* parent = nullptr) : FeedBillForm(feed::BillKind::Purchase, parent) {}
};

} // namespace kovrel
