#pragma once

#include "collection/screens/frmMilkCollections.h"

#include <QCheckBox>
#include <functional>

namespace kovrel {

// The fat-only pouring entry screen for a society whose members pour at several centres: each pouring priced
// from the rows of the member's centre and stored with it, the shift's pourings sorted by litres, fat, rate or
// amount, or narrowed while typing. The previous edition's variant has no centre: priced and saved as the
// fat-only screen.
class frmCollectionGate : public frmMilkCollections {
    Q_OBJECT
public:
    explicit frmCollectionGate(QWidget* parent = nullptr);

    QLabel* lblCompanyName = nullptr;
    QCheckBox* chkSerachMode = nullptr;
    QLabel* lblMobileNo = nullptr;
    QLabel* lblCity = nullptr;
    QPushButton* cmdLtrOrder = nullptr;
    QPushButton* cmdFatOrder = nullptr;
    QPushButton* cmdRateOrder = nullptr;
    QPushButton* cmdAmtOrder = nullptr;
    QFrame* Frame1 = nullptr;
    QPushButton* Command1 = nullptr; // exit

    void BindCollectionGrids() override;
    void LayoutShiftGrid() override;
    // Runs the statement on the grid and lays it out; it stays the grid's until another replaces it.
    void ApplyShiftGridQuery(const std::function<void()>& statement);
    void ClearEntryFields() override;
    void ShowShiftLitres() override;
    void cmdGo_Click() override;

protected:
    bool Form_KeyDown(QKeyEvent* e) override;
    datedcharts::FatOnlyRate fatRate(double fat) override;
    collection::SaveOutcome savePouring(collection::PouringStore& store, collection::Pouring& p,
                                        const collection::PouringSettings& settings) override;
    void memberFound(const members::MemberRow& m) override;

private:
    static Look gateLook();
    void layOutGate();
    void sortBy(QPushButton* button, const QString& column);
    void filterBy(QWidget* source);
    void DataGridInwards_DblClick();
    QString centre() const;

    bool m_previousEdition = false;
};

} // namespace kovrel
