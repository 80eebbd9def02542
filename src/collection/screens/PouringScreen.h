#pragma once

#include "collection/PouringStore.h"
#include "collection/ShiftTotals.h"
#include "collection/screens/ShiftGrid.h"
#include "members/MemberLookup.h"
#include "platform/ui/BoundGrid.h"
#include "platform/ui/Form.h"
#include "platform/ui/MaskedEdit.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace kovrel {

namespace members {
struct MemberRow;
}
namespace collection {
struct PouringHost;
struct SaveRefusalBoxes;

// The entry screens' captions and buttons are a point smaller than the other screens'.
QLabel* pouringLabel(QWidget* parent, const QString& text, bool marathi = true);
QPushButton* pouringButton(QWidget* parent, const QString& text, bool marathi = true);
// A small tick box with an English caption, placed in twips: in 8-point type, so the caption fits the narrow
// column it stands over, and widened where the type would still cut it.
QCheckBox* pouringTick(QWidget* parent, const QString& text, int left, int top, int width, int height);
// The value a box shows, as the legacy screens read it.
double boxNumber(const QLineEdit* e);
} // namespace collection

// What every pouring entry screen has: the entry row (date, shift, number, member, animal, litres, fat,
// rate, amount), the shift's grid, the switches, and the member looked up by number or name. The boxes
// take their entry and leave work through the screen's focus moves; each screen says what that work is.
class PouringScreen : public Form {
    Q_OBJECT
public:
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

protected:
    explicit PouringScreen(QWidget* parent);

    // The work of a box the focus really enters or leaves (a combo's line edit counts as its combo): the
    // entry row's handlers below, and for the screen's other controls enterOther and leaveOther.
    void enter(QWidget* w);
    void leave(QWidget* w);
    virtual void enterOther(QWidget*) {}
    virtual void leaveOther(QWidget*) {}

    virtual void maskDate_GotFocus() {}
    virtual void txtCollectionNo_GotFocus() {}
    virtual void txtMemberNo_GotFocus() {}
    virtual void ComboMemberName_GotFocus() {}
    // Without a name the list opens; without a number the focus goes back to it; else the animal's keys are
    // shown.
    void txtAnimal_GotFocus();
    // The focus is sent back a box (to the number from the animal, to the shift from the pouring's number).
    virtual void steppingBack() {}
    virtual void txtLiters_GotFocus() {}
    virtual void txtFat_GotFocus() {}
    // The shift is being left backwards (Shift+Tab): the focus goes on back, to the date and past it to the
    // tools, where a forward leave sends it to the number.
    bool leavingShiftBack() const { return focusReason() == Qt::BacktabFocusReason; }

    // Without a date the focus stays on it.
    virtual void maskDate_LostFocus();
    virtual void txtTime_LostFocus() {}
    virtual void txtCollectionNo_LostFocus() {}
    virtual void txtMemberNo_LostFocus() {}
    virtual void ComboMemberName_LostFocus() {}
    // Without an animal the focus stays on it; with one, animalTaken.
    void txtAnimal_LostFocus();
    virtual void animalTaken() {}
    virtual void txtLiters_LostFocus() {}
    virtual void txtFat_LostFocus() {}
    virtual void txtRate_LostFocus() {}
    // A key in a box; true when the box takes it no further.
    virtual bool keyPress(QWidget* w, QKeyEvent* e) = 0;
    // A double click on a control of the screen; true when it was handled.
    virtual bool doubleClicked(QObject*) { return false; }
    // Combo boxes besides the member's whose line edit stands for the combo.
    void alsoCombo(QComboBox* combo) { m_combos.append(combo); }

    void focusMoved(QWidget* control, FocusMove move) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

    // The date typed, when it is a date with a month of at most 12.
    virtual QDate entryDate() const;
    virtual QString shift() const { return txtTime->text().trimmed(); }

    // The row closed until a shift is chosen; the fat box stays open when the screen says so.
    void lockRow();
    virtual bool fatOpenWhileLocked() const;

    // A member list: typed in, never added to, no completion.
    static QComboBox* memberList(QWidget* parent);

