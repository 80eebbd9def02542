/*
 * Opens the keyboard tutor as a modal child on F12 without modifiers and returns true; other keys
 * get false.
 */
#include "core/screens/TutorForm.h"

#include "core/screens/ScreenRegistry.h"

#include <QKeyEvent>

namespace kovrel {

TutorForm::TutorForm(QWidget* parent) : FieldForm(parent) {}

bool TutorForm::Form_KeyDown(QKeyEvent* e)
{
    if (e->key() == Qt::Key_F12 && e->modifiers() == Qt::NoModifier) {
        ScreenRegistry::openModal(QStringLiteral("frmKeyboardTutor"), this);
        return true;
    }
    return false;
}

} // namespace kovrel
