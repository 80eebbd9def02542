#pragma once

#include "platform/ui/BoundGrid.h"
#include "platform/ui/Form.h"
#include "platform/ui/MaskedEdit.h"
#include "sales/MilkSaleStore.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>

namespace kovrel {

// The milk sale entry screen: one sale at a time per date and shift, posted as it is saved; the
// shift's sales in the grid and its totals above it.
class frmMilkSales : public Form {
    Q_OBJECT
public:
    explicit frmMilkSales(QWidget* parent = nullptr);

    // Header.
    QLabel* lblFormTitle = nullptr;
    QLabel* lblCompanyTitle = nullptr;
    QLabel* lblAcYear = nullptr;
    MaskedEdit* maskDate = nullptr;
    QLineEdit* txtTime = nullptr;
    QCheckBox* chkMembersMilkSale = nullptr;
    QCheckBox* chkSanghSale = nullptr;
    // Member row and entry row.
    QLineEdit* txtSalesNo = nullptr;
    QLineEdit* txtMemberNo = nullptr;
    QComboBox* cmbMember = nullptr;
    QLineEdit* TxtAccNo = nullptr;
    QComboBox* ComboCustName = nullptr;
    QLineEdit* txtCustomerType = nullptr;
    QLineEdit* txtAnimal = nullptr;
    QLineEdit* txtLiters = nullptr;
    QLineEdit* txtFat = nullptr;
    QLineEdit* txtSnf1 = nullptr;
    QLineEdit* txtRate = nullptr;
    QLineEdit* txtAmount = nullptr;
    QPushButton* cmdGo = nullptr;
    BoundGrid* DataGridInwards = nullptr;
    // The society's readings.
    QWidget* FrameOurLiters = nullptr;
    QCheckBox* chkCalculate = nullptr;
    QLineEdit* txtOurLiters = nullptr;
    QLineEdit* txtOurFat = nullptr;
    QLineEdit* txtSNF = nullptr;
    QLineEdit* txtOurRate = nullptr;
    // Hints.
    QLabel* lblFooter = nullptr;
    QLabel* lblGuide = nullptr;
    QLabel* lblF9 = nullptr;
    QLabel* lblF9Guide = nullptr;
    QLabel* lblF10 = nullptr;
    QLabel* lblDelete = nullptr;
    // Totals.
    QLabel* lblRokhCowSaleLiter = nullptr;
    QLabel* lblRokhCowSaleAmt = nullptr;
    QLabel* lblRokhBuffSaleLiter = nullptr;
    QLabel* lblRokhBuffSaleAmt = nullptr;
    QLabel* lblUdharCowSaleLiter = nullptr;
    QLabel* lblUdharCowSaleAmt = nullptr;
    QLabel* lblUdharBuffSaleLiter = nullptr;
    QLabel* lblUdharBuffSaleAmt = nullptr;

    // The number a new sale of the date and shift takes.
    qint64 NextSalesNo = 0;

    // Named routines.
    void ClearSaleFields();
    void SetSaleGridColumns();
    void RefreshSaleGrid();
    void FillSaleAccountList();
    void FillMemberNames();
    void ShowShiftSaleTotals();
    void GetUnionRate();
    void GetOurRate();
    void CalOurLitersFat();
    void cmdGo_Click();

protected:
    bool Form_KeyDown(QKeyEvent* e) override;
    void focusMoved(QWidget* control, FocusMove move) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Form_Load();
    QDate saleDate() const;
    QString shift() const { return txtTime->text().trimmed(); }
    sales::MilkSaleStore store();
    void enter(QWidget* w);
    void leave(QWidget* w);
    bool keyPress(QWidget* w, QKeyEvent* e);
    void showSale(qint64 number, bool withAccount);
    void takeMember(const std::optional<sales::SaleMember>& m);
    void deleteSale();
    void step(int by);
    void printReceipt(qint64 number);
    // The screen after a stored sale: grid, next number, cleared row, receipt, totals.
    void afterSave(sales::MilkSaleStore& s, const QDate& date, const QString& shift, qint64 saved);
    sales::MilkSale saleOnScreen() const;

    // The next number, working copy, grid and totals of the date and shift on the screen.
    void loadShift();
    bool shiftLoaded() const;
    void maskDate_LostFocus();
    void txtTime_LostFocus();
    void txtSalesNo_LostFocus();
    bool numberOfThisDay();
    void txtMemberNo_LostFocus();
    void cmbMember_LostFocus();
    void TxtAccNo_LostFocus();
    void ComboCustName_LostFocus();
    void txtLiters_LostFocus();
    void txtRate_GotFocus();
    void txtRate_LostFocus();
    void txtSNF_LostFocus();

    // The previous edition's smaller form: buyers by customer name only, no postings.
    bool m_older = false;
    // The date and shift the number, grid and totals were loaded for.
    QDate m_loadedDate;
    QString m_loadedShift;
    bool m_loading = true;
    // The focus flags of the entry row.
    bool m_skipOnce = false;
    bool m_reentry = false;
    bool m_blankCustomer = false;
    bool m_noLiters = false;
};

} // namespace kovrel
