#include "platform/ui/Controls.h"

#include <QLineEdit>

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

} // namespace kovrel
