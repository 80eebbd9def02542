#pragma once

#include "platform/ui/BoundGrid.h"
#include "rates/screens/ChartForm.h"
#include "platform/ui/MaskedEdit.h"
#include "rates/DatedCharts.h"

#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <functional>

namespace kovrel {

// What the fat-only and the fat-and-SNF chart screens share: the centre and animal, starting a
// change, the date of the new version and its checks, the grid, saving as a dated version with the
// offer to re-price the centre's pourings, discarding, the list, and the per-fat generation (F5).
class DatedChartForm : public ChartForm {
    Q_OBJECT
public:
    inline static const QString kStartCaption = QStringLiteral("&dr badla");
    inline static const QString kSaveCaption = QStringLiteral("&saovh");
    inline static const QString kNoMilkType = QStringLiteral("Please Check the Milk Type");

    QLabel* lblFormTitle = nullptr;
    QLabel* Label7 = nullptr;
    QComboBox* ComboCity = nullptr;
    QLabel* Label6 = nullptr;
    QComboBox* ComboAnimal = nullptr;
    QLabel* lblFatDate = nullptr;
    MaskedEdit* maskOldDate = nullptr;
    QLabel* Label1 = nullptr;
    MaskedEdit* MaskDate = nullptr;
    QLabel* lblFat = nullptr;
    QLineEdit* txtFat = nullptr;
    QLabel* lblBuff = nullptr;
    QLineEdit* txtBuffRate = nullptr;
    QLabel* lblCow = nullptr;
    QLineEdit* txtCowRate = nullptr;
    QPushButton* cmdGo = nullptr;
    QLineEdit* txtBuffIncrement = nullptr;
    QLineEdit* txtCowIncrement = nullptr;
    QFrame* FrameFatDarBadla = nullptr;
    QLabel* Label3 = nullptr;
    QLineEdit* txtBasicBuffRate = nullptr;
    QLabel* Label2 = nullptr;
    QLineEdit* txtBasicCowRate = nullptr;
    QPushButton* cmdFatdar = nullptr;
    QLabel* Label5 = nullptr;
    QLabel* Label4 = nullptr;
    BoundGrid* DataGridBuffRates = nullptr;
    QPushButton* cmdAdd = nullptr;
    QPushButton* cmdCancel = nullptr;
    QPushButton* Command1 = nullptr;
    QPushButton* cmdExit = nullptr;
    QLabel* lblEsc = nullptr;
    QLabel* lblExit = nullptr;

    // Screen state, as the screens keep it.
    int mSkipCheck = 0;
    int mGridLoaded = 0;
    int mVersionExists = 0;
    QString mVersionTable;

    void cmdAdd_Click();
    void cmdCancel_Click();
    void cmdGo_Click();
    void cmdFatdar_Click();
    void Command1_Click();

protected:
    explicit DatedChartForm(const datedcharts::Kind& kind, QWidget* parent);
    // One column of the entry boxes: a caption, the box and the step box under it (any may be null).
    struct EntryColumn {
        QWidget* label;
        QWidget* box;
        QWidget* step;
    };
    // Lays out the controls and wires the handlers; the screens call it once their own boxes exist.
    // extra: the screen's own entry columns, after the fat; focusOrder: the order of Enter and Tab.
    void build(const QList<EntryColumn>& extra, QWidget* fatStep, const QList<QWidget*>& focusOrder);

    QString centre() const;
    QString animal() const;
    bool isCow() const;
    bool dateAccepted() const { return m_acceptedDate.isValid(); }

    // The grid's two views: the whole chart of the centre, and the entry view after a store.
    virtual void showWholeChart() = 0;
    virtual void showEntryView() = 0;
    virtual void FormatChartGrid() = 0;
    // The entry of one row or cell (" >"), once the animal and the date are right.
    virtual void storeEntry() = 0;
    // After a save the boxes go back; the fat-and-SNF screen keeps its SNF and steps.
    virtual void clearEntryBoxes();

    bool Form_KeyDown(QKeyEvent* e) override;

    const datedcharts::Kind& m_kind;
    QDate m_newest;
    // The previous edition's one chart of the whole society, set before build().
    bool m_wholeChart = false;

private:
    void ComboCity_LostFocus();
    void MaskDate_GotFocus();
    void MaskDate_LostFocus();
    void DataGridBuffRates_GotFocus();
    void DataGridBuffRates_LostFocus();
    void txtFat_KeyDown(QKeyEvent* e);
    void txtFat_LostFocus();
    void rateBox_LostFocus(QLineEdit* box);

    void StartChartEdit();
    void Save();
    void DiscardChartEdit();
    void ReRateCollections(const QDate& date);
    void ShowFatRowRates(const QString& fatText);
    void ShowBoxesByAnimal();
    void SetIdleButtons();
    void SetEditButtons();
    void ClearVersionDates();

    QDate m_acceptedDate;
};

} // namespace kovrel
