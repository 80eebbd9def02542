#pragma once

#include "core/screens/TutorForm.h"

#include <QLineEdit>
#include <QPushButton>
#include <optional>

namespace kovrel {

class BoundGrid;
class MaskedEdit;

// The open company's deduction sheets in a grid, by date and number, to pick the one to delete; filtered
// by a date or by a member. A pick closes the list and leaves its number in mSelectedSheet.
class frmUchalSelection : public TutorForm {
    Q_OBJECT
public:
    explicit frmUchalSelection(QWidget* parent = nullptr);

    MaskedEdit* MaskTranDate;
    QLineEdit* txtTranNo;
    BoundGrid* DataGrid1;
    QPushButton* Command1;

    // The sheet picked; none when the list closed without a pick.
    std::optional<int> mSelectedSheet;

    void ShowAllSheets();
    void Command1_Click();
    void MaskTranDate_LostFocus();
    void txtTranNo_LostFocus();
    void DataGrid1_DblClick();

protected:
    bool Form_KeyDown(QKeyEvent* e) override;

private:
    void showList(const QString& sql, const QVariantList& params);
};

} // namespace kovrel
