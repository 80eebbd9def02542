#pragma once

#include "platform/ui/Form.h"
#include "platform/ui/MaskedEdit.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <functional>

namespace kovrel {

// The purchase chart generator: generates a centre's chart of one animal and date from a starting rate and steps,
// lists the centre's chart dates, copies, deletes, prints and imports charts, and applies a chart to the pourings.
class frmFatSnfRateToolNew : public Form {
    Q_OBJECT
public:
    explicit frmFatSnfRateToolNew(QWidget* parent = nullptr);

    QLabel* lblFormTitle = nullptr;
    QCheckBox* chkSingleEntry = nullptr;
    QLabel* lblCounting = nullptr;
    QComboBox* ComboRateGrp = nullptr;
    QComboBox* Combo1 = nullptr;
    QComboBox* Combo2 = nullptr;
    MaskedEdit* maskDate = nullptr;
    QLineEdit* txtFat1 = nullptr;
    QLineEdit* txtFat2 = nullptr;
    QLineEdit* txtBaseRate = nullptr;
    QLabel* lblFatPlusMinus = nullptr;
    QLineEdit* txtFatPlusMinus = nullptr;
    QPushButton* Command1 = nullptr;
    QLineEdit* txtRunningBaseRate = nullptr;
    QLineEdit* txtSNF1 = nullptr;
    QLineEdit* txtSNF2 = nullptr;
    QLabel* lblSNFPlusMinus = nullptr;
    QLineEdit* txtSNFPlusMinus = nullptr;
    QLineEdit* txtRunningBaseRateFat = nullptr;
    QPushButton* cmdGo = nullptr;
    QPushButton* vkCommand1 = nullptr;
    QPushButton* CmdReport = nullptr;
    QPushButton* cmdOk = nullptr;
    QComboBox* ComboRateGrpCopy = nullptr;
    QPushButton* cmdCopyRate = nullptr;
    QPushButton* CmdDel = nullptr;
    QPushButton* CmdExit = nullptr;

    QString mChartTable;

    // The open-file dialog of the import; tests answer it with a file name (empty for a cancelled dialog).
    using FileChooser = std::function<QString(QWidget* parent)>;
    static void setFileChooser(FileChooser chooser);

    void GenerateRateChart();
    void FillChartDates();
    void CopyRateChart();
    void DeleteRateChart();
    void PrintRateChart();
    void ApplyRateChart();
    void ImportRateChart();

protected:
    bool Form_KeyDown(QKeyEvent* e) override;
    void focusMoved(QWidget* control, FocusMove move) override;

private:
    void leaving(QWidget* w);
    bool checkAnimal();
    QList<QWidget*> snfControls() const;
    bool m_ready = false;
};

} // namespace kovrel
