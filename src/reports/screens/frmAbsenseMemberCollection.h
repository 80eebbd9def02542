#pragma once

#include "platform/ui/BoundGrid.h"
#include "platform/ui/MaskedEdit.h"
#include "reports/screens/ReportScreen.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace kovrel {

// The members who poured in the shift on the day before the date and have not poured that animal in that shift
// on the date.
class frmAbsenseMemberCollection : public reports::ReportScreen {
    Q_OBJECT
public:
    explicit frmAbsenseMemberCollection(QWidget* parent = nullptr);

    QLabel* Label28 = nullptr;
    MaskedEdit* MaskDate = nullptr;
    QLineEdit* txtTime = nullptr;
    QLineEdit* txtAnimal = nullptr;
    QLabel* lblAnimal = nullptr;
    QPushButton* Command1 = nullptr;
    BoundGrid* DataGridMembers = nullptr;

    void Command1_Click();

protected:
    void leave(QWidget* control) override;
    bool keyIn(QWidget* control, QKeyEvent* e) override;

private:
    bool m_previousEdition = false;
    void showList();
};

} // namespace kovrel
