#pragma once

#include <QString>
#include <QVariant>
#include <QtGlobal>
#include <optional>

namespace kovrel::numbers {

// The leading number of a field: blanks skipped, an optional sign, digits with at most one decimal
// point ("." only). The number ends at the first character that cannot continue it: "12.5kg" is 12.5,
// "1,000" is 1, "1.2.3" is 1.2, ".5" is 0.5. A text without a leading number reads 0.
double val(const QString& text);

// True when the whole text, apart from blanks around it, is a number in the form val() reads
// (sign, digits, one decimal point, at least one digit) that a double can hold. Empty is not numeric.
bool isNumeric(const QString& text);

// Amounts lie below this in size, so the widest amount format ("#########0.00") can show them.
inline constexpr double kAmountLimit = 1'000'000'000.0;
// A numeric text of an amount within the limit.
bool isAmount(const QString& text);
// val() of an amount; a value beyond the limit (or an infinity) reads 0, as a text that is no number.
double amount(const QString& text);

// Codes and numbers given to accounts, members, customers, items and groups: whole numbers from 1
// to this, which no sum of a next number can overflow.
inline constexpr qint64 kLargestCode = 2'147'483'647;
// The code a text gives (blanks around it ignored), or nothing when it is not such a whole number.
std::optional<qint64> code(const QString& text);
// The whole part of val(text), for a number box; a value no qint64 can hold exactly (beyond 2^53) or an
// infinity gives -1, a number no code or member has, instead of an undefined conversion.
qint64 wholeNumber(const QString& text);
// The refusal of a code out of range, for what ("An account number", "A member number" ...).
QString codeLimitMessage(const char* what);
// The number after the largest one given (a null largest gives 1; one below 1 gives 1 too), for what
// ("account", "member" ...). Throws DbError with a plain message once the largest code is reached.
qint64 nextCode(const QVariant& largest, const char* what);

// The fixed patterns "#...0.00": no grouping, at least one integer digit, decimals places. Rounds half
// away from zero on the decimal value of the double (its shortest round-trip text), so 1.005 gives
// "1.01" and 25.625 gives "25.63". A result that rounds to zero has no sign.
QString format(double value, int decimals);

// The same for a pattern written out: "#" and "0" before an optional point, "0" after it, such as
// "########0.000", "#########0.0", "#########0.00" or "#00.00" (zeros before the point give the least
// number of integer digits). An unrecognised pattern gives an empty text.
QString formatPattern(double value, const QString& pattern);

// Rounding on the decimal value (as format() does), to decimals places (0 or more).
double roundHalfEven(double value, int decimals);
double roundHalfAway(double value, int decimals);

// Single precision, where a computation is carried in it. Out of range gives an infinity.
float toSingle(double value);

// The shortest plain decimal text that reads back to the same float: 0.1f gives "0.1", 3.3f "3.3".
QString singleText(float value);

// A number in at most `digits` significant digits (rounded half away from zero on the decimal value), written plainly: no exponent,
// no grouping, no trailing zeros, "-" for a negative value. 0 and non-finite values give "0".
QString significantText(double value, int digits);
// Plain decimal text: at most 15 significant digits. 3 + 0.1 gives "3.1", 0.55 + 0.05 gives "0.6".
QString plainText(double value);
// The number that plainText() reads back to: what a box that shows a computed value holds.
double viaPlainText(double value);
// A single-precision result written with at most seven significant digits: the float of 1.007 x 25.3
// gives "25.4771", where singleText() gives the shortest text "25.477098".
QString sevenDigitText(float value);

} // namespace kovrel::numbers
