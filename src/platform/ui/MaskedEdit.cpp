#include "platform/ui/MaskedEdit.h"

namespace kovrel {

MaskedEdit::MaskedEdit(QWidget* parent) : QLineEdit(parent)
{
    setInputMask(QStringLiteral("99/99/9999;_"));
}

void MaskedEdit::setLegacyText(const QString& text)
{
    QString digits;
    for (QChar c : text)
        if (c.isDigit() || c == u'_')
            digits += c == u'_' ? u' ' : c;
    setText(digits);
}

void MaskedEdit::clearDate()
{
    clear();
}

} // namespace kovrel
