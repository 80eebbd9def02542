#pragma once

#include "advances/DeductionRates.h"
#include "platform/ui/Form.h"

#include <QLabel>
#include <QList>

namespace kovrel {

class FlexGrid;

// A per-member deduction grid: rows are changed cell by cell, added on the empty last row and deleted with
// the Delete key; each typed cell is checked before it is written.
class DeductionRateForm : public Form {
    Q_OBJECT
public:
    DeductionRateForm(advances::RateGrid grid, QWidget* parent);

    QLabel* lblTitle;
    FlexGrid* DataGrid1;

    // Reads the rows afresh, by member number, with an empty row to add on.
    void BindGrid();
    void DataGrid1_CellCommitted(int row, int column);

protected:
    bool Form_KeyDown(QKeyEvent* e) override;

private:
    QString storedText(int dataRow, int column) const;
    // The record selectors down the left: the current row marked, the empty row to add on starred.
    void markRecordSelectors();

    advances::RateGrid m_grid;
    QList<advances::RateRow> m_rows;
};

class frmInstallment : public DeductionRateForm {
    Q_OBJECT
public:
    explicit frmInstallment(QWidget* parent = nullptr);
};

class frmDepositInstallment : public DeductionRateForm {
    Q_OBJECT
public:
    explicit frmDepositInstallment(QWidget* parent = nullptr);
};

} // namespace kovrel
