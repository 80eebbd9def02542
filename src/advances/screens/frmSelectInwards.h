#pragma once

#include "advances/VoucherPickList.h"
#include "platform/ui/Form.h"

#include <QDate>
#include <QLabel>
#include <QLineEdit>
#include <QList>
#include <QPushButton>
#include <QTreeWidget>

namespace kovrel {

class MaskedEdit;

// The voucher the pick list hands back to its opener.
struct SelectedVoucher {
    qint32 gSelectedTranNo = 0;
    QDate gSelectedTranDate;
};
SelectedVoucher& selectedVoucher();

// The pick list of the stored advance vouchers of the open company, found by number or date. The opener sets
// gReportType to "U"; the pick comes back in selectedVoucher(), cleared as the list opens, so a close without a
// pick answers nothing. "N" comes back in gReportType when there are no vouchers.
class frmSelectInwards : public Form {
    Q_OBJECT
public:
    explicit frmSelectInwards(QWidget* parent = nullptr);

    QLabel* lblFormTitle;
    QLineEdit* txtNo;
    MaskedEdit* MaskDate;
    QLabel* lblInwardNo;
    QTreeWidget* ListViewInwards;
    QPushButton* cmdExit;

    void LoadVoucherList();
    void txtNo_Change();
    void MaskDate_Change();
    void TakeSelectedVoucher();
    void cmdExit_Click();

protected:
    bool Form_KeyDown(QKeyEvent* e) override;

private:
    void selectRow(int row);

    QList<advances::PickRow> m_rows;
};

} // namespace kovrel
