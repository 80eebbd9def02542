#pragma once

#include "platform/ui/BoundGrid.h"
#include "platform/ui/Form.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace kovrel {

// A member's over-rates by fat: a fat and two rates are saved, then the fat steps by 0.1 and each rate by its
// increment, so a run of saves fills a stretch of fats.
class frmOverRateAsFat : public Form {
    Q_OBJECT
public:
    explicit frmOverRateAsFat(QWidget* parent = nullptr);

    QLabel* lblFormTitle = nullptr;
    QLabel* Label1 = nullptr;
    QLineEdit* txtMemNo = nullptr;
    QLabel* lblName = nullptr;
    QLabel* lblFat = nullptr;
    QLineEdit* txtFat = nullptr;
    QLabel* lblCow = nullptr;
    QLineEdit* txtCowRate = nullptr;
    QLabel* lblBuff = nullptr;
    QLineEdit* txtBuffRate = nullptr;
    QPushButton* cmdGo = nullptr;
    QLineEdit* txtCowIncrement = nullptr;
    QLineEdit* txtBuffIncrement = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* Label3 = nullptr;
    QLabel* Label7 = nullptr;
    QLabel* Label6 = nullptr;
    BoundGrid* DataGridBuffRates = nullptr;
    QPushButton* cmdExit = nullptr;

    void cmdGo_Click();

protected:
    bool Form_KeyDown(QKeyEvent* e) override;
    void focusMoved(QWidget* control, FocusMove move) override;

private:
    void leaving(QWidget* w);
    void refreshGrid();
    QList<QLineEdit*> boxes() const;
    bool m_ready = false;
};

} // namespace kovrel
