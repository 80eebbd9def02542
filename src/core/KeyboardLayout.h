#pragma once

#include "platform/reportdata/ReportData.h"

#include <QByteArray>
#include <QChar>
#include <QList>
#include <QString>

namespace kovrel {

// One key of the legacy Marathi layout: the Latin character typed and the Devanagari piece the
// display font draws for it.
struct MarathiKey {
    unsigned char byte = 0;
    QChar character;
    QString kind;       // vowel, consonant, half, conjunct, sign or punctuation
    QString devanagari; // the piece it stands for, as Unicode text
    QString note;
};

// A key of a US keyboard: the character it types alone and with Shift.
struct KeyCap {
    QChar plain;
    QChar shifted;
};

class KeyboardLayout {
public:
    KeyboardLayout() = default;

    // The table the display font was built from.
    static const KeyboardLayout& builtIn();

    // Lines of "byte<TAB>character<TAB>kind<TAB>devanagari[<TAB>note]" (UTF-8); blank lines and
    // lines starting with '#' are skipped. A bad line, a byte whose Windows-1252 character is not
    // the one the line gives, or a repeated byte fails the whole table, naming the line.
    static bool parse(const QByteArray& table, KeyboardLayout* layout, QString* error = nullptr);

    const QList<MarathiKey>& keys() const { return m_keys; }
    // The key typed as this character, or null when the layout leaves it as it is.
    const MarathiKey* find(QChar character) const;

    // The four character rows of a US keyboard, top to bottom (the space bar is left out).
    static const QList<QList<KeyCap>>& keyboardRows();

private:
    QList<MarathiKey> m_keys;
};

// The report name of the display font's printable chart.
inline const QString kKeyboardChartReport = QStringLiteral("ShivajiFontPrint.rpt");

// What the chart shows: every key of the layout with its Latin key, its code and its drawing (a
// sign is drawn on a carrier letter, in the order it is typed), laid out down `columns` columns.
// Row list "rows", each row holding key1, code1, drawing1, kind1, key2, ... for each column.
ReportData keyboardChartData(const KeyboardLayout& layout, int columns = 3);

// The text typed for a key's drawing in the chart: the key alone, or for a sign the key with a
// carrier letter, typed in the order the sign takes.
QString keyDrawingText(const MarathiKey& key);

} // namespace kovrel
