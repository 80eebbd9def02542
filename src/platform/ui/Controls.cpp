#include "platform/ui/Controls.h"

#include "platform/ui/Colours.h"
#include "platform/ui/Fonts.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace kovrel {

QString controlText(const QWidget* w)
{
    if (auto* e = qobject_cast<const QLineEdit*>(w))
        return e->text();
    if (auto* c = qobject_cast<const QComboBox*>(w))
        return c->currentText();
    return {};
}

void setComboText(QComboBox* c, const QString& text)
{
    c->setCurrentIndex(-1);
    c->setEditText(text);
}

namespace ui {

void place(QWidget* w, int left, int top, int width, int height)
{
    w->setGeometry(twips(left), twips(top), twips(width), twips(height));
}

QLabel* label(QWidget* parent, const QString& text, bool marathi, qreal marathiSize)
{
    auto* l = new QLabel(text, parent);
    if (marathi)
        useMarathiFont(l, marathiSize);
    else
        useLatinFont(l);
    return l;
}

QPushButton* button(QWidget* parent, const QString& text, bool marathi)
{
    auto* b = new QPushButton(text, parent);
    if (marathi)
        useMarathiFont(b, 12);
    else
        useLatinFont(b);
    return b;
}

QLineEdit* box(QWidget* parent, int maxLength, bool marathi)
{
    auto* e = new QLineEdit(parent);
    e->setMaxLength(maxLength);
    if (marathi)
        useMarathiFont(e, 12);
    else
        useLatinFont(e, 12);
    return e;
}

bool numericKey(const QKeyEvent* e, bool point)
{
    const int k = e->key();
    if (k == Qt::Key_Backspace || k == Qt::Key_Return || k == Qt::Key_Enter || k == Qt::Key_Tab ||
        k == Qt::Key_Backtab || k == Qt::Key_Left || k == Qt::Key_Right || k == Qt::Key_Home || k == Qt::Key_End ||
        k == Qt::Key_Delete || (k >= Qt::Key_F1 && k <= Qt::Key_F12) || k == Qt::Key_Escape || k == Qt::Key_Up ||
        k == Qt::Key_Down)
        return true;
    const QString t = e->text();
    return t.size() == 1 && (t[0].isDigit() || (point && t[0] == QLatin1Char('.')));
}

} // namespace ui

} // namespace kovrel
