#pragma once

#include "collection/PouringStore.h"
#include "collection/ShiftTotals.h"
#include "collection/screens/ShiftGrid.h"
#include "platform/ui/BoundGrid.h"
#include "platform/ui/Form.h"
#include "platform/ui/MaskedEdit.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <functional>
#include <memory>

namespace kovrel {

namespace members {
struct MemberRow;
}
namespace collection {
class FatFirstDevices;
}

// The pouring entry screen that takes the quality first, then the litres, can by can where a member
// brings several; priced, saved and receipted as the main pouring screen does.
class frmCollectionFatSNFLtr : public Form {
    Q_OBJECT
public:
    explicit frmCollectionFatSNFLtr(QWidget* parent = nullptr);
    ~frmCollectionFatSNFLtr() override;

    // Test seam: the colour dialog.
    static void setColourPicker(std::function<QColor(const QColor&)> picker);

    // Top and entry row, in the order the operator passes them.
    QLabel* lblCompanyName = nullptr;
    QLabel* lblAcYear = nullptr;
    MaskedEdit* maskDate = nullptr;
    QLineEdit* txtTime = nullptr;
    QLineEdit* txtCollectionNo = nullptr;
    QLineEdit* txtMemberNo = nullptr;
    QComboBox* ComboMemberName = nullptr;
    QLineEdit* txtAnimal = nullptr;
    QLineEdit* txtFat = nullptr;
    QLineEdit* txtCLR = nullptr;
    QLineEdit* txtSNF = nullptr;
    QLineEdit* txtLiters = nullptr;
    QLineEdit* txtRate = nullptr;
    QLineEdit* txtAmount = nullptr;
    QPushButton* cmdGo = nullptr;
    QPushButton* Command7 = nullptr; // " X": deletes the pouring of the number shown
    QLabel* Label8 = nullptr;        // caption "CLR"
    QLabel* Label9 = nullptr;        // caption "SNF"
    QLabel* lblLiters = nullptr;
    QLabel* lblRate = nullptr;
    QLabel* lblAmount = nullptr;
    QCheckBox* chkSerachMode = nullptr;
    QCheckBox* chkSkipSNF = nullptr;
    QCheckBox* Check1 = nullptr; // a typed SNF gives the CLR
    QCheckBox* Check2 = nullptr; // shows the analyser stream box Text1
    QCheckBox* Check3 = nullptr; // switches the CLR box on and off
    QCheckBox* Check4 = nullptr; // "SMS": the member is texted each pouring
    QLineEdit* Text1 = nullptr;  // what the stream analyser sent
    // Grid and its buttons.
    QPushButton* cmdLtrOrder = nullptr;
    QPushButton* cmdFatOrder = nullptr;
    QPushButton* CmdCLROrder = nullptr;
    QPushButton* CmdSNFOrder = nullptr;
    QPushButton* cmdRateOrder = nullptr;
    QPushButton* cmdAmtOrder = nullptr;
    BoundGrid* DataGridInwards = nullptr;
    QPushButton* Command5 = nullptr; // the grid's back colour
    QComboBox* Combo1 = nullptr;     // the grid's cell size
    QPushButton* Command6 = nullptr; // deletes the whole shift
    QPushButton* Command4 = nullptr; // opens the lot frame
    // Totals and switches.
    QWidget* Frame1 = nullptr;
    QLabel* lblTotalCowLiters = nullptr;
    QLabel* lblAvgCowFat = nullptr;
    QLabel* lblAvgCowsnf = nullptr;
    QLabel* lblTotalBuffLiters = nullptr;
    QLabel* lblAvgBuffFat = nullptr;
    QLabel* lblAvgBuffsnf = nullptr;
    QLabel* lblTotalLtr = nullptr;
    QLabel* lblTotalFat = nullptr;
    QPushButton* cmdAutoLiter = nullptr;
    QPushButton* cmdAutoFat = nullptr;
    QPushButton* cmdPrinterOnOff = nullptr;
    QPushButton* Command3 = nullptr; // the members who have not poured
    QPushButton* Command1 = nullptr; // exit
    QPushButton* cmdAutoSetting = nullptr;
    // Bottom.
    QLabel* lblFooter = nullptr;
    QLabel* lblF3 = nullptr;
    QLabel* lblMemberForm = nullptr;
    QLabel* lblF4 = nullptr;
    QLabel* lblMilkSales = nullptr;
    QLabel* lblF7 = nullptr;
    QLabel* lblMilk = nullptr;
    QLabel* lblF6 = nullptr;
    QLabel* lblUchal = nullptr;
    QLabel* lblF9 = nullptr;
    QLabel* lblSearch = nullptr;
    QLabel* Label24 = nullptr; // key "F11 :" of the legend
    QLabel* Label20 = nullptr; // "]cala jamaa": F11 opens the advance receipt
    QLabel* lblF10 = nullptr;
    QLabel* lblDelete = nullptr;
    QLabel* lblMobileNo = nullptr;
    QLabel* lblCity = nullptr;
    QLabel* lblActualCollectionTime = nullptr;
    QLabel* lblJadadarLabel = nullptr;
    QLabel* lblExtraRate = nullptr;
    QLabel* lblExtraAmt = nullptr;
    // The lot frame: one pouring can by can.
    QFrame* FrameLotCollection = nullptr;
    QLineEdit* txtSrNo = nullptr;
    QLineEdit* txtLotNo = nullptr;
    QLineEdit* txtLtr1 = nullptr;
    QLineEdit* txtFat1 = nullptr;
    QLineEdit* txtClr1 = nullptr;
    QLineEdit* txtSnf1 = nullptr;
    QPushButton* Command2 = nullptr; // saves the can
    QPushButton* cmdDel = nullptr;
    QPushButton* cmdClFrame = nullptr;
    BoundGrid* DataGrid1 = nullptr;

