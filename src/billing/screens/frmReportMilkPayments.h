#pragma once

#include "core/HandOver.h"
#include "platform/ui/Form.h"
#include "platform/ui/MaskedEdit.h"
#include "platform/reportdata/ReportData.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace kovrel {

// Prints the milk bills of a payment date for a member range in the chosen bill format; opened as
// the personal bill summary ("vaOyai@tk baIla samarI") it prints the bills of a date range instead.
class frmReportMilkPayments : public Form {
    Q_OBJECT
public:
    explicit frmReportMilkPayments(QWidget* parent = nullptr, const HandOver& handOver = {});

    static constexpr HandOverParts handOverParts() { return HandOverPart::ReportType; }

    QLabel* Label1 = nullptr;
    QLabel* LabelDate = nullptr;
    MaskedEdit* MaskUserDate = nullptr;
    MaskedEdit* MaskEdBox1 = nullptr;
    QLabel* lblMemberTitle = nullptr;
    QLineEdit* txtFromNo = nullptr;
    QLabel* lblFromNo = nullptr;
    QLabel* lblFromMember = nullptr;
    QLineEdit* txtToNo = nullptr;
    QLabel* lblToNo = nullptr;
    QLabel* lblToMember = nullptr;
    QLabel* lblNamuna = nullptr;
    QComboBox* cmbNamuna = nullptr;
    QPushButton* Command3 = nullptr;
    QPushButton* Command5 = nullptr;
    QWidget* Frame1 = nullptr;
    QLabel* lblmessage = nullptr;
    QLabel* lblBack = nullptr;
    QLabel* lblProgress = nullptr;
    QLabel* lblPercent = nullptr;
    QPushButton* Command1 = nullptr;
    // The previous edition's bills of its older payment tables; shown there only.
    QPushButton* CmdReport = nullptr;
    QPushButton* cmdExit = nullptr;

    bool summaryMode() const { return m_summary; }
    bool previousEdition() const { return m_previousEdition; }

    void Command1_Click();
    void Command3_Click();
    void Command5_Click();
    void CmdReport_Click();

protected:
    bool Form_KeyDown(QKeyEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void MaskUserDate_GotFocus();
    void MaskUserDate_LostFocus();
    void txtFromNo_GotFocus();
    void txtFromNo_LostFocus();
    void txtToNo_GotFocus();
    void txtToNo_LostFocus();
    // Looks the member of the box up; an unknown number empties the box and keeps the focus there.
    bool showMember(QLineEdit* box, QLabel* name);
    void printSummary(const QString& reportName);
    void printReport(const QString& reportName, const ReportData& data);
    void PreviousEditionLoad();
    void showProgress(int done, int total);

    bool m_summary = false;
    bool m_previousEdition = false;
    qint16 m_dateRejected = 0;
    qint16 m_fromRejected = 0;
    // The bill file last printed in this opening: a format text that names none prints with it.
    QString m_lastFile;
    // The same for the older payments' bills, whose file follows the payment duration.
    QString m_lastOlderFile;
};

} // namespace kovrel
