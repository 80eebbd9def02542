/*
 * Declares a payments form whose controls fall into three groups: the range and rate boxes with a
 * grid, a progress frame, and a frame for one member's figures. The inputs pass through
 * runInputs(), which yields a run or nothing, and keyOf() turns a run into a RunKey, the type
 * m_lastRun keeps between events. The private flags hold the rest of the state that outlives a
 * single handler.
 */
#pragma once

#include "bonus/BonusRuns.h"
#include "bonus/screens/ProgressPanel.h"
#include "platform/ui/BoundGrid.h"
#include "platform/ui/Form.h"
#include "platform/ui/MaskedEdit.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QWidget>

namespace kovrel {

// Works out the members' bonus per litre over a period from the pourings, shows the rows, lets them be
// completed one member at a time and prints them with the deposit-and-bonus slip and register.
class frmBonusPayments : public Form {
    Q_OBJECT
public:
    explicit frmBonusPayments(QWidget* parent = nullptr);

    // Each control pointer starts null, so code that can run before the widgets are built, such as
    // an event handler, must not dereference one.
    MaskedEdit* maskFromDate = nullptr;
    MaskedEdit* maskToDate = nullptr;
    QLineEdit* txtFromAcNo = nullptr;
    QLineEdit* txtToAcNo = nullptr;
    QComboBox* cmbMilkType = nullptr;
    QLineEdit* txtCowBonusRate = nullptr;
    QLineEdit* txtBuffBonusRate = nullptr;
    QCheckBox* chkAdvanceBalance = nullptr;
    QPushButton* cmdGo = nullptr;
    QPushButton* Command1 = nullptr;
    QPushButton* Command2 = nullptr;
    BoundGrid* DataGrid1 = nullptr;

    QWidget* Frame1 = nullptr;
    QProgressBar* ProgressBar1 = nullptr;
    QLabel* lblMemberNo = nullptr;
    QLabel* lblMemberName = nullptr;
    QLabel* lblCowliters = nullptr;
    QLabel* lblBuffLiters = nullptr;
    QLabel* lblCowBonus = nullptr;
    QLabel* lblBuffBonus = nullptr;
    QLabel* lblTotalBonus = nullptr;

    QWidget* Frame2 = nullptr;
    QLineEdit* txtMemberNo = nullptr;
    QComboBox* cmbMemberName = nullptr;
    QLineEdit* txtPreviousCowLiters = nullptr;
    QLineEdit* txtPreviousBuffLiters = nullptr;
    QLineEdit* txtPreviousThev = nullptr;
    QLineEdit* txtAdvance = nullptr;
    QLineEdit* txtCurrentCowLiters = nullptr;
    QLineEdit* txtCurrentBuffLiters = nullptr;
    QLineEdit* txtTotalcowLiters = nullptr;
    QLineEdit* txtTotalBuffLiters = nullptr;
    QLineEdit* txtTotalCowBonus = nullptr;
    QLineEdit* txtTotalBuffBonus = nullptr;
    QLineEdit* txtTotalBonus = nullptr;
    QLineEdit* txtRemainingBonus = nullptr;
    QPushButton* cmdNext = nullptr;
    QPushButton* cmdReport = nullptr;

    void ConnectBonusGrid();
    void SetBonusGridHeadings();
    void CalBonusRow();
    void CalBonusByMember();
    void CalBonusByPouring();
    void cmdNext_Click();
    void cmdReport_Click();
    void Command1_Click();
    void Command2_Click();

protected:
    // Qt calls this for objects on which this form was installed as event filter; returning true
    // stops the event, false lets it go on to the watched object.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void checkDate(MaskedEdit* box);
    void txtFromAcNo_LostFocus();
    void txtToAcNo_LostFocus();
    void txtMemberNo_LostFocus();
    void rateChanged(QLineEdit* box, bool cow);
    void editorChanged();
    // The run's inputs, or nothing (a refusal has been told).
    std::optional<bonus::MemberRun> runInputs();
    // Const, so making a key leaves m_lastRun and the flags as they were.
    bonus::RunKey keyOf(const bonus::MemberRun& run) const;
    void printSlip(const QString& reportName);

    ProgressPanel m_progress;
    bonus::RunKey m_lastRun;
    bool m_runDone = false;
    bool m_savePending = false;
    bool m_skipDateCheck = false;
    // Starts true, unlike the other flags, so a new form counts as loading until some code clears
    // it.
    bool m_loading = true;
};

} // namespace kovrel
