#include "platform/ui/Fonts.h"

#include "platform/text/MarathiFont.h"

namespace kovrel {

void useMarathiFont(QWidget* w, qreal pointSize)
{
    loadMarathiFont();
    w->setFont(marathiFont(pointSize));
    w->setProperty("kovrelMarathi", true);
}

void useLatinFont(QWidget* w, qreal pointSize)
{
    w->setFont(latinFont(pointSize));
    w->setProperty("kovrelMarathi", false);
}

} // namespace kovrel