    // Screen state.
    int NextCollectionNo = 0;
    int EditFlag = 0;
    int BackStep = 0;
    QString LotFrameFlag = QStringLiteral("YES");
    double CowOverRate = 0;
    double BuffOverRate = 0;

    // Named routines.
    void ClearEntryFields();
    void SelectTextBox(QLineEdit* box);
    void FillMemberNames();
    void ShowCollectionTime();
    void BindShiftGrid();
    void RefreshShiftGrid();
    void FormatShiftGrid();
    void ShowShiftLitres();
    void ShowShiftAverages();
    void GetFatSnfRate();
    void GetMemberOverRate();
    void FillGrid();
    void CalLotTotals();
    void cmdGo_Click();
    void Command7_Click();
    void Command6_Click();
    void cmdPrinterOnOff_Click();
    void Command4_Click();
    void Command2_Click();
    void cmdDel_Click();
    void cmdClFrame_Click();
    collection::FatFirstDevices& devices();

protected:
    bool Form_KeyDown(QKeyEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void done(int r) override;

private:
    void Form_Load();
    QDate entryDate() const;
    QString shift() const { return txtTime->text().trimmed(); }
    void lockRow();
    void enter(QWidget* w);
    void leave(QWidget* w);
    bool keyPress(QWidget* w, QKeyEvent* e);

    void maskDate_GotFocus();
    void maskDate_LostFocus();
    void txtTime_LostFocus();
    void txtCollectionNo_GotFocus();
    void txtCollectionNo_LostFocus();
    void txtMemberNo_GotFocus();
    void txtMemberNo_LostFocus();
    void ComboMemberName_GotFocus();
    void ComboMemberName_LostFocus();
    void txtAnimal_GotFocus();
    void txtAnimal_LostFocus();
    void txtFat_LostFocus();
    void txtCLR_LostFocus();
    void txtSNF_LostFocus();
    void txtLiters_LostFocus();
    void txtRate_LostFocus();
    void txtSrNo_LostFocus();
    void txtClr1_LostFocus();
    void txtSnf1_LostFocus();
    void snfLeaveSteps();
    void rateLeaveSteps();
    // Past the quality boxes to target, but never past litres still to be entered.
    void moveOnFromQuality(QWidget* target);
    void showExtraRate();
    void takeUpMember(const members::MemberRow& member);
    void applyFixedQuality();
    void chkSkipSNF_Click();
    void sortBy(QPushButton* button, const QString& column);
    void filterBy(QWidget* source);
    void DataGridInwards_DblClick();
    void Command5_Click();
    void printReceipt(const collection::PouringSettings& settings);
    void afterDelete();
    void runShortcut(int key);
    void emptyLotBoxes();
    collection::Pouring pouringOnScreen() const;
    collection::PouringStore store();
    collection::PouringSettings settings() const;

    QList<QWidget*> m_row;
    bool m_loading = true;
    double FixFatCow = 0;
    double FixSnfCow = 0;
    double FixFatBuff = 0;
    double FixSnfBuff = 0;
    collection::ShiftTotals m_totals;
    collection::ShiftView m_shiftView;
    std::unique_ptr<collection::FatFirstDevices> m_devices;
};

} // namespace kovrel
