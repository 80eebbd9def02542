#pragma once

#include <QWidget>

namespace kovrel {

// Controls that hold Marathi (stored words, Marathi captions) draw in the display font;
// numbers, codes and English captions keep a Latin font.
void useMarathiFont(QWidget* w, qreal pointSize = 12);
void useLatinFont(QWidget* w, qreal pointSize = 10);

} // namespace kovrel