    // The two switches hold for the program's run, in every screen that reads them; nothing is stored.
    void connectSwitches();
    // The boxes the scale and analyser readers fill, and the screen's date.
    collection::PouringHost deviceHost();

    // The member's list opens once the focus change is over, while the list still has the focus.
    void openMemberListLater();
    // Leaving the name: the member of that name is looked up; memberNamed runs when he is found.
    void memberNameLeft(const members::Company& company, members::Order order);
    virtual void memberNamed(const members::MemberRow& m, bool numberWasBlank) = 0;
    virtual void FillMemberNames() = 0;

    // The grid's colour, from the colour dialog.
    void pickGridColour();

    collection::PouringStore store();
    // The entry row's pouring: its date, shift, number, member, animal, litres, fat, rate and amount.
    collection::Pouring rowOnScreen() const;
    // The time of the pouring, as the save stores it.
    void ShowPouringTime();

    // Set while the constructor lays the screen out and loads it: no focus work runs.
    bool m_loading = true;

private:
    QList<QComboBox*> m_combos;
};

// The two screens that price by fat and SNF: the CLR and SNF boxes, the shift's grid with its sort buttons,
// search and tools, the shift's totals with SNF, the centre and the legends.
class SnfPouringScreen : public PouringScreen {
    Q_OBJECT
public:
    QLabel* lblCompanyName = nullptr;
    QCheckBox* chkSerachMode = nullptr;
    QCheckBox* Check1 = nullptr; // a typed SNF gives the CLR
    QCheckBox* Check2 = nullptr; // shows the analyser stream box Text1
    QCheckBox* Check3 = nullptr; // switches the CLR box on and off
    QCheckBox* Check4 = nullptr; // "SMS": the member is texted each pouring
    QLineEdit* Text1 = nullptr;  // what the stream analyser last sent
    QLineEdit* txtCLR = nullptr;
    QLineEdit* txtSNF = nullptr;
    QPushButton* Command7 = nullptr; // " X": deletes the pouring of the number shown
    QLabel* Label8 = nullptr;        // caption "CLR"
    QLabel* Label9 = nullptr;        // caption "SNF"
    QLabel* lblRate = nullptr;
    QLabel* lblAmount = nullptr;
    QPushButton* cmdLtrOrder = nullptr;
    QPushButton* cmdFatOrder = nullptr;
    QPushButton* CmdCLROrder = nullptr;
    QPushButton* CmdSNFOrder = nullptr;
    QPushButton* cmdRateOrder = nullptr;
    QPushButton* cmdAmtOrder = nullptr;
    QPushButton* Command5 = nullptr; // the grid's back colour
    QComboBox* Combo1 = nullptr;     // the grid's cell size
    QPushButton* Command6 = nullptr; // deletes the whole shift
    QCheckBox* chkSkipSNF = nullptr;
    QLabel* lblAvgCowsnf = nullptr;
    QLabel* lblAvgBuffsnf = nullptr;
    QLabel* lblTotalLtr = nullptr;
    QLabel* lblTotalFat = nullptr;
    QPushButton* Command1 = nullptr; // exit
    QPushButton* cmdAutoSetting = nullptr;
    QLabel* lblF4 = nullptr;
    QLabel* lblMilkSales = nullptr;
    QLabel* Label24 = nullptr; // key "F11 :" of the legend
    QLabel* Label20 = nullptr; // "]cala jamaa": F11 opens the advance receipt
    QLabel* lblMobileNo = nullptr;
    QLabel* lblCity = nullptr;
    QLabel* lblJadadarLabel = nullptr;
    QLabel* lblExtraRate = nullptr;
    QLabel* lblExtraAmt = nullptr;

    int NextCollectionNo = 0;

    void BindShiftGrid();
    void RefreshShiftGrid();
    void FormatShiftGrid();
    void CalShiftLitres();
    void CalShiftAvg();

protected:
    explicit SnfPouringScreen(QWidget* parent);

