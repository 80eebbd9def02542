/*
 * Builds on Form to give fields and buttons their entry, leave and focus colour behaviour, and
 * creates the editable combo boxes such screens use.
 */
#include "platform/ui/FieldForm.h"

#include "platform/ui/Colours.h"
#include "platform/ui/EditableList.h"
#include "platform/ui/Fonts.h"

#include <QApplication>

namespace kovrel {

constexpr long kWhite = 16777215;

FieldForm::FieldForm(QWidget* parent) : Form(parent) {}

QComboBox* FieldForm::newCombo(bool marathi)
{
    auto* c = new QComboBox;
    c->setEditable(true);
    // Must follow setEditable, because keepTypedText ignores a box that is not editable. The box
    // has no parent yet, so the caller has to give it one.
    keepTypedText(c);
    c->setMaxVisibleItems(12);
    if (marathi)
        useMarathiFont(c);
    else
        useLatinFont(c);
    return c;
}

void FieldForm::watchField(QWidget* field, std::function<void()> onLeave, bool openListOnEntry)
{
    watchLeave(field, std::move(onLeave));
    selectOnEntry(field, openListOnEntry);
    setFocusColours(field, vbColour(kWhite), vbColour(kFocusColour));
}

void FieldForm::watchButton(QAbstractButton* button)
{
    setFocusColours(button, QApplication::palette().color(QPalette::Button), vbColour(kFocusColour));
}

} // namespace kovrel
