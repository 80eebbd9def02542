#pragma once

#include "rates/screens/DatedChartForm.h"

namespace kovrel {

// The fat-only chart of one centre: changed row by row or generated from per-fat rates, saved
// as a dated version.
class frmNewFatRates : public DatedChartForm {
    Q_OBJECT
public:
    explicit frmNewFatRates(QWidget* parent = nullptr);

protected:
    void showWholeChart() override;
    void showEntryView() override;
    void FormatChartGrid() override;
    void storeEntry() override; // SaveFatRow

private:
    bool m_entryView = false;
};

} // namespace kovrel
