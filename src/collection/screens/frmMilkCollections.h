#pragma once

#include "collection/MemberRange.h"
#include "collection/PouringStore.h"
#include "platform/ui/BoundGrid.h"
#include "platform/ui/Form.h"
#include "platform/ui/MaskedEdit.h"
#include "rates/DatedCharts.h"

#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <memory>

namespace kovrel {

namespace collection {
class PouringDevices;
}
namespace members {
struct MemberRow;
}

// The older pouring entry screen, priced by fat alone, with one member's pourings over a date range.
class frmMilkCollections : public Form {
    Q_OBJECT
public:
    explicit frmMilkCollections(QWidget* parent = nullptr);
    ~frmMilkCollections() override;

    // The shift view, in tab order.
    QLabel* lblFormTitle = nullptr;
    QLabel* lblCompanyTitle = nullptr;
    QLabel* lblAcYear = nullptr;
    MaskedEdit* maskDate = nullptr;
    QLineEdit* txtTime = nullptr;
    QLineEdit* txtCollectionNo = nullptr;
    QLineEdit* txtMemberNo = nullptr;
    QComboBox* ComboMemberName = nullptr;
    QLineEdit* txtAnimal = nullptr;
    QLineEdit* txtLiters = nullptr;
    QLineEdit* txtFat = nullptr;
    QLineEdit* txtRate = nullptr;
    QLineEdit* txtAmount = nullptr;
    QPushButton* cmdGo = nullptr;
    QLabel* lblActualCollectionTime = nullptr;
    BoundGrid* DataGridInwards = nullptr;
    QLabel* lblTotalCowLiters = nullptr;
    QLabel* lblTotalBuffLiters = nullptr;
    QLabel* lblAvgCowFat = nullptr;
    QLabel* lblAvgBuffFat = nullptr;
    QPushButton* cmdAutoLiter = nullptr;
    QPushButton* cmdAutoFat = nullptr;
    QPushButton* cmdPrinterOnOff = nullptr;
    QPushButton* Command3 = nullptr; // the members who have not poured
    QLabel* lblFooter = nullptr;
    QLabel* lblF3 = nullptr;
    QLabel* lblMemberForm = nullptr;
    QLabel* lblF6 = nullptr;
    QLabel* lblUchal = nullptr;
    QLabel* lblF7 = nullptr;
    QLabel* lblMilk = nullptr;
    QLabel* lblF9 = nullptr;
    QLabel* lblSearch = nullptr;
    QLabel* lblF10 = nullptr;
    QLabel* lblDelete = nullptr;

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
    void StampCollectionTime();
    void FillMemberNameLists();
    virtual void ShowShiftLitres();
    void ShowShiftAverageFat();
    void ReloadShiftWorkingTable();
    void LayoutRangeGrid();
    void RefreshRangeGrid();
    void ShowRangeTotals();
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
    bool eventFilter(QObject* watched, QEvent* event) override;

    // The chart's rate for the fat typed, for the member on the screen.
    virtual datedcharts::FatOnlyRate fatRate(double fat);
    // Writes the pouring the save button took from the boxes.
    virtual collection::SaveOutcome savePouring(collection::PouringStore& store, collection::Pouring& p,
                                                const collection::PouringSettings& settings);
    // A member was found by number or by name, after his name and animal were shown.
    virtual void memberFound(const members::MemberRow&) {}

    QDate entryDate() const;
    QString shift() const { return txtTime->text(); }

private:
    void Form_Load();
    void layOut();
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
    void txtLiters_LostFocus();
    void txtFat_LostFocus();
    void txtRate_LostFocus();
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
    collection::PouringStore store();
    collection::PouringSettings settings() const;

    Look m_look;
    bool m_loading = true;
    bool m_rateFromChart = false;
    std::unique_ptr<collection::PouringDevices> m_devices;
};

} // namespace kovrel
