#include "core/AmountInWords.h"

#include "core/Numbers.h"
#include "platform/db/Database.h"

#include <QHash>
#include <QStringList>
#include <cmath>

namespace kovrel {

namespace {

const QString kHundred = QStringLiteral("Sao");
const QString kLakh = QStringLiteral(" laaK");
const QString kThousandShort = QStringLiteral(" hjaar"); // amounts of four and five digits
const QString kThousandLong = QStringLiteral(" Hajaar"); // six digits and more
const QString kCrore = QStringLiteral(" kaoTI");

constexpr qint64 kCroreValue = 10'000'000;
constexpr double kLargestAmount = 1e14; // up to 99,99,999 crore

// The number words of one database, read whole the first time they are needed.
struct NumberWords {
    QString connection;
    QString path;
    QHash<int, QString> words;
    bool loaded = false;
};

NumberWords& cache()
{
    static NumberWords words;
    return words;
}

// The word for 1 to 99; empty when there is none (or the words cannot be read).
QString word(Database& db, qint64 number)
{
    if (number < 1 || number > 99)
        return {};
    NumberWords& c = cache();
    if (!c.loaded || c.connection != db.connectionName() || c.path != db.path()) {
        QHash<int, QString> words;
        try {
            QSqlQuery q = db.exec(QStringLiteral("SELECT no1, word1 FROM rswords"));
            while (q.next()) {
                bool ok = false;
                const int no = q.value(0).toInt(&ok);
                if (ok && !words.contains(no))
                    words.insert(no, q.value(1).toString());
            }
        } catch (const DbError&) {
            return {}; // a failed lookup gives no word; try again next time
        }
        c.connection = db.connectionName();
        c.path = db.path();
        c.words = std::move(words);
        c.loaded = true;
    }
    return c.words.value(int(number));
}

// The words of a number below one crore. digits is the length that chooses the thousand's form.
void appendBelowCrore(Database& db, qint64 value, int digits, QStringList* parts)
{
    const QString lakh = word(db, value / 100'000);
    const QString thousand = word(db, value / 1000 % 100);
    const QString hundred = word(db, value / 100 % 10);
    const QString last = word(db, value % 100);
    if (!lakh.isEmpty())
        parts->append(lakh + kLakh);
    if (!thousand.isEmpty())
        parts->append(thousand + (digits <= 5 ? kThousandShort : kThousandLong));
    if (!hundred.isEmpty())
        parts->append(hundred + kHundred);
    if (!last.isEmpty())
        parts->append(last);
}

int digitCount(qint64 value)
{
    return int(QString::number(value).size());
}

// "1,234.99" is 1234.99: commas between digits group them and are dropped.
QString withoutGrouping(const QString& text)
{
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const bool grouping = text[i] == QLatin1Char(',') && i > 0 && i + 1 < text.size() && text[i - 1].isDigit() &&
                              text[i + 1].isDigit();
        if (!grouping)
            out += text[i];
    }
    return out;
}

QString amountWords(Database& db, const QString& typed)
{
    const QString text = withoutGrouping(typed);
    if (!numbers::isNumeric(text))
        return {};
    const double amount = numbers::val(text);
    if (!(amount >= 1) || amount >= kLargestAmount)
        return {};
    const auto rupees = qint64(std::trunc(amount));
    QStringList parts;
    if (rupees >= kCroreValue) {
        const qint64 crores = rupees / kCroreValue;
        QStringList croreParts;
        appendBelowCrore(db, crores, digitCount(crores), &croreParts);
        if (!croreParts.isEmpty())
            parts.append(croreParts.join(QLatin1Char(' ')) + kCrore);
    }
    appendBelowCrore(db, rupees % kCroreValue, digitCount(rupees), &parts);
    return parts.join(QLatin1Char(' '));
}

QString paiseWords(Database& db, const QString& typed)
{
    // Characters that form no number have no word.
    const QString text = withoutGrouping(typed);
    if (!numbers::isNumeric(text))
        return {};
    const double amount = std::fabs(numbers::val(text));
    if (!std::isfinite(amount) || amount >= kLargestAmount)
        return {};
    // Rounded on the decimal value, so 0.285 is 29 paise and 0.450000000000003 is 45.
    const double rounded = numbers::roundHalfAway(amount, 2);
    const qint64 paise = std::llround(rounded * 100) % 100;
    return word(db, paise);
}

} // namespace

QString AmountInWords(Database& db, const QString& amount)
{
    return amountWords(db, amount);
}

QString PaiseInWords(Database& db, const QString& amount)
{
    return paiseWords(db, amount);
}

void forgetNumberWords()
{
    cache() = NumberWords{};
}

} // namespace kovrel
