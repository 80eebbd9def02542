#include "devices/Answers.h"

#include "core/Numbers.h"

namespace kovrel::devices {

namespace n = numbers;

namespace {

// The leading number of a piece, when there is one and it is not negative ("12.4 kg" reads 12.4). Where
// the device's numbers carry a point, one without is no reading: its point was lost or turned into a digit.
std::optional<double> leadingReading(const QString& piece, bool withPoint)
{
    const QString t = piece.trimmed();
    int i = 0;
    if (i < t.size() && t[i] == QLatin1Char('+'))
        ++i;
    int digits = 0;
    int points = 0;
    for (; i < t.size() && (t[i].isDigit() || (t[i] == QLatin1Char('.') && points == 0)); ++i) {
        if (t[i].isDigit())
            ++digits;
        else
            ++points;
    }
    if (digits == 0 || (withPoint && points == 0) || (i < t.size() && t[i] == QLatin1Char('.')))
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

} // namespace

QString readingText(double value)
{
    return n::plainText(value == 0 ? 0.0 : value);
}

std::optional<double> pieceNumber(const QString& text, const Piece& piece)
{
    if (piece.position < 1 || piece.length < 1 || text.size() < piece.end())
        return std::nullopt;
    const QStringView field = QStringView(text).mid(piece.position - 1, piece.length);
    qsizetype i = 0;
    while (i < field.size() && field[i] == QLatin1Char(' '))
        ++i;
    int before = 0; // digits before the point
    int after = 0;  // and after it
    int pointAt = 0;
    for (; i < field.size(); ++i) {
        if (field[i].isDigit())
            ++(pointAt ? after : before);
        else if (field[i] == QLatin1Char('.') && !pointAt)
            pointAt = int(i) + 1;
        else
            return std::nullopt;
    }
    const bool pointRight = piece.point == kPointWhereItFalls ? pointAt > 0 && after > 0 : pointAt == piece.point;
    if (before == 0 || !pointRight)
        return std::nullopt;
    // A sign before the field belongs to its number: a weight below the tare is no reading.
    if (piece.position > 1) {
        const QChar c = text[piece.position - 2];
        if (isNumberChar(c) || c == QLatin1Char('-'))
            return std::nullopt;
    }
    if (text.size() > piece.end() && isNumberChar(text[piece.end()]))
        return std::nullopt;
    return n::val(field.toString());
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
    const auto v = leadingReading(answer->mid(1), true);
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
    const auto v = leadingReading(answer->mid(1), false);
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
    QString cut[3];
    for (int i = 0; i < last; ++i) {
        const Piece p{positions[i], 4, kPointWhereItFalls};
        const auto v = pieceNumber(text, p);
        if (!v)
            return std::nullopt;
        cut[i] = i > 0 && layout.numberTexts ? readingText(*v) : text.mid(p.position - 1, p.length);
    }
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
    if (text.size() < start + 15 || !pieceNumber(text, {start, 4, kPointWhereItFalls}))
        return f;
    // SNF and CLR may be blank (not measured); anything else that is not whole is a damaged frame.
    std::optional<double> values[2];
    for (int i = 0; i < 2; ++i) {
        const Piece p{start + 6 * (i + 1), 4, kPointWhereItFalls};
        if (text.mid(p.position - 1, p.length).trimmed().isEmpty())
            continue;
        values[i] = pieceNumber(text, p);
        if (!values[i])
            return f;
    }
    f.kind = PolledFrame::Reading;
    f.fat = fat;
    if (values[0])
        f.snf = readingText(*values[0]);
    if (values[1])
        f.clr = readingText(*values[1]);
    return f;
}

} // namespace kovrel::devices
