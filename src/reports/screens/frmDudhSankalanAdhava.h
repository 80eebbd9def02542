#pragma once

#include "platform/reportdata/ReportData.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/MaskedEdit.h"
#include "reports/CollectionReview.h"
#include "reports/screens/ReportScreen.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace kovrel {

// The review of a period member by member: litres, amounts, deposit, transport and net; one member's pourings
// by animal, opening one of them in collection entry, and deleting the member's pourings of the period.
class frmDudhSankalanAdhava : public reports::ReportScreen {
    Q_OBJECT
public:
    explicit frmDudhSankalanAdhava(QWidget* parent = nullptr);

    MaskedEdit* maskFromDate = nullptr;
    MaskedEdit* maskToDate = nullptr;
    QLineEdit* txtMNoFrom = nullptr;
    QLineEdit* txtMNoTo = nullptr;
    QLineEdit* txtTime = nullptr;
    QPushButton* vkCommand1 = nullptr;
    QPushButton* vkCommand3 = nullptr;
    FlexGrid* LstTotalCollection = nullptr;
    QLabel* lblTCowLtr = nullptr;
    QLabel* lblTBuffLtr = nullptr;
    QLabel* lblTotalLtrs = nullptr;
    QLabel* lblTCowAmt = nullptr;
    QLabel* lblTBuffAmt = nullptr;
    QLabel* lblTotalAmt = nullptr;
    QLabel* lblTThev = nullptr;
    QLabel* lblTSankalan = nullptr;
    QLabel* lblTotalNet = nullptr;
    QFrame* vkFrame2 = nullptr;
    QLineEdit* txtCowTransport = nullptr;
    QLineEdit* txtBuffTransport = nullptr;

    QFrame* framePersonalDetails = nullptr;
    QLabel* lblMemberNo = nullptr;
    QLabel* lblMemberName = nullptr;
    FlexGrid* ListView1 = nullptr;
    FlexGrid* ListView2 = nullptr;
    QLabel* lblCowLtr = nullptr;
    QLabel* lblCowAmt = nullptr;
    QLabel* lblBuffLtr = nullptr;
    QLabel* lblBuffAmt = nullptr;
    QPushButton* Command3 = nullptr;
    QPushButton* vkCommand2 = nullptr;

    void vkCommand1_Click();
    void vkCommand2_Click();
    void vkCommand3_Click();
    void Command3_Click();
    void showMemberDetails();
    void openPouring(FlexGrid* list);

    // The report the Report button would print now, and its data (tests print it to a file).
    QString reportName() const;
    ReportData reportData();

protected:
    bool Form_KeyDown(QKeyEvent* e) override;
    void enter(QWidget* control) override;
    void leave(QWidget* control) override;
    bool keyIn(QWidget* control, QKeyEvent* e) override;
    bool doubleClicked(QWidget* control) override;

private:
    QList<QLabel*> totalsLabels() const;
    // What the details list: the member, period and shift they were read for.
    reports::ReviewRequest m_details;
    QDate fromDate() const;
    QDate toDate() const;
};

} // namespace kovrel
