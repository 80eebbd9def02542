/*
 * Declares the form's boxes and buttons, handlers for clicks and for leaving a box, and switches
 * between add, edit and view mode. Box contents travel as a GroupRecord: one private helper
 * returns it and another takes it for display.
 */
#pragma once

#include "accounts/AccountGroups.h"
#include "accounts/screens/AccountsForm.h"
#include "platform/ui/MasterModes.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

namespace kovrel {

// The group screen: adds account groups and renames them. Groups are never deleted here.
class frmGroupMaster : public AccountsForm {
    Q_OBJECT
public:
    explicit frmGroupMaster(QWidget* parent = nullptr);

    // These pointers have no default value, so the constructor has to assign each one before any
    // handler reads it.
    QLineEdit* TxtGroupCode;
    QComboBox* CmbGroupName;
    QComboBox* CmbBaseGroup;
    QComboBox* CmbStatement;
    QComboBox* CmbLocation;
    QComboBox* CmbCrDr;
    QComboBox* CmbGuideLine;
    QPushButton* CmdNew;
    QPushButton* CmdEdit;
    QPushButton* CmdCancel;
    QPushButton* CmdExit;

    void Form_Load();
    void FillGroupNameList();
    void FillGuideLineList();
    void GenerateNewGroupNo();
    void ClearGroupFields();
    void SetAddMode();
    void SetEditMode();
    void SetViewMode();

    void CmdNew_Click();
    void CmdEdit_Click();
    void CmdCancel_Click();
    void CmdExit_Click();

    void TxtGroupCode_LostFocus();
    void CmbGroupName_LostFocus();
    void CmbBaseGroup_LostFocus();
    void CmbStatement_LostFocus();
    void CmbLocation_LostFocus();
    void CmbCrDr_LostFocus();

private:
    // This query and the next are const, so asking for the mode cannot change it.
    bool adding() const;
    bool modifying() const;
    QList<QWidget*> fields() const;
    MasterModes modes() const;
    // The first of the seven fields that holds no text, or nullptr.
    QWidget* firstEmptyField() const;
    GroupRecord record() const;
    // The two flags let the caller decide whether the name and the code are part of what is shown.
    void showGroup(const GroupRecord& g, bool withName, bool withCode);
    void afterSave();
};

} // namespace kovrel
