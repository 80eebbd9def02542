#pragma once

#include "platform/serial/CommPort.h"
#include "platform/ui/Form.h"
#include "settings/CompanySettings.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <functional>

namespace kovrel {

// The company settings screen: the open company's settings row, the analyser port, the fixed
// bill and receipt files and the receipt preview.
class frmAutoSettings : public Form {
    Q_OBJECT
public:
    explicit frmAutoSettings(QWidget* parent = nullptr);
    ~frmAutoSettings() override;

    QTabWidget* SSTab = nullptr;
    QLabel* lblMessage = nullptr;
    QPushButton* CmdSave = nullptr;
    QPushButton* CmdCancel = nullptr;
    QPushButton* CmdExit = nullptr;

    // Tab 0
    QComboBox* ComboAutoLiters = nullptr;
    QComboBox* ComboAutoFat = nullptr;
    QComboBox* ComboPrintStatus = nullptr;
    QComboBox* ComboReceipt = nullptr;
    QPushButton* cmdReceipt = nullptr;
    QComboBox* cmbPrevFat = nullptr;
    QComboBox* cmbCollDetails = nullptr;
    QCheckBox* CheckRepeatCol = nullptr;
    QCheckBox* CheckOverRate = nullptr;
    QComboBox* cmbFixTransport = nullptr;
    QListWidget* File2 = nullptr;
    QLineEdit* txtFixedReceiptFile = nullptr;
    QPushButton* Command3 = nullptr;
    QLineEdit* txtCowLimit = nullptr;
    QLineEdit* txtBuffLimit = nullptr;
    QComboBox* cmbFatRateType = nullptr;

    // Tab 1
    QComboBox* ComboPaymentDuration = nullptr;
    QLineEdit* txtCow = nullptr;
    QLineEdit* txtBuff = nullptr;
    QRadioButton* OptionAddThev = nullptr;
    QRadioButton* OptionPayable = nullptr;
    QRadioButton* OptionPayIt = nullptr;
    QRadioButton* OptionDiscount = nullptr;
    QLineEdit* txtFixedKapat = nullptr;
    QCheckBox* CheckSNU = nullptr;
    QCheckBox* CheckCNP = nullptr;
    QListWidget* File1 = nullptr;
    QLineEdit* txtFixedBillFile = nullptr;
    QPushButton* Command2 = nullptr;
    QPushButton* CmdBill = nullptr;

    // Tab 2
    QLineEdit* txtCowSaleRate = nullptr;
    QLineEdit* txtBuffSaleRate = nullptr;
    QLineEdit* txtMixSaleRate = nullptr;
    QComboBox* ComboMSRPrintStatus = nullptr;
    QFrame* Frame1 = nullptr;

    // Tab 3
    QComboBox* cmbLactoScannerManufacturer = nullptr;
    QComboBox* cmbLactoCommPort = nullptr;
    QComboBox* cmbLactoBaudRate = nullptr;
    QPushButton* Command1 = nullptr;
    QPlainTextEdit* Text1 = nullptr;
    CommPort* MSComm5 = nullptr;

    void Form_Load();
    void CmdSave_Click();
    void CmdCancel_Click();
    void Command1_Click();
    void Command2_Click();
    void Command3_Click();
    void cmdReceipt_Click();
    void MSComm5_OnComm();
    void done(int result) override;

protected:
    bool Form_KeyDown(QKeyEvent* e) override;
    void focusMoved(QWidget* w, FocusMove move) override;

private:
    struct Rule {
        std::function<bool()> applies;
        std::function<CompanySettings::LeaveCheck()> check;
    };

    void buildScreen();
    void buildRules();
    void showFields(const CompanySettingsFields& f, bool withScanner);
    CompanySettingsFields readFields() const;
    void setCheckText(QCheckBox* box, bool ticked);
    void CheckCNP_Toggled(bool ticked);
    QWidget* fieldOf(QWidget* w) const;
    void focusField(QWidget* w);
    // Runs the leave check of a field; false when it keeps the focus.
    bool leaveField(QWidget* w, bool byEnter);
    void enterPressed(QWidget* w);
    bool onTabBehind(QWidget* w) const;

    QList<QWidget*> m_enterOrder;
    QHash<QWidget*, QStringList> m_keyWords;
    QHash<QWidget*, QString> m_hints;
    QHash<QWidget*, Rule> m_rules;
    QList<QWidget*> m_numberFields;
    bool m_ready = false;
    bool m_previousEdition = false;
};

} // namespace kovrel
