#pragma once

#include "platform/db/Database.h"

#include <QString>
#include <QStringList>
#include <array>
#include <optional>

namespace kovrel::packrates {

inline const QString DealerType = QStringLiteral("iDlar");
inline const QString kNoDealer = QStringLiteral("yaa maombar naMbarcaa iDlar ]plabQa naahI");

// The twelve rates of a dealer in column order: cow, buffalo, toned, each 1000, 500, 250, 200 ml.
using Rates = std::array<double, 12>;
const QStringList& rateColumns();

// The dealer number typed: only a whole number names a dealer ("12.5" or "1.2.3" names none).
std::optional<qint64> dealerNumber(const QString& text);
// The name of the dealer account with that number (customer type "iDlar").
std::optional<QString> dealerName(Database& db, qint64 number);
// The stored rates of the dealer; a Null rate reads 0.
std::optional<Rates> ratesOf(Database& db, qint64 number);
// The dealer's one row of rates, replacing what was stored. One transaction.
void save(Database& db, qint64 number, const Rates& rates);
// Rows without a dealer (number 0) go.
void dropNoDealerRows(Database& db);

} // namespace kovrel::packrates
