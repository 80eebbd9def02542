#include "platform/ui/Colours.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QLineEdit>
#include <QVariant>

namespace kovrel {

QColor vbColour(long bgr)
{
    return QColor(static_cast<int>(bgr & 0xFF), static_cast<int>((bgr >> 8) & 0xFF),
                  static_cast<int>((bgr >> 16) & 0xFF));
}

int twips(int t)
{
    return (t + 7) / 15;
}

// The colour goes into the palette role the widget paints its face with. A style sheet would do the
// same but re-polishes the widget (and its children) on every change, which the focus colours of
// the entry screens make on each move between boxes.
void setBackColour(QWidget* w, const QColor& c)
{
    if (!w)
        return;
    w->setProperty("kovrelBackColour", c);
    QPalette p = w->palette();
    if (qobject_cast<QAbstractButton*>(w) ||
        (qobject_cast<QComboBox*>(w) && !static_cast<QComboBox*>(w)->isEditable())) {
        p.setColor(QPalette::Button, c);
    } else if (qobject_cast<QLineEdit*>(w) || qobject_cast<QAbstractSpinBox*>(w) || qobject_cast<QComboBox*>(w) ||
               qobject_cast<QAbstractScrollArea*>(w)) {
        p.setColor(QPalette::Base, c);
    } else {
        p.setColor(QPalette::Window, c);
        w->setAutoFillBackground(true);
    }
    w->setPalette(p);
}

QColor backColour(const QWidget* w)
{
    const QVariant v = w ? w->property("kovrelBackColour") : QVariant();
    return v.isValid() ? v.value<QColor>() : QColor();
}

} // namespace kovrel
