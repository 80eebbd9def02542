#pragma once

#include <QColor>
#include <QPalette>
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

// Paints a widget's background and records the colour for readers (tests, screens). The text it
// shows while disabled stays readable on that colour (see keepDisabledTextReadable).
void setBackColour(QWidget* w, const QColor& c);
QColor backColour(const QWidget* w);

// The contrast ratio of two colours by their relative luminance, from 1 (equal) to 21 (black on white).
double contrastRatio(const QColor& a, const QColor& b);
// The least a disabled control's text keeps against its back colour.
inline constexpr double kDisabledTextContrast = 4.5;
// The text of a disabled control on this back colour: a grey that still looks dimmed, but no dimmer
// than keeps kDisabledTextContrast.
QColor disabledTextFor(const QColor& back);
// Each disabled text colour of the palette (box text, button text, label text) that falls below
// kDisabledTextContrast on its disabled back colour takes disabledTextFor that colour; darker ones
// a screen chose stay.
void keepDisabledTextReadable(QPalette& p);

} // namespace kovrel
