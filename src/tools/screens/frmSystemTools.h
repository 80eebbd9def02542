#pragma once

#include "platform/ui/Form.h"
#include "platform/ui/MaskedEdit.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>

namespace kovrel {

// The society's maintenance tools: the exchange with a station's transfer file, the place and sales
// account repairs, the copy into the second installation, and the way to the migration screen.
class frmSystemTools : public Form {
    Q_OBJECT
public:
    explicit frmSystemTools(QWidget* parent = nullptr);

    QGroupBox* Frame1;
    QLabel* Label3;
    QLabel* Label5;
    QComboBox* ComboCity;
    QLabel* lblDate;
    MaskedEdit* maskDate;
    QLabel* lblTime;
    QLineEdit* txtTime;
    QPushButton* cmdExportMembers;
    QPushButton* cmdImportCollection;
    QPushButton* Command1;
    QLabel* lblRateExporting;
    QLabel* Label1;
    QPushButton* vkCommand1;
    QLabel* lblDone1;
    QLabel* Label2;
    QLineEdit* txtAdd;
    QPushButton* vkCommand2;
    QLabel* lblDone2;
    QLabel* Label4;
    QPushButton* vkCommand4;
    QPushButton* vkCommand3;
    QProgressBar* prgProgress;

    void cmdExportMembers_Click();
    void cmdImportCollection_Click();
    void Command1_Click();
    void vkCommand1_Click();
    void vkCommand2_Click();
    void vkCommand3_Click();
    void vkCommand4_Click();

protected:
    bool Form_KeyDown(QKeyEvent* e) override;

private:
    void showProgress(int done, int total);
    void say(const QStringList& messages);
};

} // namespace kovrel
