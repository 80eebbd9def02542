#pragma once

#include "collection/PouringStore.h"
#include "collection/screens/PouringScreen.h"

#include <QFrame>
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
class frmCollectionFatSNFLtr : public SnfPouringScreen {
    Q_OBJECT
public:
    explicit frmCollectionFatSNFLtr(QWidget* parent = nullptr);
    ~frmCollectionFatSNFLtr() override;

    QLabel* lblLiters = nullptr;
    QPushButton* Command4 = nullptr; // opens the lot frame
    // Totals and switches.
    QWidget* Frame1 = nullptr;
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
    int EditFlag = 0;
    int BackStep = 0;
    QString LotFrameFlag = QStringLiteral("YES");
    double CowOverRate = 0;
    double BuffOverRate = 0;

    // Named routines.
    void ClearEntryFields();
    void SelectTextBox(QLineEdit* box);
    void FillMemberNames() override;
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
    void closePorts() override;
    int& skipFlag() override { return BackStep; }
    void enterOther(QWidget* w) override;
    void leaveOther(QWidget* w) override;
    bool keyPress(QWidget* w, QKeyEvent* e) override;
    void runShortcut(int key) override;

private:
    void Form_Load();

    void maskDate_GotFocus() override;
    void txtLiters_GotFocus() override;
    void txtFat_GotFocus() override;
    void txtTime_LostFocus() override;
    void txtCollectionNo_LostFocus() override;
    void txtMemberNo_GotFocus() override;
    void txtMemberNo_LostFocus() override;
    void steppingBack() override;
    void animalTaken() override { applyFixedQuality(); }
    // A name leaves the fat and SNF boxes as they are (a lot's worked-out figures stay); the animal's leave
    // fills them with the named member's own fixed values.
    bool nameFillsQuality() const override { return false; }
    void txtFat_LostFocus() override;
    void txtCLR_LostFocus();
    void txtSNF_LostFocus();
    void txtLiters_LostFocus() override;
    void txtRate_LostFocus() override;
    void txtSrNo_LostFocus();
    void txtClr1_LostFocus();
    void txtSnf1_LostFocus();
    void snfLeaveSteps();
    void rateLeaveSteps();
    // Past the quality boxes to target, but never past litres still to be entered.
    void moveOnFromQuality(QWidget* target);
    void showExtraRate();
    void applyFixedQuality();
    void chkSkipSNF_Click();
    void printReceipt(const collection::PouringSettings& settings);
    void afterDelete() override;
    void emptyLotBoxes();
    collection::PouringSettings settings() const;

    std::unique_ptr<collection::FatFirstDevices> m_devices;
};

} // namespace kovrel
