#pragma once

#include "platform/ui/Form.h"
#include "platform/ui/MaskedEdit.h"

#include <QComboBox>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>

namespace kovrel {

// Takes over the previous edition's members (with accounts and settings), collections of a period,
// settings and ports, and gives every member a fresh set of accounts.
class frmVerMigrationTool : public Form {
    Q_OBJECT
public:
    explicit frmVerMigrationTool(QWidget* parent = nullptr);

    QLabel* Label3;
    QPushButton* Command2;
    QPushButton* Command5;
    QLabel* Label4;
    QLabel* Label1;
    MaskedEdit* mskFromDate;
    QLabel* Label2;
    MaskedEdit* maskToDate;
    QLabel* Label7;
    QComboBox* Combo1;
    QPushButton* Command1;
    QLabel* lblCounter;
    QLabel* Label6;
    QPushButton* Command4;
    QProgressBar* prgProgress;

    void Command1_Click();
    void Command2_Click();
    void Command4_Click();
    void Command5_Click();

private:
    void showProgress(int done, int total, const QString& line);
    void say(const QStringList& messages);
};

} // namespace kovrel
