#pragma once

#include "core/HandOver.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Form.h"
#include "platform/ui/MaskedEdit.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>

namespace kovrel {

// The milk-sale comparison statement of one buyer over a period: each sale with the buyer's measurement
// and the society's own side by side.
class frmReportCashBook : public Form, public TakesHandOver {
    Q_OBJECT
public:
    // The menu hands the report type "V", which the statement does not read.
    explicit frmReportCashBook(QWidget* parent = nullptr, const HandOver& = {});

    static constexpr HandOverParts handOverParts()
    {
        return HandOverParts(HandOverPart::ReportType) | HandOverPart::Title;
    }
    void takeHandOver(const HandOver& h) override;

    QLabel* lblFormTitle = nullptr;
    MaskedEdit* MaskFromDate = nullptr;
    MaskedEdit* MaskToDate = nullptr;
    QComboBox* ComboAccountName = nullptr;
    QPushButton* cmdPrint = nullptr;
    QPushButton* cmdExit = nullptr;
    QWidget* Frame1 = nullptr;
    QLabel* lblmessage = nullptr;
    QLabel* lblBack = nullptr;
    QLabel* lblProgress = nullptr;
    QLabel* lblPercent = nullptr;

    void cmdPrint_Click();

protected:
    void focusMoved(QWidget* w, FocusMove move) override;

private:
    void MaskFromDate_LostFocus();
    void MaskToDate_GotFocus();
    void MaskToDate_LostFocus();
    void ComboAccountName_LostFocus();
    void clearToDate();

    QStringList m_buyers;
    // The names the account box accepts; the previous edition lists every company's customers but accepts
    // only the open company's.
    QStringList m_accepted;
    bool m_previousEdition = false;
    bool m_fromAccepted = false;
    ui::Progress m_progress;
};

} // namespace kovrel
