#include "platform/ui/Colours.h"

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

void setBackColour(QWidget* w, const QColor& c)
{
    if (!w)
        return;
    w->setProperty("kovrelBackColour", c);
    const QString cls = QString::fromLatin1(w->metaObject()->className());
    w->setStyleSheet(QStringLiteral("%1 { background-color: %2; }").arg(cls, c.name()));
}

QColor backColour(const QWidget* w)
{
    const QVariant v = w ? w->property("kovrelBackColour") : QVariant();
    return v.isValid() ? v.value<QColor>() : QColor();
}

} // namespace kovrel
