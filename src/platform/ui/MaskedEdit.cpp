#include "platform/ui/MaskedEdit.h"

#include "platform/font/MarathiFont.h"

namespace kovrel {

MaskedEdit::MaskedEdit(QWidget* parent) : QLineEdit(parent)
{
    setInputMask(QStringLiteral("99/99/9999;_"));
    // A date is digits and slashes: inside a Marathi frame the display font would draw the slashes as
    // Marathi marks. Only the family is set, so the size still follows the screen.
    QFont latin;
    latin.setFamilies(latinFont().families());
    latin.setStyleHint(QFont::SansSerif);
    setFont(latin);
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
