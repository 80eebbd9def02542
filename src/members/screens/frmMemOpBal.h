#pragma once

#include "members/MemberOpeningBalances.h"
#include "platform/ui/Form.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <array>

namespace kovrel {

// The opening balances of a member's five ledger accounts ("Member Accounts").
class frmMemOpBal : public Form {
    Q_OBJECT
public:
    explicit frmMemOpBal(QWidget* parent = nullptr);

    QLineEdit* TxtCRCode = nullptr;
    QComboBox* CmbCRName = nullptr;
    QLabel* lblThevNo = nullptr;
    QLabel* lblThevName = nullptr;
    QLineEdit* txtThevBal = nullptr;
    QLabel* lblDudhPurNo = nullptr;
    QLabel* lblDudhPurName = nullptr;
    QLineEdit* txtDudhPurBal = nullptr;
    QLabel* lblAdvNo = nullptr;
    QLabel* lblAdvName = nullptr;
    QLineEdit* txtAdvanceBal = nullptr;
    QLabel* lblKhadyaNo = nullptr;
    QLabel* lblKhadyaName = nullptr;
    QLineEdit* txtKhadyaBal = nullptr;
    QLabel* lblDudhSaleNo = nullptr;
    QLabel* lblDudhSaleName = nullptr;
    QLineEdit* txtDudhSaleBal = nullptr;
    QPushButton* cmdSave = nullptr;
    QPushButton* cmdExit = nullptr;

    void cmdSave_Click();
    void cmdExit_Click();

protected:
    void focusMoved(QWidget* w, FocusMove move) override;
    bool Form_KeyDown(QKeyEvent* e) override;

private:
    void show(const memberopenings::Openings& rows);
    void memberFound(const QSqlRecord& member);
    std::array<QLabel*, memberopenings::AccountCount> numberLabels() const;
    std::array<QLabel*, memberopenings::AccountCount> nameLabels() const;
    std::array<QLineEdit*, memberopenings::AccountCount> balanceBoxes() const;
    bool m_ready = false;
    QString m_shownName; // the name of the member whose rows are shown
};

} // namespace kovrel
