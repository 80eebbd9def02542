#pragma once

#include "platform/ui/Form.h"
#include "platform/ui/MessageService.h"

#include <QLabel>
#include <QPushButton>

namespace kovrel {

// The program's own message box: information with "puZo", or a question with "haoya" and "naahI".
class frmMessages : public Form {
    Q_OBJECT
public:
    explicit frmMessages(QWidget* parent = nullptr);

    QLabel* lblMessages;
    QLabel* lblMessage2;
    QPushButton* cmdOkYes;
    QPushButton* cmdExit;
    QPushButton* cmdCancelNo;
    // 1 = yes, 0 = no; 0 at every opening.
    int mResponse = 0;

    // Opens the box as information or as a question and returns mResponse.
    static int showInformation(const QString& text, QWidget* parent = nullptr);
    static int showQuestion(const QString& text, QWidget* parent = nullptr);
    // Opens the box for a message of the message service: the kind picks the buttons and the
    // font of the text (display font for the legacy kinds, system font for the plain ones).
    static int showMessage(MessageService::Kind kind, const MessageText& message, const QString& title,
                           QWidget* parent = nullptr);

    // Puts the message into lblMessages, each piece in its font.
    void setMessage(const MessageText& message, bool plainKind);

protected:
    void showEvent(QShowEvent* e) override;

private:
    bool m_focusNo = false; // a question a stray Enter must not answer yes
    void cmdOkYes_Click();
    void cmdCancelNo_Click();
    void cmdExit_Click();
};

// Makes the message service open frmMessages for every information and question.
void installMessageScreens();

} // namespace kovrel
