#pragma once

#include <QString>

namespace kovrel {

// Stored Marathi words are keys of the legacy 8-bit layout (see MarathiFont.h). Where the display
// font cannot be used (window titles, text handed to other programs) they are shown as Unicode
// Devanagari instead, converted with the key table the font is built from.
//
// The layout is typed in the order the pieces are drawn; Unicode keeps the logical order. So the
// i-sign typed before its letters moves after the whole cluster, the reph typed after its syllable
// moves before the cluster, a half form completed by the bar "a" becomes the full letter, and the
// bar followed by a sign becomes the combined vowel sign (o, au, the candra o).
//
// Characters that are not keys of the layout (blanks, digits, anything else) are kept as they are.
QString legacyToUnicode(const QString& legacy);

} // namespace kovrel
