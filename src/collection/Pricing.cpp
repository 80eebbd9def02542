/*
 * Prices a pouring for the entry screens out of the member and chart tables, reading the database
 * and writing nothing. The member's over-rate and transport rate each come from one row, and a
 * missing row counts as 0. The centre rate is found in two lookups, the first deciding whether a
 * rate exists at all.
 */
#include "collection/Pricing.h"

#include "collection/Words.h"
#include "core/Numbers.h"

namespace kovrel::collection {

OverRate GetMemberOverRate(Database& db, const QString& animal, qint64 memberNo, double fat, double liters)
{
    OverRate out;
    if (animal.trimmed().isEmpty())
        return out;
    // Fat is matched exactly, so a fat without its own row earns nothing, and the oldest row wins
    // among duplicates.
    const auto r = db.record(QStringLiteral("SELECT CowRate, BuffRate FROM OverRates WHERE MemberNo = ? AND Fat = ? "
                                            "ORDER BY rowid LIMIT 1"),
                             {memberNo, fat});
    if (!r)
        return out;
    if (animal.trimmed() == Cow)
        out.cow = r->value(0).toDouble() * liters;
    else
        out.buff = r->value(1).toDouble() * liters;
    return out;
}

double transportRateFor(Database& db, const QString& animal, qint64 memberNo, double liters)
{
    if (liters <= 0)
        return 0;
    const bool cow = animal.trimmed() == Cow;
    const auto r = db.record(cow ? QStringLiteral("SELECT CowVikasNidhiFatCondition, CowTransport FROM "
                                                  "MembersPersonalSetting WHERE MemberNo = ? LIMIT 1")
                                 : QStringLiteral("SELECT BuffVikasNidhiFatCondition, BuffTransport FROM "
                                                  "MembersPersonalSetting WHERE MemberNo = ? LIMIT 1"),
                             {memberNo});
    // An empty threshold counts as no setting even when a transport rate is stored. The threshold
    // itself qualifies: with 10, a pouring of 10 litres gets the rate and 9.9 gets 0.
    if (!r || r->value(0).toString().trimmed().isEmpty() || r->value(1).isNull() ||
        liters < numbers::val(r->value(0).toString()))
        return 0;
    return r->value(1).toDouble();
}

QString amountText(double rate, double liters)
{
    return numbers::format(numbers::viaPlainText(rate * liters), 2);
}

datedcharts::FatOnlyRate centreFatRate(Database& db, const QDate& date, double fat, const QString& animal,
                                       const QString& centre)
{
    using O = datedcharts::FatOnlyRate::Outcome;
    // Whether there is a chart at all, and the animal, decide as on the fat-only screen.
    datedcharts::FatOnlyRate r = datedcharts::GetFatRate(db, date, fat, animal);
    if (r.outcome != O::Rate)
        return r;
    const std::optional<QString> text = datedcharts::GetFatRate(db, date, fat, animal, centre);
    // The outcome stays Rate even when the centre has no figure, so callers see that case only as
    // a rate of 0.
    r.rate = text ? numbers::val(*text) : 0;
    return r;
}

} // namespace kovrel::collection
