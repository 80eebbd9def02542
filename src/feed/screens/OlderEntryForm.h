#pragma once

#include "core/screens/TutorForm.h"
#include "feed/OlderEntries.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>

namespace kovrel {

namespace feedui {
struct ModeButtons;
}

class MaskedEdit;

// The older single-line feed entry: feed received (inward) or given to a member (outward). The two
// screens are one design; the kind decides the table, the number box and the party box.
class OlderEntryForm : public TutorForm {
    Q_OBJECT
public:
    OlderEntryForm(feed::EntryKind kind, QWidget* parent);

    QGroupBox* vkFrame1;
    MaskedEdit* mskDate;
    QLineEdit* txtAavakNo = nullptr;    // inward
    QLineEdit* txtJavakNo = nullptr;    // outward
    QComboBox* cmbName = nullptr;       // inward: the vendor, which the entry does not store
    QComboBox* cmbMemberName = nullptr; // outward: the member
    QComboBox* cmbKhyadyaName;
    QLineEdit* txtQty;
    QLineEdit* txtRate;
    QLineEdit* txtTotal;
    QPushButton* cmdAdd;
    QPushButton* cmdEdit;
    QPushButton* cmdDelete;
    QPushButton* cmdCancel;
    QPushButton* cmdExit;

    QLineEdit* numberBox() const { return m_no; }

    void AllButtonON();
    void AddButtonOFF();
    void EditButtonOFF();
    void DeleteButtonOFF();
    void ClearEntry();
    void GenerateNewNo();
    void FillItemCombo();
    void FillPartyCombo();

    void cmdAdd_Click();
    void cmdEdit_Click();
    void cmdDelete_Click();
    void cmdCancel_Click();
    void cmdExit_Click();
    void mskDate_LostFocus();
    void number_LostFocus();
    void txtRate_LostFocus();

private:
    bool outward() const { return m_kind == feed::EntryKind::Outward; }
    bool adding() const;
    bool editing() const;
    bool deleting() const;
    QList<QWidget*> fields() const;
    feedui::ModeButtons modeButtons() const;
    bool fieldsAccepted();
    feed::OlderEntry entry() const;

    feed::EntryKind m_kind;
    QLineEdit* m_no;
    QComboBox* m_party;
};

class frmAavakMaster : public OlderEntryForm {
    Q_OBJECT
public:
    explicit frmAavakMaster(QWidget* parent = nullptr) : OlderEntryForm(feed::EntryKind::Inward, parent) {}
};

class frmJavakMaster : public OlderEntryForm {
    Q_OBJECT
public:
    explicit frmJavakMaster(QWidget* parent = nullptr) : OlderEntryForm(feed::EntryKind::Outward, parent) {}
};

} // namespace kovrel
