#pragma once

#include "core/HandOver.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Form.h"
#include "platform/reportdata/ReportData.h"
#include "platform/ui/MaskedEdit.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace kovrel {

// The pack-sale report screens. No menu entry opens them; they are opened by name.

// A base of the four: a date box that, left with a text that is no date, takes today's date, and the
// Report and Exit buttons.
class PackSaleReportForm : public Form {
    Q_OBJECT
public:
    explicit PackSaleReportForm(QWidget* parent = nullptr);

protected:
    MaskedEdit* dateBox(QWidget* parent);
    // The box's text is selected whenever the focus comes to it, the screen opening on it included.
    void selectWhenEntered(QLineEdit* box) { m_selecting.append(box); }
    void focusMoved(QWidget* control, FocusMove move) override;
    // Report and Exit take the focus colour while they have the focus.
    void colourButtons(const QList<QPushButton*>& buttons);
    // Runs the report; a failure is said, the scratch rows stay written.
    void print(const QString& reportName, const ReportData& data);

private:
    QList<QLineEdit*> m_selecting;
};

// The pack-sale bill of one party for one date.
class frmBillReport : public PackSaleReportForm {
    Q_OBJECT
public:
    explicit frmBillReport(QWidget* parent = nullptr);
    QLabel* Label3 = nullptr;
    QLineEdit* TxtCustomerNo = nullptr;
    QLabel* Label5 = nullptr;
    MaskedEdit* MBDate = nullptr;
    QPushButton* CmdReport = nullptr;
    QPushButton* CmdExit = nullptr;
    void CmdReport_Click();
};

// The dealers' dues, or their crates under the title "Balance Crate Report" (gReportTitle).
class frmRemainingPayment : public PackSaleReportForm {
    Q_OBJECT
public:
    explicit frmRemainingPayment(QWidget* parent = nullptr);
    QLabel* Label5 = nullptr;
    MaskedEdit* MBDate = nullptr;
    QPushButton* CmdReport = nullptr;
    QPushButton* CmdExit = nullptr;
    // The progress display, shown while the list is built.
    QWidget* Frame1 = nullptr;
    QLabel* lblBack = nullptr;
    QLabel* lblProgress = nullptr;
    QLabel* lblPercent = nullptr;
    QLabel* lblmessage = nullptr;
    ui::Progress m_progress;
    void CmdReport_Click();

private:
};

// The daily balance report ("Daily Balance Report" in gReportTitle) or the daily crate report of a route.
class frmDailyBillReport : public PackSaleReportForm {
    Q_OBJECT
public:
    explicit frmDailyBillReport(QWidget* parent = nullptr);
    QComboBox* cmbRoute = nullptr;
    MaskedEdit* MBDate = nullptr;
    QPushButton* CmdReport = nullptr;
    QPushButton* CmdExit = nullptr;
    void CmdReport_Click();
};

// The fifteen customer sales reports, chosen by the title handed over as the report type.
class frmCommonReportDialog : public PackSaleReportForm {
    Q_OBJECT
public:
    explicit frmCommonReportDialog(QWidget* parent = nullptr, const HandOver& handOver = {});
    static constexpr HandOverParts handOverParts() { return HandOverPart::ReportType; }
    QLabel* lblFormTitle = nullptr;
    QLabel* lblDateOrPeriod = nullptr;
    MaskedEdit* MaskFromDate = nullptr;
    QLabel* Label1 = nullptr;
    MaskedEdit* MaskEdBox1 = nullptr;
    QLabel* lblMemberNo = nullptr;
    QLineEdit* txtCustomerNo = nullptr;
    QLabel* lblMemberName = nullptr;
    QComboBox* ComboCustomerName = nullptr;
    QPushButton* Command1 = nullptr;
    QPushButton* Command2 = nullptr;
    void Command1_Click();

private:
    void txtCustomerNo_LostFocus();
    void ComboCustomerName_Left();
    void ComboCustomerName_LostFocus();
    bool m_blankNameSentBack = false; // sent back once for this blank name
    QString m_title;                  // the report's title, as handed over
};

} // namespace kovrel
