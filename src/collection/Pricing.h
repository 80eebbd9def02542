#pragma once

#include "platform/db/Database.h"
#include "rates/DatedCharts.h"

#include <QDate>

#include <QString>

namespace kovrel::collection {

// The member's over-rate money on a pouring: extra rupees per litre at that fat, times the litres. One of the
// two is non-zero at most: cow for "gaaya", buffalo for any other animal.
struct OverRate {
    double cow = 0;
    double buff = 0;
};
OverRate GetMemberOverRate(Database& db, const QString& animal, qint64 memberNo, double fat, double liters);

// The member's transport rate for a pouring of these litres: shown only, never added to the amount. 0 when the
// member has no such setting or the litres stay below its threshold.
double transportRateFor(Database& db, const QString& animal, qint64 memberNo, double liters);

// The fat-only rate from the rows of the member's centre (trimmed): NoChart when no dated fat-only chart exists at
// all, NoRate for an animal of neither word, else the rate, 0 when no version holds the centre or its version has
// no row for the fat.
datedcharts::FatOnlyRate centreFatRate(Database& db, const QDate& date, double fat, const QString& animal,
                                       const QString& centre);

// Rate times litres, as the amount box shows it.
QString amountText(double rate, double liters);

} // namespace kovrel::collection
