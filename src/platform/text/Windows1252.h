#pragma once

#include <QByteArray>
#include <QString>

namespace kovrel {

// Windows-1252 is the 8-bit character set of the stored words and of the files exchanged with other
// programs. The five bytes the code page leaves undefined (0x81, 0x8D, 0x8F, 0x90, 0x9D) map to the C1
// control characters of the same number, so every byte survives a round trip.

// The character a byte stands for.
char16_t windows1252Char(unsigned char byte);

QString fromWindows1252(const QByteArray& bytes);

// Characters without a Windows-1252 byte become '?' (one per character, also outside the BMP) and
// set *ok to false; *ok is true when every character was encoded.
QByteArray toWindows1252(const QString& text, bool* ok = nullptr);

} // namespace kovrel