    // The top line (society, year, date, shift, search, the stream box), the grid with its tools, the legends
    // with the member's mobile number and centre; a sort button over a grid column.
    void layOutTop();
    void layOutShiftGrid(const QStringList& sizes);
    void layOutLegends();
    QPushButton* sortButton(int left, int top);
    // The shift's totals, their captions from left.
    void layOutTotals(QWidget* parent, int left, int top);

    // Entering the pouring's number opens the row; without a shift the focus goes back to it.
    void txtCollectionNo_GotFocus() override;
    // The pouring recalled by its number, shown in the boxes.
    void showRecalled(const collection::Pouring& p);
    // Leaving the member's number: the member is taken up, and the focus goes to his animal, or when he has
    // one only, to afterAnimal. A set skip flag (the focus sent back past the box) skips it once.
    void memberNoLeft(int& skip, QWidget* afterAnimal);
    // The member shown with his animal, mobile number, centre and fixed fat and SNF; with fillQuality the fixed
    // values of the pouring's animal go into the fat and SNF boxes too, as the animal's leave puts them.
    void takeUpMember(const members::MemberRow& m, bool fillQuality = true);
    // Whether the member chosen by name fills the fat and SNF boxes, as one chosen by number does.
    virtual bool nameFillsQuality() const { return true; }
    // The skip flag the screen keeps: the focus sent back past a box skips its leave once.
    virtual int& skipFlag() = 0;
    // Leaving the name, unless skipped: the member of that name is taken up.
    void ComboMemberName_LostFocus() override;
    void memberNamed(const members::MemberRow& m, bool numberWasBlank) override;
    // The shift read into the grid (and its totals when the company shows them); on to the pouring's number.
    void showShift(collection::PouringStore& store, bool showTotals);
    virtual void showMemberName(const QString& name);
    // Entering the name without a number opens the list, filled afresh.
    void ComboMemberName_GotFocus() override;
    // Leaving the litres: without a name the focus goes back to it; a cow's or buffalo's litres of 0 stay to be
    // typed, others are shown with two decimals. False when the focus was sent back.
    bool litresTaken();
    // The pouring of the number shown deleted, unless paid; then the screen's own afterDelete.
    void deleteShown(const collection::PouringSettings& settings);
    virtual void afterDelete() = 0;
    // Without a centre or an open company nothing is saved; the refusal is said.
    bool refusedUnsaved(const collection::SaveRefusalBoxes& boxes);
    // The member's text of the saved pouring, queued when the SMS box is ticked.
    void textTheMember();

    // The grid's sort buttons, its search while typing, its double click and its colour button; the CLR switch
    // and the stream box's.
    void connectShiftGrid();
    // The device readers' boxes, with the CLR, SNF and stream boxes and the member's fixed SNF.
    collection::PouringHost snfDeviceHost();
    // The boxes of the pouring shown, with the over-rates the screen holds.
    collection::Pouring pouringOnScreen(double cowOverRate, double buffOverRate) const;
    // The CLR and SNF boxes and their captions as the company prices: by fat and SNF, or by fat alone.
    void showPricing(bool snfPricing);
    // The CLR and SNF columns shown or hidden; the rate and amount move into their place.
    void placeSkipSnf();
    // A legend's double click opens what its key opens, when legends open screens at all.
    bool doubleClicked(QObject* watched) override;
    virtual bool legendsOpen() const { return true; }
    virtual void runShortcut(int key) = 0;
    // Closing: a hand-over is done with, and the ports are closed.
    void done(int r) override;
    virtual void closePorts() = 0;

    void sortBy(QPushButton* button, const QString& column);
    void filterBy(QWidget* source);
    void DataGridInwards_DblClick();

    double FixFatCow = 0;
    double FixSnfCow = 0;
    double FixFatBuff = 0;
    double FixSnfBuff = 0;
    collection::ShiftTotals m_totals;
    // A save adds its row to the grid and the sums alone while the grid lists the shift as last read; a search,
    // or a screen opened from here that may have rewritten the working copy, makes the next save read it all.
    collection::ShiftView m_shiftView;
    QList<QWidget*> m_row;
};

} // namespace kovrel
