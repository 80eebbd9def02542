#pragma once

#include "core/HandOver.h"
#include "platform/ui/MaskedEdit.h"
#include "reports/PurchaseSalesSummary.h"
#include "reports/screens/ReportScreen.h"

#include <QGroupBox>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>

namespace kovrel {

// The purchase and sales summaries of a period: the daily summary, the milk purchase and sale reports and
// the feed purchase and sale reports, chosen by the report type the opener hands over.
class frmReportPurchaseSales : public reports::ReportScreen, public TakesHandOver {
    Q_OBJECT
public:
    explicit frmReportPurchaseSales(QWidget* parent = nullptr, const HandOver& handOver = {});
    static constexpr HandOverParts handOverParts()
    {
        return HandOverParts(HandOverPart::ReportType) | HandOverPart::Title;
    }
    void takeHandOver(const HandOver& h) override;

    QLabel* lblFormTitle = nullptr;
    QLabel* lblDate = nullptr;
    MaskedEdit* MaskFromDate = nullptr;
    QLabel* Label13 = nullptr;
    MaskedEdit* MaskToDate = nullptr;
    QPushButton* cmdPrint = nullptr;
    QPushButton* cmdExit = nullptr;
    QGroupBox* Frame1 = nullptr;
    QLabel* lblmessage = nullptr;
    QProgressBar* lblProgress = nullptr;

    void cmdPrint_Click();

protected:
    void enter(QWidget* control) override;
    void leave(QWidget* control) override;
    bool Form_KeyDown(QKeyEvent* e) override;

private:
    bool toDateHeld();
    void print(reports::Summary s, const QDate& from, const QDate& to, const QList<QVariantMap>& rows);
    void showProgress(int done, int total);
    QString m_type; // the report type handed over
};

} // namespace kovrel
