#pragma once

#include "core/HandOver.h"
#include "platform/ui/Form.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace kovrel {

// The company login. The opener hands over the company and the title (its name) and asks for the
// answer (ScreenRegistry::ask<LoginPassed>): the login passed only when the user name and the password
// both matched the company's. The screen also ends accepted only then.
class frmPassWord : public Form, public TakesHandOver, public Answers<LoginPassed> {
    Q_OBJECT
public:
    explicit frmPassWord(QWidget* parent = nullptr);

    static constexpr HandOverParts handOverParts()
    {
        return HandOverParts(HandOverPart::Title) | HandOverPart::Company;
    }
    void takeHandOver(const HandOver& h) override;
    LoginPassed answer() const override { return {UN == 1 && PW == 1}; }

    QLabel* lblFormTitle;
    QLabel* lblUserName;
    QLineEdit* txtUserName;
    QLabel* lblPassWord;
    QLineEdit* txtPassWord;
    QPushButton* cmdExit;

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

    int m_company = 0; // the company whose login is checked
    int UN = 0;        // 1 once the user name matched
    int PW = 0;        // 1 once the password matched too
    bool m_userPending = false;
    bool m_passwordPending = false;
};

} // namespace kovrel
