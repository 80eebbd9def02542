#pragma once

#include "platform/ui/Form.h"

#include <QLabel>
#include <QPushButton>

namespace kovrel {

// The start screen: where the automatic backups go, the application backup, Start and Exit.
class frmAbout : public Form {
    Q_OBJECT
public:
    explicit frmAbout(QWidget* parent = nullptr);

    QPushButton* cmdOK;
    QPushButton* cmdExit;
    QPushButton* Command1;
    QLabel* lblPresentAutoBackupPath;
    QLabel* lblEntireFiles;
    QLabel* Label2;
    QLabel* Label3;
    QLabel* Label4;
    QLabel* Label5;
    QLabel* Label10;
    QLabel* lblVersion;

    void cmdOK_Click();
    void cmdExit_Click();
    void Command1_Click();

protected:
    bool Form_KeyDown(QKeyEvent* e) override;
};

// The caution screen: Accept leads to the main menu, or the collection screen on a
// collection-only station; Reject ends the program.
class frmTip : public Form {
    Q_OBJECT
public:
    explicit frmTip(QWidget* parent = nullptr);

    QPushButton* cmdOk;
    QPushButton* Command1;
    QLabel* Label2;

    void cmdOk_Click();
    void Command1_Click();
};

} // namespace kovrel
