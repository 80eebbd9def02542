#include "devices/Answers.h"

#include "core/Numbers.h"

namespace kovrel::devices {

namespace n = numbers;

namespace {

// A number that is a reading: the whole piece, blanks aside, is a number of zero or more.
std::optional<double> wholeReading(const QString& piece)
{
    if (!n::isNumeric(piece))
        return std::nullopt;
    const double v = n::val(piece);
    if (v < 0 || (v == 0 && piece.trimmed().startsWith(QLatin1Char('-'))))
        return std::nullopt;
    return v;
}

// The leading number of a piece, when there is one and it is not negative ("12.4 kg" reads 12.4).
std::optional<double> leadingReading(const QString& piece)
{
    const QString t = piece.trimmed();
    int i = 0;
    if (i < t.size() && t[i] == QLatin1Char('+'))
        ++i;
    const bool digitFirst = i < t.size() && t[i].isDigit();
    const bool pointFirst = i + 1 < t.size() && t[i] == QLatin1Char('.') && t[i + 1].isDigit();
    if (!digitFirst && !pointFirst)
        return std::nullopt;
    return n::val(t);
}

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

// A mark opens an answer or a frame: anything but a digit, point, sign or blank.
bool isMark(QChar c)
{
    return !isNumberChar(c) && c != QLatin1Char('+') && c != QLatin1Char('-') && c != QLatin1Char(' ') &&
           !isLineEnd(c);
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

bool allBlank(const QString& text, int from, int to)
{
    for (int i = from; i <= to && i <= text.size(); ++i)
        if (text[i - 1] != QLatin1Char(' '))
            return false;
    return true;
}

std::optional<QString> piece(const QString& text, int position, int length)
{
    if (position < 1 || text.size() < position)
        return std::nullopt;
    return text.mid(position - 1, length);
}

} // namespace

QString readingText(double value)
{
    return n::plainText(value == 0 ? 0.0 : value);
}

std::optional<QString> laidOut(const QString& arrived, const AnswerLayout& layout)
{
    const QString answer = firstLine(arrived);
    if (answer.isEmpty() || !isMark(answer[0]))
        return std::nullopt;
    bool endsAtPiece = false;
    for (int i = 0; i < layout.count; ++i)
        endsAtPiece = endsAtPiece || answer.size() == layout.pieces[i].end();
    if (!endsAtPiece)
        return std::nullopt;
    for (int p = 1; p <= answer.size(); ++p) {
        bool inPiece = false;
        for (int i = 0; i < layout.count; ++i)
            inPiece = inPiece || (p >= layout.pieces[i].position && p <= layout.pieces[i].end());
        // A sign just outside a piece belongs to its number: a weight below the tare is no reading.
        if (!inPiece && (isNumberChar(answer[p - 1]) || answer[p - 1] == QLatin1Char('-')))
            return std::nullopt;
    }
    return answer;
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
    const auto answer = laidOut(arrived, layout);
    const Piece& p = layout.pieces[index];
    if (!answer || answer->size() < p.end())
        return std::nullopt;
    const auto v = wholeReading(answer->mid(p.position - 1, p.length));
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

std::optional<QString> markedAnswer(const QString& arrived, QChar mark)
{
    bool ended = false;
    const QString answer = fromMark(arrived, mark, &ended);
    if (answer.size() != kMarkedLength)
        return std::nullopt;
    return answer;
}

bool markedComplete(const QString& arrived, QChar mark)
{
    bool ended = false;
    const QString answer = fromMark(arrived, mark, &ended);
    return ended || answer.size() >= kMarkedLength;
}

std::optional<QString> plusPrefixLitres(const QString& text)
{
    const auto answer = markedAnswer(text, QLatin1Char('+'));
    if (!answer)
        return std::nullopt;
    const auto v = leadingReading(answer->mid(1));
    if (!v)
        return std::nullopt;
    return oneDecimalCut(*v);
}

std::optional<QString> afterPlusLitres(const QString& text)
{
    return plusPrefixLitres(text);
}

std::optional<QString> percentFat(const QString& text)
{
    const auto answer = markedAnswer(text, QLatin1Char('%'));
    if (!answer)
        return std::nullopt;
    const auto v = leadingReading(answer->mid(1));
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
    if (text.isEmpty() || !isMark(text[0]))
        return std::nullopt;
    for (int p = 2; p < layout.fat && p <= text.size(); ++p)
        if (isNumberChar(text[p - 1]))
            return std::nullopt;
    QString cut[3];
    for (int i = 0; i < last; ++i) {
        const auto p = piece(text, positions[i], 4);
        if (!p || p->size() < 4 || !wholeReading(*p))
            return std::nullopt;
        if (i > 0 && !allBlank(text, positions[i - 1] + 4, positions[i] - 1))
            return std::nullopt;
        cut[i] = *p;
        if (i > 0 && layout.numberTexts)
            cut[i] = readingText(n::val(*p));
    }
    const int after = positions[last - 1] + 4;
    if (after <= text.size() && isNumberChar(text[after - 1]))
        return std::nullopt;
    return FrameReading{cut[0], cut[1], cut[2]};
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
    const QString fat = text.mid(start - 1, 4);
    if (fat.trimmed().isEmpty()) {
        f.kind = PolledFrame::BlankFat;
        return f;
    }
    // The frame is cut only once it holds its three pieces whole.
    if (text.size() < start + 15)
        return f;
    if (!wholeReading(fat) || !allBlank(text, start + 4, start + 5) || !allBlank(text, start + 10, start + 11))
        return f;
    // A piece that is neither a number nor blank, or a digit right after the last, is a damaged frame.
    QString pieces[2];
    for (int i = 0; i < 2; ++i) {
        pieces[i] = text.mid(start + 6 * (i + 1) - 1, 4);
        if (!pieces[i].trimmed().isEmpty() && !wholeReading(pieces[i]))
            return f;
    }
    if (text.size() > start + 15 && isNumberChar(text[start + 15]))
        return f;
    f.kind = PolledFrame::Reading;
    f.fat = fat;
    for (int i = 0; i < 2; ++i) {
        std::optional<QString>& box = i == 0 ? f.snf : f.clr;
        if (!pieces[i].trimmed().isEmpty())
            box = readingText(*wholeReading(pieces[i]));
    }
    return f;
}

} // namespace kovrel::devices
