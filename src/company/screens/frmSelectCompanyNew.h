#pragma once

#include "company/CompanyRecords.h"
#include "platform/ui/Form.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTreeWidget>

namespace kovrel {

// The company list: every company and accounting year of the directory. A click picks the company
// (after its login when it asks for one), a double click opens the row's year, and the new-year
// button takes a first year to open or to make.
class frmSelectCompanyNew : public Form {
    Q_OBJECT
public:
    explicit frmSelectCompanyNew(QWidget* parent = nullptr);

    QLabel* lblFormTitle;
    QLabel* lblCompanyName;
    QLabel* lblCompany;
    QLineEdit* txtCompanyName;
    QListWidget* ListCompanyNames;
    QTreeWidget* ItemView;
    QPushButton* vkCmdNewYear;
    QLabel* lblAccountingYear;
    QLineEdit* txtAccountingYear1;
    QLabel* lblDash;
    QLineEdit* txtAccountingYear2;
    QCheckBox* chkPrevBal;
    QCheckBox* chkAccItem;
    QGroupBox* FrameAnimation;
    QLabel* lblTask;

    QString mFromDate;
    QString mToDate;
    QString mAccountingYear;
    QString mSavedFile;
    QString mNewYearMode = QStringLiteral("No");

    void ListCompanyYears();
    // Picks the company of the row; false when its login did not pass.
    bool pickRow(QTreeWidgetItem* item);
    void ItemView_DblClick(QTreeWidgetItem* item);
    void vkCmdNewYear_Click();
    void OpenCompanyYear();

    void done(int r) override;

protected:
    void focusMoved(QWidget* w, FocusMove move) override;

private:
    bool login(const CompanyRow& company);
    void Form_Unload();
    void showYearBoxes(bool on);

    QList<CompanyRow> m_rows; // the directory rows, in ItemView's order
    bool m_busy = false;
    QTreeWidgetItem* m_refused = nullptr; // the row whose login last failed
    bool m_unloaded = false;
};

} // namespace kovrel
