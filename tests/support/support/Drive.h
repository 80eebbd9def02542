#pragma once

#include <QString>
#include <QWidget>

// What a user does at a screen, for the screen tests: keys go where the focus is, a field is
// entered before it is typed into. Each call lets the posted checks and focus moves run after it.
namespace kovrel::test::drive {

// The text typed where the focus is.
void keys(const QString& text);
// One key pressed where the focus is.
void key(Qt::Key k, Qt::KeyboardModifiers mods = Qt::NoModifier);
// The field takes the focus (as Tab gives it), then the key is pressed in it.
void keyIn(QWidget* field, Qt::Key k, Qt::KeyboardModifiers mods = Qt::NoModifier);
// A left click on the control.
void click(QWidget* w);
// The field takes the focus, its text is selected and typed over; the focus stays in it.
// An empty text deletes what was selected.
void typeInto(QWidget* field, const QString& text);
// Types into the field, then presses Enter.
void enter(QWidget* field, const QString& text);
// Selects the focused box's text, types over it, then presses Enter.
void enter(const QString& text);
// The field that has the focus; a combo box's open list stands for the box.
QWidget* focused();
// The text a control shows: a line edit's, a combo box's current text, a label's or button's.
QString textOf(const QWidget* w);

} // namespace kovrel::test::drive
