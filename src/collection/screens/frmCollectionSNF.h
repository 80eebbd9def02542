#pragma once

#include "collection/PouringStore.h"
#include "collection/ShiftTotals.h"
#include "collection/screens/ShiftGrid.h"
#include "core/HandOver.h"
#include "core/screens/MainMenu.h"
#include "platform/ui/BoundGrid.h"
#include "platform/ui/Form.h"
#include "platform/ui/MaskedEdit.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <functional>
#include <memory>
#include <optional>

namespace kovrel {

namespace devices {
class DeviceReaders;
}
namespace members {
struct MemberRow;
}
namespace collection {
class PouringDevices;
}

// The pouring entry screen: one pouring a row, saved with its receipt, the shift's pourings in the grid.
class frmCollectionSNF : public Form {
    Q_OBJECT
public:
    explicit frmCollectionSNF(QWidget* parent = nullptr);
    ~frmCollectionSNF() override;

    // The review hands over a pouring by its date and shift (and gOpenCollectionNo).
    static constexpr HandOverParts handOverParts()
    {
        return HandOverParts(HandOverPart::ReportType) | HandOverPart::OpenMode;
    }
    // The screen is shown once at a time; an opener asks before it opens it again.
    static bool isOpen();

    // Test seams: the colour dialog.
    static void setColourPicker(std::function<QColor(const QColor&)> picker);
    // The folder of the transfer file; a folder dialog when none is set (tests set it).
    static void setFolderPicker(std::function<QString()> picker);

    // Top and entry row.
    QLabel* lblCompanyName = nullptr;
    QLabel* lblAcYear = nullptr;
    MaskedEdit* maskDate = nullptr;
    QLineEdit* txtTime = nullptr;
    QCheckBox* chkSerachMode = nullptr;
    QCheckBox* Check1 = nullptr; // the CLR is worked out from the SNF typed
    QCheckBox* Check2 = nullptr; // shows the analyser stream box Text1
    QCheckBox* Check3 = nullptr; // the CLR box is skipped (SNF typed instead)
    QLineEdit* Text1 = nullptr;  // what the stream analyser last sent
    QLineEdit* txtCollectionNo = nullptr;
    QLineEdit* txtMemberNo = nullptr;
    QComboBox* ComboMemberName = nullptr;
    QLineEdit* txtAnimal = nullptr;
    QLineEdit* txtLiters = nullptr;
    QLineEdit* txtFat = nullptr;
    QLineEdit* txtCLR = nullptr;
    QLineEdit* txtSNF = nullptr;
    QLineEdit* txtRate = nullptr;
    QLineEdit* txtAmount = nullptr;
    QPushButton* cmdGo = nullptr;
    QPushButton* Command7 = nullptr; // " X": deletes the pouring of the number shown
    QLabel* Label8 = nullptr;        // caption "CLR"
    QLabel* Label9 = nullptr;        // caption "SNF"
    QLabel* lblRate = nullptr;
    QLabel* lblAmount = nullptr;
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
    QCheckBox* chkSkipSNF = nullptr;
    QCheckBox* Check4 = nullptr; // "SMS": the member is texted each pouring
    // Totals and switches.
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
    QWidget* Frame2 = nullptr; // a collection station's transfer file: folder, export and import
    QComboBox* Drive1 = nullptr;
    QPushButton* cmdExportCollection = nullptr;
    QPushButton* cmdImportMembers = nullptr;
    QLabel* lblMobileNo = nullptr;
    QLabel* lblCity = nullptr;
    QLabel* lblActualCollectionTime = nullptr;
    QLabel* lblJadadarLabel = nullptr;
    QLabel* lblExtraRate = nullptr;
    QLabel* lblExtraAmt = nullptr;

    // Screen state.
    int NextCollectionNo = 0;
    int EditingSaved = 0;
    int SkipNextCheck = 0;
    double CowCommission = 0;
    double BuffCommission = 0;

    // Named routines.
    void ShowPouringTime();
    void ClearEntryLine();
    void clearEntryBoxes();
    void BindShiftGrid();
    void RefreshShiftGrid();
    void FormatShiftGrid();
    void CalShiftLitres();
    void CalShiftAvg();
    void FillMemberNames();
    void GetFatSnfRate();
    // The scale and analyser readers, with the screen's port controls MSComm1 to MSComm3.
    devices::DeviceReaders& devices();
    void GetMemberOverRate();
    void cmdGo_Click();
    void Command7_Click();
    void Command6_Click();
    void cmdPrinterOnOff_Click();
    void cmdExportCollection_Click();
    void cmdImportMembers_Click();
    // The screens the function keys, legends and panel buttons open, with the menu's rights and hand-overs.
    static MenuAction shortcutAction(int key);
    // Not a key: the settings button, which opens what F7 of the menu opens.
    static constexpr int kSettingsButton = -1;

protected:
    bool Form_KeyDown(QKeyEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void done(int r) override;

private:
    void Form_Load();
    bool handOverMode() const;
    QDate entryDate() const;
    QString shift() const { return txtTime->text().trimmed(); }
    void lockRow();
    void enter(QWidget* w);
    void leave(QWidget* w);
    bool keyPress(QWidget* w, QKeyEvent* e);

    void maskDate_LostFocus();
    void txtTime_LostFocus();
    void txtCollectionNo_GotFocus();
    void txtCollectionNo_LostFocus();
    void txtMemberNo_LostFocus();
    void ComboMemberName_GotFocus();
    void ComboMemberName_LostFocus();
    void txtAnimal_GotFocus();
    void txtAnimal_LostFocus();
    void txtLiters_LostFocus();
    void txtFat_LostFocus();
    void txtCLR_LostFocus();
    void txtSNF_LostFocus();
    void txtRate_LostFocus();
    void snfLeaveSteps();
    void showTransport();
    // Entering the fat box does nothing at all: the cow's fat comes from the analyser stream.
    bool fatFromStream() const;
    void takeUpMember(const members::MemberRow& member);
    void showMemberName(const QString& name);
    void prefill();
    void chkSkipSNF_Click();
    void sortBy(QPushButton* button, const QString& column);
    void filterBy(QWidget* source);
    void DataGridInwards_DblClick();
    void Combo1_Change();
    void Command5_Click();
    void printReceipt(const collection::PouringSettings& settings);
    void afterDelete();
    QString transferFolder();
    void runShortcut(int key);
    collection::Pouring pouringOnScreen() const;
    collection::PouringStore store();
    // The company's pouring settings, read once and again after anything that can change them.
    const collection::PouringSettings& pouringSettings();
    void settingsChanged() { m_settings.reset(); }

    QList<QWidget*> m_row;
    bool m_loading = true;
    bool m_numberFlag = false;
    double FixFatCow = 0;
    double FixSnfCow = 0;
    double FixFatBuff = 0;
    double FixSnfBuff = 0;
    collection::ShiftTotals m_totals;
    // A save adds its row to the grid and the sums alone while the grid lists the shift as last read; a search,
    // or a screen opened from here that may have rewritten the working copy, makes the next save read it all.
    collection::ShiftView m_shiftView;
    // The entry row's per-can lines are known empty (a save or a clear emptied them, no other screen ran since).
    bool m_entryLinesEmpty = false;
    void showSavedPouring(const collection::Pouring& p);
    std::optional<collection::PouringSettings> m_settings;
    int m_settingsCompany = 0;
    qint64 m_settingsChanges = 0;
    std::unique_ptr<collection::PouringDevices> m_devices;
    // The first row of each name in the member list, as it was last filled.
    QHash<QString, int> m_nameRows;
};

} // namespace kovrel
