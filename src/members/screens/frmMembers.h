/*
 * Declares the member entry screen, whose widgets hold the working values while a member is typed
 * in or shown. For a save, the values travel as one MemberEntry: entry() returns it,
 * firstMissingField takes it, and fieldOf leads from a members::Field to a widget. In the other
 * direction, FillMemberScreen starts from a database row. Key presses and focus moves arrive
 * through the two overrides of Form. The private fields keep what has to outlast a single event,
 * such as the number of the member shown and the values a New starts from.
 */
#pragma once

#include "members/MemberTextFonts.h"
#include "members/Members.h"
#include "platform/ui/Form.h"
#include "platform/ui/MasterModes.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSqlRecord>

namespace kovrel {

// The member register: members are added, found, changed and deleted; the mode is the caption of
// the mode buttons. What a save stores is done by members::addMember / modifyMember / deleteMember.
class frmMembers : public Form {
    Q_OBJECT
public:
    explicit frmMembers(QWidget* parent = nullptr);

    // The widget pointers are null until something assigns them, so code that dereferences one
    // must run after that.
    QPushButton* cmdAdd = nullptr;
    QPushButton* cmdDel = nullptr;
    QPushButton* cmdMod = nullptr;
    QLineEdit* txtMemberNo = nullptr;
    QComboBox* ComboMemberName = nullptr;
    QLineEdit* TxtAddress = nullptr;
    QComboBox* ComboCity = nullptr;
    QLineEdit* txtAnimal = nullptr;
    QLineEdit* txtPaymentType = nullptr;
    QLineEdit* txtOpeningBalance = nullptr;
    QLineEdit* txtOpeningDorC = nullptr;
    QLineEdit* txtClosingBalance = nullptr;
    QLineEdit* txtClosingDorC = nullptr;
    QComboBox* ComboBankName = nullptr;
    QLineEdit* txtBankAccountNo = nullptr;
    QComboBox* cmbBranchName = nullptr;
    QLineEdit* txtRTGS = nullptr;
    QComboBox* cmbPayTo = nullptr;
    QLineEdit* txtIFSC = nullptr;
    QLineEdit* txtCowOpeningThev = nullptr;
    QLineEdit* txtBuffOpeningThev = nullptr;
    QLineEdit* txtCowClosingThev = nullptr;
    QLineEdit* txtBuffClosingThev = nullptr;
    QLineEdit* txtCowOpeningLits = nullptr;
    QLineEdit* txtBuffOpeningLits = nullptr;
    QLineEdit* txtCowClosingLits = nullptr;
    QLineEdit* txtBuffClosingLits = nullptr;
    QLineEdit* txtFixFatCow = nullptr;
    QLineEdit* txtFixFatBuff = nullptr;
    QLineEdit* txtFixSnfCow = nullptr;
    QLineEdit* txtFixSnfBuff = nullptr;
    QLineEdit* txtOpeningUchal = nullptr;
    QLineEdit* txtClosingUchal = nullptr;
    QComboBox* cmbMemberType = nullptr;
    QComboBox* cmbFixTransport = nullptr;
    QPushButton* CmdCancel = nullptr;
    QPushButton* cmdExit = nullptr;
    QPushButton* Command1 = nullptr;
    QLabel* lblFormTitle = nullptr;
    QLabel* lblCompanyTitle = nullptr;
    QLabel* lblAcYear = nullptr;
    QLabel* lblGuide = nullptr;
    QLabel* lblBankName = nullptr;
    QLabel* lblBankAccountNo = nullptr;
    QLabel* lblBranchName = nullptr;
    QLabel* lblPayTo = nullptr;
    QLabel* lblRtgs = nullptr;
    QLabel* lblIfscCode = nullptr;
    QLabel* lblFixSnf = nullptr;

    void Form_Load();
    // The _Click methods are ordinary members, not declared under a slots section. The
    // string-based SLOT() form and Qt's connect-by-name therefore cannot find them; connect them
    // by member pointer or lambda, or call them directly.
    void cmdAdd_Click();
    void cmdMod_Click();
    void cmdDel_Click();
    void CmdCancel_Click();
    void SetButtonsIdle();
    void DisableMemberFields();
    void EnableMemberFields();
    void ClearMemberScreen();
    void ShowCompanyTitle();
    void FillMemberNameList();
    // Takes a row that is already fetched. QSqlRecord::value gives an invalid QVariant for a
    // column name the record lacks, and that converts to an empty string or 0, so a renamed column
    // can show as a blank box instead of an error.
    void FillMemberScreen(const QSqlRecord& row);
    void CalClosingBalance();
    void CalClosingUchal();
    // The kind is free text, so the compiler does not catch a misspelt one.
    void CalClosingThev(const QString& kind);
    void CalMemberCowLits();
    void CalMemberBuffLits();

    // The member the screen showed in this mode (0 when none) and its stored name.
    qint64 shownMemberNo() const { return m_shownMemberNo; }

protected:
    bool Form_KeyDown(QKeyEvent* e) override;
    void focusMoved(QWidget* w, FocusMove move) override;

private:
    // This class has no field for the mode, so changing a button's caption can change the mode
    // too.
    MasterModes modes() const;
    bool inAdd() const;
    bool inModify() const;
    bool inDelete() const;
    members::MemberEntry entry() const;
    QWidget* fieldOf(members::Field f) const;
    // Works on the entry passed in, so the check and the save agree when both are given the same
    // object. It returns one Field: with two blank fields, a single call names just one of them.
    members::Field firstMissingField(const members::MemberEntry& e) const;
    void applyFixTransportRule();
    void focusIfEnabled(QWidget* w);
    void sendFocus(QWidget* w);
    void showBankGroup(bool shown);
    void showTypedFonts(const members::TextFonts& fonts);
    void endMode();
    void fieldEntered(QWidget* w);
    void fieldLeft(QWidget* w);
    void txtMemberNo_Validate();
    void ComboMemberName_LostFocus();
    void txtAnimal_LostFocus();
    void txtPaymentType_LostFocus();
    void txtClosingDorC_LostFocus();
    void ComboCity_LostFocus();
    void ComboBankName_LostFocus();
    bool clickStands(QPushButton* b) const;

    // These lists hold plain pointers. Clearing a list deletes no widget, and deleting a widget
    // leaves its pointer behind in the list.
    QList<QWidget*> m_bankGroup;
    QList<QWidget*> m_memberFields;
    bool mNumberNotFound = false;
    QString mOldMemberName;
    qint64 mAccountId = 0;
    // These are binary doubles, in which 0.1 + 0.2 does not equal 0.3, so compare litres figures
    // with a tolerance.
    double mStoredCowOpeningLits = 0;
    double mStoredCowClosingLits = 0;
    double mStoredBuffOpeningLits = 0;
    double mStoredBuffClosingLits = 0;
    // Since 0 means none, a member numbered 0 could not be told apart from an empty screen.
    qint64 m_shownMemberNo = 0;
    // What the boxes hold when the screen opens; each New starts from it.
    struct NewDefaults {
        QString city;
        QString bank;
        QString paymentType;
        QString memberType;
        QString fixTransport;
    };
    // Its strings are empty until filled, so they must be set before the first New reads them.
    NewDefaults m_newDefaults;
    bool m_redirecting = false;
    bool m_closing = false;
    bool m_ready = false;
    bool m_previousEdition = false;
    // Command1 has switched the bank and branch lists to Marathi typing.
    bool m_bankMarathi = false;
};

} // namespace kovrel
