#pragma once

#include "platform/text/KeyTable.h"

#include <QByteArray>
#include <QFont>
#include <QString>

namespace kovrel {

// The stored Marathi words are Latin keys of the legacy layout; the display font
// "Kovrel Deva" draws each key as the Devanagari piece it stands for.

// Registers the embedded display font with the application's font database once.
// Needs a QGuiApplication; returns true when the font is available.
bool loadMarathiFont();

// The display font for stored Marathi words (loads it on first use).
QFont marathiFont(qreal pointSize = 12);

// "Lohit Marathi", the Unicode font the display font is made from. Reports, PDFs and spreadsheets
// carry stored Marathi converted to Unicode Devanagari (see LegacyText.h) and draw it in this font,
// shaped as any Unicode text, so the glyphs on paper are the display font's.
bool loadUnicodeMarathiFont();
QString unicodeMarathiFontFamily();

// A plain sans-serif font for numbers, codes and English captions.
QFont latinFont(qreal pointSize = 10);

// The font file itself, for embedding where a family name is not enough.
QByteArray marathiFontData();

} // namespace kovrel
