#pragma once

#include "rates/screens/DatedChartForm.h"

namespace kovrel {

// The fat-and-SNF chart of one centre: entered cell by cell with steps, or generated from
// per-fat rates, saved as a dated version.
class frmFatSNFRates : public DatedChartForm {
    Q_OBJECT
public:
    explicit frmFatSNFRates(QWidget* parent = nullptr);

    QLabel* Label8 = nullptr;
    QLineEdit* txtSnf = nullptr;
    QLineEdit* txtFatPlus = nullptr;
    QLineEdit* txtSnfPlus = nullptr;

protected:
    void showWholeChart() override;
    void showEntryView() override;
    void FormatChartGrid() override;
    void storeEntry() override;

private:
    void StepNextCell();
    bool m_entryView = false;
};

} // namespace kovrel
