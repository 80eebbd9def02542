#pragma once

#include "advances/VoucherPickList.h"
#include "core/HandOver.h"
#include "platform/ui/Form.h"

#include <QDate>
#include <QLabel>
#include <QLineEdit>
#include <QList>
#include <QPushButton>
#include <QTreeWidget>

namespace kovrel {

class MaskedEdit;

// The voucher the pick list hands back to its opener: the one picked, or when it closed without a pick the one
// picked last in this run of the program (none when nothing has been picked since the program started); and
// noneStored when the company has no advance vouchers to pick from.
struct SelectedVoucher {
    qint32 tranNo = 0;
    QDate tranDate;
    bool noneStored = false;

    bool operator==(const SelectedVoucher&) const = default;
};

// The pick list of the stored advance vouchers of the open company, found by number or date; its
// answer is the voucher picked.
class frmSelectInwards : public Form, public Answers<SelectedVoucher> {
    Q_OBJECT
public:
    explicit frmSelectInwards(QWidget* parent = nullptr);

    SelectedVoucher answer() const override { return m_answer; }

    // The last pick of the run is kept by the list: only a pick sets it, and it lasts until the program ends, so
    // that a list closed without a pick answers it again. This forgets it, as a new run starts (tests).
    static void forgetLastPick();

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
    SelectedVoucher m_answer;
};

} // namespace kovrel
