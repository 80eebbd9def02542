#pragma once

#include <QDate>
#include <QString>

namespace kovrel {
class Database;
}

namespace kovrel::advances {

// The deposit working period typed on its screen, "dd/MM/yyyy" each.
struct DepositPeriod {
    QDate from;
    QDate to;
    QString message; // why nothing was written; empty when the period was stored
    bool stored() const { return message.isEmpty(); }
};

inline const QString kPeriodDateNotValid = QStringLiteral("Please enter a valid date.");
inline const QString kPeriodReversed = QStringLiteral("The first day may not be after the last day.");

// Both dates must be valid and the first not after the last; then the open company-year's dates become the
// period, in one transaction. The caller sets the run-time dates once this returns stored.
DepositPeriod applyDepositPeriod(Database& db, const QString& fromText, const QString& toText);

} // namespace kovrel::advances
