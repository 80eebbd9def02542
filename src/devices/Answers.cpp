#include "devices/Answers.h"

#include "core/Numbers.h"

#include <iterator>

namespace kovrel::devices {

namespace n = numbers;

namespace {

// To one decimal, then the first four characters of that text.
QString oneDecimalCut(double v)
{
    return n::formatPattern(v, QStringLiteral("#0.0")).left(4);
}

bool isLineEnd(QChar c)
{
    return c == QLatin1Char('\r') || c == QLatin1Char('\n');
}

bool isNumberChar(QChar c)
{
    return c.isDigit() || c == QLatin1Char('.');
}

// What arrived, from its first character that is no line end to the next line end.
QString firstLine(const QString& arrived, bool* ended = nullptr)
{
    qsizetype from = 0;
    while (from < arrived.size() && isLineEnd(arrived[from]))
        ++from;
    qsizetype to = from;
    while (to < arrived.size() && !isLineEnd(arrived[to]))
        ++to;
    if (ended)
        *ended = to < arrived.size();
    return arrived.mid(from, to - from);
}

constexpr double kTens[] = {1, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9};

struct Scanned {
    double value = 0;
    qsizetype end = 0; // where it stopped: the first character after it
};

// A number as the devices write it, from text[from] on and before text[to]: blanks the device pads with,
// digits and, where it carries one, one point with a digit on each side. It stops at the first character
// that is no digit or point; nothing when what stands there is no such number.
std::optional<Scanned> scanNumber(QStringView text, qsizetype from, qsizetype to, bool point)
{
    qsizetype i = from;
    while (i < to && text[i] == QLatin1Char(' '))
        ++i;
    qint64 digits = 0;
    int before = 0; // digits before the point
    int after = 0;  // and after it
    bool pointSeen = false;
    for (; i < to; ++i) {
        const char16_t c = text[i].unicode();
        if (c >= u'0' && c <= u'9') {
            if (before + after >= 18)
                return std::nullopt;
            digits = digits * 10 + (c - u'0');
            ++(pointSeen ? after : before);
        } else if (c == u'.') {
            if (pointSeen || !point)
                return std::nullopt;
            pointSeen = true;
        } else {
            break;
        }
    }
    if (before == 0 || pointSeen != point || (point && after == 0) || after >= int(std::size(kTens)))
        return std::nullopt;
    // Whole digits over a power of ten: the double nearest the decimal, as reading its text gives.
    return Scanned{double(digits) / kTens[after], i};
}

} // namespace

QString readingText(double value)
{
    return n::plainText(value == 0 ? 0.0 : value);
}

std::optional<double> pieceNumber(const QString& text, const Piece& piece)
{
    if (piece.position < 1 || piece.length < 1 || text.size() < piece.end())
        return std::nullopt;
    const qsizetype from = piece.position - 1;
    const qsizetype to = piece.end();
    const auto number = scanNumber(text, from, to, piece.point);
    if (!number || number->end != to)
        return std::nullopt;
    // A sign before the field belongs to its number: a weight below the tare is no reading. A digit there
    // is another number's, unless a pad blank stands between them.
    if (from > 0) {
        const QChar c = text[from - 1];
        if (c == QLatin1Char('.') || c == QLatin1Char('-') || (c.isDigit() && text[from] != QLatin1Char(' ')))
            return std::nullopt;
    }
    if (text.size() > to && isNumberChar(text[to]))
        return std::nullopt;
    return number->value;
}

bool answerComplete(const QString& arrived, const AnswerLayout& layout)
{
    bool ended = false;
    const QString answer = firstLine(arrived, &ended);
    return (ended && !answer.isEmpty()) || answer.size() >= layout.longest();
}

std::optional<QString> pieceReading(const QString& arrived, const AnswerLayout& layout, int index)
{
    if (index < 0 || index >= layout.count)
        return std::nullopt;
    const auto v = pieceNumber(firstLine(arrived), layout.pieces[index]);
    if (!v)
        return std::nullopt;
    return readingText(*v);
}

std::optional<QString> threeDigitFat(const QString& answer)
{
    const QString t = answer.trimmed();
    if (t.size() != 3 || !t[0].isDigit() || !t[1].isDigit() || !t[2].isDigit())
        return std::nullopt;
    return t.left(2) + QLatin1Char('.') + t.right(1);
}

bool threeDigitsComplete(const QString& arrived)
{
    bool ended = false;
    const QString answer = firstLine(arrived, &ended).trimmed();
    return (ended && !answer.isEmpty()) || answer.size() >= 3;
}

namespace {

constexpr int kMarkedLength = 10; // the mark and nine characters

// From the first mark to its line end or the next mark; ended tells whether one of those came.
QString fromMark(const QString& arrived, QChar mark, bool* ended)
{
    *ended = false;
    const qsizetype from = arrived.indexOf(mark);
    if (from < 0)
        return {};
    qsizetype to = from + 1;
    while (to < arrived.size() && !isLineEnd(arrived[to]) && arrived[to] != mark)
        ++to;
    *ended = to < arrived.size();
    return arrived.mid(from, to - from);
}

} // namespace

bool markedComplete(const QString& arrived, QChar mark)
{
    bool ended = false;
    const QString answer = fromMark(arrived, mark, &ended);
    return ended || answer.size() >= kMarkedLength;
}

std::optional<QString> plusPrefixLitres(const QString& text)
{
    bool ended = false;
    const QString answer = fromMark(text, QLatin1Char('+'), &ended);
    if (answer.size() != kMarkedLength)
        return std::nullopt;
    const auto number = scanNumber(answer, 1, kMarkedLength, true);
    if (!number)
        return std::nullopt;
    if (number->end < kMarkedLength && answer[number->end] == QLatin1Char('-'))
        return std::nullopt;
    return oneDecimalCut(number->value);
}

std::optional<QString> afterPlusLitres(const QString& text)
{
    return plusPrefixLitres(text);
}

std::optional<QString> percentFat(const QString& text)
{
    bool ended = false;
    const auto v = pieceNumber(fromMark(text, QLatin1Char('%'), &ended), {2, kMarkedLength - 1, false});
    if (!v)
        return std::nullopt;
    const double value = *v / 100;
    const QString cut = n::plainText(value).left(value >= 9.9 ? 4 : 3);
    return n::formatPattern(n::val(cut), QStringLiteral("#0.0")).left(4);
}

std::optional<QString> outsideLitres(qint64 result, const QString& pattern)
{
    if (result < 0 || result > 999'999'999)
        return std::nullopt;
    const QString digits = QStringLiteral("%1").arg(result, 9, 10, QLatin1Char('0'));
    return n::formatPattern(digits.left(6).toInt() / 1000.0, pattern);
}

std::optional<QString> outsideFat(qint64 result)
{
    if (result < 0 || result > 999'999'999)
        return std::nullopt;
    const QString digits = QStringLiteral("%1").arg(result, 9, 10, QLatin1Char('0'));
    return n::formatPattern(digits.right(3).toInt() / 10.0, QStringLiteral("#0.0"));
}

std::optional<FrameReading> cutFrame(const QString& text, const FrameLayout& layout, int pieces)
{
    const int positions[] = {layout.fat, layout.snf, layout.clr};
    const int last = qBound(1, pieces, 3);
    const Piece fat{layout.fat, 4};
    if (text.size() < positions[last - 1] + 3 || !pieceNumber(text, fat))
        return std::nullopt;
    const auto cut = [&](int i) {
        if (i >= last)
            return QString();
        const QString piece = text.mid(positions[i] - 1, 4);
        return layout.numberTexts ? readingText(n::val(piece)) : piece;
    };
    return FrameReading{text.mid(fat.position - 1, fat.length), cut(1), cut(2)};
}

PolledFrame polledFrame(const QString& text)
{
    PolledFrame f;
    const QString t = text.trimmed();
    int start = 0;
    if (t.startsWith(QLatin1Char('#')))
        start = 2;
    else if (!t.isEmpty() && t[0].isDigit())
        start = 1;
    else
        return f;
    if (text.mid(start - 1, 4).trimmed().isEmpty()) {
        f.kind = PolledFrame::BlankFat;
        return f;
    }
    const FrameLayout layout{start, start + 6, start + 12, true};
    if (const auto r = cutFrame(text, layout)) {
        f.kind = PolledFrame::Reading;
        f.reading = *r;
    }
    return f;
}

} // namespace kovrel::devices
