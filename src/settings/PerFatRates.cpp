/*
 * Keeps the two basic rates in AutoSettings with no company filter: read takes the row with the
 * lowest rowid, and store writes the same pair everywhere.
 */
#include "settings/PerFatRates.h"

namespace kovrel::perfatrates {

Rates read(Database& db)
{
    Rates r;
    const auto row =
        db.record(QStringLiteral("SELECT BasicCowRate, BasicBuffRate FROM AutoSettings ORDER BY rowid LIMIT 1"));
    if (row) {
        r.cow = row->value(0).toDouble();
        r.buff = row->value(1).toDouble();
    }
    return r;
}

void store(Database& db, double cow, double buff)
{
    db.exec(QStringLiteral("UPDATE AutoSettings SET BasicCowRate = ?, BasicBuffRate = ?"), {cow, buff});
}

} // namespace kovrel::perfatrates
