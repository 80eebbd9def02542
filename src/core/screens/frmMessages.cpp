/*
 * Builds one dialog that serves as both information box and question, and hands the answer back as
 * a number. The static functions end in showMessage, which makes a box on the stack, fills it,
 * hides the buttons its kind does not use and shows it modally. showEvent then clears the answer
 * and places the focus, a button click sets the answer and closes, and showMessage returns what is
 * left in mResponse.
 */
#include "core/screens/frmMessages.h"

#include "platform/ui/Colours.h"
#include "platform/ui/Fonts.h"
#include "platform/font/MarathiFont.h"
#include "platform/ui/MessageService.h"

#include <QHBoxLayout>
#include <QShowEvent>
#include <QVBoxLayout>

namespace kovrel {

frmMessages::frmMessages(QWidget* parent) : Form(parent)
{
    setWindowTitle(QString());
    lblMessages = new QLabel(this);
    lblMessages->setWordWrap(true);
    lblMessages->setAlignment(Qt::AlignCenter);
    lblMessage2 = new QLabel(this);
    lblMessage2->setWordWrap(true);
    lblMessage2->setAlignment(Qt::AlignCenter);
    // The captions are spelled for the display font set below; in a Latin font these raw letters
    // would show.
    cmdOkYes = new QPushButton(QStringLiteral("haoya"), this);
    cmdExit = new QPushButton(QStringLiteral("puZo"), this);
    cmdCancelNo = new QPushButton(QStringLiteral("naahI"), this);
    for (QWidget* w :
         {static_cast<QWidget*>(lblMessages), static_cast<QWidget*>(lblMessage2), static_cast<QWidget*>(cmdOkYes),
          static_cast<QWidget*>(cmdExit), static_cast<QWidget*>(cmdCancelNo)})
        useMarathiFont(w, 14);

    auto* buttons = new QHBoxLayout;
    for (QPushButton* b : {cmdOkYes, cmdExit, cmdCancelNo}) {
        b->setMinimumSize(twips(1300), twips(500));
        b->setAutoDefault(false);
        // Equal stretch lets the buttons still shown share the row: two halves for a question, the
        // whole width for a lone cmdExit.
        buttons->addWidget(b, 1);
        setFocusColours(b, vbColour(kFaceColour), vbColour(kFocusColour));
    }
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(lblMessages);
    layout->addWidget(lblMessage2);
    layout->addLayout(buttons);
    setMinimumWidth(twips(6000));

    on(cmdOkYes, &QPushButton::clicked, &frmMessages::cmdOkYes_Click);
    on(cmdCancelNo, &QPushButton::clicked, &frmMessages::cmdCancelNo_Click);
    on(cmdExit, &QPushButton::clicked, &frmMessages::cmdExit_Click);
}

void frmMessages::showEvent(QShowEvent* e)
{
    Form::showEvent(e);
    // Starts at no, so a box closed without a click on cmdOkYes returns 0.
    mResponse = 0;
    if (m_focusNo) {
        cmdCancelNo->setFocus(Qt::OtherFocusReason);
        return;
    }
    // The first button not hidden takes the focus: cmdOkYes for an ordinary question, cmdExit for
    // information. isHidden asks only about the button's own hiding, whatever the state of the
    // window around it.
    for (QPushButton* b : {cmdOkYes, cmdExit, cmdCancelNo}) {
        if (!b->isHidden()) {
            b->setFocus(Qt::OtherFocusReason);
            break;
        }
    }
}

void frmMessages::cmdOkYes_Click()
{
    mResponse = 1;
    lblMessage2->hide();
    accept();
}

void frmMessages::cmdCancelNo_Click()
{
    mResponse = 0;
    lblMessage2->hide();
    reject();
}

// Leaves mResponse at the 0 set by showEvent, so information returns 0 although the dialog is
// accepted.
void frmMessages::cmdExit_Click()
{
    lblMessage2->hide();
    accept();
}

void frmMessages::setMessage(const MessageText& message, bool plainKind)
{
    if (message.hasLegacy() && message.hasPlain()) {
        // Both fonts: rich text on the system font, the stored words in spans of the display font.
        loadMarathiFont();
        useLatinFont(lblMessages, 12);
        lblMessages->setTextFormat(Qt::RichText);
        lblMessages->setText(message.toHtml(marathiFontFamily()));
        return;
    }
    // The content picks the font, and the kind decides only for a message with neither sort of
    // text. Plain text alone gets the Latin font even when plainKind is false.
    const bool legacy = message.hasLegacy() || (!message.hasPlain() && !plainKind);
    if (legacy)
        useMarathiFont(lblMessages, 14);
    else
        useLatinFont(lblMessages, 12);
    // Never read as markup: a stored word or an English text may hold '<'.
    lblMessages->setTextFormat(Qt::PlainText);
    lblMessages->setText(message.text());
}

int frmMessages::showInformation(const QString& text, QWidget* parent)
{
    return showMessage(MessageService::Kind::Inform, MessageText().legacy(text), {}, parent);
}

int frmMessages::showQuestion(const QString& text, QWidget* parent)
{
    return showMessage(MessageService::Kind::Ask, MessageText().legacy(text), {}, parent);
}

int frmMessages::showMessage(MessageService::Kind kind, const MessageText& message, const QString& title,
                             QWidget* parent)
{
    using Kind = MessageService::Kind;
    frmMessages box(parent);
    const bool plainKind = MessageService::isPlain(kind);
    box.setMessage(message, plainKind);
    box.setWindowTitle(title);
    const bool question = MessageService::isQuestion(kind);
    // Must be set before showModal, because showEvent reads it to choose the focus.
    box.m_focusNo = kind == Kind::PlainAskNo;
    if (question)
        box.cmdExit->hide();
    else {
        box.cmdOkYes->hide();
        box.cmdCancelNo->hide();
    }
    // Caption and font change together: the constructor's font is the display font, which would
    // not show these words as English.
    if (plainKind) {
        // The platform's box: English buttons in the system font.
        box.cmdOkYes->setText(QStringLiteral("Yes"));
        box.cmdCancelNo->setText(QStringLiteral("No"));
        box.cmdExit->setText(QStringLiteral("OK"));
        for (QPushButton* b : {box.cmdOkYes, box.cmdExit, box.cmdCancelNo})
            useLatinFont(b, 10);
    }
    box.showModal();
    return box.mResponse;
}

void installMessageScreens()
{
    // Captures nothing, so it needs no existing form; each call builds its own box.
    MessageService::setBoxHandler(
        [](MessageService::Kind kind, const MessageText& message, const QString& title, QWidget* parent) -> int {
            return frmMessages::showMessage(kind, message, title, parent);
        });
}

} // namespace kovrel
