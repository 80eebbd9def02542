#pragma once

#include "core/HandOver.h"
#include "platform/ui/BoundGrid.h"
#include "platform/ui/MaskedEdit.h"
#include "reports/screens/ReportScreen.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace kovrel {

// One member's pourings of a date and shift, newest first, and the reprint of one receipt. The list is read
// from the stored pourings; the collection entry screen's working copy is never touched.
class frmSearchCollections : public reports::ReportScreen, public TakesHandOver {
    Q_OBJECT
public:
    explicit frmSearchCollections(QWidget* parent = nullptr);

    // A collection entry screen opening the search in its own mode ("MC") hands over its date, shift and member.
    static constexpr HandOverParts handOverParts() { return HandOverPart::Pouring; }
    void takeHandOver(const HandOver& h) override;

    // The report the reprint shows for a receipt type: the table for "Tašp 1" to "Tašp 6", the settings'
    // preview layouts for "Tašp 7" and "Tašp 8", "Tašp 1"'s for anything else.
    static QString reprintReportFor(const QString& receiptType);

    QLabel* lblFormTitle = nullptr;
    MaskedEdit* maskDate = nullptr;
    QLineEdit* txtTime = nullptr;
    QLineEdit* txtMemberNo = nullptr;
    QComboBox* ComboMemberName = nullptr;
    BoundGrid* DataGridInwards = nullptr;
    QPushButton* cmdGo = nullptr;
    QLabel* lblFooter = nullptr;

    void TimerStart_Timer();
    void ComboMemberName_LostFocus();
    void cmdGo_Click();

protected:
    bool Form_KeyDown(QKeyEvent* e) override;
    void enter(QWidget* control) override;
    void leave(QWidget* control) override;
    bool keyIn(QWidget* control, QKeyEvent* e) override;

private:
    void setPrinting(bool on);
    QDate listedDate() const;
    // The pourings listed: the date, shift and member they were read for.
    QDate m_date;
    QString m_shift;
    qint64 m_member = 0;
    // What the opening collection screen showed.
    std::optional<PouringBoxes> m_opener; // the pouring entry's boxes, when it opened the search
};

} // namespace kovrel
