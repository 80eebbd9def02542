#pragma once

#include <QColor>
#include <QWidget>

namespace kovrel {

// Colour numbers as the screens describe them: 0x00BBGGRR.
QColor vbColour(long bgr);

// The light red a field or button takes while it has the focus.
inline constexpr long kFocusColour = 12632319;
// The grey face of the settings, company and menu screens.
inline constexpr long kFaceColour = 13485236;

// Sizes are described in twips: 15 twips a pixel at 96 dpi.
int twips(int t);

// Paints a widget's background and records the colour for readers (tests, screens).
void setBackColour(QWidget* w, const QColor& c);
QColor backColour(const QWidget* w);

} // namespace kovrel
