/*
 * Caps the typed length of a line edit or an editable combo box; other widgets are left unchanged.
 */
#include "platform/ui/TextLengths.h"

#include <QComboBox>
#include <QLineEdit>

namespace kovrel {

void limitLength(QWidget* box, int length)
{
    if (auto* e = qobject_cast<QLineEdit*>(box))
        e->setMaxLength(length);
    else if (auto* c = qobject_cast<QComboBox*>(box); c && c->lineEdit())
        c->lineEdit()->setMaxLength(length);
}

} // namespace kovrel
