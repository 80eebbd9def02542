/*
 * Parses a tab-separated key table into a list of keys, finds keys by character, and turns the
 * list into report rows for a keyboard chart. builtIn() parses the platform's table once and
 * shares the result; keyboardChartData() lays out whichever layout it is given and asks
 * keyDrawingText() how to show each key. keyboardRows() does not depend on the table: it holds the
 * caps of a plain US keyboard.
 */
#include "core/KeyboardLayout.h"

#include "platform/text/KeyTable.h"
#include "platform/text/Windows1252.h"

#include <QSet>
#include <QStringList>
#include <QtGlobal>

namespace kovrel {

namespace {

// Returns false so that parse() can report and leave in one statement; error may be null.
bool fail(QString* error, int line, const QString& what)
{
    if (error)
        *error = QStringLiteral("key table line %1: %2").arg(line).arg(what);
    return false;
}

} // namespace

const KeyboardLayout& KeyboardLayout::builtIn()
{
    // Parsed on the first call and kept from then on. If parsing fails, the layout stays empty
    // after the warning, so callers may meet one without keys.
    static const KeyboardLayout layout = [] {
        KeyboardLayout parsed;
        QString error;
        if (!parse(marathiKeyTable(), &parsed, &error))
            qWarning("The display font's key table is unreadable: %s", qPrintable(error));
        return parsed;
    }();
    return layout;
}

bool KeyboardLayout::parse(const QByteArray& table, KeyboardLayout* layout, QString* error)
{
    // Filled apart and moved out only at the end, so a bad line leaves the caller's layout
    // untouched.
    KeyboardLayout result;
    QSet<int> seen;
    const QStringList lines = QString::fromUtf8(table).split(QLatin1Char('\n'));
    for (int i = 0; i < lines.size(); ++i) {
        QString line = lines[i];
        // A table with CRLF line ends would otherwise keep a carriage return in its last column,
        // and its blank lines would not count as empty.
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
        if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        // Skipped lines are counted too, so the number matches what an editor shows.
        const int lineNo = i + 1;
        const QStringList cols = line.split(QLatin1Char('\t'));
        if (cols.size() < 4)
            return fail(error, lineNo, QStringLiteral("expected byte, character, kind and drawing"));
        bool ok = false;
        // The byte is written in hexadecimal: "69" is read as 105.
        const uint byte = cols[0].toUInt(&ok, 16);
        if (!ok || byte > 0xFF)
            return fail(error, lineNo, QStringLiteral("bad byte \"%1\"").arg(cols[0]));
        const QChar character(windows1252Char(static_cast<unsigned char>(byte)));
        // The second column repeats the byte as its Windows-1252 character, which catches a table
        // saved in the wrong encoding or a mistyped byte.
        if (cols[1] != QString(character))
            return fail(error, lineNo, QStringLiteral("byte %1 is not \"%2\"").arg(cols[0], cols[1]));
        if (cols[3].isEmpty())
            return fail(error, lineNo, QStringLiteral("no drawing"));
        if (seen.contains(int(byte)))
            return fail(error, lineNo, QStringLiteral("byte %1 given twice").arg(cols[0]));
        seen.insert(int(byte));
        // The fifth column is optional and becomes empty text when absent.
        result.m_keys.append(
            {static_cast<unsigned char>(byte), character, cols[2], cols[3], cols.size() > 4 ? cols[4] : QString()});
    }
    *layout = std::move(result);
    return true;
}

// Searches in table order. The pointer leads into this layout's own list, so it must not outlive
// the layout; null means no key has the character.
const MarathiKey* KeyboardLayout::find(QChar character) const
{
    for (const MarathiKey& key : m_keys) {
        if (key.character == character)
            return &key;
    }
    return nullptr;
}

const QList<QList<KeyCap>>& KeyboardLayout::keyboardRows()
{
    static const QList<QList<KeyCap>> rows = [] {
        // The two tables pair by position. The loop stops at the end of the plain row alone, so
        // each shifted row must be as long as its plain one.
        const char* const plain[] = {"`1234567890-=", "qwertyuiop[]\\", "asdfghjkl;'", "zxcvbnm,./"};
        const char* const shifted[] = {"~!@#$%^&*()_+", "QWERTYUIOP{}|", "ASDFGHJKL:\"", "ZXCVBNM<>?"};
        QList<QList<KeyCap>> all;
        for (int r = 0; r < 4; ++r) {
            QList<KeyCap> row;
            for (int k = 0; plain[r][k]; ++k)
                row.append({QChar::fromLatin1(plain[r][k]), QChar::fromLatin1(shifted[r][k])});
            all.append(row);
        }
        return all;
    }();
    return rows;
}

QString keyDrawingText(const MarathiKey& key)
{
    // The carrier letter: ka, or the round ta for the rakar made for round letters.
    switch (key.byte) {
    case 0x69: // the i-sign is typed before its letter
        return QStringLiteral("ik");
    case 0x2D: // the reph is typed after its syllable
        return QStringLiteral("k-");
    case 0x2F:
        return QStringLiteral("T/");
    default:
        break;
    }
    // A combining mark needs a letter to sit on, so k goes before it; other keys stand alone.
    if (key.kind == QLatin1String("sign") && key.devanagari.front().isMark())
        return QStringLiteral("k") + key.character;
    return QString(key.character);
}

ReportData keyboardChartData(const KeyboardLayout& layout, int columns)
{
    // Keeps the division below from dividing by zero.
    columns = qMax(1, columns);
    const QList<MarathiKey>& keys = layout.keys();
    // Rounds up: 10 keys in 3 columns give (10 + 2) / 3 = 4 rows.
    const int rowCount = (int(keys.size()) + columns - 1) / columns;

    QList<QVariantMap> rows;
    for (int r = 0; r < rowCount; ++r) {
        QVariantMap row;
        for (int c = 0; c < columns; ++c) {
            // Keys run down a column before the next one starts: with 4 rows, the first row takes
            // indexes 0, 4 and 8. For 10 keys the third row would need 2, 6 and 10, so it ends
            // after two cells; later columns would lie further past the end.
            const int index = c * rowCount + r;
            if (index >= keys.size())
                break;
            const MarathiKey& key = keys[index];
            // Field names count from 1, so the first column fills key1, code1, drawing1 and kind1.
            // The code is decimal, unlike in the table.
            const QString n = QString::number(c + 1);
            row.insert(QStringLiteral("key") + n, QString(key.character));
            row.insert(QStringLiteral("code") + n, QString::number(key.byte));
            row.insert(QStringLiteral("drawing") + n, keyDrawingText(key));
            row.insert(QStringLiteral("kind") + n, key.kind);
        }
        rows.append(row);
    }

    ReportData data;
    data.setParameter(ReportData::Title, QStringLiteral("Keyboard Map"));
    data.setParameter(QStringLiteral("fontName"), marathiFontFamily());
    data.setParameter(QStringLiteral("keyCount"), QString::number(keys.size()));
    data.setRows(ReportData::DefaultRows, rows);
    return data;
}

} // namespace kovrel
