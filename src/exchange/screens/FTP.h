#pragma once

#include "exchange/ExchangeFiles.h"
#include "exchange/screens/ExchangeInputs.h"
#include "platform/ftp/FtpSession.h"
#include "platform/ui/Form.h"
#include "platform/ui/MaskedEdit.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <functional>

namespace kovrel {

// Exchanges files with the mobile collection app's FTP server: each phone has a folder "mobile" + N
// under the root. Members and charts go up, the phone's collection.txt comes down and is imported.
class FTP : public Form {
    Q_OBJECT
public:
    explicit FTP(QWidget* parent = nullptr);

    QPushButton* Command1;
    QLabel* Label1;
    QComboBox* cmbDevice;
    QLabel* Label2;
    QComboBox* cmbcity;
    QLabel* lblCity;
    QPushButton* Command6;
    QPushButton* Command8;
    QPushButton* Command7;
    QGroupBox* Frame1;
    QLabel* Label3;
    MaskedEdit* maskDate;
    QLabel* Label4;
    QLineEdit* txtTime;
    QPushButton* vkCommand1;
    QLabel* Label5;
    QLabel* Label6;
    MaskedEdit* MaskEdBox1;
    QPushButton* vkCommand2;
    QLabel* StatusBar1;

    void Command1_Click();
    void cmbDevice_Click();
    void cmbDevice_LostFocus();
    void cmbcity_LostFocus();
    void Command6_Click();
    void Command8_Click();
    void Command7_Click();
    void vkCommand1_Click();
    void vkCommand2_Click();

    // Null when the FTP module is missing.
    ftp::FtpSession* session() { return m_session.get(); }

protected:
    bool Form_KeyDown(QKeyEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void focusMoved(QWidget* w, FocusMove move) override;

private:
    using Then = std::function<void(bool ok, const QString& message)>;
    // Runs the client's operation and then, once it has ended, the continuation.
    void run(const std::function<void()>& operation, Then then);
    void onFinished(bool ok, const QString& message);
    int deviceNumber() const;
    // Opens the device's folder, then runs next; a missing device does nothing.
    void inDeviceFolder(const std::function<void()>& next);
    void uploadFile(const QString& name, const QByteArray& bytes);
    void downloadThen(const std::function<void()>& next);
    QString localCollectionFile() const;
    void importRange(const QDate& from, const QDate& to, const QStringList& shifts, bool range);
    exchangeinputs::ImportDays importDays();
    void status(const QString& text);

    std::unique_ptr<ftp::FtpSession> m_session;
    Then m_then;
};

} // namespace kovrel
