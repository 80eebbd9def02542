#include "core/frmMessages.h"

#include "platform/ui/Colours.h"
#include "platform/ui/Fonts.h"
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
    cmdOkYes = new QPushButton(QStringLiteral("haoya"), this);
    cmdExit = new QPushButton(QStringLiteral("puZo"), this);
    cmdCancelNo = new QPushButton(QStringLiteral("naahI"), this);
    for (QWidget* w : {static_cast<QWidget*>(lblMessages), static_cast<QWidget*>(lblMessage2),
                       static_cast<QWidget*>(cmdOkYes), static_cast<QWidget*>(cmdExit),
                       static_cast<QWidget*>(cmdCancelNo)})
        useMarathiFont(w, 14);

    auto* buttons = new QHBoxLayout;
    for (QPushButton* b : {cmdOkYes, cmdExit, cmdCancelNo}) {
        b->setMinimumSize(twips(1300), twips(500));
        b->setAutoDefault(false);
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
    mResponse = 0;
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

void frmMessages::cmdExit_Click()
{
    lblMessage2->hide();
    accept();
}

int frmMessages::showInformation(const QString& text, QWidget* parent)
{
    frmMessages box(parent);
    box.lblMessages->setText(text);
    box.cmdOkYes->hide();
    box.cmdCancelNo->hide();
    box.showModal();
    return box.mResponse;
}

int frmMessages::showQuestion(const QString& text, QWidget* parent)
{
    frmMessages box(parent);
    box.lblMessages->setText(text);
    box.cmdExit->hide();
    box.showModal();
    return box.mResponse;
}

void installMessageScreens()
{
    MessageService::setBoxHandler([](MessageService::Kind kind, const QString& text, const QString& title,
                                     QWidget* parent) -> int {
        switch (kind) {
        case MessageService::Kind::Ask:
            return frmMessages::showQuestion(text, parent);
        case MessageService::Kind::Inform:
            return frmMessages::showInformation(text, parent);
        default: {
            // The platform's plain box: one OK button.
            frmMessages box(parent);
            box.setWindowTitle(title);
            box.lblMessages->setText(text);
            useLatinFont(box.lblMessages, 10);
            box.cmdOkYes->hide();
            box.cmdCancelNo->hide();
            box.cmdExit->setText(QStringLiteral("OK"));
            useLatinFont(box.cmdExit, 10);
            box.showModal();
            return 0;
        }
        }
    });
}

} // namespace kovrel
