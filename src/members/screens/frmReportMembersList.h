#pragma once

#include "members/MemberList.h"
#include "platform/ui/Form.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

namespace kovrel {

// The member list: the whole list, one centre or one animal, printed to the preview. What is listed
// is decided by memberlist::fillMembersList from the options read here.
class frmReportMembersList : public Form {
    Q_OBJECT
public:
    explicit frmReportMembersList(QWidget* parent = nullptr);

    QRadioButton* OptionList = nullptr;
    QRadioButton* OptionArea = nullptr;
    QComboBox* ComboArea = nullptr;
    QRadioButton* OptionMilk = nullptr;
    QGroupBox* FrameAnimal = nullptr;
    QRadioButton* OptionCow = nullptr;
    QRadioButton* OptionBuff = nullptr;
    QRadioButton* OptionBoth = nullptr;
    QPushButton* CmdRepo = nullptr;
    QPushButton* CmdExit = nullptr;
    QLabel* lblFormTitle = nullptr;

    void OptionList_Click();
    void OptionArea_Click();
    void OptionMilk_Click();
    void CmdRepo_Click();

    // The criterion and the animal word as the options stand.
    memberlist::Criterion criterion() const;
    QString animal() const;

protected:
    bool Form_KeyDown(QKeyEvent* e) override;

private:
    QButtonGroup* m_criteria = nullptr;
    QButtonGroup* m_animals = nullptr;
};

} // namespace kovrel
