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

std::optional<QString> pieceReading(const QString& answer, int position, int length)
{
    const auto p = piece(answer, position, length);
    if (!p)
        return std::nullopt;
    const auto v = wholeReading(*p);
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

std::optional<QString> plusPrefixLitres(const QString& text)
{
    const auto p = piece(text, 2, 9);
    if (!p)
        return std::nullopt;
    const auto v = leadingReading(*p);
    if (!v)
        return std::nullopt;
    return oneDecimalCut(*v);
}

std::optional<QString> afterPlusLitres(const QString& text)
{
    const int plus = text.indexOf(QLatin1Char('+'));
    const auto v = leadingReading(plus >= 0 ? text.mid(plus + 1, 10) : text.left(10));
    if (!v)
        return std::nullopt;
    return oneDecimalCut(*v);
}

std::optional<QString> percentFat(const QString& text)
{
    const auto p = piece(text, 2, 9);
    if (!p)
        return std::nullopt;
    const auto v = leadingReading(*p);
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
    QString cut[3];
    for (int i = 0; i < pieces && i < 3; ++i) {
        const auto p = piece(text, positions[i], 4);
        if (!p || p->size() < 4 || !wholeReading(*p))
            return std::nullopt;
        cut[i] = *p;
        if (i > 0 && layout.numberTexts)
            cut[i] = readingText(n::val(*p));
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
    if (!wholeReading(fat))
        return f;
    f.kind = PolledFrame::Reading;
    f.fat = fat;
    auto numberAt = [&text](int position) -> std::optional<QString> {
        const auto p = piece(text, position, 4);
        if (!p)
            return std::nullopt;
        const auto v = wholeReading(*p);
        if (!v)
            return std::nullopt;
        return readingText(*v);
    };
    f.snf = numberAt(start + 6);
    f.clr = numberAt(start + 12);
    return f;
}

} // namespace kovrel::devices
