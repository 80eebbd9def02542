#include "platform/ui/MaskedEdit.h"

#include "platform/font/MarathiFont.h"

#include <QFocusEvent>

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

void MaskedEdit::focusInEvent(QFocusEvent* e)
{
    QLineEdit::focusInEvent(e);
    // Tab puts the cursor at the date's start; a box the program sends the focus to (a refused date taken back,
    // a redirect) keeps where its cursor stood, and after the last digit every digit typed would be dropped.
    if (e->reason() != Qt::MouseFocusReason && !hasSelectedText() && cursorPosition() >= displayText().size())
        setCursorPosition(0);
}

} // namespace kovrel
