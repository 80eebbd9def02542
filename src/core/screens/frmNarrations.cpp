/*
 * Runs a small dialog with one text box and leaves the typed text in MNarration for the caller.
 * The text is copied when the focus leaves the box and again on cmdExit, while m_closing stops the
 * copy that closing itself would cause.
 */
#include "core/screens/frmNarrations.h"

#include "core/screens/ScreenRegistry.h"
#include "platform/ui/Colours.h"
#include "platform/ui/Fonts.h"

#include <QKeyEvent>
#include <QVBoxLayout>

namespace kovrel {

frmNarrations::frmNarrations(QWidget* parent) : Form(parent)
{
    lblMessage = new QLabel(this);
    txtNarration = new QLineEdit(this);
    cmdExit = new QPushButton(QStringLiteral("puZo"), this);
    cmdExit->setAutoDefault(false);
    for (QWidget* w :
         {static_cast<QWidget*>(lblMessage), static_cast<QWidget*>(txtNarration), static_cast<QWidget*>(cmdExit)})
        useMarathiFont(w, 14);
    setFocusColours(txtNarration, Qt::white, vbColour(kFocusColour));
    setFocusColours(cmdExit, vbColour(kFaceColour), vbColour(kFocusColour));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(lblMessage);
    layout->addWidget(txtNarration);
    layout->addWidget(cmdExit, 0, Qt::AlignRight);
    setMinimumWidth(twips(7000));
    onFocusMove(txtNarration, {}, [this] {
        // Closing or hiding a window also moves the focus; without this test a dismissed dialog
        // would copy its text.
        if (!m_closing && isVisible())
            txtNarration_LostFocus();
    });
    on(cmdExit, &QPushButton::clicked, &frmNarrations::cmdExit_Click);
}

bool frmNarrations::Form_KeyDown(QKeyEvent* e)
{
    if (e->key() == Qt::Key_F12) {
        ScreenRegistry::openModal(QStringLiteral("frmKeyboardTutor"), this);
        return true;
    }
    return false;
}

void frmNarrations::reject()
{
    // Closing with the window's close box takes nothing from the text box.
    m_closing = true;
    Form::reject();
}

void frmNarrations::txtNarration_LostFocus()
{
    MNarration = txtNarration->text();
}

void frmNarrations::cmdExit_Click()
{
    MNarration = txtNarration->text();
    // Set before accept, so the focus change during closing does not copy a second time.
    m_closing = true;
    accept();
}

} // namespace kovrel
