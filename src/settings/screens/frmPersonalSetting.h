#pragma once

#include "platform/ui/Form.h"
#include "settings/MemberSettings.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>

namespace kovrel {

// The member settings screen: one member's transport, deposit and fixed deductions, saved as
// that member's settings row, or applied to every member at once.
class frmPersonalSetting : public Form {
    Q_OBJECT
public:
    explicit frmPersonalSetting(QWidget* parent = nullptr);

    QGroupBox* Frame1 = nullptr;
    QLineEdit* txtMemberNo = nullptr;
    QComboBox* ComboMemberName = nullptr;
    QLineEdit* txtCowTransport = nullptr;
    QLineEdit* txtCowVikasNidhiFatCondition = nullptr;
    QLineEdit* txtBuffTransport = nullptr;
    QLineEdit* txtBuffVikasNidhiFatCondition = nullptr;
    QLineEdit* txtCowThev = nullptr;
    QComboBox* cmbCowThevPrakar = nullptr;
    QLineEdit* txtBuffThev = nullptr;
    QComboBox* cmbBuffThevPrakar = nullptr;
    QLineEdit* txtUchal1Installment = nullptr;
    QLineEdit* txtUchal2Installment = nullptr;
    QLineEdit* txtUchal3Installment = nullptr;
    QLineEdit* txtUchal4Installment = nullptr;
    QLineEdit* txtEkunUchalInstallment = nullptr;
    QPushButton* cmdGo = nullptr;
    QPushButton* vkCommand1 = nullptr;
    QPushButton* vkCommand2 = nullptr;
    QLineEdit* txtCowCommission = nullptr;
    QLineEdit* txtBuffCommission = nullptr;
    QLineEdit* txtUchal5Installment = nullptr;
    QLineEdit* txtUchal6Installment = nullptr;
    QLineEdit* txtUchal7Installment = nullptr;

    void Form_Load();
    void txtMemberNo_LostFocus();
    void cmdGo_Click();
    void vkCommand2_Click();
    void ZeroFillAmounts();
    void CalcInstalmentTotal();

protected:
    bool Form_KeyDown(QKeyEvent* e) override;
    void focusMoved(QWidget* w, FocusMove move) override;

private:
    MemberSettingFields fields() const;
    void show(const MemberSettingFields& f);
    QLineEdit* amountField(MemberSettingFields::Amount a) const;
    void fieldLeft(QWidget* w);

    QList<QWidget*> m_transportGroup;
    QList<QWidget*> m_thresholdGroup;
    bool m_updating = false;
    bool m_ready = false;
};

} // namespace kovrel
