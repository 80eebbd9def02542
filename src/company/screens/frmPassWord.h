#pragma once

#include "core/HandOver.h"
#include "platform/ui/Form.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace kovrel {

// The company login. The caller sets gLoginCompanyId and the title, opens the screen and, after it
// closes, reads UN and PW: the login passed only when both are 1. The screen also ends accepted only
// then, for callers that open it by name.
class frmPassWord : public Form, public TakesHandOver {
    Q_OBJECT
public:
    explicit frmPassWord(QWidget* parent = nullptr);

    // The opener gives the title (the company's name).
    static constexpr HandOverParts handOverParts() { return HandOverPart::Title; }
    void takeHandOver(const HandOver& h) override { lblFormTitle->setText(h.title.value_or(QString())); }

    QLabel* lblFormTitle;
    QLabel* lblUserName;
    QLineEdit* txtUserName;
    QLabel* lblPassWord;
    QLineEdit* txtPassWord;
    QPushButton* cmdExit;

    int UN = 0;
    int PW = 0;

protected:
    void showEvent(QShowEvent* e) override;
    void focusMoved(QWidget* w, FocusMove move) override;

private:
    void txtUserName_LostFocus();
    void txtPassWord_LostFocus();
    void cmdExit_Click();
    // The focus goes back to box after a failed check, unless the user is on the way out.
    void sendBack(QLineEdit* box);
    void runPendingChecks();

    bool m_userPending = false;
    bool m_passwordPending = false;
};

} // namespace kovrel
