/*
 * Plays a user's keyboard and mouse on widgets through QTest. The keys go to the widget that
 * really holds the focus, which for an editable combo box may be its inner line edit, while
 * focused reports the box itself. The calls that send input end in settle, so the next one sees
 * the focus where the screen has moved it.
 */
#include "support/Drive.h"

#include "support/Screens.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

namespace kovrel::test::drive {

namespace {

// Covers an editable combo box and a line edit; for other widgets it does nothing.
void selectAllOf(QWidget* w)
{
    if (auto* c = qobject_cast<QComboBox*>(w); c && c->lineEdit())
        c->lineEdit()->selectAll();
    else if (auto* e = qobject_cast<QLineEdit*>(w))
        e->selectAll();
}

} // namespace

void keys(const QString& text)
{
    QTest::keyClicks(QApplication::focusWidget(), text);
    settle();
}

void key(Qt::Key k, Qt::KeyboardModifiers mods)
{
    QTest::keyClick(QApplication::focusWidget(), k, mods);
    settle();
}

// The key goes through key to whatever holds the focus after settle, so if the screen moves the
// focus on, the key follows it.
void keyIn(QWidget* field, Qt::Key k, Qt::KeyboardModifiers mods)
{
    field->setFocus(Qt::TabFocusReason);
    settle();
    key(k, mods);
}

void click(QWidget* w)
{
    QTest::mouseClick(w, Qt::LeftButton);
    settle();
}

void typeInto(QWidget* field, const QString& text)
{
    // A combo box counts as focused when its inner line edit is, so the focus is not set again on
    // a field the user is already in.
    if (focused() != field) {
        field->setFocus(Qt::TabFocusReason);
        settle();
    }
    // Read only after the focus has settled, since the keys must reach the inner widget that takes
    // them, not the field around it.
    QWidget* target = QApplication::focusWidget();
    selectAllOf(field);
    if (target != field)
        selectAllOf(target);
    // Clicking the keys of an empty text would send nothing and leave the selected text in place,
    // so Delete is pressed instead.
    if (text.isEmpty())
        QTest::keyClick(target, Qt::Key_Delete);
    else
        QTest::keyClicks(target, text);
    settle();
}

void enter(QWidget* field, const QString& text)
{
    typeInto(field, text);
    key(Qt::Key_Return);
}

// There is no field to name here: the text replaces that of the widget with the focus, and Return
// then goes to the widget focused after typing.
void enter(const QString& text)
{
    selectAllOf(QApplication::focusWidget());
    keys(text);
    key(Qt::Key_Return);
}

// Climbs from the focus widget to an enclosing combo box. Failing that, a focus in a window other
// than the active one is traced to the combo box that is that window's parent. Otherwise the focus
// widget itself is given, or null when there is none.
QWidget* focused()
{
    for (QWidget* w = QApplication::focusWidget(); w; w = w->parentWidget())
        if (qobject_cast<QComboBox*>(w))
            return w;
    QWidget* w = QApplication::focusWidget();
    if (w && w->window() != QApplication::activeWindow())
        if (auto* c = qobject_cast<QComboBox*>(w->window()->parentWidget()))
            return c;
    return w;
}

// Any other kind of widget, and null, gives an empty string.
QString textOf(const QWidget* w)
{
    if (auto* e = qobject_cast<const QLineEdit*>(w))
        return e->text();
    if (auto* c = qobject_cast<const QComboBox*>(w))
        return c->currentText();
    if (auto* l = qobject_cast<const QLabel*>(w))
        return l->text();
    if (auto* b = qobject_cast<const QAbstractButton*>(w))
        return b->text();
    return {};
}

} // namespace kovrel::test::drive
