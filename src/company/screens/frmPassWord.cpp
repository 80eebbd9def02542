/*
 * Checks a user name and a password against one company as the focus leaves each box, and reports
 * whether both passed. Leaving a box only marks its check as pending; runPendingChecks does the
 * work once the focus has settled, or at once when Exit is clicked. UN and PW hold the results,
 * and both the dialog's result and answer() are read from them. The opener has to hand over the
 * company first, because the checks use its number.
 */
#include "company/screens/frmPassWord.h"

#include "company/CompanyLogin.h"
#include "core/screens/RunTimeState.h"
#include "platform/ui/Colours.h"
#include "platform/ui/Fonts.h"

#include <QApplication>
#include <QGridLayout>
#include <QTimer>
#include <QVBoxLayout>

namespace kovrel {

namespace {
constexpr long kWhite = 16777215;
}

frmPassWord::frmPassWord(QWidget* parent) : Form(parent)
{
    setWindowTitle(QStringLiteral("Login"));
    // No close box: Exit is the way out.
    setWindowFlags((windowFlags() | Qt::CustomizeWindowHint) & ~Qt::WindowCloseButtonHint);
    // Escape must not end the dialog either, as cmdExit_Click is where the pending checks are run
    // and the result is chosen.
    setEscapeCloses(false);

    lblFormTitle = new QLabel;
    lblFormTitle->setObjectName(QStringLiteral("lblFormTitle"));
    useMarathiFont(lblFormTitle, 14);
    lblUserName = new QLabel(QStringLiteral("User Name"));
    txtUserName = new QLineEdit;
    txtUserName->setMaxLength(20);
    lblPassWord = new QLabel(QStringLiteral("PassWord"));
    txtPassWord = new QLineEdit;
    // No length limit: every stored password can be typed in full.
    txtPassWord->setEchoMode(QLineEdit::Password);
    cmdExit = new QPushButton(QStringLiteral("E&xit"));
    // In a dialog a push button is auto-default unless told otherwise, and Enter in a text box
    // would then press Exit.
    cmdExit->setAutoDefault(false);
    for (QWidget* w :
         {static_cast<QWidget*>(lblUserName), static_cast<QWidget*>(txtUserName), static_cast<QWidget*>(lblPassWord),
          static_cast<QWidget*>(txtPassWord), static_cast<QWidget*>(cmdExit)})
        useLatinFont(w);

    auto* g = new QGridLayout;
    g->addWidget(lblUserName, 0, 0);
    g->addWidget(txtUserName, 0, 1);
    g->addWidget(lblPassWord, 1, 0);
    g->addWidget(txtPassWord, 1, 1);
    g->addWidget(cmdExit, 2, 1, Qt::AlignRight);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(lblFormTitle);
    layout->addLayout(g);
    setTabOrder(txtUserName, txtPassWord);
    setTabOrder(txtPassWord, cmdExit);

    setFocusColours(txtUserName, vbColour(kWhite), vbColour(kFocusColour));
    setFocusColours(txtPassWord, vbColour(kWhite), vbColour(kFocusColour));
    setFocusColours(cmdExit, vbColour(kFaceColour), vbColour(kFocusColour));
    on(cmdExit, &QPushButton::clicked, &frmPassWord::cmdExit_Click);
}

// A missing title leaves the heading blank, and a missing company becomes number 0.
void frmPassWord::takeHandOver(const HandOver& h)
{
    lblFormTitle->setText(h.title.value_or(QString()));
    m_company = h.company.value_or(0);
}

// Every showing starts a new login: results and pending checks of an earlier one are dropped, and
// Exit, which its own click disables, works again.
void frmPassWord::showEvent(QShowEvent* e)
{
    Form::showEvent(e);
    UN = 0;
    PW = 0;
    m_userPending = m_passwordPending = false;
    cmdExit->setEnabled(true);
    txtUserName->setFocus(Qt::OtherFocusReason);
}

void frmPassWord::focusMoved(QWidget* w, FocusMove move)
{
    if (move != FocusMove::Left || (w != txtUserName && w != txtPassWord))
        return;
    // Where the focus went is known only once it has moved; a click on Exit runs the check
    // first, as leaving the box comes before the click.
    (w == txtUserName ? m_userPending : m_passwordPending) = true;
    later(0, [this] { runPendingChecks(); });
}

// Called both from the delayed call and from Exit. Each flag is cleared before its check, so
// whichever call comes second finds nothing to do. The user name goes first because the password
// check needs UN to be 1.
void frmPassWord::runPendingChecks()
{
    if (!isVisible())
        return;
    if (m_userPending) {
        m_userPending = false;
        txtUserName_LostFocus();
    }
    if (m_passwordPending) {
        m_passwordPending = false;
        txtPassWord_LostFocus();
    }
}

// Leaves the focus alone when it is on Exit or when Exit is already disabled, since a user who is
// leaving must not be pulled back into a box.
void frmPassWord::sendBack(QLineEdit* box)
{
    if (QApplication::focusWidget() == cmdExit)
        return;
    if (cmdExit->isEnabled() && box->isEnabled())
        box->setFocus(Qt::OtherFocusReason);
}

void frmPassWord::txtUserName_LostFocus()
{
    setBackColour(txtUserName, vbColour(kWhite));
    if (companylogin::userNameMatches(runtime().gConnection, m_company, txtUserName->text()))
        UN = 1;
    else
        sendBack(txtUserName);
}

void frmPassWord::txtPassWord_LostFocus()
{
    setBackColour(txtPassWord, vbColour(kWhite));
    // Without a matched user name the password is not looked up at all; the user is sent to the
    // name box instead.
    if (UN != 1) {
        sendBack(txtUserName);
        return;
    }
    if (companylogin::passwordMatches(runtime().gConnection, m_company, txtUserName->text(), txtPassWord->text()))
        PW = 1;
    else
        sendBack(txtPassWord);
}

void frmPassWord::cmdExit_Click()
{
    // The delayed check may not have run yet when the click arrives, so a password typed just
    // before it would otherwise not count.
    runPendingChecks();
    // Disabled before closing, so that sendBack no longer moves the focus. With UN 1 and PW 0 the
    // dialog then ends as rejected.
    cmdExit->setEnabled(false);
    done(UN == 1 && PW == 1 ? QDialog::Accepted : QDialog::Rejected);
}

} // namespace kovrel
