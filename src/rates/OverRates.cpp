/*
 * Looks up and stores the extra rate per litre of a member at one exact fat. findOverRate asks the
 * database each time, while MemberOverRates loads a member's rows once and answers from memory, so
 * it does not see a save made after it was constructed. saveOverRate uses findOverRate to choose
 * between changing and adding a row.
 */
#include "rates/OverRates.h"

#include "core/Numbers.h"
#include "rates/PurchaseCharts.h"

namespace kovrel::rates {

std::optional<OverRate> findOverRate(Database& db, qint64 memberNo, double fat)
{
    const auto r = db.record(QStringLiteral("SELECT CowRate, BuffRate FROM OverRates WHERE MemberNo = ? AND Fat = ? "
                                            "LIMIT 1"),
                             {memberNo, fat});
    if (!r)
        return std::nullopt;
    return OverRate{r->value(0).toDouble(), r->value(1).toDouble()};
}

MemberOverRates::MemberOverRates(Database& db, qint64 memberNo)
{
    // In the order of the index findOverRate reads, so the first row of a fat is the same one. Only a
    // number can equal a pouring's fat.
    auto q = db.exec(QStringLiteral("SELECT Fat, CowRate, BuffRate FROM OverRates WHERE MemberNo = ? AND "
                                    "typeof(Fat) IN ('integer', 'real') ORDER BY Fat, rowid"),
                     {memberNo});
    while (q.next())
        m_byFat.try_emplace(q.value(0).toDouble(), OverRate{q.value(1).toDouble(), q.value(2).toDouble()});
}

std::optional<OverRate> MemberOverRates::find(double fat) const
{
    const auto it = m_byFat.find(fat);
    if (it == m_byFat.end())
        return std::nullopt;
    return it->second;
}

void saveOverRate(Database& db, qint64 memberNo, double fat, double cowRate, double buffRate)
{
    // Converted before the lookup, so the fat searched for is the very value stored; otherwise a
    // tiny difference would add a second row.
    const double f = numbers::viaPlainText(fat);
    const double cow = numbers::viaPlainText(cowRate);
    const double buff = numbers::viaPlainText(buffRate);
    Transaction t(db);
    if (findOverRate(db, memberNo, f))
        db.exec(QStringLiteral("UPDATE OverRates SET BuffRate = ?, CowRate = ? WHERE MemberNo = ? AND Fat = ?"),
                {buff, cow, memberNo, f});
    else
        db.exec(QStringLiteral("INSERT INTO OverRates (MemberNo, Fat, CowRate, BuffRate) VALUES (?, ?, ?, ?)"),
                {memberNo, f, cow, buff});
    // Runs after the write, so saving at fat 0 leaves no row.
    db.exec(QStringLiteral("DELETE FROM OverRates WHERE MemberNo = ? AND Fat = 0"), {memberNo});
    t.commit();
}

double overRateFor(Database& db, qint64 memberNo, double fat, const QString& animal)
{
    const auto r = findOverRate(db, memberNo, fat);
    // This 0 looks the same as a stored rate of 0; call findOverRate where the difference matters.
    if (!r)
        return 0;
    return animal.trimmed() == kCow ? r->cowRate : r->buffRate;
}

} // namespace kovrel::rates
