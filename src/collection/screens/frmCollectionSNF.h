#pragma once

#include "collection/PouringStore.h"
#include "collection/screens/PouringScreen.h"
#include "core/HandOver.h"
#include "core/screens/MainMenu.h"

#include <QHash>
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
class frmCollectionSNF : public SnfPouringScreen {
    Q_OBJECT
public:
    explicit frmCollectionSNF(QWidget* parent = nullptr, const HandOver& handOver = {});
    ~frmCollectionSNF() override;

    // The review hands over a stored pouring by its date, shift and number.
    static constexpr HandOverParts handOverParts() { return HandOverPart::OpenPouring; }
    // Test seam: the folder of the transfer file; a folder dialog when none is set (tests set it).
    static void setFolderPicker(std::function<QString()> picker);

    QWidget* Frame2 = nullptr; // a collection station's transfer file: folder, export and import
    QComboBox* Drive1 = nullptr;
    QPushButton* cmdExportCollection = nullptr;
    QPushButton* cmdImportMembers = nullptr;

    // Screen state.
    int EditingSaved = 0;
    int SkipNextCheck = 0;
    double CowCommission = 0;
    double BuffCommission = 0;

    // Named routines.
    void ClearEntryLine();
    void clearEntryBoxes();
    void FillMemberNames() override;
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
    // Not a key: the settings button, which opens what F7 of the menu opens.
    static constexpr int kSettingsButton = -1;

protected:
    bool Form_KeyDown(QKeyEvent* e) override;
    void focusMoved(QWidget* control, FocusMove move) override;
    void closePorts() override;
    int& skipFlag() override { return SkipNextCheck; }
    void enterOther(QWidget* w) override;
    void leaveOther(QWidget* w) override;
    bool keyPress(QWidget* w, QKeyEvent* e) override;
    bool legendsOpen() const override;
    void runShortcut(int key) override;

private:
    void Form_Load();
    bool handOverMode() const;

    void maskDate_GotFocus() override;
    void txtMemberNo_GotFocus() override;
    void txtLiters_GotFocus() override;
    void txtFat_GotFocus() override;
    void txtTime_LostFocus() override;
    void txtCollectionNo_LostFocus() override;
    void txtMemberNo_LostFocus() override;
    void txtLiters_LostFocus() override;
    void txtFat_LostFocus() override;
    void txtCLR_LostFocus();
    void txtSNF_LostFocus();
    void txtRate_LostFocus() override;
    void snfLeaveSteps();
    void showTransport();
    // Entering the fat box does nothing at all: the cow's fat comes from the analyser stream.
    bool fatFromStream() const;
    void showMemberName(const QString& name) override;
    void prefill();
    void animalTaken() override { prefill(); }
    void chkSkipSNF_Click();
    void printReceipt(const collection::PouringSettings& settings);
    void afterDelete() override;
    QString transferFolder();
    // The company's pouring settings, read once and again after anything that can change them.
    const collection::PouringSettings& pouringSettings();
    void settingsChanged() { m_settings.reset(); }

    std::optional<PouringToOpen> m_opened; // the pouring the review handed over
    bool m_numberFlag = false;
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
