#pragma once

#include <QDate>
#include <QString>
#include <optional>

namespace kovrel::billing {

// The stored words of the company setting PaymentDuration, compared exactly.
namespace duration {
inline const QString kOneDay = QStringLiteral("1 idvasa");
inline const QString kSevenDays = QStringLiteral("7 idvasa");
inline const QString kTenDays = QStringLiteral("10 idvasa");
inline const QString kFifteenDays = QStringLiteral("15 idvasa");
inline const QString kOneMonth = QStringLiteral("1 maihnaa");
} // namespace duration

// The last day of the payment period that starts on from, or nothing where the rule has no case: a
// ten-day period starts on day 1, 11 or 21, a fifteen-day one on day 1 or 16, and an unknown word
// starts none. One day, seven days and a month start on any day.
std::optional<QDate> periodEnd(const QDate& from, const QString& durationWord);

// True when from starts a period of the duration (periodEnd has a case for it).
bool startsPeriod(const QDate& from, const QString& durationWord);

// The to-date text a period box shows after its from-date is left: "dd/MM/yyyy" of periodEnd, the
// from-date's own text for one day, and the shown to-date unchanged where the rule has no case.
QString CalPaymentPeriod(const QString& fromText, const QString& durationWord, const QString& shownToText);

} // namespace kovrel::billing
