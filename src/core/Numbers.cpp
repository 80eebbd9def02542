/*
 * Reads numbers from typed text and writes doubles and floats back as text, rounding on decimal
 * digits instead of on the binary value. Reading goes through scanNumber(), which copies the
 * usable characters, and parseAscii(), which converts them. Fixed-place writing and rounding take
 * the shortest round-trip text apart in decimalOf(), round its digits in rounded() and join them
 * again. significantText() does its own rounding on the scientific form. The conversions do not
 * depend on the user's locale, and the functions keep no state between calls.
 */
#include "core/Numbers.h"

#include "platform/db/Database.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <limits>
#include <string>
#include <string_view>

namespace kovrel::numbers {

namespace {

bool isBlank(QChar c)
{
    // Only these four count: a no-break space is not skipped, so a text that starts with one reads
    // 0 in val().
    return c == QLatin1Char(' ') || c == QLatin1Char('\t') || c == QLatin1Char('\r') || c == QLatin1Char('\n');
}

bool isDigit(QChar c)
{
    // ASCII digits only, unlike QChar::isDigit(), which accepts digits of other scripts.
    // scanNumber() relies on this when it narrows the character to char.
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

// Reads the number starting at pos into ascii ("-12.5"); returns where it ends, or pos when there is
// no digit.
qsizetype scanNumber(const QString& text, qsizetype pos, std::string* ascii)
{
    // Collected locally, so *ascii stays untouched when there is no digit. For "+.5kg" it receives
    // ".5" and the result is 3, the position of the "k".
    std::string out;
    qsizetype i = pos;
    if (i < text.size() && (text[i] == QLatin1Char('+') || text[i] == QLatin1Char('-'))) {
        if (text[i] == QLatin1Char('-'))
            out += '-';
        // A plus is passed over but not copied, because std::from_chars does not accept one.
        ++i;
    }
    bool digits = false;
    bool point = false;
    for (; i < text.size(); ++i) {
        const QChar c = text[i];
        if (isDigit(c)) {
            out += char(c.unicode());
            digits = true;
        } else if (c == QLatin1Char('.') && !point) {
            out += '.';
            point = true;
        } else {
            break;
        }
    }
    if (!digits)
        return pos;
    *ascii = std::move(out);
    return i;
}

double parseAscii(const std::string& ascii)
{
    double value = 0.0;
    const auto [end, ec] = std::from_chars(ascii.data(), ascii.data() + ascii.size(), value);
    Q_UNUSED(end);
    // std::from_chars reports too large and too small alike and leaves value unchanged, so the
    // place of the first nonzero digit decides. Before the point, as in a 1 with 400 zeros, the
    // number is too large and becomes an infinity with its sign; after the point it is too small
    // and becomes 0.
    if (ec == std::errc::result_out_of_range) {
        // Too many digits before the point for a double, or so many zeros after it that it is 0.
        const std::size_t first = ascii.find_first_of("123456789");
        const std::size_t point = ascii.find('.');
        if (first == std::string::npos || (point != std::string::npos && first > point))
            return 0.0;
        value = std::numeric_limits<double>::infinity();
        return ascii.front() == '-' ? -value : value;
    }
    return value == 0.0 ? 0.0 : value; // no negative zero
}

// The shortest decimal text that reads back to the same double, split at its point.
struct Decimal {
    bool negative = false;
    std::string whole;
    std::string fraction;
};

Decimal decimalOf(double value)
{
    // Needs a finite value, which both callers of rounded() check first. Fixed notation can take
    // over 300 characters at either end of a double's range, and 400 leaves room for that.
    std::array<char, 400> buffer{};
    const auto [end, ec] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value, std::chars_format::fixed);
    Q_UNUSED(ec);
    std::string_view text(buffer.data(), std::size_t(end - buffer.data()));
    Decimal d;
    if (!text.empty() && text.front() == '-') {
        d.negative = true;
        text.remove_prefix(1);
    }
    const std::size_t point = text.find('.');
    d.whole = std::string(text.substr(0, point));
    if (point != std::string_view::npos)
        d.fraction = std::string(text.substr(point + 1));
    if (d.whole.empty())
        d.whole.push_back('0');
    return d;
}

void addOneInLastPlace(Decimal& d)
{
    // Works from the last digit of the fraction to the first of the whole part, carrying across
    // the point: 9.99 becomes 10.00. The fraction keeps its length; only the whole part can grow.
    for (auto* digits : {&d.fraction, &d.whole}) {
        for (auto it = digits->rbegin(); it != digits->rend(); ++it) {
            if (*it != '9') {
                ++*it;
                return;
            }
            *it = '0';
        }
    }
    d.whole.insert(d.whole.begin(), '1');
}

enum class Halves { AwayFromZero, ToEven };

// The value to decimals places; the fraction then has exactly that many digits.
Decimal rounded(double value, int decimals, Halves halves)
{
    // 1.005 to two places has the fraction "005": the kept part is "00", the next digit is 5 and
    // nothing follows, so AwayFromZero gives 1.01 and ToEven stays at 1.00.
    Decimal d = decimalOf(value);
    const std::size_t places = std::size_t(std::max(decimals, 0));
    if (d.fraction.size() <= places) {
        d.fraction.append(places - d.fraction.size(), '0');
    } else {
        const char next = d.fraction[places];
        const bool more = d.fraction.find_first_not_of('0', places + 1) != std::string::npos;
        d.fraction.resize(places);
        bool up = next > '5' || (next == '5' && (more || halves == Halves::AwayFromZero));
        // An exact half goes up only after an odd digit. With no places kept that digit is the
        // last of the whole part, so 2.5 gives 2 and 3.5 gives 4.
        if (next == '5' && !more && halves == Halves::ToEven) {
            const char last = places > 0 ? d.fraction.back() : d.whole.back();
            up = (last - '0') % 2 == 1;
        }
        if (up)
            addOneInLastPlace(d);
    }
    // Checked after rounding, as only then is it known that -0.004 to two places has become zero.
    if (d.whole.find_first_not_of('0') == std::string::npos && d.fraction.find_first_not_of('0') == std::string::npos)
        d.negative = false;
    return d;
}

std::string asciiOf(const Decimal& d)
{
    std::string text = d.negative ? "-" : "";
    text += d.whole;
    if (!d.fraction.empty())
        text += '.' + d.fraction;
    return text;
}

QString formatted(double value, int decimals, int minimumWholeDigits)
{
    if (!std::isfinite(value))
        return QString::number(value);
    Decimal d = rounded(value, decimals, Halves::AwayFromZero);
    // The sign is not counted as a digit: with at least two whole digits, -5.25 becomes "-05.25".
    if (int(d.whole.size()) < minimumWholeDigits)
        d.whole.insert(0, std::size_t(minimumWholeDigits) - d.whole.size(), '0');
    return QString::fromLatin1(asciiOf(d));
}

double roundedValue(double value, int decimals, Halves halves)
{
    if (!std::isfinite(value))
        return value;
    // Going back through text gives the double nearest to the rounded decimal, the same one that
    // reading the formatted number would give.
    return parseAscii(asciiOf(rounded(value, decimals, halves)));
}

} // namespace

double val(const QString& text)
{
    qsizetype i = 0;
    while (i < text.size() && isBlank(text[i]))
        ++i;
    std::string ascii;
    if (scanNumber(text, i, &ascii) == i)
        return 0.0;
    return parseAscii(ascii);
}

bool isNumeric(const QString& text)
{
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && isBlank(text[begin]))
        ++begin;
    while (end > begin && isBlank(text[end - 1]))
        --end;
    std::string ascii;
    // The scan has to end exactly where the trimmed text ends, so "12.5kg" is refused here
    // although val() reads 12.5. In a blank text begin equals end, the scan does not move, and the
    // answer is false.
    const qsizetype stop = scanNumber(text, begin, &ascii);
    // A number too long for a double is no number: it would be stored as an infinity.
    return stop != begin && stop == end && std::isfinite(parseAscii(ascii));
}

