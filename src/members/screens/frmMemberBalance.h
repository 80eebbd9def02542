#pragma once

#include "members/MemberStatement.h"
#include "platform/ui/Form.h"

#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace kovrel {

// The member account statement: a member's balances as of a date, the statement of one account and
// the aggregate statement, printed through the report layer.
class frmMemberBalance : public Form {
    Q_OBJECT
public:
    explicit frmMemberBalance(QWidget* parent = nullptr);

    QDateEdit* MBDate = nullptr;
    QLineEdit* TxtCRCode = nullptr;
    QComboBox* CmbCRName = nullptr;
    QPushButton* cmdThev = nullptr;
    QPushButton* cmdKhadya = nullptr;
    QPushButton* cmdAdvance = nullptr;
    QPushButton* cmdChapkutter = nullptr;
    QPushButton* vkCommand1 = nullptr;
    QLabel* Label5 = nullptr;

    void FillMemberNames();
    void TxtCRCode_LostFocus();
    void CmbCRName_LostFocus();
    void Report(const QString& word);
    void vkCommand1_Click();

protected:
    bool Form_KeyDown(QKeyEvent* e) override;
    void focusMoved(QWidget* w, FocusMove move) override;

private:
    void showBalances();
    void print(const QString& report, const memberstatement::Statement& s);

    memberstatement::MemberAccounts m_accounts;
    qint64 m_memberNo = 0;
    bool m_ready = false;
};

} // namespace kovrel
