#pragma once

#include "platform/ui/Form.h"

#include <QComboBox>
#include <QPushButton>

namespace kovrel {

// The chart of accounts printed as one list or by group, by number or by name.
class AccountListReport : public Form {
    Q_OBJECT
public:
    explicit AccountListReport(QWidget* parent = nullptr);

    QComboBox* CmbType = nullptr;
    QComboBox* CmbOrder = nullptr;
    QPushButton* CmdReport = nullptr;
    QPushButton* CmdExit = nullptr;

    void CmdReport_Click();

protected:
    void focusMoved(QWidget* w, FocusMove move) override;

private:
    void combo_LostFocus(QComboBox* combo);
};

} // namespace kovrel
