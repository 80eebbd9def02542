#pragma once

#include "collection/MemberRange.h"
#include "collection/PouringStore.h"
#include "collection/screens/PouringScreen.h"
#include "rates/DatedCharts.h"

#include <QFrame>
#include <memory>

namespace kovrel {

namespace collection {
class PouringDevices;
}
namespace members {
struct MemberRow;
}

// The older pouring entry screen, priced by fat alone, with one member's pourings over a date range.
class frmMilkCollections : public PouringScreen {
    Q_OBJECT
public:
    explicit frmMilkCollections(QWidget* parent = nullptr);
    ~frmMilkCollections() override;

    // The shift view, in tab order.
    QLabel* lblFormTitle = nullptr;
    QLabel* lblCompanyTitle = nullptr;

    // The range view laid over the entry area.
    QFrame* FrameMilkCollection = nullptr;
    MaskedEdit* MaskFromDate = nullptr;
    MaskedEdit* MaskToDate = nullptr;
    QLineEdit* txtAccountId = nullptr;
    QComboBox* cmbAccountName = nullptr;
    QPushButton* cmdGoOn = nullptr;
    QPushButton* Command1 = nullptr; // the member's statement
    QPushButton* Command2 = nullptr; // back to the shift
    BoundGrid* DataGridMilk = nullptr;
    QLabel* lblCowLitM = nullptr;
    QLabel* lblCowAvgFatM = nullptr;
    QLabel* lblCowTotalM = nullptr;
    QLabel* lblCowLitE = nullptr;
    QLabel* lblCowAvgFatE = nullptr;
    QLabel* lblCowTotalE = nullptr;
    QLabel* lblCowTotalLiters = nullptr;
    QLabel* lblCowTotalAvgFat = nullptr;
    QLabel* lblCowTotal = nullptr;
    QLabel* lblBuffLitM = nullptr;
    QLabel* lblBuffAvgFatM = nullptr;
    QLabel* lblBuffTotalM = nullptr;
    QLabel* lblBuffLitE = nullptr;
    QLabel* lblBuffAvgFatE = nullptr;
    QLabel* lblBuffTotalE = nullptr;
    QLabel* lblBuffTotalLiters = nullptr;
    QLabel* lblBuffTotalAvgFat = nullptr;
    QLabel* lblBuffTotal = nullptr;

    // Screen state.
    int mNextCollectionNo = 0;
    bool mEditMode = false;
    bool mLitresRefused = false;

    // Named routines.
    virtual void BindCollectionGrids();
    virtual void RefreshShiftGrid();
    virtual void LayoutShiftGrid();
    virtual void ClearEntryFields();
    void FillMemberNameLists();
    virtual void ShowShiftLitres();
    void ShowShiftAverageFat();
    void ReloadShiftWorkingTable();
    void LayoutRangeGrid();
    void RefreshRangeGrid();
    void ReturnToShiftView();
    virtual void cmdGo_Click();
    void cmdGoOn_Click();
    void Command1_Click();
    void Command2_Click();
    collection::PouringDevices& devices();

    // The most a typed rate may be, from the installation's settings.
    static double maxTypedRate();

protected:
    // What a screen built on this one changes of its looks.
    struct Look {
        long leaveColour = 13221807;   // the entry boxes without the focus
        long goLeaveColour = 13221807; // the save button without the focus
        const char* litresPattern = "########0.000";
        bool ownLayout = true; // this screen's layout, title band, range view and F7; else the caller lays out
    };
    frmMilkCollections(const Look& look, QWidget* parent);

    bool Form_KeyDown(QKeyEvent* e) override;
    void enterOther(QWidget* w) override;
    void leaveOther(QWidget* w) override;
    bool keyPress(QWidget* w, QKeyEvent* e) override;
    void memberNamed(const members::MemberRow& m, bool numberWasBlank) override;
    void FillMemberNames() override { FillMemberNameLists(); }
    // The fat box opens with the row, never before.
    bool fatOpenWhileLocked() const override { return false; }

    // The chart's rate for the fat typed, for the member on the screen.
    virtual datedcharts::FatOnlyRate fatRate(double fat);
    // Writes the pouring the save button took from the boxes.
    virtual collection::SaveOutcome savePouring(collection::PouringStore& store, collection::Pouring& p,
                                                const collection::PouringSettings& settings);
    // A member was found by number or by name, after his name and animal were shown.
    virtual void memberFound(const members::MemberRow&) {}

    QDate entryDate() const override;
    QString shift() const override { return txtTime->text(); }

private:
    void Form_Load();
    void layOut();
    void maskDate_GotFocus() override;
    void txtLiters_GotFocus() override;
    void txtFat_GotFocus() override;
    void txtTime_LostFocus() override;
    void txtCollectionNo_GotFocus() override;
    void txtCollectionNo_LostFocus() override;
    void txtMemberNo_GotFocus() override;
    void txtMemberNo_LostFocus() override;
    void ComboMemberName_GotFocus() override;
    void ComboMemberName_LostFocus() override;
    void txtLiters_LostFocus() override;
    void txtFat_LostFocus() override;
    void txtRate_LostFocus() override;
    void MaskFromDate_LostFocus();
    void MaskToDate_LostFocus();
    void txtAccountId_LostFocus();
    void cmbAccountName_LostFocus();
    void deletePouring();
    void searchPouring();
    void showRangeView();
    void showAmount();
    void takeUpAnimal(const QString& animal);
    void printReceipt(const collection::PouringSettings& settings);
    void setRangeCells(const collection::RangeCells& cells);
    collection::PouringSettings settings() const;

    Look m_look;
    bool m_rateFromChart = false;
    std::unique_ptr<collection::PouringDevices> m_devices;
};

} // namespace kovrel
