#pragma once

#include <QByteArray>
#include <QString>

namespace kovrel {

// The key table of the legacy layout (tab-separated, '#' comment lines): each Latin key and the
// Devanagari piece it stands for. The converter reads it here; the display font is built from it.
QByteArray marathiKeyTable();

// "Kovrel Deva", the family of the display font built from the table (platform/font loads it).
QString marathiFontFamily();

} // namespace kovrel
