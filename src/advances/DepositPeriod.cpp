/*
 * Checks two typed dates, stores them as the working period in one transaction, and tells through
 * the message whether anything was written.
 */
#include "advances/DepositPeriod.h"

#include "company/CompanyRecords.h"
#include "core/DateText.h"
#include "platform/db/Database.h"

namespace kovrel::advances {

DepositPeriod applyDepositPeriod(Database& db, const QString& fromText, const QString& toText)
{
    DepositPeriod p;
    if (!dates::isValidDateText(fromText) || !dates::isValidDateText(toText)) {
        p.message = kPeriodDateNotValid;
        return p;
    }
    p.from = dates::parseDateText(fromText);
    p.to = dates::parseDateText(toText);
    // Equal dates pass, so a period of one day can be stored.
    if (p.from > p.to) {
        p.message = kPeriodReversed;
        return p;
    }
    Transaction t(db);
    setSelectedPeriod(db, p.from, p.to);
    t.commit();
    return p;
}

} // namespace kovrel::advances
