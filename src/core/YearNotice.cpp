#include "core/YearNotice.h"

namespace kovrel {

// The years in the system font; " to " is a legacy word (it reads as "te").
MessageText outOfYearMessage(const QString& accountingYear)
{
    return MessageText()
        .legacy(QStringLiteral("idnaaMk "))
        .plain(accountingYear.left(4))
        .legacy(QStringLiteral(" to "))
        .plain(accountingYear.mid(5, 4))
        .legacy(QStringLiteral(" maQaIla AsaavaI"));
}

} // namespace kovrel