bool isAmount(const QString& text)
{
    return isNumeric(text) && std::fabs(val(text)) < kAmountLimit;
}

double amount(const QString& text)
{
    // Takes the leading number as val() does and does not ask for a numeric text, so "12.5kg"
    // gives 12.5 here while isAmount() refuses it.
    const double v = val(text);
    return std::isfinite(v) && std::fabs(v) < kAmountLimit ? v : 0.0;
}

qint64 wholeNumber(const QString& text)
{
    // Cuts towards zero, so "-2.7" gives -2. A text of "-1" gives the same result as a refused
    // value.
    const double v = std::trunc(val(text));
    return std::isfinite(v) && std::fabs(v) <= 9007199254740992.0 ? qint64(v) : -1;
}

QString codeLimitMessage(const char* what)
{
    return QStringLiteral("%1 is a whole number from 1 to %2.").arg(QLatin1String(what)).arg(kLargestCode);
}

std::optional<qint64> code(const QString& text)
{
    if (!isNumeric(text))
        return std::nullopt;
    const double v = val(text);
    // "12.0" is accepted as 12, while "12.5" and "0" give nothing. The range is checked before the
    // conversion, which therefore cannot overflow.
    if (v != std::trunc(v) || v < 1 || v > double(kLargestCode))
        return std::nullopt;
    return qint64(v);
}

qint64 nextCode(const QVariant& largest, const char* what)
{
    // SQL's MAX over no rows is null, which makes the first number 1. After 2147483646 the largest
    // code is still given out; the call after that throws.
    if (largest.isNull())
        return 1;
    const qint64 last = largest.toLongLong();
    if (last >= kLargestCode)
        throw DbError(QStringLiteral("The %1 numbers have reached %2, the largest there can be; no further one "
                                     "can be given.")
                          .arg(QLatin1String(what))
                          .arg(kLargestCode)
                          .toStdString());
    return last < 1 ? 1 : last + 1;
}

QString format(double value, int decimals)
{
    return formatted(value, decimals, 1);
}

