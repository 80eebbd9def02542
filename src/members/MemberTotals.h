#pragma once

#include "platform/db/Database.h"

#include <QString>
#include <QtGlobal>

namespace kovrel {

// The older table model's figures of one member, worked out from the member screen's boxes and the
// member's rows of the open company. Sums are carried in double: a year's milk money of a member
// would lose its paise in single precision.
namespace membertotals {

// The shown words of the older model's sides, and the stored codes.
inline const QString Payable = QStringLiteral("doNao");     // "C"
inline const QString Receivable = QStringLiteral("yaoNao"); // "D"

struct Balance {
    double openingBalance = 0; // signed, to the paisa
    QString openingSide;       // "C" or "D"
    double closingBalance = 0; // signed
    QString closingSide;       // "C" or "D"
    QString closingText;       // the closing amount without sign, "0.00"
    QString closingWord;       // "doNao" or "yaoNao"
};

// Opening from the opening box and its side word ("yaoNao" makes it receivable); closing = opening +
// pourings - payments - advances given - deposits deducted + advances repaid (other than "Uchal Kapat").
Balance CalClosingBalance(Database& db, int companyId, qint64 memberNo, const QString& openingText,
                          const QString& openingWord);

struct Pair {
    double opening = 0;
    double closing = 0;
};

// Advance: opening + advances given - every repayment.
Pair CalClosingUchal(Database& db, int companyId, qint64 memberNo, const QString& openingText);

// Deposit of one animal, kind "Cow" or "Buff": opening + the deposit lines of that animal.
Pair CalClosingThev(Database& db, int companyId, qint64 memberNo, const QString& kind, const QString& openingText);

// Litres: the opening typed (without sign), the closing moved by as much as the opening changed from
// the stored one, so the litres poured since stay in it.
Pair CalMemberLits(const QString& openingText, double storedOpening, double storedClosing);

} // namespace membertotals

} // namespace kovrel
