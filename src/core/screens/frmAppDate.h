#pragma once

#include "platform/db/Database.h"
#include "platform/ui/Form.h"

#include <QDate>
#include <QLabel>
#include <QPushButton>

namespace kovrel {

class MaskedEdit;

// The date the date screen proposes: today once any pouring is stored, else 1 April of the
// accounting year's first year (today when no year is open).
QDate defaultAppDate(Database& db, const QString& accountingYear, const QDate& today);
// The previous edition proposes the newest pouring's date as stored, earlier or later than today.
QDate previousEditionAppDate(Database& db, const QString& accountingYear, const QDate& today);

// The notice of a date typed wrongly.
QString appDateNotice();

// Asks for the working date of the run when the main menu opens; stores it in gAppDate.
class frmAppDate : public Form {
    Q_OBJECT
public:
    explicit frmAppDate(QWidget* parent = nullptr);

    QLabel* lblTitleMainMenu;
    QLabel* lblDate;
    MaskedEdit* MaskAppDate;
    QPushButton* cmdExit;

    void cmdExit_Click();

protected:
    void focusMoved(QWidget* w, FocusMove move) override;

private:
    // The check made when the date box is left: an empty text when the date is right.
    QString MaskAppDate_LostFocus();
};

} // namespace kovrel
