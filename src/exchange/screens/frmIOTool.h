#pragma once

#include "exchange/ExchangeFiles.h"
#include "exchange/screens/ExchangeInputs.h"
#include "platform/ui/Form.h"
#include "platform/ui/MaskedEdit.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <functional>

namespace kovrel {

// Sends members and charts to the mobile collection app through the exchange folder (and, with Wi-Fi,
// a network folder) and takes the app's pourings back, for the three app formats.
class frmIOTool : public Form {
    Q_OBJECT
public:
    explicit frmIOTool(QWidget* parent = nullptr);

    QComboBox* Combo1;
    QComboBox* cmbcity;
    QLabel* lblCity;
    QCheckBox* chkUseWiFi;
    QLineEdit* txtIPAddress;
    QPushButton* Command6;
    QTabWidget* SSTab1;
    QLineEdit* txtMNoFrom;
    QLineEdit* txtMNoTo;
    QPushButton* Command1;
    QPushButton* Command2;
    QComboBox* cmbAnimal;
    QPushButton* Command4;
    MaskedEdit* maskDate;
    QLineEdit* txtTime;
    QPushButton* Command3;
    MaskedEdit* MaskEdBox1;
    QPushButton* Command5;
    QLabel* lblCounting;

    QString gmynetdrivepath;

    void Combo1_LostFocus();
    void cmbcity_LostFocus();
    void chkUseWiFi_Click();
    void Command6_Click();
    void Command1_Click();
    void Command2_Click();
    void Command4_Click();
    void Command3_Click();
    void Command5_Click();
    void FillCityCombo();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void focusMoved(QWidget* w, FocusMove move) override;

private:
    exchange::AppFormat format() const;
    // Runs work on the database of the chosen format with its company; false when it cannot be opened.
    bool withDatabase(const std::function<void(Database& db, int companyId)>& work);
    bool wifi() const { return chkUseWiFi->isChecked(); }
    // Fetches collection.txt from the network folder; false (with a message) when it cannot.
    bool fetchCollection();
    void sendToNetwork(const QString& name, const QString& done);
    void importDays(const QDate& from, const QDate& to, const QStringList& shifts, bool range);
    exchangeinputs::ImportDays importer();
};

} // namespace kovrel
