#pragma once

#include "platform/db/Database.h"

#include <QString>
#include <map>
#include <optional>

namespace kovrel::rates {

// A member's extra rupees per litre for milk of one fat.
struct OverRate {
    double cowRate = 0;
    double buffRate = 0;
};

// The member's row at exactly that fat (no nearest or lower fat).
std::optional<OverRate> findOverRate(Database& db, qint64 memberNo, double fat);

// A member's over-rates, read once for work over many of his pourings: find() answers as findOverRate
// does, the first row of a fat counting.
class MemberOverRates {
public:
    MemberOverRates(Database& db, qint64 memberNo);
    std::optional<OverRate> find(double fat) const;

private:
    std::map<double, OverRate> m_byFat;
};

// Stores the member's rates at the fat, changing the row when there is one, then removes the member's rows of
// fat 0; one transaction. Values pass through plain decimal text, so 0.55 + 0.05 is stored as 0.6.
void saveOverRate(Database& db, qint64 memberNo, double fat, double cowRate, double buffRate);

// The over-rate of a pouring: the cow rate for "gaaya", the buffalo rate for any other animal; 0 without a row.
double overRateFor(Database& db, qint64 memberNo, double fat, const QString& animal);

} // namespace kovrel::rates