QString formatPattern(double value, const QString& pattern)
{
    // Accepts any number of "#", then at least one "0", then optionally a point with at least one
    // "0", and nothing more. The "#" signs do not affect the result. "#00.00" turns 5.255 into
    // "05.26"; "#,##0.00" stops at the comma with no zero counted and gives an empty text.
    qsizetype i = 0;
    while (i < pattern.size() && pattern[i] == QLatin1Char('#'))
        ++i;
    int wholeZeros = 0;
    while (i < pattern.size() && pattern[i] == QLatin1Char('0')) {
        ++wholeZeros;
        ++i;
    }
    int decimals = 0;
    if (i < pattern.size() && pattern[i] == QLatin1Char('.')) {
        ++i;
        while (i < pattern.size() && pattern[i] == QLatin1Char('0')) {
            ++decimals;
            ++i;
        }
        if (decimals == 0)
            return {};
    }
    if (wholeZeros == 0 || i != pattern.size())
        return {};
    return formatted(value, decimals, wholeZeros);
}

double roundHalfEven(double value, int decimals)
{
    return roundedValue(value, decimals, Halves::ToEven);
}

double roundHalfAway(double value, int decimals)
{
    return roundedValue(value, decimals, Halves::AwayFromZero);
}

float toSingle(double value)
{
    if (std::isnan(value))
        return std::numeric_limits<float>::quiet_NaN();
    // Converting a double outside the range of float is undefined in C++, so such values are
    // handled before the cast.
    if (std::fabs(value) > double(std::numeric_limits<float>::max()))
        return value > 0 ? std::numeric_limits<float>::infinity() : -std::numeric_limits<float>::infinity();
    return static_cast<float>(value);
}

QString singleText(float value)
{
    // Also catches negative zero, which would otherwise be written with a sign.
    if (value == 0.0f)
        return QStringLiteral("0");
    std::array<char, 128> buffer{};
    // The value must stay a float here: widened to double, 0.1f would be written as
    // 0.10000000149011612.
    const auto [end, ec] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value, std::chars_format::fixed);
    Q_UNUSED(ec);
    return QString::fromLatin1(buffer.data(), qsizetype(end - buffer.data()));
}

QString significantText(double value, int digits)
{
    if (!std::isfinite(value) || value == 0.0 || digits < 1)
        return QStringLiteral("0");
    std::array<char, 64> buffer{};
    // The shortest text that reads back to the double is its decimal value; round that, half away from zero.
    const auto [end, ec] =
        std::to_chars(buffer.data(), buffer.data() + buffer.size(), std::fabs(value), std::chars_format::scientific);
    Q_UNUSED(ec);
    const QString sci = QString::fromLatin1(buffer.data(), qsizetype(end - buffer.data()));
    const qsizetype e = sci.indexOf(QLatin1Char('e'));
    QString mantissa = sci.left(e);
    // From here the number is a row of digits and the power of ten of the first one: 12.34 is
    // "1234" with exponent 1. The sign is left out until the end.
    mantissa.remove(QLatin1Char('.'));
    int exponent = sci.mid(e + 1).toInt();
    if (mantissa.size() > digits) {
        const bool up = mantissa.at(digits).unicode() >= '5';
        mantissa.truncate(digits);
        if (up) {
            // Nines turn to zeros until a digit can take the carry. For 9.996 to three digits
            // "999" becomes "000", then "100" with the exponent raised to 1, which is written as
            // "10".
            int i = digits - 1;
            while (i >= 0 && mantissa.at(i) == QLatin1Char('9'))
                mantissa[i--] = QLatin1Char('0');
            if (i >= 0) {
                mantissa[i] = QChar(mantissa.at(i).unicode() + 1);
            } else {
                mantissa.prepend(QLatin1Char('1'));
                mantissa.chop(1);
                ++exponent;
            }
        }
    }
    // Zeros dropped here are put back from the exponent where they stand before the point.
    while (mantissa.size() > 1 && mantissa.endsWith(QLatin1Char('0')))
        mantissa.chop(1);
    QString out;
    // The exponent places the point: "12" with -3 gives "0.0012", "1" with 2 gives "100", and
    // "1234" with 1 gives "12.34".
    if (exponent < 0)
        out = QStringLiteral("0.") + QString(-exponent - 1, QLatin1Char('0')) + mantissa;
    else if (exponent + 1 >= mantissa.size())
        out = mantissa + QString(exponent + 1 - mantissa.size(), QLatin1Char('0'));
    else
        out = mantissa.left(exponent + 1) + QLatin1Char('.') + mantissa.mid(exponent + 1);
    return value < 0 ? QLatin1Char('-') + out : out;
}

QString plainText(double value)
{
    // Fifteen digits drop the noise of binary arithmetic: 0.1 + 0.2 has the shortest text
    // 0.30000000000000004 and comes out as "0.3".
    return significantText(value, 15);
}

double viaPlainText(double value)
{
    // An infinity or NaN comes back as 0, since its text is "0".
    return plainText(value).toDouble();
}

QString sevenDigitText(float value)
{
    return significantText(double(value), 7);
}

} // namespace kovrel::numbers
