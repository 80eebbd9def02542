#pragma once

#include "platform/ui/FlexGrid.h"
#include "platform/ui/Form.h"
#include "platform/ui/MaskedEdit.h"
#include "rates/FlexChart.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace kovrel {

// The grid chart generator: lays out a centre's chart of one animal and date from a base rate and steps, lets the
// operator change single cells or a step from a fat or SNF onward, and stores every cell.
class FrmFlexGrid : public Form {
    Q_OBJECT
public:
    explicit FrmFlexGrid(QWidget* parent = nullptr);

    MaskedEdit* MaskEdBox1 = nullptr;
    QComboBox* cmbAnimalType = nullptr;
    QComboBox* CmbCenter = nullptr;
    QLineEdit* txtFatRange = nullptr;
    QLineEdit* txtFatTo = nullptr;
    QLineEdit* txtBaseRate1 = nullptr;
    QLineEdit* txtIncreamnetFat = nullptr;
    QLineEdit* txtSNFRange = nullptr;
    QLineEdit* txtToSNF = nullptr;
    QLineEdit* txtInceramentSNF = nullptr;
    QLabel* lblBaseRate = nullptr;
    QPushButton* cmdOk = nullptr;
    QPushButton* vkCommand1 = nullptr;
    FlexGrid* MSFlexGrid1 = nullptr;

    void cmdOk_Click();
    void vkCommand1_Click();
    void BuildRateGrid();
    void ShowBaseRatePoint();

protected:
    bool Form_KeyDown(QKeyEvent* e) override;
    void focusMoved(QWidget* w, FocusMove move) override;
    void reject() override;
    void closeEvent(QCloseEvent* e) override;

private:
    // What the grid was built from, so that Save stores only a grid that matches the boxes.
    struct Built {
        QString date, animal, centre, fatFrom, fatTo, snfFrom, snfTo;
        bool operator==(const Built&) const = default;
    };
    Built boxes() const;
    rates::GridRanges ranges() const;
    rates::TextGrid gridTexts() const;
    void showGrid(const rates::TextGrid& g);
    void MSFlexGrid1_LostFocus();
    void leaving(QWidget* w);

    std::optional<Built> m_built;
    QList<QPair<int, int>> m_stepEdits;
    bool m_ready = false;
    bool m_closing = false;
};

} // namespace kovrel
