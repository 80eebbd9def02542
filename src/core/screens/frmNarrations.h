#pragma once

#include "platform/ui/Form.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace kovrel {

// Shows a prompt and lets the user type or correct a narration, read back from MNarration.
class frmNarrations : public Form {
    Q_OBJECT
public:
    explicit frmNarrations(QWidget* parent = nullptr);

    QLabel* lblMessage;
    QLineEdit* txtNarration;
    QPushButton* cmdExit;
    QString MNarration;

protected:
    bool Form_KeyDown(QKeyEvent* e) override;
    void reject() override;

private:
    void txtNarration_LostFocus();
    void cmdExit_Click();
    bool m_closing = false;
};

} // namespace kovrel
