#pragma once

#include "platform/ui/MessageService.h"

#include <QWidget>
#include <functional>

class QComboBox;
class QLabel;
class QPushButton;

namespace kovrel {

// Controls that hold Marathi (stored words, Marathi captions) draw in the display font;
// numbers, codes and English captions keep a Latin font.
void useMarathiFont(QWidget* w, qreal pointSize = 12);
void useLatinFont(QWidget* w, qreal pointSize = 10);

// A caption label in the display font: the Marathi captions every screen puts beside its boxes.
QLabel* marathiCaption(const QString& text);
// A button whose caption is Marathi.
QPushButton* marathiButton(const QString& text);

// A label that shows stored words and plain text together (a company name with its years): rich text
// on the system font with the legacy pieces in the display font. The joined text stays readable as
// the property "kovrelText" (see shownText).
void setMixedText(QLabel* label, const MessageText& text);
// What a label shows as text: the joined pieces of a mixed label, else its text.
QString shownText(const QLabel* label);

// A list whose entries are partly English and partly stored Marathi words (the account groups):
// each entry, and the edit line for the text it shows, takes the font of what it holds. isPlain
// tells an English entry; the others are legacy-layout words. Entries added later follow too.
void useFontPerEntry(QComboBox* combo, std::function<bool(const QString&)> isPlain, qreal marathiSize = 12,
                     qreal latinSize = 10);

} // namespace kovrel
