/*
 * Gives the account screens their common field behaviour: editable combos, a check on leaving,
 * selection on entry, focus colours and the F12 key. Screens create their fields first and then
 * register each one here.
 */
#include "accounts/screens/AccountsForm.h"

#include "core/screens/ScreenRegistry.h"
#include "platform/ui/Colours.h"
#include "platform/ui/EditableList.h"
#include "platform/ui/Fonts.h"

#include <QApplication>
#include <QKeyEvent>

namespace kovrel {

constexpr long kWhite = 16777215;

AccountsForm::AccountsForm(QWidget* parent) : Form(parent) {}

// The combo has no parent yet; the caller must place it in a window, which then owns it.
QComboBox* AccountsForm::newCombo(bool marathi)
{
    auto* c = new QComboBox;
    c->setEditable(true);
    keepTypedText(c);
    c->setMaxVisibleItems(12);
    if (marathi)
        useMarathiFont(c);
    else
        useLatinFont(c);
    return c;
}

void AccountsForm::watchField(QWidget* field, std::function<void()> onLeave, bool openListOnEntry)
{
    watchLeave(field, std::move(onLeave));
    selectOnEntry(field, openListOnEntry);
    setFocusColours(field, vbColour(kWhite), vbColour(kFocusColour));
}

void AccountsForm::watchButton(QAbstractButton* button)
{
    setFocusColours(button, QApplication::palette().color(QPalette::Button), vbColour(kFocusColour));
}

// Only F12 without modifiers is taken; false leaves other keys unhandled here.
bool AccountsForm::Form_KeyDown(QKeyEvent* e)
{
    if (e->key() == Qt::Key_F12 && e->modifiers() == Qt::NoModifier) {
        ScreenRegistry::openModal(QStringLiteral("frmKeyboardTutor"), this);
        return true;
    }
    return false;
}

} // namespace kovrel
