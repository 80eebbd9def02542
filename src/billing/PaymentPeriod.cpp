#include "billing/PaymentPeriod.h"

#include "core/DateText.h"

namespace kovrel::billing {

std::optional<QDate> periodEnd(const QDate& from, const QString& word)
{
    if (!from.isValid())
        return std::nullopt;
    const int d = from.day();
    if (word == duration::kTenDays) {
        if (d == 1 || d == 11)
            return from.addDays(9);
        if (d == 21) {
            // Ten days on lands on the 31st or in the next month; step back to the month's last day.
            QDate t = from.addDays(10);
            if (t.day() != 31)
                t = t.addDays(-t.day());
            return t;
        }
        return std::nullopt;
    }
    if (word == duration::kOneDay)
        return from;
    if (word == duration::kSevenDays)
        return from.addDays(6);
    if (word == duration::kFifteenDays) {
        if (d == 1)
            return from.addDays(14);
        if (d == 16) {
            const QDate t = from.addDays(16);
            return t.addDays(-t.day());
        }
        return std::nullopt;
    }
    if (word == duration::kOneMonth)
        return from.addMonths(1).addDays(-1); // addMonths keeps the day, or the shorter month's last day
    return std::nullopt;
}

bool startsPeriod(const QDate& from, const QString& word)
{
    return periodEnd(from, word).has_value();
}

QString CalPaymentPeriod(const QString& fromText, const QString& word, const QString& shownToText)
{
    const QDate from = dates::parseDateText(fromText);
    if (!from.isValid())
        return shownToText;
    if (word == duration::kOneDay)
        return fromText;
    const auto end = periodEnd(from, word);
    return end ? dates::dateText(*end) : shownToText;
}

} // namespace kovrel::billing
