#pragma once

#include "billing/Registers.h"
#include "core/HandOver.h"
#include "platform/ui/Form.h"
#include "platform/ui/MaskedEdit.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace kovrel {

// One screen for the bill registers, the head registers, the balance statements and lists: the menu
// chooses the report by the type it hands over, and may hand a title.
class frmReportMilkPaymentsRegister : public Form, public TakesHandOver {
    Q_OBJECT
public:
    explicit frmReportMilkPaymentsRegister(QWidget* parent = nullptr, const HandOver& handOver = {});

    static constexpr HandOverParts handOverParts()
    {
        return HandOverParts(HandOverPart::ReportType) | HandOverPart::Title;
    }
    void takeHandOver(const HandOver& h) override;

    QGroupBox* vkFrame1 = nullptr;
    QLabel* LabelDate = nullptr;
    MaskedEdit* MaskFromDate = nullptr;
    QLabel* lblFromDate = nullptr;
    MaskedEdit* MaskToDate = nullptr;
    QLabel* lblMemberTitle = nullptr;
    QLineEdit* txtFromNo = nullptr;
    QLabel* lblFromMember = nullptr;
    QLabel* lblFromNo = nullptr;
    QLineEdit* txtToNo = nullptr;
    QLabel* lblToMember = nullptr;
    QRadioButton* OptionChalu = nullptr;
    QRadioButton* OptionBand = nullptr;
    QRadioButton* OptionBoth = nullptr;
    QRadioButton* OptionPT = nullptr;
    QRadioButton* OptionLS = nullptr;
    QCheckBox* Check1 = nullptr;
    QComboBox* Combo1 = nullptr;
    QCheckBox* Check2 = nullptr;
    QWidget* Frame1 = nullptr;
    QLabel* lblmessage = nullptr;
    QLabel* lblBack = nullptr;
    QLabel* lblPercent = nullptr;
    QLabel* lblProgress = nullptr;
    QFrame* Line1 = nullptr;
    QPushButton* Command1 = nullptr;
    QPushButton* CmdReport = nullptr;
    QPushButton* cmdExit = nullptr;
    QPushButton* Command2 = nullptr;
    QLabel* Label1 = nullptr;

    // The account links of the member GetMemberInfo read last.
    QString mAccAdvanceNo = QStringLiteral("0");
    QString mAccKhadyaSaleNo = QStringLiteral("0");
    QString mAccDudhSaleNo = QStringLiteral("0");
    QString mAccDudhPurchaseNo = QStringLiteral("0");
    qint64 mAccThevNo = 0;

    void GetMemberInfo(qint64 memberNo);

    void CmdReport_Click();
    void Command1_Click();
    void Command2_Click();

    // The marks that keep the focus from bouncing between the boxes (tests read them).
    bool refocusMark() const { return m_refocus; }
    bool memberRefused() const { return m_memberRefused; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Form_Load();
    void MaskFromDate_GotFocus();
    void MaskFromDate_LostFocus();
    void MaskToDate_GotFocus();
    void MaskToDate_LostFocus();
    void txtFromNo_GotFocus();
    void txtFromNo_LostFocus();
    void txtToNo_GotFocus();
    void txtToNo_LostFocus();
    bool memberKeyPress(QWidget* box, QKeyEvent* e);

    void PrintBillRegister();
    void PrintCombinedBillRegister();
    void PrintHeadRegister(const billing::HeadRegister& reg);
    void PrintBalanceStatement(const billing::BalanceStatement& st);
    void PrintTotalDuesList();
    void PrintPersonalAdvanceStatement();
    void PrintPeriodicalBillSummary();
    void PrintCollectionStatistics();
    void PrintPreviousModelRegister();
    void PreviousEditionLoad();

    billing::RegisterRange range() const;
    // Puts the focus back on a box, when it can take it, after the move under way.
    void refocus(QWidget* box);
    // A box that must hold a date (or a member number other than 0) before a report runs.
    bool needDate(MaskedEdit* box);
    bool needFirstMember();
    void showReport(const QString& reportName, ReportData data);
    void showFrameCaption();
    void showProgress(int done, int total);

    QString m_type;
    QString m_ownTitle;
    bool m_previousEdition = false;
    QString m_handedTitle;
    bool m_startRefused = false;
    bool m_refocus = false;
    bool m_memberRefused = false;
    QButtonGroup* m_options = nullptr;
};

} // namespace kovrel
