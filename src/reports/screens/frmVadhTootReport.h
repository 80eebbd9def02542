/*
 * Declares a screen with two date boxes, three statement choices and buttons to print and to
 * leave. The three public Build methods each fix one kind and hand it to the private build, so
 * litres, rupees and combined share one entry point. The screen overrides the focus and key
 * handlers of ReportScreen.
 */
#pragma once

#include "platform/ui/MaskedEdit.h"
#include "reports/GainLossStatement.h"
#include "reports/screens/ReportScreen.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

namespace kovrel {

// The gain and loss statement: milk collected against milk sold over a period, in litres, in rupees or
// combined, printed from VadhTootReport.
class frmVadhTootReport : public reports::ReportScreen {
    Q_OBJECT
public:
    explicit frmVadhTootReport(QWidget* parent = nullptr);

    static inline const QString kWaitMessage = QStringLiteral("Generating Report... Please wait ");

    // The widget pointers are null until the widgets are created, so nothing may use them earlier.
    QLabel* lblFormTitle = nullptr;
    QLabel* lblDate = nullptr;
    MaskedEdit* MaskFromDate = nullptr;
    QLabel* Label13 = nullptr;
    MaskedEdit* MaskToDate = nullptr;
    QRadioButton* OptionLiters = nullptr;
    QRadioButton* OptionAmount = nullptr;
    QRadioButton* OptionEkatra = nullptr;
    QPushButton* cmdPrint = nullptr;
    QPushButton* cmdExit = nullptr;
    QGroupBox* Frame1 = nullptr;
    QLabel* lblmessage = nullptr;

    void cmdPrint_Click();
    void BuildLitersStatement() { build(reports::GainLossKind::Liters); }
    void BuildAmountStatement() { build(reports::GainLossKind::Amount); }
    void BuildCombinedStatement() { build(reports::GainLossKind::Combined); }

protected:
    void enter(QWidget* control) override;
    void leave(QWidget* control) override;
    bool Form_KeyDown(QKeyEvent* e) override;

private:
    void build(reports::GainLossKind kind);
};

} // namespace kovrel
